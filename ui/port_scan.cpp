/*
 * Scans the port settings dialog's port for a drive. The plan is built from the dialog's port, the
 * common baud rates its baud combo offers and its station list. scan::run runs on a worker thread
 * while a nested event loop keeps a window-modal progress dialog responsive. ProgressListener
 * forwards each try to that dialog through queued calls. A simulated port is replaced by a freshly
 * started simulated drive, and the program's own link is closed while its port is scanned and
 * reopened after. The first hit is selected in the dialog's combos, and the progress dialog stays
 * open with the result until the user closes it.
 */
#include "port_scan.h"

#include "catalogue.h"
#include "gui_globals.h"
#include "gui_setform.h"
#include "master.h"
#include "simulated_drive.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>

#include <thread>

namespace {

// Index of the item whose value is `value`; -1 if none.
int indexOfValue(const QComboBox *combo, const QVariant &value)
{
    // Gives -1 when no item carries that data; callers then skip the value.
    return combo->findData(value);
}

// Reports the scan's progress to the progress dialog on the UI thread.
class ProgressListener final : public scan::Listener {
public:
    explicit ProgressListener(QProgressDialog *progress)
        : m_progress(progress)
    {
    }
    // Called on the worker thread, so the widget is changed only by a queued call on its own
    // thread. The QPointer turns that call into nothing if the dialog is gone by then.
    void trying(std::size_t done, std::size_t total, const scan::Try &attempt) override
    {
        const QString text
            = uiText("Station %1 at %2", "站号 %1，%2").arg(attempt.station).arg(scan::lineText(attempt.line));
        QPointer<QProgressDialog> progress = m_progress;
        QMetaObject::invokeMethod(
            m_progress,
            [progress, done, total, text] {
                if (!progress)
                    return;
                progress->setMaximum(static_cast<int>(total));
                progress->setValue(static_cast<int>(done));
                progress->setLabelText(text);
            },
            Qt::QueuedConnection);
    }
    // Hits are taken from the result after the scan ends, not as they arrive.
    void found(const scan::Hit &) override { }

private:
    QProgressDialog *m_progress;
};

} // namespace

// Set once from a default Plan's timeout. It is returned by reference so that a change applies to
// every later scan.
std::chrono::milliseconds &portScanTimeout()
{
    static std::chrono::milliseconds timeout = scan::Plan().timeout;
    return timeout;
}

// An error replaces everything else. Otherwise there is one line per hit, then the cancel note, or
// the no-answer note when there were no hits. Example: two hits and a cancel give three lines.
QString portScanResultText(const scan::Result &result)
{
    if (!result.error.isEmpty())
        return result.error;
    QStringList lines;
    for (const scan::Hit &hit : result.hits)
        lines << uiText("found station %1 at %2", "找到站号 %1，%2").arg(hit.station).arg(scan::lineText(hit.line));
    if (result.cancelled)
        lines << uiText("Scan cancelled after %1 tries", "扫描已取消（%1 次尝试）").arg(result.tries);
    else if (lines.isEmpty())
        lines << uiText("No drive answered (%1 tries)", "没有变频器应答（%1 次尝试）").arg(result.tries);
    return lines.join(QLatin1Char('\n'));
}

scan::Plan portScanPlan(const PortSetDialog &dialog)
{
    const Modbusinis settings = dialog.selectedSettings();
    QList<int> rates;
    // Only those common rates that the baud combo also lists are tried.
    for (int rate : scan::commonBaudRates()) {
        if (indexOfValue(dialog.combo2, rate) >= 0)
            rates.append(rate);
    }
    std::vector<std::uint8_t> stations;
    // Takes every station the combo lists; stationsToTry orders them around the selected address.
    for (int i = 0; i < dialog.combo7->count(); ++i)
        stations.push_back(static_cast<std::uint8_t>(dialog.combo7->itemData(i).toInt()));
    scan::Plan plan;
    plan.port = settings.Address;
    plan.lines = scan::linesToTry(scan::lineOf(settings), rates, scan::commonParities());
    plan.stations = scan::stationsToTry(stations, settings.InverterAddress);
    plan.timeout = portScanTimeout();
    plan.wireCheck = settings.wireCheck;
    return plan;
}

