/*
 * Builds the mutable profile rows from the constant literal tables and derives text variants from
 * a built profile. makeProfile turns each code row, monitor entry and language row into Qt strings
 * and lists held by shared pointers. makeTextVariant copies a built profile's row and monitor
 * lists and replaces only option texts and monitor names. textOverlayMisfits lists the overlay
 * entries that makeTextVariant would skip, whose values differ from the base, or whose monitor
 * name count differs.
 */
#include "drv_types.h"

namespace {

QString text(std::string_view s)
{
    // Uses the view's length, since a string_view need not end in a terminator.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

DRV_code *optionRowAt(DRV_code_list &rows, std::uint16_t address)
{
    for (DRV_code &row : rows) {
        // Compares against group << 8 | serial and skips first-menu rows and rows without options;
        // with duplicate addresses the first row wins.
        if (!row.FirstMenu && !row.Opt.isEmpty() && (row.GroupAddr << 8 | row.SerialAddr) == address)
            return &row;
    }
    return nullptr;
}

bool sameShape(const QList<OptList> &a, const QList<OptList> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return false;
    }
    return true;
}

bool sameValues(const QList<OptList> &a, const QList<OptList> &b)
{
    // Relies on sameShape having passed, since it indexes b with a's sizes.
    for (qsizetype i = 0; i < a.size(); ++i) {
        for (qsizetype k = 0; k < a[i].size(); ++k) {
            if (a[i][k].Value != b[i][k].Value)
                return false;
        }
    }
    return true;
}

} // namespace

QList<OptList> makeOptionLists(std::span<const OptLit> entries)
{
    QList<OptList> lists;
    for (const OptLit &entry : entries) {
        // Each title entry (-1) starts a new list, and an untitled first entry still starts one so
        // it is kept: [title, A 0, B 1, title, C 0] gives lists of 3 and 2 entries; an empty span
        // gives no lists.
        if (entry.value == -1 || lists.isEmpty())
            lists.append(OptList {});
        lists.last().append(OptS { text(entry.name), entry.value });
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
        table->push_back(DRV_language_row { text(row.cn), text(row.en), QString(), QString() });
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
        display->push_back(DRV_display { text(entry.name), entry.addr, text(entry.style), 0 });
    profile.DRV_display = display;

    // A given table is used as is, letting profiles share one; nullptr builds a new table from the
    // literal.
    profile.DRV_language = language ? std::move(language) : makeLanguageTable(lit.language);
    return profile;
}

DRV_data makeTextVariant(const DRV_data &base, const TextOverlayLit &overlay)
{
    DRV_data variant = base;
    // Writes go to fresh copies of the row and monitor lists, so the base's lists are left
    // unchanged.
    auto code = std::make_shared<DRV_code_list>(*base.DRV_code);
    for (const OptionTextsLit &texts : overlay.options) {
        DRV_code *row = optionRowAt(*code, texts.address);
        const QList<OptList> lists = makeOptionLists(texts.opt);
        // An overlay entry with no option row at its address or with lists of another shape is
        // skipped without notice; textOverlayMisfits reports it.
        if (!row || !sameShape(row->Opt, lists))
            continue;
        for (qsizetype i = 0; i < lists.size(); ++i) {
            for (qsizetype k = 0; k < lists[i].size(); ++k)
                row->Opt[i][k].Name = lists[i][k].Name;
        }
    }
    variant.DRV_code = code;

    auto display = std::make_shared<DRV_display_list>(*base.DRV_display);
    // Names are applied up to the shorter count; surplus monitor entries keep the base names.
    for (std::size_t i = 0; i < display->size() && i < overlay.displayNames.size(); ++i)
        (*display)[i].Name = text(overlay.displayNames[i]);
    variant.DRV_display = display;
    return variant;
}

QStringList textOverlayMisfits(const DRV_data &base, const TextOverlayLit &overlay)
{
    QStringList misfits;
    // A copy because optionRowAt takes a mutable list.
    DRV_code_list rows = *base.DRV_code;
    for (const OptionTextsLit &texts : overlay.options) {
        const QString where = QStringLiteral("0x%1").arg(texts.address, 4, 16, QLatin1Char('0')).toUpper();
        const DRV_code *row = optionRowAt(rows, texts.address);
        const QList<OptList> lists = makeOptionLists(texts.opt);
        // At most one message per overlay entry, checked in order: missing row, then shape, then
        // values.
        if (!row)
            misfits << where + QStringLiteral(": no option parameter");
        else if (!sameShape(row->Opt, lists))
            misfits << where + QStringLiteral(": option lists of another shape");
        else if (!sameValues(row->Opt, lists))
            misfits << where + QStringLiteral(": other option values");
    }
    // Any count mismatch is reported, though makeTextVariant goes on with the shorter count.
    if (overlay.displayNames.size() != base.DRV_display->size())
        misfits << QStringLiteral("%1 monitor names for %2 monitor entries")
                       .arg(overlay.displayNames.size())
                       .arg(base.DRV_display->size());
    return misfits;
}
