// Drive commands of vfdctl: the port list, one read, one write, and the
// polling task printing what a user would see change.
#include "commands.h"

#include "cli_options.h"

#include "catalogue.h"
#include "fault_names.h"
#include "master.h"
#include "modbus.h"
#include "poll_task.h"
#include "serial_port.h"
#include "transfer.h"

#include <QMutex>
#include <QTextStream>

#include <map>

namespace {

// Prints a line whenever what a user would see changes, but only what was
// read from the drive: not the lamps the start shows before the first
// answer, nor the gauges at zero while the link is lost (the COM lamp says
// that).
class PrintingView final : public PollView {
public:
    void setLamp(Lamp lamp, bool shown) override
    {
        // The COM and Connect lamps stand for the link. Their state becomes m_linkUp, and once
        // either is shown, m_everRead stays true for the rest of the run.
        const bool linkLamp = lamp == Lamp::COM || lamp == Lamp::Connect;
        {
            QMutexLocker lock(&m_mutex);
            if (linkLamp) {
                m_linkUp = shown;
                m_everRead = m_everRead || shown;
            }
            // Link lamps print only after the drive has answered once, and other lamps print only
            // while the link is up. Example: COM off at the start leaves both flags false and
            // returns here. A later COM on sets both flags and prints "lamp COM on".
            if (!(linkLamp ? m_everRead : m_linkUp))
                return;
        }
        print(QStringLiteral("lamp ") + lampName(lamp),
            QStringLiteral("lamp %1 %2").arg(lampName(lamp), shown ? QStringLiteral("on") : QStringLiteral("off")));
    }
    void setKnob(double hz) override
    {
        // Knob values are dropped while the link is down, so a zero shown on a lost link prints
        // nothing.
        if (linkUp())
            print(QStringLiteral("knob"), QStringLiteral("knob %1").arg(hz, 0, 'f', 2));
    }
    void setSpeed(double raw) override
    {
        // No decimals: a raw 1234.6 prints "speed 1235".
        if (linkUp())
            print(QStringLiteral("speed"), QStringLiteral("speed %1").arg(raw, 0, 'f', 0));
    }
    // Whether the drive ever answered.
    bool everRead()
    {
        QMutexLocker lock(&m_mutex);
        return m_everRead;
    }
    void setSlotText(int slot, const QString &text) override
    {
        // Slots print whatever the link state. They are numbered from 1 for the user, so index 0
        // prints as "slot 1 ...".
        print(QStringLiteral("slot %1").arg(slot + 1), QStringLiteral("slot %1 %2").arg(slot + 1).arg(text));
    }
    // A line when the code changes; a drive without a fault at the start
    // prints none.
    void setFaultCode(std::uint16_t code) override
    {
        QMutexLocker lock(&m_mutex);
        // m_faultCode starts at 0, so a first code of 0 prints nothing. The line is written
        // directly under the lock held here instead of through print.
        if (code == m_faultCode)
            return;
        m_faultCode = code;
        QTextStream out(stdout);
        out << "fault " << code;
        // The name comes from the active profile's model in English. An empty name leaves just
        // "fault N".
        if (const QString name
            = faultrec::faultName(activeProfileSnapshot().DRV_model_name, code, QStringLiteral("en"));
            !name.isEmpty())
            out << ": " << name;
        out << '\n';
        out.flush();
    }

private:
    bool linkUp()
    {
        QMutexLocker lock(&m_mutex);
        return m_linkUp;
    }
    // Each key ("knob", "lamp COM", "slot 3") remembers the last line printed for it, and a repeat
    // is skipped. A key's first use inserts an empty string, which no printed line equals, so the
    // first value always prints.
    void print(const QString &what, const QString &line)
    {
        QMutexLocker lock(&m_mutex);
        QString &last = m_shown[what];
        if (last == line)
            return;
        last = line;
        QTextStream out(stdout);
        out << line << '\n';
        // The flush after each line makes changes appear at once, even when standard output is a
        // pipe or a file.
        out.flush();
    }
    // The one mutex guards all four fields and keeps each output line whole.
    QMutex m_mutex;
    std::map<QString, QString> m_shown;
    std::uint16_t m_faultCode = 0;
    bool m_linkUp = false;
    bool m_everRead = false;
};

// What the system knows of a port beyond the dialog's text: "" for the
// simulated drive and for ports the system tells nothing of.
QString portFactsText(const SerialPortDetails &port)
{
    // The simulated drive gets no facts, so its line carries no parentheses.
    if (port.name == kSimulatedPortName)
        return {};
    QStringList facts;
    // Vendor and product ids are printed as four zero-padded hex digits; for example, 0x1a2b
    // prints as "1a2b".
    if (port.isUsb)
        facts << QStringLiteral("USB %1:%2")
                     .arg(port.vendorId, 4, 16, QLatin1Char('0'))
                     .arg(port.productId, 4, 16, QLatin1Char('0'));
    if (!port.serialNumber.isEmpty())
        facts << QStringLiteral("serial number %1").arg(port.serialNumber);
    const serialport::PortFacts system = serialport::portFacts(port.name);
    if (!system.byIdName.isEmpty())
        facts << system.byIdName;
    if (!system.driver.isEmpty())
        facts << QStringLiteral("driver %1").arg(system.driver);
    // The latency timer is optional and is listed only when the system reported it.
    if (system.latencyTimerMs)
        facts << QStringLiteral("latency timer %1 ms").arg(*system.latencyTimerMs);
    return facts.join(QStringLiteral(", "));
}

} // namespace

