// Drive commands of vfdctl: the port list, one read, one write, and the
// polling task printing what a user would see change.
#include "commands.h"

#include "catalogue.h"
#include "modbus.h"
#include "poll_task.h"
#include "simulated_port.h"

#include <QCommandLineParser>
#include <QMutex>
#include <QRegularExpression>
#include <QTextStream>

#include <map>
#include <optional>

namespace {

constexpr int kUsageError = 2;
constexpr int kLinkError = 1;

int usageError(const QString &message)
{
    QTextStream(stderr) << "vfdctl: " << message << '\n';
    return kUsageError;
}

int linkError(const QString &message)
{
    QTextStream(stderr) << "vfdctl: " << message << '\n';
    return kLinkError;
}

// Negative numbers ("-1") would be taken for options: they are kept apart
// and put back among the positional arguments in their place.
struct SplitArguments {
    QStringList forParser;
    QList<std::pair<int, QString>> negatives; // position among the non-option words
};

SplitArguments splitNegativeNumbers(const QStringList &arguments)
{
    static const QRegularExpression negative(QStringLiteral("^-[0-9][0-9a-fA-FxX]*$"));
    SplitArguments split;
    int words = 0;
    bool optionValueNext = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (i > 1 && !optionValueNext && negative.match(a).hasMatch()) {
            split.negatives.append({ words, a });
            ++words;
            continue;
        }
        split.forParser << a;
        if (i < 2) // program and command
            continue;
        if (optionValueNext) {
            optionValueNext = false;
        } else if (a.startsWith(QLatin1String("--")) && !a.contains(QLatin1Char('='))) {
            optionValueNext = a != QLatin1String("--help");
        } else if (!a.startsWith(QLatin1Char('-'))) {
            ++words;
        }
    }
    return split;
}

QStringList positionals(const QCommandLineParser &parser, const SplitArguments &split)
{
    QStringList words = parser.positionalArguments();
    words.removeFirst(); // the command
    for (const auto &[position, text] : split.negatives)
        words.insert(std::min<int>(position, int(words.size())), text);
    return words;
}

// Plain decimal digits, as a baud rate is written.
std::optional<long> parseDecimal(const QString &text)
{
    bool ok = false;
    const long value = text.toLong(&ok, 10);
    if (!ok || text.isEmpty() || !text.at(0).isDigit())
        return std::nullopt;
    return value;
}

std::optional<long> parseNumber(const QString &text)
{
    bool ok = false;
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    long value = 0;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = digits.mid(2).toLong(&ok, 16);
    else
        value = digits.toLong(&ok, 10);
    if (!ok || digits.isEmpty() || digits.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return text.startsWith(QLatin1Char('-')) ? -value : value;
}

struct LinkOptions {
    QCommandLineOption port { QStringLiteral("port"),
        QStringLiteral("Port name (ttyUSB0, COM3, vfd-sim) or device path."), QStringLiteral("PORT") };
    QCommandLineOption baud { QStringLiteral("baud"), QStringLiteral("Baud rate."), QStringLiteral("N"),
        QStringLiteral("9600") };
    QCommandLineOption dataBits { QStringLiteral("data-bits"), QStringLiteral("Data bits, 5 to 8."),
        QStringLiteral("N"), QStringLiteral("8") };
    QCommandLineOption parity { QStringLiteral("parity"), QStringLiteral("Parity N, O or E."), QStringLiteral("N|O|E"),
        QStringLiteral("N") };
    QCommandLineOption stopBits { QStringLiteral("stop-bits"), QStringLiteral("Stop bits, 1 or 2."),
        QStringLiteral("N"), QStringLiteral("1") };
    QCommandLineOption station { QStringLiteral("station"), QStringLiteral("Station address of the drive, 1 to 32."),
        QStringLiteral("N"), QStringLiteral("1") };
    QCommandLineOption model { QStringLiteral("model"),
        QStringLiteral("Drive model by display name: RX210, RX230, RB650M, RX650S or RX750."), QStringLiteral("NAME"),
        QStringLiteral("RB650M") };

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({ port, baud, dataBits, parity, stopBits, station, model });
    }

    // Fills Modbusini and the active profile; "" or the usage error.
    QString apply(const QCommandLineParser &parser) const
    {
        if (!parser.isSet(port) || parser.value(port).isEmpty())
            return QStringLiteral("--port is required");
        static const QList<int> rates { 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200 };
        const auto rate = parseDecimal(parser.value(baud));
        if (!rate || !rates.contains(int(*rate)))
            return QStringLiteral("--baud takes 4800, 9600, 14400, 19200, 28800, 38400, 57600 or 115200");
        const auto bits = parseNumber(parser.value(dataBits));
        if (!bits || *bits < 5 || *bits > 8)
            return QStringLiteral("--data-bits takes 5 to 8");
        const QString parityText = parser.value(parity).toUpper();
        if (parityText != QLatin1String("N") && parityText != QLatin1String("O") && parityText != QLatin1String("E"))
            return QStringLiteral("--parity takes N, O or E");
        const auto stops = parseNumber(parser.value(stopBits));
        if (!stops || *stops < 1 || *stops > 2)
            return QStringLiteral("--stop-bits takes 1 or 2");
        const auto stationNumber = parseNumber(parser.value(station));
        if (!stationNumber || *stationNumber < 1 || *stationNumber > 32)
            return QStringLiteral("--station takes 1 to 32");
        const DRV_data *profile = DRV_profile_for(parser.value(model), QStringLiteral("en"));
        if (!profile)
            return QStringLiteral("unknown model '%1'").arg(parser.value(model));
        setActiveProfile(*profile);
        Modbusini.Address = parser.value(port);
        Modbusini.BaudRate = int(*rate);
        Modbusini.DataBits = int(*bits);
        Modbusini.Parity = parityText;
        Modbusini.StopBits = int(*stops);
        Modbusini.InverterAddress = static_cast<std::uint8_t>(*stationNumber);
        return {};
    }
};

