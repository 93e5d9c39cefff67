/*
 * Keeps what the drive is known to hold for each row, and runs a whole-set transfer on a worker
 * thread whose results reach the rows on the UI thread. DriveValues compares its entries with the
 * held rows to mark rows that differ or went unanswered. ParamTransfer computes its steps from the
 * rows when constructed; setUploadChoice and restrictTo may narrow them before start(). run() then
 * drives a transfer::Job whose callbacks queue Events under m_pendingMutex, and the m_refresh
 * timer calls applyPending() every kRefreshMs to apply them and emit rowsChanged and progress.
 * When the job ends, a queued call applies what is left, stores the summary and failures, and
 * emits finished().
 */
#include "param_transfer.h"

#include "diag.h"
#include "param_rows.h"
#include "value_text.h"

#include <QMetaObject>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <algorithm>

// Every entry starts Unknown. A null `rows` leaves no entries, so every row then reads as Unknown.
void DriveValues::reset(std::shared_ptr<const DRV_code_list> rows)
{
    m_rows = std::move(rows);
    m_entries.assign(m_rows ? m_rows->size() : 0, Entry {});
}

// A row outside the table is ignored, so an index from before a reset does nothing.
void DriveValues::setKnown(int row, std::uint16_t value)
{
    if (row >= 0 && row < static_cast<int>(m_entries.size()))
        m_entries[static_cast<std::size_t>(row)] = { State::Known, value };
}

void DriveValues::setUnreadable(int row)
{
    if (row >= 0 && row < static_cast<int>(m_entries.size()))
        m_entries[static_cast<std::size_t>(row)] = { State::Unreadable, 0 };
}

// Rows outside the table read as Unknown. value(), differs() and unreadable() rely on this bound
// check before they index m_entries.
DriveValues::State DriveValues::state(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return State::Unknown;
    return m_entries[static_cast<std::size_t>(row)].state;
}

// Gives 0 for any row that is not Known, so only state() tells a drive value of 0 from no value.
std::uint16_t DriveValues::value(int row) const
{
    return state(row) == State::Known ? m_entries[static_cast<std::size_t>(row)].value : 0;
}

// A group row (FirstMenu) or a row holding no valid value never differs. Example: held 5000 and
// drive read 4990 gives true; an invalid held value gives false whatever the drive gave.
bool DriveValues::differs(int row) const
{
    if (state(row) != State::Known || row >= static_cast<int>(m_rows->size()))
        return false;
    const DRV_code &held = (*m_rows)[static_cast<std::size_t>(row)];
    return !held.FirstMenu && held.CurrentValueValid && held.CurrentValue != value(row);
}

// Counts only rows that hold a valid value, so a row with nothing to compare is never marked
// unreadable.
bool DriveValues::unreadable(int row) const
{
    if (state(row) != State::Unreadable || row >= static_cast<int>(m_rows->size()))
        return false;
    const DRV_code &held = (*m_rows)[static_cast<std::size_t>(row)];
    return !held.FirstMenu && held.CurrentValueValid;
}

// Walks the entries in index order, so the result is ascending, which is the order restrictTo()
// needs for its binary search.
std::vector<int> DriveValues::markedRows(bool withUnreadable) const
{
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        if (differs(i) || (withUnreadable && unreadable(i)))
            rows.push_back(i);
    }
    return rows;
}

// Each read fetches a single register whatever count the job passes. A block limit of 1 keeps the
// job from asking for more, and writes go through linkWriteRegisterError.
TransferLink::operator transfer::Link() const
{
    transfer::Link link;
    // Captures a copy of the read function, so the Link does not refer back to this TransferLink.
    const auto single = read;
    link.read = [single](std::uint16_t address, int) { return single(address); };
    link.blockLimit = [] { return 1; };
    link.write = linkWriteRegisterError;
    return link;
}