// A value that is not in its combo leaves that combo unchanged. Parity is matched as a
// one-character string.
void selectScanHit(PortSetDialog &dialog, const scan::Hit &hit)
{
    const std::pair<QComboBox *, QVariant> choices[] = {
        { dialog.combo2, hit.line.baudRate },
        { dialog.combo3, hit.line.dataBits },
        { dialog.combo4, QString(QLatin1Char(hit.line.parity)) },
        { dialog.combo5, hit.line.stopBits },
        { dialog.combo7, int(hit.station) },
    };
    for (const auto &[combo, value] : choices) {
        const int index = indexOfValue(combo, value);
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
}

scan::Result runPortScan(PortSetDialog &dialog)
{
    scan::Plan plan = portScanPlan(dialog);
    // With no port or no station, the result is empty and no progress dialog is shown.
    if (plan.port.isEmpty() || plan.stations.empty())
        return {};

    // The port list's simulated drive answers at the settings the dialog
    // shows, as it does once they are confirmed.
    std::unique_ptr<sim::SimulatedDrive> simulated;
    if (plan.port == kSimulatedPortName) {
        const Modbusinis settings = dialog.selectedSettings();
        simulated = sim::SimulatedDrive::forModel(dialog.selectedModel(), settings.InverterAddress);
        if (!simulated)
            simulated = sim::SimulatedDrive::forModel(DRV_model_name_RX650, settings.InverterAddress);
        const scan::Line line = scan::lineOf(settings);
        simulated->setLineSettings({ line.baudRate, line.dataBits, line.parity, line.stopBits });
        // A simulated drive that fails to start ends the scan with its error text and no tries.
        if (!simulated->start())
            return { {}, 0, false, simulated->errorText() };
        plan.port = simulated->devicePath();
    }

    // Only one master may talk on a line: the link pauses while its port is scanned.
    const std::shared_ptr<ModbusMaster> link = client();
    // The link is closed only when it is open on the scanned port, and it is reopened after the
    // scan.
    const bool pauseLink = link && link->isOpen() && link->settings().Address == plan.port;
    if (pauseLink)
        link->close();

    // Left open after the scan with what it found, until the user closes it.
    auto *progress = new QProgressDialog(uiText("Looking for a drive...", "正在查找变频器..."),
        uiText("Cancel", "取消"), 0, static_cast<int>(scan::order(plan).size()), &dialog);
    // The dialog outlives this function and is deleted when the user closes it.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setObjectName(QStringLiteral("scanProgress"));
    progress->setWindowTitle(uiText("Scan", "扫描"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    // No auto close and no auto reset, so the dialog keeps showing the final state.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumWidth(340);
    progress->show();

    // cancel, result and loop live on this stack and the worker captures them by reference, so the
    // join below has to come before returning.
    std::atomic<bool> cancel { false };
    scan::Result result;
    QEventLoop loop;
    // During the scan, Cancel only sets the flag; the scan stops at its next check.
    const auto cancelling = QObject::connect(progress, &QProgressDialog::canceled, &loop, [&cancel] { cancel = true; });
    ProgressListener listener(progress);
    // The worker ends the loop through a queued call, so quit() runs on the UI thread after exec()
    // has started.
    std::thread worker([&] {
        result = scan::run(plan, &listener, &cancel);
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    QObject::disconnect(cancelling);
    // Drops listener updates still queued for the dialog, so a late one cannot overwrite the final
    // label and value set below.
    QCoreApplication::removePostedEvents(progress, QEvent::MetaCall);

    if (pauseLink)
        link->open();
    if (!result.hits.empty())
        selectScanHit(dialog, result.hits.front());

    // Modality changes only take effect while hidden; the dialog must not
    // stay blocked by the result.
    progress->hide();
    progress->setWindowModality(Qt::NonModal);
    progress->setLabelText(portScanResultText(result));
    // A cancelled scan shows how far it came.
    progress->setValue(
        result.cancelled ? std::min(progress->maximum(), static_cast<int>(result.tries)) : progress->maximum());
    // After the scan the button reads Close, and pressing it closes the dialog, which then deletes
    // itself.
    progress->setCancelButtonText(uiText("Close", "关闭"));
    QObject::connect(progress, &QProgressDialog::canceled, progress, &QWidget::close);
    progress->show();
    return result;
}
