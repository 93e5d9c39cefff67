/*
 * Converts the text typed for a numeric parameter into raw register units by moving the decimal
 * point on the digit string itself. It then judges that value against the parameter's bounds and
 * its 16-bit register, for the live colour and for what OK does. For option parameters it maps the
 * raw value to selector items and back. optionLayout gives the vertical layout that fitEditor fits
 * to a screen.
 */
#include "value_editor.h"

#include "diag.h"
#include "drv_rules.h"
#include "gui_globals.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Decimal places the scale of a value kind moves the point: 2 for "0.01".
int scaleDigits(const QString &types)
{
    // Counts divisions by ten while the divisor is at least 10: a divisor of 100 gives 2, and a
    // divisor of 1 gives 0.
    int digits = 0;
    for (int divisor = drv::scaleDivisor(types); divisor >= 10; divisor /= 10)
        ++digits;
    return digits;
}

// Adds one to a string of decimal digits.
void incrementDigits(QByteArray &digits)
{
    // Carries from the last digit: "199" becomes "200", all nines gain a leading one ("99" becomes
    // "100"), and an empty string becomes "1".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

// The entry's decimal digits with the point moved `shift` places to the
// right, taken exactly: the scaled number as text, and its integer with the
// half rounded away from zero (both without sign).
struct ScaledDigits {
    QByteArray number;
    QByteArray rounded;
};

ScaledDigits scaleExactly(const QByteArray &mantissa, long long shift)
{
    const qsizetype point = mantissa.indexOf('.');
    QByteArray digits = mantissa;
    // integerLength is the count of digits before the point after the shift. "1.005" with shift 2
    // gives digits 1005 and length 3, hence whole 100, fraction 5, number 100.5 and rounded 101.
    long long integerLength = point < 0 ? mantissa.size() : point;
    if (point >= 0)
        digits.remove(point, 1);
    integerLength += shift;
    ScaledDigits scaled;
    QByteArray whole;
    QByteArray fraction;
    // "5" with shift −1 gives length 0, number 0.5 and rounded 1. Shift −2 gives fraction "05",
    // number 0.05 and rounded 0. From shift −3 on, the number is 0.0.
    if (integerLength <= 0) {
        whole = "0";
        // Far beyond the digits only zeros follow: the first fraction digit
        // is all the rounding needs.
        fraction = integerLength < -1 ? QByteArray("0") : QByteArray(-integerLength, '0') + digits;
    } else if (integerLength >= digits.size()) {
        whole = digits + QByteArray(integerLength - digits.size(), '0');
    } else {
        whole = digits.left(integerLength);
        fraction = digits.mid(integerLength);
    }
    scaled.number = fraction.isEmpty() ? whole : whole + '.' + fraction;
    scaled.rounded = whole;
    if (!fraction.isEmpty() && fraction.at(0) >= '5')
        incrementDigits(scaled.rounded);
    return scaled;
}

struct RegisterRange {
    double low;
    double high;
};

RegisterRange registerRange(const DRV_code &row)
{
    return row.Signed ? RegisterRange { -32768, 32767 } : RegisterRange { 0, 65535 };
}

} // namespace