// driveValues is kept only when it was reset for this same list (belongsTo compares the shared
// pointer); otherwise it is nullptr and no entries are written. The steps are computed here from
// *rows, so rows cannot be null.
ParamTransfer::ParamTransfer(Kind kind, std::shared_ptr<DRV_code_list> rows, transfer::Link link,
    std::shared_ptr<const std::atomic<bool>> eeprom, QObject *parent, DriveValues *driveValues)
    : QObject(parent)
    , m_kind(kind)
    , m_rows(std::move(rows))
    , m_eeprom(std::move(eeprom))
    , m_driveValues(driveValues && driveValues->belongsTo(m_rows) ? driveValues : nullptr)
    , m_link(std::move(link))
    , m_steps(transfer::stepsFor(kind, *m_rows))
{
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ParamTransfer::applyPending);
}

// Sets the cancel flag before joining, so the worker stops after its current request instead of
// running to the end.
ParamTransfer::~ParamTransfer()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

// With verify, an Upload counts every step twice, once for the write and once for the read back:
// 40 steps give 80.
int ParamTransfer::total() const
{
    return static_cast<int>(m_steps.size()) * (m_kind == Kind::Upload && m_verify ? 2 : 1);
}

// Has no effect except for an Upload. It replaces the steps entirely, so call it before
// restrictTo(); a later call would undo the restriction.
void ParamTransfer::setUploadChoice(const paramset::UploadChoice &choice)
{
    if (m_kind != Kind::Upload)
        return;
    paramset::UploadPlan plan = paramset::planUpload(*m_rows, choice);
    m_steps = std::move(plan.steps);
    m_keptOnDrive = std::move(plan.keptOnDrive);
}

// `rows` must be sorted ascending for binary_search. Steps and kept rows not listed are dropped,
// and an empty list leaves nothing to transfer.
void ParamTransfer::restrictTo(const std::vector<int> &rows)
{
    std::erase_if(m_steps,
        [&rows](const transfer::Job::Step &step) { return !std::binary_search(rows.begin(), rows.end(), step.row); });
    std::erase_if(m_keptOnDrive, [&rows](int row) { return !std::binary_search(rows.begin(), rows.end(), row); });
}

QString ParamTransfer::summaryText() const
{
    return transfer::summaryText(m_kind, m_summary, parameterCount());
}

// The timer starts before the thread, so events are drained from the first request on. The setters
// must not run after this, because run() reads m_steps and m_verify on the worker.
void ParamTransfer::start()
{
    m_refresh.start();
    m_worker = std::thread([this] { run(); });
}

void ParamTransfer::run()
{
#if defined(__linux__)
    // Each request waits out the silent interval; the default timer slack
    // would be added to every one.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // Bounds decide the order of an upload; the rows do not change while
    // the modal transfer runs.
    std::vector<transfer::Job::Step> steps
        = m_kind == Kind::Upload ? paramset::orderForUpload(m_steps, *m_rows, m_link) : m_steps;
    // The job may hold reordered steps. rowOf and valueOf index job.steps(), so the step numbers
    // the callbacks receive refer to that order, not to m_steps.
    transfer::Job job(m_kind, std::move(steps), m_link);
    job.verify = m_verify;
    job.cancel = &m_cancel;
    // An absent flag reads as false, so every write proceeds.
    const auto eeprom = m_eeprom;
    job.eeprom = [eeprom] { return eeprom && eeprom->load(); };
    // Every row result leaves the worker only through this queue. The mutex guards it against
    // applyPending() swapping it out on the UI thread.
    auto post = [this](Event event) {
        std::lock_guard lock(m_pendingMutex);
        m_pending.push_back(std::move(event));
    };
    auto rowOf = [&job](int step) { return job.steps()[static_cast<std::size_t>(step)].row; };
    auto valueOf = [&job](int step) { return job.steps()[static_cast<std::size_t>(step)].parameter.CurrentValue; };
    // Filled only by callbacks that job.run() makes on this thread, then copied into the final
    // queued call.
    QStringList failures;
    job.onRead = [&](int step, const ReadResult &result) {
        post({ Event::Type::Read, rowOf(step), 0, result, {} });
        if (!result.ok)
            failures << failureText(rowOf(step), result.error);
    };
    job.onWritten = [&](int step, const QString &error) {
        post({ Event::Type::Written, rowOf(step), valueOf(step), {}, error });
    };
    // A mismatch that was answered reports the value read back, formatted for the row; an
    // unanswered read reports its error.
    job.onVerified = [&](int step, const ReadResult &result, bool matches) {
        post({ Event::Type::Verified, rowOf(step), valueOf(step), result, {} });
        if (!matches)
            failures << failureText(rowOf(step),
                result.ok && !result.values.isEmpty()
                    ? QStringLiteral("read back %1").arg(valueTextOrNumber(rowAt(rowOf(step)), result.values.first()))
                    : result.error);
    };
    // Only the latest count is kept; applyPending() reports it at most once per tick.
    job.onProgress = [this](int done, int) {
        std::lock_guard lock(m_pendingMutex);
        m_done = done;
    };
    const transfer::Job::Summary summary = job.run();
    // Each refusal is put in front, so refusals come before the other failures, the last refused
    // first.
    for (const transfer::Job::Refusal &refusal : summary.refused) {
        const int row = rowOf(refusal.step);
        failures.prepend(paramset::refusalText(rowAt(row), valueOf(refusal.step), refusal.error));
    }
    // Runs on the UI thread. Stopping the timer and applying what is still pending means the rows
    // hold the last results before finished() is emitted.
    QMetaObject::invokeMethod(
        this,
        [this, summary, failures] {
            m_refresh.stop();
            applyPending();
            m_summary = summary;
            m_failures = failures;
            const QString text = summaryText();
            // Only a transfer that did not complete, or had failed or mismatched parameters, is
            // logged.
            if (summary.end != transfer::End::Completed || summary.failed > 0 || summary.mismatches > 0)
                DLOG() << text;
            emit finished();
        },
        Qt::QueuedConnection);
}

