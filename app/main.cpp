#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"

int main(int argc, char **argv)
{
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V2.25");
    trace(QStringLiteral("ok"));
    installDiagnosticLog();
    return Gui(argc, argv);
}