// The entry is scaled on its decimal digits, not on a binary double: 1.005
// at "0.01" is exactly 100.5 and rounds to 101.
EntryNumber convertEntry(const QString &text, const QString &types)
{
    // Accepts an optional sign, digits with an optional point ("5.") or a point followed by digits
    // (".5"), and an optional exponent. Capture 1 is the sign, 2 the mantissa and 3 the exponent.
    // Spaces and a lone point do not match.
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)(\\d+\\.?\\d*|\\.\\d+)(?:[eE]([+-]?\\d+))?$"));
    EntryNumber entry;
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch())
        return entry;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return entry;
    entry.isNumber = true;
    if (number == 0.0)
        return entry; // zero at any exponent
    // A finite non-zero entry has an exponent within a double's range, give
    // or take its own digits.
    const QString exponentText = match.captured(3);
    long long exponent = 0;
    // The exponent is parsed without its sign and held to 1000000, also when it overflows a long
    // long. This bounds the zeros scaleExactly may append.
    if (!exponentText.isEmpty()) {
        const bool negative = exponentText.startsWith(QLatin1Char('-'));
        const QString magnitude = exponentText.mid(exponentText.startsWith(QLatin1Char('+')) || negative ? 1 : 0);
        bool fits = false;
        exponent = std::min(magnitude.toLongLong(&fits), 1000000LL);
        if (!fits)
            exponent = 1000000;
        if (negative)
            exponent = -exponent;
    }
    // The shift adds the scale's places to the exponent: "1.5e1" at "0.1" shifts by 2, giving 150.
    const ScaledDigits scaled = scaleExactly(match.captured(2).toLatin1(), exponent + scaleDigits(types));
    const double sign = match.captured(1) == QLatin1String("-") ? -1.0 : 1.0;
    entry.f = sign * scaled.number.toDouble();
    entry.n = sign * scaled.rounded.toDouble() + 0.0; // no negative zero
    return entry;
}

LiveVerdict liveCheck(const DRV_code &row, const QString &text)
{
    if (text.isEmpty())
        return { QStringLiteral("Null"), kVerdictRed, false, {} };
    const EntryNumber entry = convertEntry(text, row.Types);
    if (!entry.isNumber)
        return { QStringLiteral("err"), kVerdictRed, false, {} };
    const RegisterRange range = registerRange(row);
    auto outsideBounds = [](const char *message, bool fits) {
        return LiveVerdict { QString::fromLatin1(message), kVerdictRed, fits,
            fits ? uiText("OK stores it, but the drive will refuse it", "确定会保存，但变频器会拒绝")
                 : uiText("OK does not store it: it does not fit the register", "确定不会保存：超出寄存器范围") };
    };
    // Min and Max are compared with the rounded n, the register range with f, and the lower side
    // is checked first. On an unsigned row with no scale, "-0.3" has n 0 but f −0.3, so it reads
    // "Data small!" and does not fit. "600" against Max 500 reads "Big data!" but still fits.
    if (row.MinValue > entry.n || entry.f < range.low)
        return outsideBounds("Data small!", entry.f >= range.low);
    if (row.MaxValue < entry.n || entry.f > range.high)
        return outsideBounds("Big data!", entry.f <= range.high);
    return { QStringLiteral("OK"), kVerdictGreen, true, {} };
}

NumericStore numericStore(const DRV_code &row, const QString &text)
{
    NumericStore store;
    if (text.isEmpty()) {
        store.action = StoreAction::Clear;
        return store;
    }
    const EntryNumber entry = convertEntry(text, row.Types);
    trace(QStringLiteral("%1 %2").arg(entry.f).arg(entry.isNumber ? QStringLiteral("true") : QStringLiteral("false")));
    if (!entry.isNumber) {
        store.action = StoreAction::Ignore;
        return store;
    }
    const LiveVerdict verdict = liveCheck(row, text);
    if (!verdict.inRegisterRange) {
        store.action = StoreAction::Refuse;
        store.message = verdict.message;
        return store;
    }
    store.action = StoreAction::Store;
    // The int32 to uint16 conversion wraps modulo 65536, so −1 is stored as 65535 and −32768 as
    // 32768. Entries outside Min or Max are still stored.
    store.value = static_cast<std::uint16_t>(static_cast<std::int32_t>(entry.n));
    return store;
}

QString selectorTitle(const QString &types, int listIndex, const QString &title)
{
    if (title.isEmpty())
        return {};
    return QStringLiteral("%1%2:%3").arg(types).arg(listIndex).arg(title);
}

QString selectorItem(const OptS &option)
{
    return QStringLiteral("%1:%2").arg(option.Value).arg(option.Name);
}

