/*
 * Entry point of the service tool. It answers --help and --version on the console and exits before
 * any window or catalogue work is done. Otherwise it sets up the drive catalogue, the version
 * string, the diagnostic log and the simulated-port provider, then hands over to the GUI loop and
 * returns its exit status.
 */
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "simulated_port.h"
#include "vfd_version.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Answered before the toolkit starts, so that they work without a display.
bool asksFor(int argc, char **argv, std::initializer_list<const char *> words)
{
    // Starts at 1 to skip the program name. Any argument that equals any of the words counts,
    // wherever it stands.
    for (int i = 1; i < argc; ++i) {
        for (const char *word : words) {
            if (std::strcmp(argv[i], word) == 0)
                return true;
        }
    }
    return false;
}

constexpr const char *kHelp = "usage: vfd-service [--help] [--version]\n"
                              "The service tool's window: choose the port, line settings, station and model in the\n"
                              "port settings dialog it opens. It needs a display; vfdctl does the same work on a\n"
                              "command line (vfdctl --help).\n";

} // namespace

int main(int argc, char **argv)
{
    if (asksFor(argc, argv, { "--help", "-h" })) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (asksFor(argc, argv, { "--version" })) {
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