// Has no bound check; callers pass row numbers that come from the steps.
const DRV_code &ParamTransfer::rowAt(int row) const
{
    return (*m_rows)[static_cast<std::size_t>(row)];
}

// For an Upload the text shows the value being written, as in "P0.14 60.00 Hz: error"; otherwise
// it shows only the code and the error.
QString ParamTransfer::failureText(int row, const QString &error) const
{
    const DRV_code &held = rowAt(row);
    if (m_kind == Kind::Upload)
        return paramset::refusalText(held, held.CurrentValue, error);
    return QStringLiteral("%1: %2").arg(listParameterCode(held), error);
}

// Swaps the queue out under the lock, so apply() and the signals run without holding it and the
// worker never waits on a slot. m_reportedDone starts at -1, so the first tick reports progress
// even at 0.
void ParamTransfer::applyPending()
{
    std::vector<Event> events;
    int done = 0;
    {
        std::lock_guard lock(m_pendingMutex);
        events.swap(m_pending);
        done = m_done;
    }
    QList<int> changed;
    for (const Event &event : events)
        apply(event, changed);
    if (!changed.isEmpty())
        emit rowsChanged(changed);
    if (done != m_reportedDone) {
        m_reportedDone = done;
        emit progress(done, total());
    }
}

void ParamTransfer::apply(const Event &event, QList<int> &changed)
{
    const int row = event.row;
    if (row >= static_cast<int>(m_rows->size()))
        return;
    // Answered means an ok result with at least one value.
    const bool answered = event.result.ok && !event.result.values.isEmpty();
    switch (event.type) {
    // A Download copies the value into the held row. Then, as for a verify read, DriveValues
    // learns the drive's value or that it did not answer. A Compare read updates only DriveValues.
    case Event::Type::Read:
        if (m_kind == Kind::Download)
            applyDownloadResult((*m_rows)[static_cast<std::size_t>(row)], event.result);
        [[fallthrough]];
    case Event::Type::Verified:
        if (m_driveValues) {
            if (answered)
                m_driveValues->setKnown(row, event.result.values.first());
            else
                m_driveValues->setUnreadable(row);
        }
        break;
    // A written value becomes the known drive value only without verify; with verify, the read
    // back that follows decides.
    case Event::Type::Written:
        if (m_driveValues && event.error.isEmpty() && !m_verify)
            m_driveValues->setKnown(row, event.value);
        break;
    }
    // Consecutive events for the same row add it once. A row can still appear twice when other
    // rows' events come between.
    if (changed.isEmpty() || changed.last() != row)
        changed.append(row);
}
