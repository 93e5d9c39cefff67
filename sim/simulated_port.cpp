#include "simulated_port.h"

#include "simulated_drive.h"

#include <mutex>

namespace sim {

namespace {

LineSettings lineFor(const Modbusinis &settings)
{
    LineSettings line;
    line.baudRate = settings.BaudRate;
    line.dataBits = settings.DataBits;
    line.parity = settings.Parity.isEmpty() ? 'N' : settings.Parity.at(0).toUpper().toLatin1();
    line.stopBits = settings.StopBits;
    return line;
}

// One simulated drive at a time, kept until the link moves elsewhere: its
// line stays open between masters.
class SimulatedPort final : public SimulatedPortProvider {
public:
    bool available() const override { return pseudoTerminalsAvailable(); }

    QString start(const DRV_data &profile, const Modbusinis &settings, QString &error) override
    {
        auto drive = std::make_unique<SimulatedDrive>(profile, settings.InverterAddress);
        drive->setLineSettings(lineFor(settings));
        std::lock_guard lock(m_mutex);
        m_drive.reset(); // its line was closed with the old master
        if (!drive->start()) {
            error = drive->errorText();
            return {};
        }
        m_drive = std::move(drive);
        return m_drive->devicePath();
    }

    void stop() override
    {
        std::lock_guard lock(m_mutex);
        m_drive.reset();
    }

private:
    std::mutex m_mutex;
    std::unique_ptr<SimulatedDrive> m_drive;
};

} // namespace

std::shared_ptr<SimulatedPortProvider> simulatedPortProvider()
{
    return std::make_shared<SimulatedPort>();
}

} // namespace sim