int initialSelectorItem(const DRV_code &row, int listIndex)
{
    const int listCount = static_cast<int>(row.Opt.size());
    const std::uint32_t tv = drv::listValue(row.Types, row.CurrentValue, listIndex, listCount);
    const OptList &list = row.Opt[listIndex];
    int item = 0;
    // Entries with Value −1 are skipped without being counted, so the item number counts only real
    // options. With no match, item 0 is used.
    for (const OptS &entry : list) {
        if (entry.Value == -1)
            continue;
        if (static_cast<std::uint32_t>(entry.Value) == tv)
            return item;
        ++item;
    }
    return 0;
}

std::uint16_t composeOptionValue(const DRV_code &row, const std::vector<int> &chosenItems)
{
    const int listCount = static_cast<int>(row.Opt.size());
    // The list weights grow by the base: "Dec" with three lists weighs them 1, 10 and 100, so
    // values 2, 0 and 5 compose 502. Base 1 keeps every weight at 1 and simply adds the values.
    std::uint16_t base = 1;
    if (row.Types == QLatin1String("Dec"))
        base = 10;
    else if (row.Types == QLatin1String("Bit"))
        base = 2;
    else if (row.Types == QLatin1String("Hex") && listCount > 1)
        base = 16;
    std::uint16_t vlin = 0;
    std::uint16_t weight = 1;
    for (int i = 0; i < listCount; ++i) {
        if (i >= kSelectorCount) {
            DLOG() << "超出定时组件个数" << i;
            continue;
        }
        const int item = i < static_cast<int>(chosenItems.size()) ? chosenItems[static_cast<std::size_t>(i)] : 0;
        // Items missing from chosenItems count as item 0. A list whose item gives no entry adds
        // nothing but still advances the weight, and the sums wrap at 16 bits.
        if (const OptS *option = drv::optionEntry(row.Opt[i], item))
            vlin = static_cast<std::uint16_t>(vlin + option->Value * weight);
        weight = static_cast<std::uint16_t>(weight * base);
    }
    return vlin;
}

EditorLayout optionLayout(const DRV_code &row)
{
    EditorLayout layout;
    // Rows start at 20 and step by 30. Two lists, the first with one label entry, give label 20,
    // selectors 50 and 80, buttons 110 and height 170.
    int y = 20;
    for (int i = 0; i < static_cast<int>(row.Opt.size()) && i < kSelectorCount; ++i) {
        int labelTop = -1;
        for (const OptS &entry : row.Opt[i]) {
            if (entry.Value == -1) {
                labelTop = y;
                y += 30;
            }
        }
        layout.labelTops.push_back(labelTop);
        layout.selectorTops.push_back(y);
        y += 30;
    }
    layout.buttonsTop = y;
    layout.height = y + 60;
    return layout;
}

EditorFrame fitEditor(const EditorLayout &layout, const QRect &available, const QMargins &frame,
    int scrollBarWidth)
{
    constexpr int kWidth = 400;
    constexpr int kButtonsBand = 60; // buttons and the margin below them, as laid out
    const int room = available.height() - frame.top() - frame.bottom();

    EditorFrame fit;
    fit.width = kWidth;
    fit.height = layout.height;
    fit.buttonsTop = layout.buttonsTop;
    fit.viewportHeight = layout.height;
    // Only a layout taller than room scrolls; an equal height fits. With room 700, the viewport is
    // 640 high and the buttons sit at 655.
    if (layout.height > room) {
        fit.scrolled = true;
        fit.width = kWidth + scrollBarWidth;
        fit.height = room;
        fit.viewportHeight = room - kButtonsBand;
        fit.buttonsTop = room - kButtonsBand + 15;
    }
    // The window is centred on the available area, then moved down or right where needed, so that
    // its top-left, and with it the title bar, stays inside. The right and bottom edges are not
    // held.
    QRect outer(0, 0, fit.width + frame.left() + frame.right(), fit.height + frame.top() + frame.bottom());
    outer.moveCenter(available.center());
    outer.moveTop(std::max(outer.top(), available.top()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    fit.topLeft = outer.topLeft();
    return fit;
}
