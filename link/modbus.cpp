/*
 * Keeps the program's one Modbus link: a runtime built on first use holds the current ModbusMaster
 * behind linkMutex, and a worker thread serves restarts queued from Modbusini. A restart closes
 * the old master, pauses, then builds and opens a new one, reports the outcome to the open-state
 * handler and starts the poll task; a port that does not open is retried until it opens. The free
 * functions run each register transfer under linkMutex, so transfers from different threads go out
 * one at a time. A port named kSimulatedPortName starts the simulated drive and opens the path
 * that drive gives.
 */
#include "modbus.h"

#include "catalogue.h"
#include "diag.h"
#include "drv_rules.h"
#include "master.h"
#include "poll_task.h"
#include "port_system.h"
#include "scan.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Settings that modbusinit() and modbusRun() copy when they are called; a later change reaches the
// link only through another such call.
Modbusinis Modbusini;

// Auto leaves the switch and shares the final return, so a value outside the three named ones also
// yields "auto".
QString wireCheckName(WireCheck check)
{
    switch (check) {
    case WireCheck::On:
        return QStringLiteral("on");
    case WireCheck::Off:
        return QStringLiteral("off");
    case WireCheck::Auto:
        break;
    }
    return QStringLiteral("auto");
}

std::optional<WireCheck> parseWireCheck(const QString &text)
{
    // The names are compared without case, so "ON" parses as On; any text that is none of the
    // three names gives nullopt.
    for (const WireCheck check : { WireCheck::Auto, WireCheck::On, WireCheck::Off }) {
        if (text.compare(wireCheckName(check), Qt::CaseInsensitive) == 0)
            return check;
    }
    return std::nullopt;
}

namespace {

// The link's state. The worker thread spends the pause of a restart, so the
// UI thread never waits for it; restarts run one after another in the order
// they were asked for.
struct LinkRuntime {
    LinkRuntime()
    {
        linkTimings(); // used by the worker: made first, so gone last
    }
    // Stopping is set under queueMutex before the wake-up, so a worker checking its wait predicate
    // cannot miss it; join then waits out any restart or open already under way.
    ~LinkRuntime()
    {
        {
            std::lock_guard lock(queueMutex);
            stopping = true;
        }
        queueChanged.notify_all();
        if (worker.joinable())
            worker.join();
    }

    // The worker is started on the first request, under queueMutex, so two callers cannot both
    // start one; each request is queued on its own, so none are merged and each runs a full
    // restart in order.
    void enqueue(const Modbusinis &settings)
    {
        {
            std::lock_guard lock(queueMutex);
            queue.push_back(settings);
            if (!worker.joinable())
                worker = std::thread([this] { work(); });
        }
        queueChanged.notify_all();
    }

    void work()
    {
        for (;;) {
            Modbusinis settings;
            {
                std::unique_lock lock(queueMutex);
                queueChanged.wait(lock, [this] { return stopping || !queue.empty(); });
                // Stopping wins over a non-empty queue: restarts still queued at the end of the
                // program are dropped.
                if (stopping)
                    return;
                settings = queue.front();
                queue.pop_front();
            }
            const QString failed = restart(settings);
            {
                std::lock_guard lock(queueMutex);
                // Counted whether the port opened or not, so linkWaitForRestarts() waits for
                // restarts to be tried, not to succeed.
                ++restartsDone;
            }
            queueChanged.notify_all();
            // This is the queued copy, so the address is still the simulated name even though
            // initWith() swapped it for a path in its own copy; a simulated drive that fails to
            // start is not retried.
            if (!failed.isEmpty() && settings.Address != kSimulatedPortName)
                keepTryingToOpen(failed);
        }
    }

