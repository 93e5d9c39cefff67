/*
 * Widgets for trip captures kept by a TripRecorder: a panel listing them, a dialog that arms a
 * capture trigger, and a viewer for one capture. The panel rebuilds its table on the recorder's
 * captured signal and relabels itself on armedChanged. Table row 0 shows the recorder's last
 * entry, so every row index is turned back into a recorder index as size - 1 - row. The arm dialog
 * is filled from the recorder's current settings and armed trigger; on acceptance the panel stores
 * the settings and then arms the trigger. The viewer keeps only what it copied from its entry.
 */
#include "capture_panel.h"

#include "gui_globals.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Milliseconds are shown as seconds with fractions: 1500 and 3000 give "1.5 s before, 3 s after".
QString secondsText(const CaptureSettings &settings)
{
    return uiText("%1 s before, %2 s after", "前 %1 秒，后 %2 秒")
        .arg(settings.beforeMsecs / 1000.0)
        .arg(settings.afterMsecs / 1000.0);
}

} // namespace

CapturesPanel::CapturesPanel(TripRecorder &recorder, QWidget *parent)
    : QWidget(parent)
    , m_recorder(recorder)
{
    setObjectName(QStringLiteral("capturesPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    outer->addLayout(bar);
    armedLabel = new QLabel;
    armedLabel->setObjectName(QStringLiteral("captureArmedLabel"));
    bar->addWidget(armedLabel, 1);
    openButton = new QPushButton(uiText("Open", "打开"));
    openButton->setObjectName(QStringLiteral("captureOpen"));
    armButton = new QPushButton(uiText("Arm capture…", "设置触发…"));
    armButton->setObjectName(QStringLiteral("captureArm"));
    disarmButton = new QPushButton(uiText("Disarm", "取消触发"));
    disarmButton->setObjectName(QStringLiteral("captureDisarm"));
    auto *folderButton = new QPushButton(uiText("Folder", "文件夹"));
    folderButton->setObjectName(QStringLiteral("captureFolder"));
    for (QPushButton *button : { openButton, armButton, disarmButton, folderButton })
        bar->addWidget(button);

    // Columns: trigger time, the capture's caption and the file's base name.
    list = new QTableWidget(0, 3);
    list->setObjectName(QStringLiteral("captureList"));
    list->setHorizontalHeaderLabels({ uiText("Time", "时间"), uiText("Capture", "捕获"), uiText("File", "文件") });
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setStretchLastSection(true);
    outer->addWidget(list, 1);

    // currentRow() is -1 with nothing selected, which openCapture ignores.
    connect(openButton, &QPushButton::clicked, this, [this] { openCapture(list->currentRow()); });
    connect(list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openCapture(row); });
    connect(armButton, &QPushButton::clicked, this, [this] {
        CaptureTriggerDialog dialog(m_recorder, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Settings are stored before the trigger is armed, so any relabel on armedChanged reads
        // the new seconds.
        m_recorder.setSettings(dialog.settings());
        m_recorder.arm(dialog.trigger());
    });
    // Arming with no trigger disarms; trips are still captured.
    connect(disarmButton, &QPushButton::clicked, this, [this] { m_recorder.arm(std::nullopt); });
    connect(folderButton, &QPushButton::clicked, this, [this] {
        // The folder is created first so the desktop has something to open before the first
        // capture.
        QDir().mkpath(m_recorder.folder());
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_recorder.folder()));
    });
    connect(&m_recorder, &TripRecorder::captured, this, &CapturesPanel::refill);
    connect(&m_recorder, &TripRecorder::armedChanged, this, &CapturesPanel::showArmed);
    // The signals cover only later changes, so the table and label are filled once here.
    refill();
    showArmed();
}

