/*
 * Checks a parameter set against the profile and plans the writes that send it to the drive. A
 * bound may be a fixed number or another parameter's value, so withinBounds and boundsText resolve
 * it through the rows first. checkParameterFile gathers unknown keys, out-of-range rows and a cut
 * last line, and the *Text helpers turn the findings into text. planUpload picks the steps to
 * write. orderForUpload then puts a bounding parameter before or after the rows it bounds,
 * depending on whether its new value widens or narrows their room; when given a link, it first
 * reads the drive's current bounding values.
 */
#include "upload_plan.h"

#include "diag.h"
#include "drv_comm.h"
#include "drv_rules.h"
#include "param_file.h"
#include "param_rows.h"
#include "value_text.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

namespace paramset {

namespace {

// The value a row of `rows` holds at a parameter address, if any, read
// with that row's own sign: a signed row bounded by an unsigned maximum
// (P0.17 under P0.14 at 600.00 Hz) compares with 60000, not with -5536.
std::optional<std::int32_t> heldReading(const DRV_code_list &rows, std::uint16_t address)
{
    // The first parameter row with a valid value at the address answers. Group rows and rows
    // without a value never do.
    for (const DRV_code &row : rows) {
        if (!row.FirstMenu && row.CurrentValueValid && drv::parameterAddress(row) == address)
            return drv::signedReading(row);
    }
    return std::nullopt;
}

struct Bounds {
    std::optional<std::int32_t> low;
    std::optional<std::int32_t> high;
};

Bounds boundsOf(const DRV_code &row, const DRV_code_list &rows)
{
    Bounds bounds;
    // A referenced bound is known only when the referenced row holds a value; otherwise it stays
    // empty.
    if (drv::isMinReference(row.MinValue))
        bounds.low = heldReading(rows, drv::minReferenceAddress(row.MinValue));
    else
        bounds.low = row.MinValue;
    if (drv::isMaxReference(row.MaxValue)) {
        bounds.high = heldReading(rows, drv::maxReferenceAddress(row.MaxValue));
    } else {
        bounds.high = row.MaxValue;
    }
    return bounds;
}

QString boundValueText(const DRV_code &row, std::optional<std::int32_t> bound)
{
    // An unknown bound shows as "?".
    if (!bound)
        return QStringLiteral("?");
    const int decimals = drv::scaleDecimals(row.Types);
    return decimals > 0 ? drv::scaledText(*bound, decimals) : QString::number(*bound);
}

QString withUnit(const QString &text, const DRV_code &row)
{
    return row.Unit.isEmpty() ? text : text + QLatin1Char(' ') + row.Unit;
}

// A parameter key as the writer makes it: "0x" and four upper-case digits.
bool isParameterKey(const QByteArray &key)
{
    if (key.size() != 6 || !key.startsWith("0x"))
        return false;
    return std::all_of(
        key.begin() + 2, key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// An edge of the order: `before` is written before `after`.
struct Edge {
    int before;
    int after;
};

} // namespace

bool withinBounds(const DRV_code &row, const DRV_code_list &rows)
{
    // Option parameters have no numeric bounds; their lists are the drive's
    // concern.
    if (row.FirstMenu || !row.CurrentValueValid || !drv::isNumericType(row.Types))
        return true;
    const Bounds bounds = boundsOf(row, rows);
    const std::int32_t value = drv::signedReading(row);
    // An empty bound passes, so a row bounded by a parameter that holds no value is accepted.
    return (!bounds.low || value >= *bounds.low) && (!bounds.high || value <= *bounds.high);
}

QString boundsText(const DRV_code &row, const DRV_code_list &rows)
{
    const Bounds bounds = boundsOf(row, rows);
    return withUnit(
        QStringLiteral("%1 to %2").arg(boundValueText(row, bounds.low), boundValueText(row, bounds.high)), row);
}

FileCheck checkParameterFile(const QByteArray &bytes, const DRV_code_list &rows)
{
    FileCheck check;
    // The keys of every row, group rows included, count as known.
    std::set<QByteArray> known;
    for (const DRV_code &row : rows)
        known.insert(parameterFileKey(row));
    const ParameterFileValues values = readParameterFile(bytes);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Only keys in the writer's "0x" form are judged, so "model" and other keys are never
        // reported.
        if (isParameterKey(it.key()) && !known.count(it.key()))
            check.unknownKeys.append(it.key());
    }
    std::sort(check.unknownKeys.begin(), check.unknownKeys.end());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Checks the values the rows hold, not the values read from the file.
        if (!withinBounds(rows[i], rows))
            check.outOfRange.push_back(static_cast<int>(i));
    }
    // Every line ends with a line end (CR LF as written, LF alone after an
    // edit on Linux): a last line without is what is left of a longer one.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        const qsizetype lastEnd = bytes.lastIndexOf('\n');
        check.cutLine = lastEnd < 0 ? bytes : bytes.mid(lastEnd + 1);
        // The text before "=" names the row whose value may be truncated: the first parameter row
        // with that key. Group rows are skipped.
        const QByteArray key = check.cutLine.left(check.cutLine.indexOf('='));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].FirstMenu && parameterFileKey(rows[i]) == key) {
                check.cutRow = static_cast<int>(i);
                break;
            }
        }
    }
    return check;
}