    // Close, pause, open: in this order. Returns why the port did not open.
    QString restart(const Modbusinis &settings)
    {
        std::shared_ptr<ModbusMaster> old;
        {
            std::lock_guard lock(linkMutex);
            // The old master stays alive for anyone still holding it; closing it under linkMutex
            // first lets a transaction in progress finish.
            old = master;
            if (old)
                old->close();
        }
        if (old) {
            std::unique_lock lock(queueMutex);
            // The predicate is true only on stopping, so a restart queued during the pause wakes
            // the wait but does not shorten it; at shutdown the restart ends here without opening
            // anything.
            if (queueChanged.wait_for(lock, linkTimings().restartPause, [this] { return stopping; }))
                return {};
        }
        // reopenGone is true here, so later transfers reopen this port after it hangs up and comes
        // back.
        const auto [opened, error] = initWith(settings, true);
        if (!error.isEmpty()) {
            DLOG() << error << settings.Address;
            reportOpenState(error);
            return error;
        }
        reportOpenState({});
        pollTaskStartOrRestart();
        return {};
    }

    // A port that did not open (mistyped, or still held by another program
    // after the pause) is tried again, as one that hung up is, until it
    // opens or another restart or the end of the program comes first.
    void keepTryingToOpen(QString said)
    {
        for (;;) {
            {
                std::unique_lock lock(queueMutex);
                // A new restart request ends the retries as well as shutdown, so the worker turns
                // to the newer settings instead of reopening the old ones.
                if (queueChanged.wait_for(
                        lock, linkTimings().openRetryWait, [this] { return stopping || !queue.empty(); }))
                    return;
            }
            QString error;
            {
                std::lock_guard lock(linkMutex);
                // Nothing is left to retry if the master was replaced by none or was opened
                // meanwhile.
                if (!master || master->isOpen())
                    return;
                error = master->open();
            }
            if (error.isEmpty()) {
                reportOpenState({});
                pollTaskStartOrRestart();
                return;
            }
            // The error is reported only when it changes, so a port that stays missing is said
            // once rather than at every openRetryWait.
            if (error != said) {
                DLOG() << error;
                reportOpenState(error);
                said = error;
            }
        }
    }

    void reportOpenState(const QString &error)
    {
        std::function<void(const QString &)> handler;
        {
            std::lock_guard lock(simMutex);
            // The handler is copied under simMutex and called after it is released, so a handler
            // that calls setLinkOpenStateHandler() does not lock simMutex twice.
            handler = openStateHandler;
        }
        if (handler)
            handler(error);
    }

    // `reopenGone`: the program's link reopens a port that came back.
    std::pair<std::shared_ptr<ModbusMaster>, QString> initWith(Modbusinis settings, bool reopenGone = false)
    {
        QString simError;
        // If the drive fails to start, its path is empty, the address keeps the simulated name,
        // and simError is returned below without opening the new master.
        if (settings.Address == kSimulatedPortName) {
            const QString path = startSimulatedDrive(settings, simError);
            if (!path.isEmpty())
                settings.Address = path;
        } else if (const auto provider = simulatedPortProvider()) {
            // The master is built before linkMutex is taken; only the swap and the open below hold
            // it.
            provider->stop(); // the old master, its only user, is closed
        }
        auto created = std::make_shared<ModbusMaster>(settings);
        std::lock_guard lock(linkMutex);
        // The port is held by one master at a time: the one replaced lets
        // it go even while someone still holds on to it.
        if (master)
            master->close();
        master = created;
        // False for modbusinit(), whose caller handles the port itself; reopenIfBack() then leaves
        // a gone port as it is.
        reopenWhenBack = reopenGone;
        if (!simError.isEmpty())
            return { created, simError };
        return { created, created->open() };
    }

    // The drive takes the station and line settings it is opened with, so
    // it answers whatever the dialog says.
    QString startSimulatedDrive(const Modbusinis &settings, QString &error)
    {
        const auto provider = simulatedPortProvider();
        if (!provider) {
            error = QStringLiteral("No simulated drive in this program");
            return {};
        }
        DRV_data profile = activeProfileSnapshot();
        // With no active profile the drive takes the English profile of the RX650 model; if that
        // is not found either, the empty profile goes to the provider as it is.
        if (profile.DRV_model_name.isEmpty()) {
            if (const DRV_data *fallback = DRV_profile_for(DRV_model_name_RX650, QStringLiteral("en")))
                profile = *fallback;
        }
        return provider->start(profile, settings, error);
    }