void CapturesPanel::refill()
{
    const QList<CaptureEntry> &captures = m_recorder.captures();
    list->setRowCount(int(captures.size()));
    for (int row = 0; row < captures.size(); ++row) {
        // Newest first: with 3 captures, row 0 shows index 2 and row 2 shows index 0.
        const CaptureEntry &entry = captures.at(captures.size() - 1 - row);
        // The picture's name when there is one, otherwise the CSV's, without its extension.
        const QString file = QFileInfo(entry.pngPath.isEmpty() ? entry.csvPath : entry.pngPath).completeBaseName();
        list->setItem(row, 0,
            new QTableWidgetItem(
                QDateTime::fromMSecsSinceEpoch(entry.triggerMsecs).toString(QStringLiteral("HH:mm:ss"))));
        list->setItem(row, 1, new QTableWidgetItem(entry.what));
        list->setItem(row, 2, new QTableWidgetItem(file));
    }
    // A row is selected only when none is, so a refill keeps the user's choice.
    if (!captures.isEmpty() && list->currentRow() < 0)
        list->setCurrentCell(0, 0);
    // Open has nothing to act on when the list is empty.
    openButton->setEnabled(!captures.isEmpty());
}

void CapturesPanel::showArmed()
{
    const std::optional<CaptureTrigger> armed = m_recorder.armed();
    const QString seconds = secondsText(m_recorder.settings());
    armedLabel->setText(armed ? uiText("Trips and %1 are captured (%2)", "捕获跳闸及“%1”（%2）")
                                    .arg(captureTriggerCaption(*armed), seconds)
                              : uiText("Trips are captured (%1)", "自动捕获跳闸（%1）").arg(seconds));
    armedLabel->setToolTip(m_recorder.folder());
    // Disarm is offered only while a trigger is armed.
    disarmButton->setEnabled(armed.has_value());
}

void CapturesPanel::openCapture(int row)
{
    const QList<CaptureEntry> &captures = m_recorder.captures();
    // Rejects -1 from an empty selection and rows beyond the list.
    if (row < 0 || row >= captures.size())
        return;
    // Same reversed index as refill; the viewer is modeless, owned by the top window and deleted
    // when closed.
    auto *viewer = new CaptureViewer(captures.at(captures.size() - 1 - row), window());
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

CaptureTriggerDialog::CaptureTriggerDialog(const TripRecorder &recorder, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("captureTriggerDialog"));
    setWindowTitle(uiText("Arm capture", "设置捕获触发"));
    auto *form = new QFormLayout(this);
    kind = new QComboBox;
    kind->setObjectName(QStringLiteral("triggerKind"));
    // The item order 0 above, 1 below, 2 lamp is relied on by the constructor and trigger();
    // change them together.
    kind->addItems({ uiText("Slot value above a level", "监视值高于"), uiText("Slot value below a level", "监视值低于"),
        uiText("Lamp changes", "指示灯变化") });
    form->addRow(uiText("When:", "条件："), kind);
    slot = new QSpinBox;
    slot->setObjectName(QStringLiteral("triggerSlot"));
    // The slot is shown 1-based; trigger() stores it 0-based, so 3 here becomes slot 2.
    slot->setRange(1, kSlotCount);
    form->addRow(uiText("Slot:", "监视："), slot);
    level = new QDoubleSpinBox;
    level->setObjectName(QStringLiteral("triggerLevel"));
    level->setRange(-100000, 100000);
    level->setDecimals(2);
    form->addRow(uiText("Level:", "阈值："), level);
    lamp = new QComboBox;
    lamp->setObjectName(QStringLiteral("triggerLamp"));
    for (Lamp each : { Lamp::RUN, Lamp::F_R, Lamp::ERR, Lamp::STOP, Lamp::COM })
        lamp->addItem(lampName(each), int(each));
    form->addRow(uiText("Lamp:", "指示灯："), lamp);
    const CaptureSettings settings = recorder.settings();
    before = new QSpinBox;
    before->setObjectName(QStringLiteral("triggerBefore"));
    // At least one second is kept before the trigger; zero seconds after is allowed.
    before->setRange(1, 600);
    before->setSuffix(uiText(" s", " 秒"));
    // Integer division drops part seconds: 2500 ms shows as 2 s.
    before->setValue(int(settings.beforeMsecs / 1000));
    form->addRow(uiText("Keep before:", "触发前保留："), before);
    after = new QSpinBox;
    after->setObjectName(QStringLiteral("triggerAfter"));
    after->setRange(0, 600);
    after->setSuffix(uiText(" s", " 秒"));
    after->setValue(int(settings.afterMsecs / 1000));
    form->addRow(uiText("Record after:", "触发后记录："), after);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected before the prefill so choosing the armed kind also updates the visible rows.
    connect(kind, &QComboBox::currentIndexChanged, this, &CaptureTriggerDialog::showFields);
    if (const std::optional<CaptureTrigger> armed = recorder.armed()) {
        kind->setCurrentIndex(armed->kind == CaptureTrigger::Kind::SlotAbove ? 0
                : armed->kind == CaptureTrigger::Kind::SlotBelow             ? 1
                                                                             : 2);
        // The stored 0-based slot goes back to the 1-based spin box.
        slot->setValue(armed->slot + 1);
        level->setValue(armed->level);
        lamp->setCurrentIndex(lamp->findData(int(armed->lamp)));
    }
    // Needed when the index never changes from 0, as then no signal fires.
    showFields();
}