QString unknownAddressesText(int count, const QString &modelName)
{
    return QStringLiteral("the file holds %1 addresses that %2 does not have; it was probably saved from another model")
        .arg(count)
        .arg(modelName);
}

HeldParameters heldParameters(const DRV_code_list &rows)
{
    HeldParameters count;
    for (const DRV_code &row : rows) {
        if (row.FirstMenu)
            continue;
        ++count.total;
        count.held += row.CurrentValueValid ? 1 : 0;
    }
    return count;
}

QString partOfSetText(const DRV_code_list &rows, const QString &modelName)
{
    const HeldParameters count = heldParameters(rows);
    // When every parameter holds a value, the text is empty.
    if (count.held >= count.total)
        return {};
    return QStringLiteral("the file holds %1 of %2's %3 parameters; the rest were left as they are")
        .arg(count.held)
        .arg(modelName)
        .arg(count.total);
}

QString outOfRangeText(const DRV_code &row, const DRV_code_list &rows)
{
    return QStringLiteral("%1 %2: outside %3; not written")
        .arg(listParameterCode(row), withUnit(valueTextOrNumber(row, row.CurrentValue), row), boundsText(row, rows));
}

QString cutLineText(const QByteArray &line)
{
    return QStringLiteral("the last line \"%1\" has no line end: the file was cut").arg(QString::fromLatin1(line));
}

QString refusalText(const DRV_code &row, std::uint16_t value, const QString &reason)
{
    QString why = reason;
    // The first letter is lowered only when the second is lower-case. "Value too large" becomes
    // "value too large", while "EEPROM busy" keeps its case, and a one-character reason stays as
    // it is.
    if (!why.isEmpty() && why.size() > 1 && why.at(1).isLower())
        why[0] = why.at(0).toLower();
    return QStringLiteral("%1 %2: %3").arg(listParameterCode(row), withUnit(valueTextOrNumber(row, value), row), why);
}

