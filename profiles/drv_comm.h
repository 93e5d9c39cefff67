// The parameters that set the drive's own side of the serial line: baud
// rate, data format, station address, answer delay, link time-out and
// protocol. Written to a drive over that same line they change the line
// under the link, so an upload keeps them on the drive unless asked.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace drv {

// Parameter addresses of the model's communication parameters, by display
// name ("RB650M"); empty for a name the catalogue lacks.
std::span<const std::uint16_t> communicationAddresses(const QString &modelName);
bool isCommunicationParameter(const QString &modelName, std::uint16_t address);

} // namespace drv
