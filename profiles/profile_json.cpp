/*
 * Turns a DRV_data into a QJsonObject whose keys are the struct's field names. Option lists become
 * arrays of arrays, and each language row becomes an array of its four texts. The functions build
 * bottom-up, from entry to row to profile to document, and write every field as it stands, with no
 * checks and no defaults.
 */
#include "profile_json.h"

QJsonObject optionEntryToJson(const OptS &entry)
{
    return QJsonObject { { QStringLiteral("Name"), entry.Name }, { QStringLiteral("Value"), entry.Value } };
}

QJsonObject codeRowToJson(const DRV_code &row)
{
    // Opt keeps its two levels: one array per option list, each holding {Name, Value} objects. A
    // title entry with Value -1 is written like any other entry.
    QJsonArray lists;
    for (const OptList &list : row.Opt) {
        QJsonArray entries;
        for (const OptS &entry : list)
            entries.append(optionEntryToJson(entry));
        lists.append(entries);
    }
    // Integer fields are stored as JSON numbers (doubles). Every uint16 and int32 value fits
    // exactly.
    return QJsonObject {
        { QStringLiteral("FirstMenu"), row.FirstMenu },
        { QStringLiteral("GroupAddr"), row.GroupAddr },
        { QStringLiteral("SerialAddr"), row.SerialAddr },
        { QStringLiteral("Name"), row.Name },
        { QStringLiteral("CurrentValue"), row.CurrentValue },
        { QStringLiteral("CurrentValueValid"), row.CurrentValueValid },
        { QStringLiteral("MinValue"), row.MinValue },
        { QStringLiteral("MaxValue"), row.MaxValue },
        { QStringLiteral("Unit"), row.Unit },
        { QStringLiteral("Types"), row.Types },
        { QStringLiteral("Signed"), row.Signed },
        { QStringLiteral("Opt"), lists },
    };
}

QJsonObject displayEntryToJson(const DRV_display &entry)
{
    return QJsonObject {
        { QStringLiteral("Name"), entry.Name },
        { QStringLiteral("Addr"), entry.Addr },
        { QStringLiteral("style"), entry.style },
        { QStringLiteral("data"), entry.data },
    };
}

QJsonObject profileToJson(const DRV_data &profile)
{
    QJsonArray code;
    // Dereferences the shared tables, so the profile's pointers must not be null. A default-built
    // DRV_data has empty tables, which give empty arrays.
    for (const DRV_code &row : *profile.DRV_code)
        code.append(codeRowToJson(row));
    QJsonArray display;
    for (const DRV_display &entry : *profile.DRV_display)
        display.append(displayEntryToJson(entry));
    QJsonArray language;
    for (const DRV_language_row &row : *profile.DRV_language) {
        QJsonArray texts;
        for (const QString &text : row)
            texts.append(text);
        language.append(texts);
    }
    // Key names match the DRV_data field names exactly, including the lower-case "style" and
    // "data" of display entries.
    return QJsonObject {
        { QStringLiteral("DRV_model_name"), profile.DRV_model_name },
        { QStringLiteral("DRV_RUN_HZ"), profile.DRV_RUN_HZ },
        { QStringLiteral("DRV_RUN_command_source"), profile.DRV_RUN_command_source },
        { QStringLiteral("DRV_Frequency_source"), profile.DRV_Frequency_source },
        { QStringLiteral("DRV_Frequency_source_value"), profile.DRV_Frequency_source_value },
        { QStringLiteral("DRV_code"), code },
        { QStringLiteral("DRV_display"), display },
        { QStringLiteral("DRV_language"), language },
    };
}

QJsonDocument profileJsonDocument(const DRV_data &profile)
{
    return QJsonDocument(profileToJson(profile));
}
