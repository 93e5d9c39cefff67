// What runs the simulated drive behind the port list's "vfd-sim" entry: the
// program hands it to the link at start-up.
//
//   setSimulatedPortProvider(sim::simulatedPortProvider());
#pragma once

#include "modbus.h"

#include <memory>

namespace sim {

std::shared_ptr<SimulatedPortProvider> simulatedPortProvider();

} // namespace sim
