/*
 * Shows a drive's fault record in a fixed-size window: a state line, a Refresh button, a table of
 * the record's registers and a captures panel below. Each refresh first shows an empty record for
 * the active profile. It then hands the read to the polling task to run between its cycles, or
 * runs it directly when that is refused, and queues the result back to the application object. A
 * generation counter lets only the latest refresh's result appear, and m_reading keeps the state
 * line at "reading" until then. Showing the window triggers a refresh; one window is built on
 * demand and reused.
 */
#include "fault_record_window.h"

#include "capture_panel.h"
#include "catalogue.h"
#include "gui_globals.h"
#include "modbus.h"
#include "poll_task.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// The guarded pointer reads as null once the window is destroyed, so faultRecordWindow then builds
// a new one.
QPointer<FaultRecordWindow> theWindow;

// Value and NoAnswer cells show their own text, an unread cell shows an ellipsis, and an absent
// cell stays blank.
QString cellText(const faultrec::Cell &cell)
{
    switch (cell.state) {
    case faultrec::Cell::State::Value:
    case faultrec::Cell::State::NoAnswer:
        return cell.text;
    case faultrec::Cell::State::Unread:
        return QStringLiteral("…");
    case faultrec::Cell::State::Absent:
        break;
    }
    return {};
}

} // namespace

FaultRecordWindow::FaultRecordWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FaultRecordWindow"));
    setWindowTitle(uiText("FAULT RECORD", "故障记录"));
    setWindowIcon(programIcon());

    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("faultRecordState"));
    stateLabel->setGeometry(10, 10, kWidth - 130, 28);
    refreshButton = new QPushButton(uiText("Refresh", "刷新"), this);
    refreshButton->setObjectName(QStringLiteral("faultRecordRefresh"));
    refreshButton->setGeometry(kWidth - 110, 10, 100, 28);

    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("faultRecordTable"));
    // Starts with zero height; fitTable sets the real height once the captures panel exists.
    table->setGeometry(10, kTableTop, kWidth - 20, 0);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // No scroll bars are needed because fitTable makes the table tall enough for every row.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    captures = new CapturesPanel(programTripRecorder(), this);
    fitTable();

    connect(refreshButton, &QPushButton::clicked, this, &FaultRecordWindow::refresh);
    closeOnEscape(this);
}

void FaultRecordWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void FaultRecordWindow::refresh()
{
    const DRV_data profile = activeProfileSnapshot();
    const QString language = DRV_language;
    // The queued result compares this number with the window's current one, so a slow earlier read
    // cannot overwrite a later refresh.
    const int generation = ++m_generation;
    m_reading = true;
    // Shows the empty record at once, so the table's shape and the "reading" state appear before
    // any register answers.
    showRecord(faultrec::emptyRecord(profile, language));
    QPointer<FaultRecordWindow> self(this);
    // Profile and language are captured by value, so a change of the active profile during the
    // read does not affect this read.
    auto job = [profile, language, self, generation] {
        faultrec::Record record = faultrec::readRecord(profile, language, linkReadRegister);
        // Queued on the application object, so the table is updated later from the event loop,
        // even when the job ran directly in this call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, record = std::move(record)] {
                // A read that a later Refresh overtook is not shown.
                if (!self || self->m_generation != generation)
                    return;
                self->m_reading = false;
                self->showRecord(record);
                emit self->recordRead();
            },
            Qt::QueuedConnection);
    };
    // Before the link was first opened there is no polling task; the reads
    // then fail at once for want of a master.
    if (!pollTaskRunBetweenCycles(job))
        job();
}

void FaultRecordWindow::showRecord(const faultrec::Record &record)
{
    m_record = record;
    table->clear();
    table->setColumnCount(record.columns());
    table->setRowCount(int(record.rows.size()));
    table->setHorizontalHeaderLabels(record.columnTitles);
    for (int r = 0; r < int(record.rows.size()); ++r) {
        const faultrec::RecordRow &row = record.rows[std::size_t(r)];
        table->setVerticalHeaderItem(r, new QTableWidgetItem(faultrec::rowTitle(row)));
        for (int c = 0; c < record.columns(); ++c) {
            auto *item = new QTableWidgetItem(cellText(row.cells[std::size_t(c)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Registers that gave no answer are drawn in dark red.
            if (row.cells[std::size_t(c)].state == faultrec::Cell::State::NoAnswer)
                item->setForeground(QColor(0xB0, 0x20, 0x20));
            table->setItem(r, c, item);
        }
    }
    showState();
    fitTable();
}

// The window is as tall as the longest record: every row in sight, with the
// header as tall as its titles make it, and the captures below.
void FaultRecordWindow::fitTable()
{
    // Sized for the layout with the most rows, so the window keeps one size whichever record is
    // shown; with layouts of 8 and 12 rows it fits 12.
    std::size_t mostRows = 0;
    for (const faultrec::Layout &layout : faultrec::layouts())
        mostRows = std::max(mostRows, layout.rows.size());
    const QHeaderView *header = table->horizontalHeader();
    // Takes the larger of the header's height and its size hint, so multi-line titles fit, then
    // adds both frame edges and 2 pixels.
    const int tableHeight = std::max(header->height(), header->sizeHint().height())
        + int(mostRows) * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth() + 2;
    table->setFixedHeight(tableHeight);
    const int capturesTop = kTableTop + tableHeight + 10;
    captures->setGeometry(10, capturesTop, kWidth - 20, kCapturesHeight - 10);
    setFixedSize(kWidth, capturesTop + kCapturesHeight);
}

// Checks in order: no model chosen, a model without a record, a read in progress, then the read
// time with any count of unanswered registers.
void FaultRecordWindow::showState()
{
    if (m_record.model.isEmpty()) {
        stateLabel->setText(uiText("No drive model chosen yet (PORT SET)", "尚未选择变频器型号（端口设置）"));
        return;
    }
    if (!m_record.known) {
        stateLabel->setText(uiText("%1 keeps no fault record", "%1 没有故障记录").arg(m_record.model));
        return;
    }
    if (m_reading) {
        stateLabel->setText(uiText("%1: reading the fault record…", "%1：正在读取故障记录…").arg(m_record.model));
        return;
    }
    const int failed = m_record.failed();
    const QString time = m_record.readAt.toString(QStringLiteral("HH:mm:ss"));
    stateLabel->setText(failed == 0
            ? uiText("%1: fault record read at %2", "%1：故障记录读取于 %2").arg(m_record.model, time)
            : uiText(
                "%1: %2 of the record's registers did not answer (read at %3)", "%1：%2 个寄存器无应答（读取于 %3）")
                  .arg(m_record.model)
                  .arg(failed)
                  .arg(time));
}

FaultRecordWindow *faultRecordWindow()
{
    // Parented to the main form.
    if (!theWindow)
        theWindow = new FaultRecordWindow(mainForm);
    return theWindow;
}

void showFaultRecordWindow()
{
    FaultRecordWindow *window = faultRecordWindow();
    // A hidden window is shown, which refreshes it through showEvent; a visible one is refreshed
    // directly, so each call reads the record once.
    if (!window->isVisible()) {
        window->show();
        centreOnScreen(window);
    } else {
        window->refresh();
    }
    window->raise();
    window->activateWindow();
}