    std::shared_ptr<SimulatedPortProvider> simulatedPortProvider()
    {
        std::lock_guard lock(simMutex);
        return simulatedPort;
    }

    // Before a request on a port that is gone: opens it again if it is back.
    // Called under linkMutex.
    void reopenIfBack()
    {
        // reopenings counts successful reopenings across every master this runtime held, so
        // linkReopenings() keeps its count when a restart replaces the master.
        if (!master || !reopenWhenBack || !master->isGone())
            return;
        if (master->reopen().isEmpty())
            reopenings.fetch_add(1);
    }

    std::mutex linkMutex; // one transaction at a time; guards `master`
    std::shared_ptr<ModbusMaster> master;
    bool reopenWhenBack = false;
    std::atomic<std::uint64_t> reopenings { 0 };

    std::mutex simMutex; // also guards openStateHandler
    std::shared_ptr<SimulatedPortProvider> simulatedPort;
    std::function<void(const QString &)> openStateHandler;

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Modbusinis> queue;
    bool stopping = false;
    std::uint64_t restartsDone = 0;
    std::thread worker;
};

LinkRuntime &runtime()
{
    // A function-local static: built on first use, with thread-safe initialisation.
    static LinkRuntime instance;
    return instance;
}

} // namespace

LinkTimings &linkTimings()
{
    static LinkTimings timings;
    return timings;
}

// The copy of the pointer outlives the lock, so callers may use a master that a restart has since
// closed and replaced.
std::shared_ptr<ModbusMaster> client()
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    return r.master;
}

bool linkHasClient()
{
    return client() != nullptr;
}

QList<SerialPortDetails> comlist2()
{
    QList<SerialPortDetails> ports;
    for (const platform::PortEntry &entry : platform::availablePorts()) {
        SerialPortDetails port;
        port.name = entry.name;
        port.isUsb = entry.isUsb;
        port.vendorId = entry.vendorId;
        port.productId = entry.productId;
        port.serialNumber = entry.serialNumber;
        port.description = entry.description;
        ports.append(port);
    }
    if (const auto provider = runtime().simulatedPortProvider(); provider && provider->available()) {
        SerialPortDetails simulated;
        simulated.name = kSimulatedPortName;
        simulated.description = kSimulatedPortDescription;
        ports.append(simulated);
    }
    return ports;
}

void setSimulatedPortProvider(std::shared_ptr<SimulatedPortProvider> provider)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.simMutex);
    r.simulatedPort = std::move(provider);
}

void setLinkOpenStateHandler(std::function<void(const QString &error)> handler)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.simMutex);
    r.openStateHandler = std::move(handler);
}

std::pair<std::shared_ptr<ModbusMaster>, QString> modbusinit()
{
    return runtime().initWith(Modbusini);
}

void modbusRun()
{
    runtime().enqueue(Modbusini);
}

std::uint64_t linkReopenings()
{
    return runtime().reopenings.load();
}

// `count` is a total since the program started, not a number of further restarts; false when the
// time-out passes first.
bool linkWaitForRestarts(std::uint64_t count, std::chrono::milliseconds timeout)
{
    LinkRuntime &r = runtime();
    std::unique_lock lock(r.queueMutex);
    return r.queueChanged.wait_for(lock, timeout, [&r, count] { return r.restartsDone >= count; });
}

ReadResult linkReadRegister(std::uint16_t address)
{
    return linkReadRegisters(address, 1);
}

ReadResult linkReadRegisters(std::uint16_t address, int count)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return { false, {}, noLinkText() };
    r.reopenIfBack();
    // Reads at the master's own station with the link's time-out.
    return r.master->readHoldingRegisters(r.master->station(), address, count);
}

ReadResult linkReadStationRegister(std::uint8_t station, std::uint16_t address, std::chrono::milliseconds timeout)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return { false, {}, noLinkText() };
    r.reopenIfBack();
    // The shorter wait applies only at other stations; at the master's own station the link's
    // time-out holds.
    return r.master->readHoldingRegistersWithin(station, address, timeout);
}

