// Profile commands of vfdctl: list the catalogue and print one profile as
// JSON, with the names laid in for a UI language.
#include "commands.h"

#include "catalogue.h"
#include "profile_json.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

// The parser sees the command's own arguments: program name, then what
// follows the command word.
QStringList commandArguments(const QStringList &arguments)
{
    // Example: "vfdctl dump RX650 --lang cn" becomes "vfdctl RX650 --lang cn"; a list of fewer
    // than two words is left as it is.
    QStringList own = arguments;
    if (own.size() >= 2)
        own.removeAt(1);
    return own;
}

// The parser's help names the program file; the first line is replaced by
// the command's own synopsis.
QString helpText(const QCommandLineParser &parser, const QString &synopsis)
{
    // The help's first line, up to its newline or the whole text when there is none, becomes
    // "Usage: " and the synopsis, e.g. "Usage: vfdctl dump PROFILE [--lang en|cn]".
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, firstLineEnd < 0 ? text.size() : firstLineEnd, QStringLiteral("Usage: ") + synopsis);
    return text;
}

// Prints the message and then the command's help on standard error, and returns exit status 2.
int usageError(const QCommandLineParser &parser, const QString &synopsis, const QString &message)
{
    QTextStream(stderr) << "vfdctl: " << message << "\n" << helpText(parser, synopsis);
    return 2;
}

// The bytes go to standard output through a QFile wrapping stdout; if that cannot be opened,
// nothing is written.
void writeOut(const QByteArray &bytes)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(bytes);
}

std::size_t groupCount(const DRV_data &profile)
{
    // Counts the table rows that have FirstMenu set, the group rows.
    return static_cast<std::size_t>(std::count_if(
        profile.DRV_code->begin(), profile.DRV_code->end(), [](const DRV_code &row) { return row.FirstMenu; }));
}

} // namespace

static const QString profilesSynopsis = QStringLiteral("vfdctl profiles");
static const QString dumpSynopsis = QStringLiteral("vfdctl dump PROFILE [--lang en|cn]");

// One line per catalogue entry, fields separated by single spaces: global name, display name, row
// count, group count, monitor entry count.
int cmdProfiles(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the drive profiles: global name, display name, parameter table rows, groups, monitor entries."));
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(commandArguments(arguments)))
        return usageError(parser, profilesSynopsis, parser.errorText());
    if (parser.isSet(help)) {
        writeOut(helpText(parser, profilesSynopsis).toUtf8());
        return 0;
    }
    // Any positional word is an error, since the listing takes no arguments.
    if (!parser.positionalArguments().isEmpty())
        return usageError(parser, profilesSynopsis, QStringLiteral("profiles takes no arguments"));

    QString text;
    QTextStream lines(&text);
    for (const CatalogueEntry &entry : DRV_catalogue()) {
        const DRV_data &profile = *entry.profile;
        lines << entry.globalName << ' ' << profile.DRV_model_name << ' ' << profile.DRV_code->size() << ' '
              << groupCount(profile) << ' ' << profile.DRV_display->size() << '\n';
    }
    // QTextStream buffers, so it is flushed before the string is converted and written.
    lines.flush();
    writeOut(text.toUtf8());
    return 0;
}

int cmdDump(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints one drive profile as a JSON document."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("lang"),
        QStringLiteral("UI language whose names are laid in: en or cn (default en)."), QStringLiteral("language"),
        QStringLiteral("en"));
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("PROFILE"),
        QStringLiteral("Global name without DRV_data_: RX650, RX650_cn, RX750, RX750_cn, "
                       "RX210, RX230 or RX650S."));
    // Parses the arguments without the command word, so PROFILE is the first positional.
    if (!parser.parse(commandArguments(arguments)))
        return usageError(parser, dumpSynopsis, parser.errorText());
    if (parser.isSet(help)) {
        writeOut(helpText(parser, dumpSynopsis).toUtf8());
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // Zero profiles and several profiles are both usage errors.
    if (positional.size() != 1)
        return usageError(parser, dumpSynopsis, QStringLiteral("dump takes exactly one PROFILE"));
    const QString lang = parser.value(language);
    // The language is checked before the profile lookup, so a bad --lang is reported even for an
    // unknown profile.
    if (lang != QLatin1String("en") && lang != QLatin1String("cn"))
        return usageError(parser, dumpSynopsis, QStringLiteral("unknown language '%1' (en or cn)").arg(lang));
    // Looked up by global name, without the DRV_data_ prefix; the pointer is non-const because the
    // overlay below changes the profile.
    DRV_data *profile = DRV_profile_by_global_name(positional.first());
    if (!profile)
        return usageError(parser, dumpSynopsis, QStringLiteral("unknown profile '%1'").arg(positional.first()));

    // The names for the chosen language are laid into the profile itself before it is turned into
    // indented JSON.
    DRV_name_overlay(*profile, lang);
    writeOut(profileJsonDocument(*profile).toJson(QJsonDocument::Indented));
    return 0;
}