void CaptureTriggerDialog::showFields()
{
    const bool onLamp = kind->currentIndex() == 2;
    // The layout is the QFormLayout made in the constructor; the cast depends on that.
    auto *form = static_cast<QFormLayout *>(layout());
    // Hides the label with the field: lamp triggers use no slot or level, slot triggers no lamp.
    form->setRowVisible(slot, !onLamp);
    form->setRowVisible(level, !onLamp);
    form->setRowVisible(lamp, onLamp);
}

CaptureTrigger CaptureTriggerDialog::trigger() const
{
    CaptureTrigger trigger;
    // Every field is read whatever the kind; those the kind does not use go along with it.
    trigger.kind = kind->currentIndex() == 0 ? CaptureTrigger::Kind::SlotAbove
        : kind->currentIndex() == 1          ? CaptureTrigger::Kind::SlotBelow
                                             : CaptureTrigger::Kind::Lamp;
    trigger.slot = slot->value() - 1;
    trigger.level = level->value();
    trigger.lamp = Lamp(lamp->currentData().toInt());
    return trigger;
}

CaptureSettings CaptureTriggerDialog::settings() const
{
    // Widened to qint64 before multiplying: 600 s becomes 600000 ms.
    return { qint64(before->value()) * 1000, qint64(after->value()) * 1000 };
}

CaptureViewer::CaptureViewer(const CaptureEntry &entry, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("captureViewer"));
    setWindowTitle(entry.title);
    auto *outer = new QVBoxLayout(this);
    picture = new QLabel;
    picture->setObjectName(QStringLiteral("capturePicture"));
    // A null pixmap (empty path or unreadable file) gets a text in place of a picture.
    const QPixmap pixmap(entry.pngPath);
    if (pixmap.isNull())
        picture->setText(uiText("No picture: the capture holds no reading.", "无图片：捕获中没有读数。"));
    else
        picture->setPixmap(pixmap.scaled(960, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    outer->addWidget(picture);
    auto *files
        = new QLabel(QStringLiteral("%1<br>%2").arg(entry.csvPath.toHtmlEscaped(), entry.pngPath.toHtmlEscaped()));
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outer->addWidget(files);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto *csv = buttons->addButton(uiText("Open CSV", "打开 CSV"), QDialogButtonBox::ActionRole);
    outer->addWidget(buttons);
    // The Close button has the reject role, so rejected closes the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(csv, &QPushButton::clicked, this,
        [path = entry.csvPath] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}