ReadResult linkReadRegistersAt(std::uint8_t station, std::uint16_t address, int count)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return { false, {}, noLinkText() };
    r.reopenIfBack();
    return r.master->readHoldingRegisters(station, address, count);
}

QString linkWriteRegisterAt(std::uint8_t station, std::uint16_t address, std::uint16_t value)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return noLinkText();
    r.reopenIfBack();
    return r.master->writeSingleRegister(station, address, value);
}

QString linkWriteRegistersAt(std::uint8_t station, std::uint16_t address, const QList<std::uint16_t> &values)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return noLinkText();
    return r.master->writeMultipleRegisters(station, address, values);
}

std::uint64_t linkDoubtfulFrames()
{
    const std::shared_ptr<ModbusMaster> master = client();
    return master ? master->doubtfulFrames() : 0;
}

void linkSettle()
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (r.master)
        r.master->settle();
}

bool linkAwaitQuiet()
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    return r.master && r.master->awaitQuiet();
}

int linkReadBlockLimit()
{
    const std::shared_ptr<ModbusMaster> master = client();
    return master ? master->readBlockLimit() : 0;
}

void linkLimitReadBlocks(int registers)
{
    if (const std::shared_ptr<ModbusMaster> master = client())
        master->limitReadBlocks(registers);
}

QString linkWriteRegisterError(std::uint16_t address, std::uint16_t value)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return noLinkText();
    r.reopenIfBack();
    return r.master->writeSingleRegister(r.master->station(), address, value);
}

QString linkWriteRegisters(std::uint16_t address, const QList<std::uint16_t> &values)
{
    LinkRuntime &r = runtime();
    std::lock_guard lock(r.linkMutex);
    if (!r.master)
        return noLinkText();
    return r.master->writeMultipleRegisters(r.master->station(), address, values);
}

int linkWriteBlockLimit()
{
    const std::shared_ptr<ModbusMaster> master = client();
    return master ? master->writeBlockLimit() : 0;
}

void linkLimitWriteBlocks(int registers)
{
    if (const std::shared_ptr<ModbusMaster> master = client())
        master->limitWriteBlocks(registers);
}

QString linkFailureText(const QString &error)
{
    const std::shared_ptr<ModbusMaster> master = client();
    const bool silent = error == ModbusMaster::timeoutText();
    // Only a time-out or a corrupt answer is rewritten; a refusal, any other error, or an error
    // with no master is returned as it came.
    if (!master || (!silent && !ModbusMaster::isCorruptAnswer(error)))
        return error;
    // A network port's line settings are the gateway's; its address is
    // what the user gave.
    const QString line = master->isNetwork() ? master->deviceName() : scan::lineText(scan::lineOf(master->settings()));
    // A time-out names the station, the line and the response time-out as libmodbus holds it, so a
    // doubled time-out after late answers shows up here too.
    if (silent)
        return QStringLiteral("the drive at station %1 does not answer (%2, time-out %3 ms)")
            .arg(int(master->station()))
            .arg(line)
            .arg(master->responseTimeout().count());
    return QStringLiteral("the answer of the drive at station %1 was corrupt (%2; %3): check the wiring, the "
                          "termination and the line settings")
        .arg(int(master->station()))
        .arg(error, line);
}

bool linkWriteRegister(std::uint16_t address, std::uint16_t value)
{
    return linkWriteRegisterError(address, value).isEmpty();
}

bool linkWriteParameter(const DRV_code &row, bool eeprom)
{
    // EEPROM writes go to the parameter's own address; the others go to its working-memory
    // address, and a row without one is logged and reported as not written, with nothing sent.
    if (eeprom)
        return linkWriteRegister(drv::parameterAddress(row), row.CurrentValue);
    const auto address = drv::workingMemoryAddress(row);
    if (!address) {
        DLOG() << QStringLiteral("parameter %1 has no working-memory address; not written")
                      .arg(drv::referenceText(drv::parameterAddress(row)));
        return false;
    }
    return linkWriteRegister(*address, row.CurrentValue);
}
