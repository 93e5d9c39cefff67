// The parameter file reader on any bytes: it never fails on what a file
// holds, and what it takes from a file survives being written and read
// again unchanged.
#include "catalogue.h"
#include "param_file.h"
#include "upload_plan.h"

#include <cstdlib>

namespace {

const DRV_code_list &modelRows()
{
    static const DRV_code_list rows = [] {
        DRV_catalogue_init();
        return *DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"))->DRV_code;
    }();
    return rows;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ParameterFileValues values = readParameterFile(bytes);
    DRV_code_list rows = modelRows();
    const int merged = mergeParameterFile(rows, values);
    require(merged >= 0 && merged <= static_cast<int>(rows.size()));
    const paramset::FileCheck check = paramset::checkParameterFile(bytes, rows);
    require(check.cutRow < static_cast<int>(rows.size()));
    for (int row : check.outOfRange)
        require(row >= 0 && row < static_cast<int>(rows.size()));

    const ParameterFileValues again = readParameterFile(writeParameterFile(rows));
    for (const DRV_code &row : rows) {
        if (!row.CurrentValueValid || row.FirstMenu) // group rows are not written
            continue;
        const auto found = again.constFind(parameterFileKey(row));
        require(found != again.constEnd() && *found == row.CurrentValue);
    }

    const QByteArray within = wholeLinesWithin(bytes, bytes.size() / 2);
    require(bytes.startsWith(within) && within.size() <= bytes.size() / 2);
    require(within.isEmpty() || within.endsWith('\n'));
    return 0;
}
