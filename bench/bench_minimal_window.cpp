// The yardstick of bench_startup: a Qt Widgets program that shows one empty
// window of the main window's size and reports as the program does.
#include "startup_marks.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 760);
    markStartup(&window);
    window.show();
    return app.exec();
}