// Parses a command's arguments; returns the positional words after the
// command, or a usage error text in `error`.
QStringList parse(QCommandLineParser &parser, const QStringList &arguments, const QString &syntax, QString &error)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), syntax);
    const SplitArguments split = splitNegativeNumbers(arguments);
    if (!parser.parse(split.forParser)) {
        error = parser.errorText();
        return {};
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        error = QStringLiteral("help");
        return {};
    }
    return positionals(parser, split);
}

std::optional<std::uint16_t> parseAddress(const QString &text)
{
    const auto value = parseNumber(text);
    if (!value || *value < 0 || *value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

// The port list's "vfd-sim" entry runs a simulated drive in this process.
void offerSimulatedDrive()
{
    setSimulatedPortProvider(sim::simulatedPortProvider());
}

// Opens the link on the settings given; "" or the master's error text.
QString openLink()
{
    offerSimulatedDrive();
    const auto opened = modbusinit();
    return opened.second;
}

// Prints a line whenever what a user would see changes.
class PrintingView final : public PollView {
public:
    void setLamp(Lamp lamp, bool shown) override
    {
        print(QStringLiteral("lamp ") + lampName(lamp),
            QStringLiteral("lamp %1 %2").arg(lampName(lamp), shown ? QStringLiteral("on") : QStringLiteral("off")));
    }
    void setKnob(double hz) override { print(QStringLiteral("knob"), QStringLiteral("knob %1").arg(hz, 0, 'f', 2)); }
    void setSpeed(double raw) override
    {
        print(QStringLiteral("speed"), QStringLiteral("speed %1").arg(raw, 0, 'f', 0));
    }
    void setSlotText(int slot, const QString &text) override
    {
        print(QStringLiteral("slot %1").arg(slot + 1), QStringLiteral("slot %1 %2").arg(slot + 1).arg(text));
    }

private:
    void print(const QString &what, const QString &line)
    {
        QMutexLocker lock(&m_mutex);
        QString &last = m_shown[what];
        if (last == line)
            return;
        last = line;
        QTextStream out(stdout);
        out << line << '\n';
        out.flush();
    }
    QMutex m_mutex;
    std::map<QString, QString> m_shown;
};

} // namespace

int cmdPorts(const QStringList &arguments)
{
    QCommandLineParser parser;
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("ports"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (!words.isEmpty())
        return usageError(QStringLiteral("ports takes no arguments"));
    offerSimulatedDrive();
    QTextStream out(stdout);
    for (const SerialPortDetails &port : comlist2())
        out << port.description << '=' << port.name << '\n';
    return 0;
}

int cmdRead(const QStringList &arguments)
{
    QCommandLineParser parser;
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
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    const ReadResult result = linkReadRegister(*address);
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
    const QCommandLineOption cycles(QStringLiteral("cycles"),
        QStringLiteral("Stop after N cycles (default: run until interrupted)."), QStringLiteral("N"));
    const QCommandLineOption slotList(QStringLiteral("slots"),
        QStringLiteral("Monitor index of slot 1, 2, ... (comma-separated)."), QStringLiteral("a,b,..."));
    parser.addOptions({ cycles, slotList });
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("poll"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (!words.isEmpty())
        return usageError(QStringLiteral("poll takes no arguments"));
    std::uint64_t cycleCount = 0;
    if (parser.isSet(cycles)) {
        const QString text = parser.value(cycles);
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(text).hasMatch())
            return usageError(QStringLiteral("--cycles takes a number of at least 1"));
        bool ok = false;
        cycleCount = text.toULongLong(&ok, 10);
        if (!ok)
            return usageError(QStringLiteral("--cycles %1 is too large").arg(text));
        if (cycleCount < 1)
            return usageError(QStringLiteral("--cycles takes a number of at least 1"));
    }
    std::array<int, kSlotCount> slotIndexes;
    slotIndexes.fill(kSlotNoSelection);
    if (parser.isSet(slotList)) {
        const QStringList items = parser.value(slotList).split(QLatin1Char(','));
        if (items.size() > kSlotCount)
            return usageError(QStringLiteral("--slots takes at most %1 monitor indexes").arg(kSlotCount));
        for (int i = 0; i < items.size(); ++i) {
            const auto index = parseNumber(items.at(i).trimmed());
            if (!index || *index < 0 || *index > 0xFFFF)
                return usageError(QStringLiteral("--slots takes monitor indexes 0, 1, 2, ..."));
            slotIndexes[std::size_t(i)] = int(*index);
        }
    }
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);

    PollUiState &ui = pollUiState();
    ui.controlPanelVisible = true;
    for (int i = 0; i < kSlotCount; ++i)
        ui.slotIndex[std::size_t(i)] = slotIndexes[std::size_t(i)];
    PrintingView view;
    PollTask task(&view, ui);
    task.run(cycleCount);
    return 0;
}

int runLinkCommand(const QStringList &arguments, const LinkCommand &command)
{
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
