#include "param_transfer.h"

#include "diag.h"

#include <QMetaObject>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <algorithm>

void DriveValues::reset(std::shared_ptr<const DRV_code_list> rows)
{
    m_rows = std::move(rows);
    m_entries.assign(m_rows ? m_rows->size() : 0, Entry {});
}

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

DriveValues::State DriveValues::state(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return State::Unknown;
    return m_entries[static_cast<std::size_t>(row)].state;
}

std::uint16_t DriveValues::value(int row) const
{
    return state(row) == State::Known ? m_entries[static_cast<std::size_t>(row)].value : 0;
}

bool DriveValues::differs(int row) const
{
    if (state(row) != State::Known || row >= static_cast<int>(m_rows->size()))
        return false;
    const DRV_code &held = (*m_rows)[static_cast<std::size_t>(row)];
    return !held.FirstMenu && held.CurrentValueValid && held.CurrentValue != value(row);
}

bool DriveValues::unreadable(int row) const
{
    if (state(row) != State::Unreadable || row >= static_cast<int>(m_rows->size()))
        return false;
    const DRV_code &held = (*m_rows)[static_cast<std::size_t>(row)];
    return !held.FirstMenu && held.CurrentValueValid;
}

std::vector<int> DriveValues::markedRows(bool withUnreadable) const
{
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        if (differs(i) || (withUnreadable && unreadable(i)))
            rows.push_back(i);
    }
    return rows;
}

TransferLink::operator transfer::Link() const
{
    transfer::Link link;
    const auto single = read;
    link.read = [single](std::uint16_t address, int) { return single(address); };
    link.blockLimit = [] { return 1; };
    link.write = linkWriteRegisterError;
    return link;
}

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

ParamTransfer::~ParamTransfer()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

int ParamTransfer::total() const
{
    return static_cast<int>(m_steps.size()) * (m_kind == Kind::Upload && m_verify ? 2 : 1);
}

void ParamTransfer::restrictTo(const std::vector<int> &rows)
{
    std::erase_if(m_steps,
        [&rows](const transfer::Job::Step &step) { return !std::binary_search(rows.begin(), rows.end(), step.row); });
}

QString ParamTransfer::summaryText() const
{
    return transfer::summaryText(m_kind, m_summary, static_cast<int>(m_steps.size()));
}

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
    transfer::Job job(m_kind, m_steps, m_link);
    job.verify = m_verify;
    job.cancel = &m_cancel;
    const auto eeprom = m_eeprom;
    job.eeprom = [eeprom] { return eeprom && eeprom->load(); };
    auto post = [this](Event event) {
        std::lock_guard lock(m_pendingMutex);
        m_pending.push_back(std::move(event));
    };
    job.onRead = [post](int step, const ReadResult &result) { post({ Event::Type::Read, step, result, {} }); };
    job.onWritten = [post](int step, const QString &error) { post({ Event::Type::Written, step, {}, error }); };
    job.onVerified = [post](int step, const ReadResult &result, bool) {
        post({ Event::Type::Verified, step, result, {} });
    };
    job.onProgress = [this](int done, int) {
        std::lock_guard lock(m_pendingMutex);
        m_done = done;
    };
    const transfer::Job::Summary summary = job.run();
    QMetaObject::invokeMethod(
        this,
        [this, summary] {
            m_refresh.stop();
            applyPending();
            m_summary = summary;
            const QString text = summaryText();
            if (summary.end != transfer::End::Completed || summary.failed > 0 || summary.mismatches > 0)
                DLOG() << text;
            emit finished();
        },
        Qt::QueuedConnection);
}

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
    const transfer::Job::Step &step = m_steps[static_cast<std::size_t>(event.step)];
    const int row = step.row;
    if (row >= static_cast<int>(m_rows->size()))
        return;
    const bool answered = event.result.ok && !event.result.values.isEmpty();
    switch (event.type) {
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
    case Event::Type::Written:
        if (m_driveValues && event.error.isEmpty() && !m_verify)
            m_driveValues->setKnown(row, step.parameter.CurrentValue);
        break;
    }
    if (changed.isEmpty() || changed.last() != row)
        changed.append(row);
}
