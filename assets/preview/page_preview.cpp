// Renders the main window with each page, in a given UI language, the way a
// user sees it with a drive running, and saves the pictures as PNG files:
//   vfd_page_preview <en|cn> <output directory>
// For looking at the artwork in place; not part of the program.

#include "catalogue.h"
#include "gui.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_list.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <en|cn> <output directory>\n", argv[0]);
        return 2;
    }
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V2.25");
    DRV_language = QString::fromLatin1(argv[1]);
    QApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[2]));

    MainForm *form = GUi_mainform();
    form->show();
    settle(300);

    // a drive chosen and running forward at 25 Hz
    DRV_choose_active(DRV_model_name_RX650, DRV_language);
    DRV_name_overlay(DRV_data_main, DRV_language);
    if (RichEdit2_t) {
        RichEdit2_t->setPlainText(DRV_data_main.DRV_model_name + QStringLiteral(" SERIES RS485 SOFTWARE"));
        setRichTextFont(RichEdit2_t, 14);
    }
    Gui_control_update();
    Gui_list_update();
    for (QLabel *lamp : { img_RUN, img_COM })
        lamp->show();
    if (img_Connect)
        img_Connect->show();
    const char *values[] = { "25.00", "380", "1.2", "540", "0", "35.6" };
    QComboBox *sets[] = { data_display_set1, data_display_set2, data_display_set3,
                          data_display_set4, data_display_set5, data_display_set6 };
    QTextEdit *outs[] = { data_display_out1, data_display_out2, data_display_out3,
                          data_display_out4, data_display_out5, data_display_out6 };
    for (int i = 0; i < 6; ++i) {
        if (sets[i]->count() > i + 1)
            sets[i]->setCurrentIndex(i + 1);
        outs[i]->setPlainText(QString::fromLatin1(values[i]));
        setRichTextFont(outs[i], 20);
    }
    RangeSet->setCurrentText(QStringLiteral("1500"));
    canvas_QC = true;
    canvas_Speed(2500);
    canvas_Hz(25);
    settle(300);
    form->grab().save(out.filePath(QStringLiteral("control_%1.png").arg(DRV_language)));

    Gui_page_SetVisitble(2);
    settle(200);
    form->grab().save(out.filePath(QStringLiteral("parameters_%1.png").arg(DRV_language)));
    std::printf("saved in %s\n", qPrintable(out.absolutePath()));
    return 0;
}
