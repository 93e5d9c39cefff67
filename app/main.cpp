#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "simulated_port.h"
#include "vfd_version.h"

#include <cstdio>
#include <cstring>

namespace {

// Answered before the toolkit starts, so that it works without a display.
bool asksForVersion(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (asksForVersion(argc, argv)) {
        std::printf("vfd-service %s\n", VFD_VERSION);
        return 0;
    }
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V" VFD_VERSION);
    trace(QStringLiteral("ok"));
    installDiagnosticLog();
    setSimulatedPortProvider(sim::simulatedPortProvider());
    return Gui(argc, argv);
}
