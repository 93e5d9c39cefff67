// vfd-sim and vfdctl as separate processes, for the tests that run them the
// way an engineer does. The paths come from the build (VFD_SIM_PATH,
// VFDCTL_PATH).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace clifixture {

// Starts vfd-sim in `sim`; the device it serves, or "" when it did not say.
inline QString startSimulator(std::unique_ptr<QProcess> &sim, const QStringList &arguments = {})
{
    sim = std::make_unique<QProcess>();
    sim->start(QStringLiteral(VFD_SIM_PATH), arguments);
    if (!sim->waitForStarted(5000))
        return {};
    while (!sim->canReadLine()) {
        if (!sim->waitForReadyRead(5000))
            return {};
    }
    return QString::fromLocal8Bit(sim->readLine()).trimmed();
}

inline void stopSimulator(std::unique_ptr<QProcess> &sim)
{
    if (!sim)
        return;
    sim->terminate();
    sim->waitForFinished(5000);
    sim.reset();
}

struct Run {
    int exitCode = -1; // -1 when vfdctl did not end normally in time
    QString out;
    QString err;
};

inline Run vfdctl(const QStringList &arguments, int timeoutMs = 20000, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VFDCTL_PATH), arguments);
    Run run;
    if (!process.waitForFinished(timeoutMs))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace clifixture
