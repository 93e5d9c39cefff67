// Reading and writing the whole parameter set, one register per request.
// The requests run on a worker thread, one at a time, so the window stays
// painted and the polling task's requests interleave with them; every
// result is applied to the rows on the UI thread.
#pragma once

#include "drv_types.h"
#include "modbus.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Diagnostic lines of a Download.
QString downloadValueLine(const DRV_code &row, std::uint16_t value); // "F0.14:60000"
QString downloadErrorLine(const DRV_code &row, const QString &error); // "F0.14:\t<error>"

// Applies one read to a row: a value makes it valid; an error or an empty
// reply leaves value and validity as they were. Writes the diagnostic line.
void applyDownloadResult(DRV_code &row, const ReadResult &result);

// The link operations a transfer uses; tests put in their own.
struct TransferLink {
    std::function<ReadResult(std::uint16_t)> read = linkReadRegister;
    // Writes the row's value at its EEPROM or working-memory address; a row
    // without a working-memory address is not written.
    std::function<bool(const DRV_code &, bool)> writeParameter = linkWriteParameter;
};

class ParamTransfer : public QObject {
    Q_OBJECT
public:
    enum class Kind { Download, Upload };

    // `eeprom` is read before each write of an Upload.
    ParamTransfer(Kind kind, std::shared_ptr<DRV_code_list> rows, TransferLink link,
        std::shared_ptr<const std::atomic<bool>> eeprom, QObject *parent = nullptr);
    ~ParamTransfer() override;

    int total() const { return static_cast<int>(m_steps.size()); }
    void start();
    // Stops after the request in progress; what was read stays.
    void cancel() { m_cancel = true; }
    bool wasCancelled() const { return m_cancel; }

signals:
    void progress(int done, int total);
    void rowChanged(int row);
    void finished();

private:
    struct Step {
        int row;
        DRV_code snapshot; // group, serial and, for an Upload, the value
    };
    void run();
    void applyRead(int stepIndex, const ReadResult &result);

    Kind m_kind;
    std::shared_ptr<DRV_code_list> m_rows;
    TransferLink m_link;
    std::shared_ptr<const std::atomic<bool>> m_eeprom;
    std::vector<Step> m_steps;
    std::atomic<bool> m_cancel { false };
    std::thread m_worker;
};
