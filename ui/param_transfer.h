// Reading, comparing and writing the whole parameter set from the page. The
// requests run on a worker thread (transfer::Job), so the window stays
// painted and the polling task's requests interleave with them; results are
// collected and applied to the rows on the UI thread at most every 100 ms,
// and only the rows that changed are reported.
#pragma once

#include "drv_types.h"
#include "modbus.h"
#include "transfer.h"
#include "upload_plan.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// What the page knows of the drive's value of each row of a table: read by
// a Download or a Compare, or written by an Upload. A row whose known drive
// value differs from the value held is marked.
class DriveValues {
public:
    enum class State { Unknown, Known, Unreadable };

    // Forgets everything; sized for `rows`.
    void reset(std::shared_ptr<const DRV_code_list> rows);
    bool belongsTo(const std::shared_ptr<const DRV_code_list> &rows) const { return rows == m_rows; }

    void setKnown(int row, std::uint16_t value);
    void setUnreadable(int row);
    State state(int row) const;
    std::uint16_t value(int row) const;

    // The row holds a value and the drive holds another.
    bool differs(int row) const;
    // The row holds a value that the drive did not give.
    bool unreadable(int row) const;
    // Rows that differ (and, with `withUnreadable`, those not read), in
    // table order.
    std::vector<int> markedRows(bool withUnreadable = false) const;

private:
    struct Entry {
        State state = State::Unknown;
        std::uint16_t value = 0;
    };
    std::shared_ptr<const DRV_code_list> m_rows;
    std::vector<Entry> m_entries;
};

// A link that reads one register per request; tests put in their own read.
struct TransferLink {
    std::function<ReadResult(std::uint16_t)> read = linkReadRegister;
    operator transfer::Link() const;
};

class ParamTransfer : public QObject {
    Q_OBJECT
public:
    using Kind = transfer::Job::Kind;
    static constexpr int kRefreshMs = 100;

    // `eeprom` is read before each write of an Upload. `driveValues`, when
    // given, learns what the transfer reads and writes.
    ParamTransfer(Kind kind, std::shared_ptr<DRV_code_list> rows, transfer::Link link,
        std::shared_ptr<const std::atomic<bool>> eeprom, QObject *parent = nullptr, DriveValues *driveValues = nullptr);
    ~ParamTransfer() override;

    // Before start(): what an Upload leaves out (communication parameters
    // unless included, rows not to be written); the rows it keeps on the
    // drive are listed by keptOnDrive().
    void setUploadChoice(const paramset::UploadChoice &choice);
    const std::vector<int> &keptOnDrive() const { return m_keptOnDrive; }
    // Before start(): an Upload writes only these rows (those holding a value).
    void restrictTo(const std::vector<int> &rows);
    // Before start(): an Upload reads every written parameter back.
    void setVerify(bool on) { m_verify = on; }

    // Requests the progress counts: with verify, an Upload's writes and reads.
    int total() const;
    // Parameters the transfer covers, which its summary counts against.
    int parameterCount() const { return static_cast<int>(m_steps.size()); }
    Kind kind() const { return m_kind; }
    void start();
    // Stops after the request in progress; what was read stays.
    void cancel() { m_cancel = true; }
    bool wasCancelled() const { return m_cancel; }
    // Valid after finished().
    const transfer::Job::Summary &summary() const { return m_summary; }
    QString summaryText() const;
    // Valid after finished(): each parameter the drive refused or did not
    // answer, "P0.14 60.00 Hz: illegal data value", in the order tried.
    const QStringList &failures() const { return m_failures; }

signals:
    void progress(int done, int total);
    void rowsChanged(const QList<int> &rows);
    void finished();

private:
    struct Event {
        enum class Type { Read, Written, Verified } type;
        int row; // in the table
        std::uint16_t value; // written (Upload)
        ReadResult result;
        QString error;
    };
    void run();
    const DRV_code &rowAt(int row) const;
    QString failureText(int row, const QString &error) const;
    void applyPending();
    void apply(const Event &event, QList<int> &changed);

    Kind m_kind;
    std::shared_ptr<DRV_code_list> m_rows;
    std::shared_ptr<const std::atomic<bool>> m_eeprom;
    DriveValues *m_driveValues;
    transfer::Link m_link;
    std::vector<transfer::Job::Step> m_steps;
    std::vector<int> m_keptOnDrive;
    QStringList m_failures;
    bool m_verify = false;
    transfer::Job::Summary m_summary;
    std::atomic<bool> m_cancel { false };
    std::thread m_worker;
    QTimer m_refresh;

    std::mutex m_pendingMutex;
    std::vector<Event> m_pending;
    int m_done = 0;
    int m_reportedDone = -1;
};