UploadPlan planUpload(const DRV_code_list &rows, const UploadChoice &choice)
{
    UploadPlan plan;
    for (transfer::Job::Step &step : transfer::stepsFor(transfer::Job::Kind::Upload, rows)) {
        // excludedRows must be sorted for the binary search. Excluded rows end up in neither steps
        // nor keptOnDrive.
        if (std::binary_search(choice.excludedRows.begin(), choice.excludedRows.end(), step.row))
            continue;
        const std::uint16_t address = drv::parameterAddress(step.parameter);
        // Communication parameters are written only when includeCommunication is set; otherwise
        // their rows go to keptOnDrive.
        if (!choice.includeCommunication && drv::isCommunicationParameter(choice.modelName, address)) {
            plan.keptOnDrive.push_back(step.row);
            continue;
        }
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

namespace {

// Edges between the steps from the bounds of their rows.
std::vector<Edge> boundEdges(const std::vector<transfer::Job::Step> &steps, const DRV_code_list &rows,
    const std::function<std::optional<std::uint16_t>(std::uint16_t)> &driveValue)
{
    // Maps each written parameter's address to its step index. With two steps at one address, the
    // later one wins.
    std::map<std::uint16_t, int> stepAt;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        if (!steps[s].parameter.FirstMenu)
            stepAt[drv::parameterAddress(steps[s].parameter)] = static_cast<int>(s);
    }
    std::vector<Edge> edges;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        // The row gives the types and bounds; the step's parameter gives the value to be written.
        const DRV_code &row = rows[static_cast<std::size_t>(steps[s].row)];
        if (row.FirstMenu || !drv::isNumericType(row.Types))
            continue;
        auto addEdge = [&](std::uint16_t reference, bool upper) {
            const auto found = stepAt.find(reference);
            // A bound set by a parameter that is not written, or by the row itself, orders
            // nothing.
            if (found == stepAt.end() || found->second == static_cast<int>(s))
                return;
            // The bound is read with the bounding parameter's own sign.
            const transfer::Job::Step &boundingStep = steps[static_cast<std::size_t>(found->second)];
            const DRV_code &bounding = rows[static_cast<std::size_t>(boundingStep.row)];
            const std::int32_t next = drv::signedReading(boundingStep.parameter.CurrentValue, bounding.Signed);
            const auto raw = driveValue(reference);
            const std::optional<std::int32_t> now
                = raw ? std::optional<std::int32_t>(drv::signedReading(*raw, bounding.Signed)) : std::nullopt;
            // A bound that stays where it is orders nothing.
            if (now && *now == next)
                return;
            // An upper bound that rises (a lower one that falls) makes room
            // first; one that shrinks the room goes after the rows inside.
            const bool widens = !now || (upper ? next >= *now : next <= *now);
            // Example: P0.17 is bounded above by P0.14, the drive holds 50.00 Hz and the file
            // holds 600.00 Hz. The bound rises, so P0.14 is written first and P0.17's new value
            // already fits. With 40.00 Hz in the file the room shrinks, so P0.17 goes first while
            // 50.00 still allows it.
            if (widens)
                edges.push_back({ found->second, static_cast<int>(s) });
            else
                edges.push_back({ static_cast<int>(s), found->second });
        };
        if (drv::isMaxReference(row.MaxValue))
            addEdge(drv::maxReferenceAddress(row.MaxValue), true);
        if (drv::isMinReference(row.MinValue))
            addEdge(drv::minReferenceAddress(row.MinValue), false);
    }
    return edges;
}

// Where bounds form a cycle, the step with the fewest steps still before
// it goes first (the earliest of those).
int leastWaiting(const std::vector<int> &waiting, const std::vector<bool> &placed)
{
    // Only a strictly smaller count replaces the choice, so ties go to the earliest step.
    int best = -1;
    for (std::size_t s = 0; s < waiting.size(); ++s) {
        if (!placed[s] && (best < 0 || waiting[s] < waiting[static_cast<std::size_t>(best)]))
            best = static_cast<int>(s);
    }
    return best;
}

// Reads that cover the wanted addresses (sorted): a run of existing
// parameters of one group, at most a block long, read at once.
std::vector<std::pair<std::uint16_t, int>> boundingReads(
    const std::vector<std::uint16_t> &wanted, const std::set<std::uint16_t> &parameters)
{
    std::vector<std::pair<std::uint16_t, int>> reads;
    for (const std::uint16_t address : wanted) {
        if (!reads.empty()) {
            auto &[start, count] = reads.back();
            // Example: wanted 0xF00E and 0xF011, with 0xF00F and 0xF010 in the profile, give one
            // read of four from 0xF00E. If 0xF00F were missing, the group byte differed or the
            // span passed kMaxBlockSize, a second read would start at 0xF011.
            const int span = address - start + 1;
            bool joined = (address >> 8) == (start >> 8) && span <= transfer::kMaxBlockSize;
            // Only the gap after the run's current end is checked, since the run itself is already
            // known to exist.
            for (int a = start + count; joined && a < address; ++a)
                joined = parameters.count(static_cast<std::uint16_t>(a)) > 0;
            if (joined) {
                count = span;
                continue;
            }
        }
        reads.emplace_back(address, 1);
    }
    return reads;
}

} // namespace

std::vector<std::uint16_t> boundingAddresses(const std::vector<transfer::Job::Step> &steps, const DRV_code_list &rows)
{
    std::set<std::uint16_t> written;
    for (const transfer::Job::Step &step : steps) {
        if (!step.parameter.FirstMenu)
            written.insert(drv::parameterAddress(step.parameter));
    }
    std::set<std::uint16_t> bounding;
    for (const transfer::Job::Step &step : steps) {
        const DRV_code &row = rows[static_cast<std::size_t>(step.row)];
        if (row.FirstMenu || !drv::isNumericType(row.Types))
            continue;
        // Only bounds that are themselves written matter. An unwritten bound keeps its drive
        // value, and no order of writes changes that.
        if (drv::isMaxReference(row.MaxValue) && written.count(drv::maxReferenceAddress(row.MaxValue)))
            bounding.insert(drv::maxReferenceAddress(row.MaxValue));
        if (drv::isMinReference(row.MinValue) && written.count(drv::minReferenceAddress(row.MinValue)))
            bounding.insert(drv::minReferenceAddress(row.MinValue));
    }
    return { bounding.begin(), bounding.end() };
}

