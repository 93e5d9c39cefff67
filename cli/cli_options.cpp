// Options and argument parsing shared by the commands of vfdctl.
#include "cli_options.h"

#include "simulated_port.h"

#include "catalogue.h"
#include "modbus.h"
#include "net_port.h"
#include "serial_port.h"
#include "station_list.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {

// Negative numbers ("-1") would be taken for options: they are kept apart
// and put back among the positional arguments in their place.
struct SplitArguments {
    // The arguments QCommandLineParser sees, in their order, with the kept-apart negatives
    // removed.
    QStringList forParser;
    QList<std::pair<int, QString>> negatives; // position among the non-option words
};

// Example: "vfdctl write 0x10 -1 --station -3". Program and command pass through; "0x10" is word
// 0; "-1" matches and is kept apart at position 1; "--station" marks the next word as its value,
// so "-3" goes to the parser as the station.
SplitArguments splitNegativeNumbers(const QStringList &arguments)
{
    // A minus, a decimal digit, then hex digits or x: "-5" and "-0x1F" match, "-v" and "--port" do
    // not.
    static const QRegularExpression negative(QStringLiteral("^-[0-9][0-9a-fA-FxX]*$"));
    SplitArguments split;
    int words = 0;
    bool optionValueNext = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // The program name, the command and an option's value are never taken apart, even when
        // they look like a negative number.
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
    // The parser's positional list begins with the command word, from the "command" placeholder.
    QStringList words = parser.positionalArguments();
    words.removeFirst(); // the command
    // Each negative goes back at the position counted during the split, clamped to the end of the
    // list.
    for (const auto &[position, text] : split.negatives)
        words.insert(std::min<int>(position, int(words.size())), text);
    return words;
}

} // namespace

int usageError(const QString &message)
{
    QTextStream(stderr) << "vfdctl: " << message << '\n';
    return kUsageError;
}

// The message is reworded by linkFailureText, and a port-not-found text gets a pointer to `vfdctl
// ports`. The exit status is chosen from the original message: in use, then gone, then any other
// link error.
int linkError(const QString &message)
{
    QString said = linkFailureText(message);
    if (serialport::isNoSuchPortText(said))
        said += QStringLiteral("; `vfdctl ports` lists the ports");
    QTextStream(stderr) << "vfdctl: " << said << '\n';
    if (serialport::isInUseText(message))
        return kPortInUse;
    if (serialport::isGoneText(message))
        return kPortGone;
    return kLinkError;
}

// Plain decimal digits, as a baud rate is written.
std::optional<long> parseDecimal(const QString &text)
{
    // toLong would also take a sign, so the first character must itself be a digit: "9600" passes,
    // "+9600", "-1" and "" do not.
    bool ok = false;
    const long value = text.toLong(&ok, 10);
    if (!ok || text.isEmpty() || !text.at(0).isDigit())
        return std::nullopt;
    return value;
}

