// Systems without pseudo-terminals (Windows): the simulated drive's line
// cannot be opened there, and nothing else is to be done.
#include "pseudo_terminal.h"

namespace sim {

QString PseudoTerminal::openTerminal()
{
    return QStringLiteral("this system has no pseudo-terminals");
}

void PseudoTerminal::wake() const { }

void PseudoTerminal::closeTerminal() { }

} // namespace sim
