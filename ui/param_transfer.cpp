#include "param_transfer.h"

#include "diag.h"
#include "drv_rules.h"

#include <QMetaObject>

namespace {

QString rowLabel(const DRV_code &row)
{
    return QStringLiteral("%1.%2").arg(row.GroupAddr & 0xFF, 2, 16, QLatin1Char('0')).toUpper().arg(row.SerialAddr);
}

} // namespace

QString downloadValueLine(const DRV_code &row, std::uint16_t value)
{
    return QStringLiteral("%1:%2").arg(rowLabel(row)).arg(value);
}

QString downloadErrorLine(const DRV_code &row, const QString &error)
{
    return QStringLiteral("%1:\t%2").arg(rowLabel(row), error);
}

void applyDownloadResult(DRV_code &row, const ReadResult &result)
{
    if (!result.ok) {
        DLOG() << downloadErrorLine(row, result.error);
        return;
    }
    if (result.values.isEmpty()) {
        DLOG() << rowLabel(row) + QStringLiteral(": reply without values");
        return;
    }
    DLOG() << downloadValueLine(row, result.values.first());
    row.CurrentValue = result.values.first();
    row.CurrentValueValid = true;
}

ParamTransfer::ParamTransfer(Kind kind, std::shared_ptr<DRV_code_list> rows, TransferLink link,
    std::shared_ptr<const std::atomic<bool>> eeprom, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_rows(std::move(rows))
    , m_link(std::move(link))
    , m_eeprom(std::move(eeprom))
{
    for (std::size_t i = 0; i < m_rows->size(); ++i) {
        const DRV_code &row = (*m_rows)[i];
        const bool wanted = kind == Kind::Download ? !row.FirstMenu : row.CurrentValueValid;
        if (!wanted)
            continue;
        DRV_code snapshot;
        snapshot.FirstMenu = row.FirstMenu;
        snapshot.GroupAddr = row.GroupAddr;
        snapshot.SerialAddr = row.SerialAddr;
        snapshot.CurrentValue = row.CurrentValue;
        m_steps.push_back({ static_cast<int>(i), snapshot });
    }
}

ParamTransfer::~ParamTransfer()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void ParamTransfer::start()
{
    m_worker = std::thread([this] { run(); });
}

void ParamTransfer::run()
{
    const int count = total();
    int done = 0;
    for (int s = 0; s < count && !m_cancel; ++s) {
        const Step &step = m_steps[static_cast<std::size_t>(s)];
        if (m_kind == Kind::Download) {
            const ReadResult result = m_link.read(drv::parameterAddress(step.snapshot));
            QMetaObject::invokeMethod(
                this, [this, s, result] { applyRead(s, result); }, Qt::QueuedConnection);
        } else {
            m_link.writeParameter(step.snapshot, m_eeprom && m_eeprom->load());
        }
        done = s + 1;
        QMetaObject::invokeMethod(
            this, [this, done, count] { emit progress(done, count); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        this, [this] { emit finished(); }, Qt::QueuedConnection);
}

void ParamTransfer::applyRead(int stepIndex, const ReadResult &result)
{
    const int row = m_steps[static_cast<std::size_t>(stepIndex)].row;
    if (row >= static_cast<int>(m_rows->size()))
        return;
    applyDownloadResult((*m_rows)[static_cast<std::size_t>(row)], result);
    emit rowChanged(row);
}
