#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "simulated_port.h"

int main(int argc, char **argv)
{
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V2.25");
    trace(QStringLiteral("ok"));
    installDiagnosticLog();
    setSimulatedPortProvider(sim::simulatedPortProvider());
    return Gui(argc, argv);
}