int cmdPorts(const QStringList &arguments)
{
    QCommandLineParser parser;
    QString error;
    // parse returns the positional words and reports problems in error. The text "help" means a
    // normal end with status 0.
    const QStringList words = parse(parser, arguments, QStringLiteral("ports"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (!words.isEmpty())
        return usageError(QStringLiteral("ports takes no arguments"));
    offerSimulatedDrive();
    QTextStream out(stdout);
    for (const SerialPortDetails &port : comlist2()) {
        // Each port prints as "description=name", followed by its facts in parentheses after two
        // spaces when there are any.
        out << port.description << '=' << port.name;
        if (const QString facts = portFactsText(port); !facts.isEmpty())
            out << "  (" << facts << ')';
        out << '\n';
    }
    return 0;
}

int cmdRead(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Link options are registered before parsing but applied only after the words are checked, so
    // usage errors come out before any link setting takes effect.
    const LinkOptions link;
    link.addTo(parser);
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("read ADDR"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (words.size() != 1)
        return usageError(QStringLiteral("read takes one register address: vfdctl read ADDR"));
    const auto address = parseAddress(words.first());
    if (!address)
        return usageError(QStringLiteral("ADDR takes 0 to 65535, decimal or 0x-hexadecimal"));
    // The order is: usage checks, then link settings, then opening the link. A bad option never
    // touches the port.
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    // As a transfer of one register: a read with a frame nobody asked for
    // around it is read again before its value is printed.
    transfer::Job::Step step;
    // The 16-bit address is split into bytes. For example, 0x2103 becomes GroupAddr 0x21 and
    // SerialAddr 0x03.
    step.parameter.GroupAddr = *address >> 8;
    step.parameter.SerialAddr = *address & 0xFF;
    transfer::Job job(transfer::Job::Kind::Compare, { step }, transfer::Link::current());
    // The result starts as a failure carrying the shared-line text. If onRead is never called, the
    // command fails with that text.
    ReadResult result { false, {}, transfer::lineSharedText() };
    job.onRead = [&result](int, const ReadResult &read) { result = read; };
    job.run();
    if (!result.ok)
        return linkError(result.error);
    QTextStream(stdout) << result.values.first() << '\n';
    return 0;
}

int cmdWrite(const QStringList &arguments)
{
    QCommandLineParser parser;
    const LinkOptions link;
    link.addTo(parser);
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("write ADDR VALUE"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (words.size() != 2)
        return usageError(QStringLiteral("write takes a register address and a value: vfdctl write ADDR VALUE"));
    const auto address = parseAddress(words.at(0));
    if (!address)
        return usageError(QStringLiteral("ADDR takes 0 to 65535, decimal or 0x-hexadecimal"));
    const auto value = parseNumber(words.at(1));
    // The range accepts both signed and unsigned 16-bit forms. For example, -1 masks to 0xFFFF
    // (65535), and 40000 goes out unchanged.
    if (!value || *value < -32768 || *value > 65535)
        return usageError(QStringLiteral("VALUE takes -32768 to 65535"));
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    // Negative values go out as 16-bit two's complement.
    const QString failed = linkWriteRegisterError(*address, static_cast<std::uint16_t>(*value & 0xFFFF));
    if (!failed.isEmpty())
        return linkError(failed);
    return 0;
}

int cmdPoll(const QStringList &arguments)
{
    QCommandLineParser parser;
    const LinkOptions link;
    link.addTo(parser);
    PollOptions poll;
    poll.addTo(parser);
    parser.setApplicationDescription(QStringLiteral(
        "Reads the drive as the control panel does and prints a line whenever something shown there changes.\n"
        "Before the first read it hands run commands and the set-point to the serial link, as the program does:\n"
        "it writes 2 to the run-command source (P0.04 on RB650M and RX750, P0.02 on the others) and the\n"
        "communication setting to the frequency source (P0.06, or P0.03). --watch writes nothing."));
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("poll"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (!words.isEmpty())
        return usageError(QStringLiteral("poll takes no arguments"));
    // Poll options are applied before link options, so their errors are reported first.
    if (const QString bad = poll.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);

    PollUiState &ui = pollUiState();
    // The poll settings are published into the shared UI state that the task is constructed with.
    poll.publish(ui);
    PrintingView view;
    PollTask task(&view, ui);
    // The task ends on its own when the port disappears, and the code after run checks for that
    // case.
    task.setEndWhenPortGone(true);
    task.setWatchOnly(poll.watchOnly);
    task.run(poll.cycleCount);
    // The exit reasons are checked in a fixed order. A vanished port comes first. Next, nothing
    // was read but some rounds were doubtful, which blames the shared line. Last, the drive never
    // answered.
    if (task.portGone())
        return linkError(serialport::goneText(client()->deviceName()));
    if (!view.everRead() && task.doubtfulRounds() > 0)
        return linkError(transfer::lineSharedText() + QStringLiteral(": nothing read could be trusted"));
    if (!view.everRead())
        return linkError(QStringLiteral("the drive does not answer: nothing was read"));
    return 0;
}

int runLinkCommand(const QStringList &arguments, const LinkCommand &command)
{
    // Every drive command goes through the same sequence here. It parses, runs the command's own
    // check, applies link options, opens the link, and only then runs. The run's return value is
    // the exit status.
    QCommandLineParser parser;
    const LinkOptions link;
    link.addTo(parser);
    parser.addOptions(command.options);
    QString error;
    const QStringList words = parse(parser, arguments, command.syntax, error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (const QString bad = command.check(parser, words); !bad.isEmpty())
        return usageError(bad);
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    return command.run(parser, words);
}
