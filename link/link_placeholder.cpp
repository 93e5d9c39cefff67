// Stand-in until the RTU master lands: there is no master, nothing is sent.
#include "modbus.h"
#include "poll.h"

Modbusinis Modbusini;

std::shared_ptr<ModbusMaster> client() { return {}; }
QList<SerialPortDetails> comlist2() { return {}; }
// Every start fails: the null master comes paired with the text callers report as the reason.
std::pair<std::shared_ptr<ModbusMaster>, QString> modbusinit() { return {{}, QStringLiteral("no master")}; }
void modbusRun() {}
// Each read fails with the same text, so callers always take their failure path.
ReadResult linkReadRegister(std::uint16_t) { return {false, {}, QStringLiteral("no master")}; }
bool linkWriteRegister(std::uint16_t, std::uint16_t) { return false; }
bool linkHasClient() { return false; }
// One function-local static each, built on first call, so values set on it persist between calls.
LinkTimings &linkTimings()
{
    static LinkTimings timings;
    return timings;
}
PollUiState &pollUiState()
{
    static PollUiState state;
    return state;
}
void setPollView(PollView *) {}
