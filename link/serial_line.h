// The real baud rate of an open serial port. The termios interface that
// libmodbus uses knows only the rates with a Bxxx constant (no 14400 or
// 28800); the termios2 interface sets and reads any rate.
#pragma once

namespace serialline {

// Sets the input and output rate of the open port; false when the system
// refuses it or does not offer arbitrary rates.
bool setBaudRate(int fd, int baudRate);

// Output rate of the open port as the system holds it; 0 when unknown.
int baudRate(int fd);

} // namespace serialline
