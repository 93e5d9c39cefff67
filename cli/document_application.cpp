// The application object of the program that writes the service report.
#include "commands.h"

#include <QGuiApplication>

namespace {

bool writesDocument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "report") == 0)
            return true;
    }
    return false;
}

} // namespace

// The report is a document: it needs fonts, which the toolkit gives only to
// a GUI application; without a display it draws offscreen.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    if (!writesDocument(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
