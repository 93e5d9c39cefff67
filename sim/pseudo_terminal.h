// The simulated drives' end of a line: a raw pseudo-terminal whose other
// side is the device a master opens, and a pipe that wakes the thread
// serving it so that it can be stopped.
#pragma once

#include <QString>

namespace sim {

struct PseudoTerminal {
    int masterFd = -1;
    int slaveFd = -1; // held open so the line never hangs up between masters
    int wakeRead = -1;
    int wakeWrite = -1;
    QString devicePath;

    // "" once all is open; otherwise why not, with everything closed again.
    QString openTerminal();
    // Makes `wakeRead` readable: the serving thread's poll returns.
    void wake() const;
    void closeTerminal();
};

} // namespace sim
