#include "drv_comm.h"

#include "catalogue.h"

#include <algorithm>

namespace drv {

namespace {

// PD: baud rate, data format, local address, answer delay, time-out and
// transmission format.
constexpr std::uint16_t kGroupPd[] = { 0xFD00, 0xFD01, 0xFD02, 0xFD03, 0xFD04, 0xFD05 };
// P8: the same six, first in the group.
constexpr std::uint16_t kGroupP8[] = { 0xF800, 0xF801, 0xF802, 0xF803, 0xF804, 0xF805 };
// RX750 adds the bus protocol choice at P8.11.
constexpr std::uint16_t kGroupP8Rx750[] = { 0xF800, 0xF801, 0xF802, 0xF803, 0xF804, 0xF805, 0xF80B };

} // namespace

std::span<const std::uint16_t> communicationAddresses(const QString &modelName)
{
    if (modelName == DRV_model_name_RX210 || modelName == DRV_model_name_RX230 || modelName == DRV_model_name_RX650S)
        return kGroupPd;
    if (modelName == DRV_model_name_RX650)
        return kGroupP8;
    if (modelName == DRV_model_name_RX750)
        return kGroupP8Rx750;
    return {};
}

bool isCommunicationParameter(const QString &modelName, std::uint16_t address)
{
    const auto addresses = communicationAddresses(modelName);
    return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
}

} // namespace drv