std::vector<transfer::Job::Step> orderForUpload(std::vector<transfer::Job::Step> steps, const DRV_code_list &rows,
    const std::function<std::optional<std::uint16_t>(std::uint16_t address)> &driveValue)
{
    const std::vector<Edge> edges = boundEdges(steps, rows, driveValue);
    // Without edges, the table order is kept unchanged.
    if (edges.empty())
        return steps;
    const std::size_t n = steps.size();
    std::vector<std::vector<int>> next(n);
    std::vector<int> waiting(n, 0);
    // waiting counts the steps that must still be written before a step.
    for (const Edge &edge : edges) {
        next[static_cast<std::size_t>(edge.before)].push_back(edge.after);
        ++waiting[static_cast<std::size_t>(edge.after)];
    }
    // The earliest step in table order whose predecessors are all written;
    // a cycle of bounds is broken at its earliest step.
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;
    for (std::size_t s = 0; s < n; ++s) {
        if (waiting[s] == 0)
            ready.push(static_cast<int>(s));
    }
    std::vector<bool> placed(n, false);
    std::vector<transfer::Job::Step> ordered;
    ordered.reserve(n);
    while (ordered.size() < n) {
        int s = -1;
        while (!ready.empty() && s < 0) {
            s = ready.top();
            ready.pop();
            if (placed[static_cast<std::size_t>(s)])
                s = -1;
        }
        // When nothing is ready, every unplaced step still waits on another, which means the
        // bounds form a cycle; leastWaiting then picks the step to force.
        if (s < 0)
            s = leastWaiting(waiting, placed);
        placed[static_cast<std::size_t>(s)] = true;
        ordered.push_back(steps[static_cast<std::size_t>(s)]);
        for (const int after : next[static_cast<std::size_t>(s)]) {
            // A forced step's successors are released as usual once their count reaches zero.
            if (--waiting[static_cast<std::size_t>(after)] <= 0 && !placed[static_cast<std::size_t>(after)])
                ready.push(after);
        }
    }
    return ordered;
}

std::vector<transfer::Job::Step> orderForUpload(
    std::vector<transfer::Job::Step> steps, const DRV_code_list &rows, const transfer::Link &link)
{
    // Every parameter address of the profile, used only to decide whether reads may be joined
    // across gaps.
    std::set<std::uint16_t> parameters;
    for (const DRV_code &row : rows) {
        if (!row.FirstMenu)
            parameters.insert(drv::parameterAddress(row));
    }
    std::map<std::uint16_t, std::uint16_t> drive;
    const std::vector<std::uint16_t> wanted = boundingAddresses(steps, rows);
    // A drive that does not answer ends the reads as it ends a transfer;
    // what was not read counts as rising.
    transfer::SilentCount silent;
    for (const auto &[start, count] : boundingReads(wanted, parameters)) {
        // A run of one address sends no block read and goes to the single read below.
        const ReadResult block = count > 1 ? transfer::readRetried(link, start, count) : ReadResult {};
        // A short answer is treated like a failure and falls back to single reads.
        if (block.ok && block.values.size() == count) {
            silent.note({});
            for (int k = 0; k < count; ++k)
                drive[static_cast<std::uint16_t>(start + k)] = block.values[k];
            continue;
        }
        // A failed block read counts as a silence. If that ends the reads, none of the run's
        // addresses are tried singly.
        if (count > 1 && silent.note(block.error))
            break;
        bool ended = false;
        for (int k = 0; k < count && !ended; ++k) {
            const auto address = static_cast<std::uint16_t>(start + k);
            // Only the wanted addresses of the run are retried, not the gap parameters that the
            // block read would have brought along.
            if (!std::binary_search(wanted.begin(), wanted.end(), address))
                continue;
            const ReadResult result = transfer::readRetried(link, address, 1);
            if (result.ok && !result.values.isEmpty())
                drive[address] = result.values.first();
            ended = silent.note(result.error);
        }
        if (ended) {
            DLOG() << "the drive does not answer; the bounding parameters were not all read";
            break;
        }
    }
    // The map is used only before this call returns, so capturing it by reference is enough. An
    // address missing from it makes driveValue empty, which boundEdges treats as widening.
    return orderForUpload(std::move(steps), rows, [&drive](std::uint16_t address) -> std::optional<std::uint16_t> {
        const auto found = drive.find(address);
        return found == drive.end() ? std::nullopt : std::optional<std::uint16_t>(found->second);
    });
}

} // namespace paramset