std::optional<long> parseNumber(const QString &text)
{
    bool ok = false;
    // The minus comes off first, so "-0x1F" parses as hexadecimal 31 and is returned as -31.
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    long value = 0;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = digits.mid(2).toLong(&ok, 16);
    else
        value = digits.toLong(&ok, 10);
    // A bare "0x" leaves nothing to convert and fails; a '+' is refused explicitly.
    if (!ok || digits.isEmpty() || digits.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return text.startsWith(QLatin1Char('-')) ? -value : value;
}

// Each option is checked in turn and the first problem's text is returned. Modbusini and the
// active profile are written only after every check has passed, while the time-outs are stored as
// soon as theirs pass.
QString LinkOptions::apply(const QCommandLineParser &parser, const QString &modelName) const
{
    if (!parser.isSet(port) || parser.value(port).isEmpty())
        return QStringLiteral("--port is required");
    // A network port name must parse as an address; parseAddress puts the reason into `wrong`.
    if (QString wrong; netport::isNetworkPort(parser.value(port)) && !netport::parseAddress(parser.value(port), wrong))
        return wrong;
    static const QList<int> rates { 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200 };
    const auto rate = parseDecimal(parser.value(baud));
    // parseDecimal keeps hexadecimal and signs out, so "0x2580" is refused although it equals
    // 9600.
    if (!rate || !rates.contains(int(*rate)))
        return QStringLiteral("--baud takes 4800, 9600, 14400, 19200, 28800, 38400, 57600 or 115200");
    const auto bits = parseNumber(parser.value(dataBits));
    if (!bits || *bits < 5 || *bits > 8)
        return QStringLiteral("--data-bits takes 5 to 8");
    // Parity is matched case-blind: "e" passes and is stored as "E".
    const QString parityText = parser.value(parity).toUpper();
    if (parityText != QLatin1String("N") && parityText != QLatin1String("O") && parityText != QLatin1String("E"))
        return QStringLiteral("--parity takes N, O or E");
    const auto stops = parseNumber(parser.value(stopBits));
    if (!stops || *stops < 1 || *stops > 2)
        return QStringLiteral("--stop-bits takes 1 or 2");
    const auto stationNumber = parseNumber(parser.value(station));
    if (!stationNumber || *stationNumber < 1 || *stationNumber > stationlist::kHighestStation)
        return QStringLiteral("--station takes 1 to %1").arg(stationlist::kHighestStation);
    const auto waitMs = parseDecimal(parser.value(timeout));
    if (!waitMs || *waitMs < 1 || *waitMs > 60000)
        return QStringLiteral("--timeout takes 1 to 60000 ms");
    linkTimings().responseTimeout = std::chrono::milliseconds(*waitMs);
    // A gateway adds its own delays: its own time-out, unless the user gave
    // only the one time-out and meant it for whatever port he named.
    const auto netWaitMs = parseDecimal(parser.value(netTimeout));
    if (!netWaitMs || *netWaitMs < 1 || *netWaitMs > 60000)
        return QStringLiteral("--net-timeout takes 1 to 60000 ms");
    // With "--timeout 300" alone, network ports also wait 300 ms; with "--net-timeout 2000" added
    // they wait 2000 ms; with neither, the default 1000 ms applies. --net-timeout is validated
    // even when its value goes unused.
    linkTimings().networkResponseTimeout
        = std::chrono::milliseconds(parser.isSet(timeout) && !parser.isSet(netTimeout) ? *waitMs : *netWaitMs);
    const std::optional<WireCheck> check = parseWireCheck(parser.value(wireCheck));
    if (!check)
        return QStringLiteral("--wire-check takes auto, on or off");
    // A non-empty modelName takes the place of --model.
    const QString name = modelName.isEmpty() ? parser.value(model) : modelName;
    // The profile is looked up for language "en"; an unknown name ends with its own message.
    const DRV_data *profile = DRV_profile_for(name, QStringLiteral("en"));
    if (!profile)
        return QStringLiteral("unknown model '%1'").arg(name);
    setActiveProfile(*profile);
    Modbusini.Address = parser.value(port);
    Modbusini.BaudRate = int(*rate);
    Modbusini.DataBits = int(*bits);
    Modbusini.Parity = parityText;
    Modbusini.StopBits = int(*stops);
    Modbusini.InverterAddress = static_cast<std::uint8_t>(*stationNumber);
    Modbusini.wireCheck = *check;
    return {};
}

// Parses a command's arguments; returns the positional words after the
// command, or a usage error text in `error`.
QStringList parse(QCommandLineParser &parser, const QStringList &arguments, const QString &syntax, QString &error)
{
    // Single-dash words count as long options, so "-port" means "--port".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    // The "command" placeholder makes the command word the first positional, which positionals()
    // removes again.
    parser.addPositionalArgument(QStringLiteral("command"), syntax);
    const SplitArguments split = splitNegativeNumbers(arguments);
    // Only the arguments without the kept-apart negatives reach the parser, so "-1" is not
    // rejected as an unknown option.
    if (!parser.parse(split.forParser)) {
        error = parser.errorText();
        return {};
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        // "help" in `error` tells the caller the help text was already printed.
        error = QStringLiteral("help");
        return {};
    }
    return positionals(parser, split);
}

std::optional<std::uint16_t> parseAddress(const QString &text)
{
    // Range 0 to 0xFFFF: "-1" and "0x10000" are refused, "0xFFFF" gives 65535.
    const auto value = parseNumber(text);
    if (!value || *value < 0 || *value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

// Opens the link on the settings given; "" or the master's error text.
// The port list's "vfd-sim" entry runs a simulated drive in this process.
void offerSimulatedDrive()
{
    setSimulatedPortProvider(sim::simulatedPortProvider());
}

QString openLink()
{
    // The simulated-drive provider is installed before each opening, so a --port naming it
    // resolves.
    offerSimulatedDrive();
    // modbusinit returns a pair; only its second element, the error text, is passed on.
    const auto opened = modbusinit();
    return opened.second;
}

QString parseSlotIndexes(const QString &text, std::array<int, kSlotCount> &indexes)
{
    // Every slot starts without a selection, so slots past the end of the list keep none.
    indexes.fill(kSlotNoSelection);
    // Empty items are kept: "3,,5" and "" each contain one, which parseNumber refuses; items are
    // trimmed, so "3, 5" passes.
    const QStringList items = text.split(QLatin1Char(','));
    // More items than kSlotCount are refused before any is parsed.
    if (items.size() > kSlotCount)
        return QStringLiteral("--slots takes at most %1 monitor indexes").arg(kSlotCount);
    for (int i = 0; i < items.size(); ++i) {
        const auto index = parseNumber(items.at(i).trimmed());
        if (!index || *index < 0 || *index > 0xFFFF)
            return QStringLiteral("--slots takes monitor indexes 0, 1, 2, ...");
        indexes[std::size_t(i)] = int(*index);
    }
    return {};
}

QString PollOptions::apply(const QCommandLineParser &parser)
{
    // Reset first, so without --cycles there is no limit.
    cycleCount = 0;
    watchOnly = parser.isSet(watch);
    if (parser.isSet(cycles)) {
        const QString text = parser.value(cycles);
        // Only plain decimal digits reach toULongLong, so signs, spaces and hex get the same
        // message as 0.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(text).hasMatch())
            return QStringLiteral("--cycles takes a number of at least 1");
        bool ok = false;
        cycleCount = text.toULongLong(&ok, 10);
        // Digits beyond the range of a 64-bit unsigned value fail the conversion and are reported
        // as too large.
        if (!ok)
            return QStringLiteral("--cycles %1 is too large").arg(text);
        if (cycleCount < 1)
            return QStringLiteral("--cycles takes a number of at least 1");
    }
    // Without --slots every slot has no selection.
    slotIndexes.fill(kSlotNoSelection);
    if (parser.isSet(slotList))
        return parseSlotIndexes(parser.value(slotList), slotIndexes);
    return {};
}

void PollOptions::publish(PollUiState &ui) const
{
    // The control panel counts as visible, and each slot's monitor index is copied from the parsed
    // options.
    ui.controlPanelVisible = true;
    for (int i = 0; i < kSlotCount; ++i)
        ui.slotIndex[std::size_t(i)] = slotIndexes[std::size_t(i)];
}
