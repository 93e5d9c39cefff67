#include "drv_types.h"

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

QList<OptList> makeOptionLists(std::span<const OptLit> entries)
{
    QList<OptList> lists;
    for (const OptLit &entry : entries) {
        if (entry.value == -1 || lists.isEmpty())
            lists.append(OptList{});
        lists.last().append(OptS{text(entry.name), entry.value});
    }
    return lists;
}

DRV_code makeCodeRow(const CodeLit &lit)
{
    DRV_code row;
    row.FirstMenu = lit.firstMenu;
    row.GroupAddr = lit.groupAddr;
    row.SerialAddr = lit.serialAddr;
    row.MinValue = lit.minValue;
    row.MaxValue = lit.maxValue;
    row.Unit = text(lit.unit);
    row.Types = text(lit.types);
    row.Signed = lit.isSigned;
    row.Opt = makeOptionLists(lit.opt);
    return row;
}

std::shared_ptr<const DRV_language_table> makeLanguageTable(std::span<const LanguageLit> rows)
{
    auto table = std::make_shared<DRV_language_table>();
    table->reserve(rows.size());
    for (const LanguageLit &row : rows)
        table->push_back(DRV_language_row{text(row.cn), text(row.en), QString(), QString()});
    return table;
}

DRV_data makeProfile(const ProfileLit &lit, std::shared_ptr<const DRV_language_table> language)
{
    DRV_data profile;
    profile.DRV_RUN_HZ = lit.runHz;
    profile.DRV_RUN_command_source = lit.runCommandSource;
    profile.DRV_Frequency_source = lit.frequencySource;
    profile.DRV_Frequency_source_value = lit.frequencySourceValue;

    auto code = std::make_shared<DRV_code_list>();
    code->reserve(lit.code.size());
    for (const CodeLit &row : lit.code)
        code->push_back(makeCodeRow(row));
    profile.DRV_code = code;

    auto display = std::make_shared<DRV_display_list>();
    display->reserve(lit.display.size());
    for (const DisplayLit &entry : lit.display)
        display->push_back(DRV_display{text(entry.name), entry.addr, text(entry.style), 0});
    profile.DRV_display = display;

    profile.DRV_language = language ? std::move(language) : makeLanguageTable(lit.language);
    return profile;
}
