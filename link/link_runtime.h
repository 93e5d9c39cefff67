// Waiting for the link's background restarts (tests and vfdctl).
#pragma once

#include <chrono>
#include <cstdint>

// Waits until `count` restarts asked for with modbusRun have finished
// (opened, or failed and logged).
bool linkWaitForRestarts(std::uint64_t count, std::chrono::milliseconds timeout);
