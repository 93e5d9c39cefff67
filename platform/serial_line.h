// The real baud rate of an open serial port. The termios interface that
// libmodbus uses knows only the rates with a Bxxx constant (no 14400 or
// 28800); the termios2 interface sets and reads any rate.
#pragma once

#include "port_system.h"

#include <optional>

namespace serialline {

using LineParameters = platform::LineParameters;

// Sets the input and output rate of the open port; false when the system
// refuses it or does not offer arbitrary rates.
bool setBaudRate(int fd, int baudRate);

// Output rate of the open port as the system holds it; 0 when unknown.
int baudRate(int fd);

// Baud rate, data bits, parity and stop bits of the open port. On the
// master side of a pseudo-terminal these are the settings its other side
// was given, except the data bits, which a pseudo-terminal always holds at
// 8. Parity counts as on when parity checking of the input is on as well,
// because a pseudo-terminal drops the parity-enable flag but keeps that one.
std::optional<LineParameters> lineParameters(int fd);

} // namespace serialline
