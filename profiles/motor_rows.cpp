/*
 * Finds a model's motor and start-up parameters in its code table by parameter code. kCodes gives
 * each Row one code per family, parseCode turns a code into group and serial addresses, and
 * rowIndex finds the first non-menu row with those addresses. findRows tries the group-P4 family
 * and keeps it only when its tuning row is an option type and its power row is in kW; otherwise it
 * returns the P1 result, whatever that found. physical and rawOf convert between raw register
 * values and units through the row's scale divisor.
 */
#include "motor_rows.h"

#include "drv_rules.h"

#include <cmath>

namespace motor {

namespace {

struct Code {
    Row row;
    const char *p4; // motor in group P4
    const char *p1; // motor in group P1
};

// Row::Type has an empty P4 code, which parseCode rejects, so the P4 family never has a motor-type
// row.
constexpr Code kCodes[] = {
    { Row::Type, "", "P1.00" },
    { Row::Power, "P4.01", "P1.01" },
    { Row::Voltage, "P4.02", "P1.02" },
    { Row::Current, "P4.04", "P1.03" },
    { Row::Frequency, "P4.05", "P1.04" },
    { Row::Speed, "P4.06", "P1.05" },
    { Row::NoLoadCurrent, "P4.07", "P1.10" },
    { Row::StatorResistance, "P4.08", "P1.06" },
    { Row::RotorResistance, "P4.09", "P1.07" },
    { Row::LeakageInductance, "P4.11", "P1.08" },
    { Row::MutualInductance, "P4.10", "P1.09" },
    { Row::Tuning, "P4.00", "P1.37" },
    { Row::CommandSource, "P0.04", "P0.02" },
    { Row::FrequencySource, "P0.06", "P0.03" },
    { Row::MaxFrequency, "P0.14", "P0.10" },
    { Row::UpperLimit, "P0.16", "P0.12" },
    { Row::Acceleration, "P0.23", "P0.17" },
    { Row::Deceleration, "P0.24", "P0.18" },
    { Row::StopMode, "P1.13", "P6.10" },
};

// "P4.07" -> group 0xF4, serial 7.
bool parseCode(const QString &code, std::uint16_t &group, std::uint16_t &serial)
{
    // Needs at least "Px.y". The part after "P" is read as hex ("PA.03" gives group 0xFA) and the
    // serial as decimal ("P1.37" gives serial 37, not 0x37).
    if (code.size() < 4 || code.at(0) != QLatin1Char('P'))
        return false;
    bool okGroup = false, okSerial = false;
    const int g = code.section(QLatin1Char('.'), 0, 0).mid(1).toInt(&okGroup, 16);
    const int s = code.section(QLatin1Char('.'), 1, 1).toInt(&okSerial, 10);
    if (!okGroup || !okSerial)
        return false;
    group = std::uint16_t(0xF0 + g);
    serial = std::uint16_t(s);
    return true;
}

// Returns -1 for an unparsable code or when no row matches. Menu rows (FirstMenu) are skipped, so
// only parameter rows can match.
int rowIndex(const DRV_code_list &rows, const QString &code)
{
    std::uint16_t group = 0, serial = 0;
    if (!parseCode(code, group, serial))
        return -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].FirstMenu && rows[i].GroupAddr == group && rows[i].SerialAddr == serial)
            return int(i);
    }
    return -1;
}

Rows rowsOfFamily(const DRV_code_list &rows, bool groupP4)
{
    Rows found;
    for (const Code &code : kCodes)
        found.index[std::size_t(code.row)] = rowIndex(rows, QString::fromLatin1(groupP4 ? code.p4 : code.p1));
    // Both indexes may be -1. The test below checks each against -1 before reading rows[], relying
    // on short-circuit evaluation.
    const int tuning = found.at(Row::Tuning);
    const int power = found.at(Row::Power);
    // The family is the model's when its tuning row is a choice and its
    // power row is in kW: group P4 of the other family holds terminals.
    found.found = tuning >= 0 && drv::isOptionType(rows[std::size_t(tuning)].Types) && power >= 0
        && rows[std::size_t(power)].Unit == QLatin1String("kW");
    return found;
}

} // namespace

QString rowCode(Row row, bool groupP4)
{
    for (const Code &code : kCodes) {
        if (code.row == row)
            return QString::fromLatin1(groupP4 ? code.p4 : code.p1);
    }
    return {};
}

Rows findRows(const DRV_code_list &rows)
{
    // The P1 result is returned even when its found is false, so callers must check found before
    // trusting the indexes.
    Rows p4 = rowsOfFamily(rows, true);
    if (p4.found)
        return p4;
    return rowsOfFamily(rows, false);
}

std::optional<double> physical(const DRV_code &row)
{
    // No value for a row never read or one whose Types drv::isNumericType rejects. Otherwise a raw
    // 35 on a row with divisor 10 gives 3.5.
    if (!row.CurrentValueValid || !drv::isNumericType(row.Types))
        return std::nullopt;
    return drv::signedReading(row) / double(drv::scaleDivisor(row.Types));
}

std::int64_t rawOf(const DRV_code &row, double value)
{
    // Rounds to nearest, e.g. 3.46 with divisor 10 gives 35. There is no range check, so callers
    // must bound the result before storing it in 16 bits.
    return std::llround(value * drv::scaleDivisor(row.Types));
}

} // namespace motor
