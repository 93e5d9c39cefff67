/*
 * A four-page wizard (nameplate, application, summary, auto-tuning) that edits the motor rows of
 * the active profile's parameter list, writes the changes to the drive and runs a tune. Every talk
 * with the drive goes through onLink, which runs a job between the polling task's cycles and posts
 * the result back to the application's thread with a queued call; QPointer guards and the reload
 * generation drop answers meant for a closed dialog or an older read. reload and the end of a
 * write replace m_rows with the worker's copy and then call fillEditors, which copies those values
 * into the editors. values(), changes() and updateChecks turn the editors back into raw changes,
 * warnings and the Write button's state. showMotorSetupDialog restarts the wizard, shows it and
 * only then starts the read.
 */
#include "motor_setup_dialog.h"

#include "catalogue.h"
#include "drv_rules.h"
#include "fault_names.h"
#include "gui_globals.h"
#include "modbus.h"
#include "param_file.h"
#include "param_rows.h"
#include "poll.h"
#include "poll_task.h"
#include "trip_recorder.h"
#include "upload_plan.h"
#include "value_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows a row's value in its own units, or a dash when the value is unknown.
QString valueText(const DRV_code &row, std::optional<std::uint16_t> value)
{
    return motorsetup::valueText(row, value, QStringLiteral("—"));
}

using motorsetup::knownValue;

// The tables are read-only and unselectable; the first column takes the spare width and the others
// fit their contents.
QTableWidget *makeTable(const QStringList &headings, const QString &name)
{
    auto *table = new QTableWidget(0, int(headings.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headings.size(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    return table;
}

// Makes a new item for each cell; the table owns the items it is given.
void setRow(QTableWidget *table, int r, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(r, c, new QTableWidgetItem(cells.at(c)));
}

// Saved set-ups go into a "setups" folder under the service files folder; writeChanges creates it
// when needed.
QString setupFolder()
{
    return QDir(serviceFilesFolder()).filePath(QStringLiteral("setups"));
}

} // namespace

// m_rows is a copy of the profile's parameter list, and m_found maps each motor::Row to its index
// in that list; both initialisers read the members before them, so the declaration order must keep
// m_profile first and m_rows before m_found.
MotorSetupDialog::MotorSetupDialog(QWidget *parent)
    : QWizard(parent)
    , m_profile(activeProfileSnapshot())
    , m_rows(*m_profile.DRV_code)
    , m_found(motor::findRows(m_rows))
{
    setObjectName(QStringLiteral("MotorSetupDialog"));
    setWindowTitle(uiText("Motor set-up", "电机设置向导") + QStringLiteral(" — ") + m_profile.DRV_model_name);
    setWindowIcon(programIcon());
    setWizardStyle(QWizard::ClassicStyle);
    // The Cancel button stays on the page, relabelled Close; it leads to reject(), which stops a
    // tune that is running.
    setOption(QWizard::NoCancelButton, false);
    setButtonText(QWizard::NextButton, uiText("Next >", "下一步 >"));
    setButtonText(QWizard::BackButton, uiText("< Back", "< 上一步"));
    setButtonText(QWizard::FinishButton, uiText("Finish", "完成"));
    setButtonText(QWizard::CancelButton, uiText("Close", "关闭"));
    setMinimumSize(760, 560);

    auto *plate = new QWizardPage;
    plate->setTitle(uiText("Nameplate", "电机铭牌"));
    plate->setSubTitle(uiText("The motor's rated values as its plate gives them.", "按电机铭牌填写额定值。"));
    auto *plateLayout = new QVBoxLayout(plate);
    stateLabel = new QLabel;
    stateLabel->setObjectName(QStringLiteral("setupState"));
    plateLayout->addWidget(stateLabel);
    auto *plateForm = new QFormLayout;
    plateLayout->addLayout(plateForm);
    // Only rows the profile has get an editor; rows m_found lacks are left off the form.
    buildRowEditors(plateForm, QList<motor::Row>(motor::kNameplate.begin(), motor::kNameplate.end()));
    poles = new QComboBox;
    poles->setObjectName(QStringLiteral("setupPoles"));
    // Item 0 carries 0, meaning "derive the poles from frequency and speed"; updateChecks appends
    // the derived count to its text, and plateWarnings passes no pole count while it is chosen.
    poles->addItem(uiText("from the speed", "按转速推算"), 0);
    for (int p : { 2, 4, 6, 8, 10, 12 })
        poles->addItem(QString::number(p), p);
    plateForm->addRow(uiText("Poles", "极数"), poles);
    connect(poles, &QComboBox::currentIndexChanged, this, [this] { updateChecks(); });
    warningsLabel = new QLabel;
    warningsLabel->setObjectName(QStringLiteral("setupWarnings"));
    warningsLabel->setWordWrap(true);
    // Rich text, because updateChecks fills this label with coloured HTML spans.
    warningsLabel->setTextFormat(Qt::RichText);
    plateLayout->addWidget(warningsLabel);
    plateLayout->addStretch(1);
    setPage(NameplatePage, plate);

    auto *application = new QWizardPage;
    application->setTitle(uiText("Application", "应用设置"));
    application->setSubTitle(uiText("Where the commands and the set-point come from, the speed range and the ramps.",
        "运行命令和频率给定的来源、频率范围及加减速。"));
    auto *applicationForm = new QFormLayout(application);
    buildRowEditors(applicationForm, QList<motor::Row>(motor::kApplication.begin(), motor::kApplication.end()));
    setPage(ApplicationPage, application);

    auto *summary = new QWizardPage;
    summary->setTitle(uiText("Summary", "汇总"));
    summary->setSubTitle(uiText("Every value that changes. Write stores them in the drive's EEPROM, reads each "
                                "back and saves the set as a parameter file.",
        "将更改的全部参数。写入后保存到变频器 EEPROM、逐个读回校验，并另存为参数文件。"));
    auto *summaryLayout = new QVBoxLayout(summary);
    summaryTable = makeTable({ uiText("Parameter", "参数"), uiText("Now", "当前值"), uiText("New", "新值") },
        QStringLiteral("setupSummary"));
    summaryLayout->addWidget(summaryTable, 1);
    auto *writeRow = new QHBoxLayout;
    summaryLayout->addLayout(writeRow);
    writeButton = new QPushButton(uiText("Write to the drive", "写入变频器"));
    writeButton->setObjectName(QStringLiteral("setupWrite"));
    writeRow->addWidget(writeButton);
    writeLabel = new QLabel;
    writeLabel->setObjectName(QStringLiteral("setupWriteResult"));
    writeLabel->setWordWrap(true);
    writeRow->addWidget(writeLabel, 1);
    connect(writeButton, &QPushButton::clicked, this, &MotorSetupDialog::writeChanges);
    setPage(SummaryPage, summary);

    auto *tune = new QWizardPage;
    tune->setTitle(uiText("Auto-tuning", "参数自整定"));
    tune->setSubTitle(uiText("The drive measures the motor's electrical values.", "变频器测量电机的电气参数。"));
    auto *tuneLayout = new QVBoxLayout(tune);
    auto *tuneForm = new QFormLayout;
    tuneLayout->addLayout(tuneForm);
    tuningBox = new QComboBox;
    tuningBox->setObjectName(QStringLiteral("setupTuning"));
    // Without a tuning row the box stays empty, so updateTuningChoice never enables Start; each
    // item stores {value written to the drive, 1 if the tune turns the motor}.
    if (m_found.has(motor::Row::Tuning)) {
        for (const motorsetup::TuningChoice &choice :
            motorsetup::tuningChoices(m_rows[std::size_t(m_found.at(motor::Row::Tuning))]))
            tuningBox->addItem(choice.text, QVariant::fromValue(QList<int> { choice.value, choice.rotating }));
    }
    tuneForm->addRow(uiText("Tuning", "整定方式"), tuningBox);
    rotatingWarning = new QLabel(
        uiText("<b>A rotating tune turns the motor</b> up to most of its rated speed. Uncouple the load from the motor "
               "first, and keep clear of the shaft.",
            "<b>旋转整定时电机会转动</b>，最高接近额定转速。请先脱开负载，并远离电机轴。"));
    rotatingWarning->setObjectName(QStringLiteral("setupRotatingWarning"));
    rotatingWarning->setWordWrap(true);
    rotatingWarning->setStyleSheet(QStringLiteral("color: #b01010;"));
    tuneLayout->addWidget(rotatingWarning);
    uncoupledBox = new QCheckBox(uiText("The load is uncoupled from the motor", "负载已与电机脱开"));
    uncoupledBox->setObjectName(QStringLiteral("setupUncoupled"));
    tuneLayout->addWidget(uncoupledBox);
    auto *buttons = new QHBoxLayout;
    tuneLayout->addLayout(buttons);
    startButton = new QPushButton(uiText("Start tuning", "开始整定"));
    startButton->setObjectName(QStringLiteral("setupStartTune"));
    stopButton = new QPushButton(uiText("STOP", "停止"));
    stopButton->setObjectName(QStringLiteral("setupStopTune"));
    stopButton->setStyleSheet(
        QStringLiteral("QPushButton { background: #c01818; color: white; font-weight: bold; padding: 6px 24px; }"));
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    buttons->addStretch(1);
    tuneLabel = new QLabel;
    tuneLabel->setObjectName(QStringLiteral("setupTuneState"));
    tuneLabel->setWordWrap(true);
    tuneLayout->addWidget(tuneLabel);
    tuneBar = new QProgressBar;
    // A 0..1 range at 0 shows an empty bar; a tune that has started switches it to 0..0, a busy
    // bar, and tuneProgress sets it back.
    tuneBar->setRange(0, 1);
    tuneBar->setValue(0);
    tuneBar->setTextVisible(false);
    tuneLayout->addWidget(tuneBar);
    measuredTable = makeTable({ uiText("Measured", "测量参数"), uiText("Before", "整定前"), uiText("After", "整定后") },
        QStringLiteral("setupMeasured"));
    tuneLayout->addWidget(measuredTable, 1);
    connect(tuningBox, &QComboBox::currentIndexChanged, this, &MotorSetupDialog::updateTuningChoice);
    connect(uncoupledBox, &QCheckBox::toggled, this, &MotorSetupDialog::updateTuningChoice);
    connect(startButton, &QPushButton::clicked, this, &MotorSetupDialog::startTune);
    connect(stopButton, &QPushButton::clicked, this, &MotorSetupDialog::stopTune);
    setPage(TuningPage, tune);

    // The timer only runs between a successful start and the tune's end, or until reject() stops
    // it.
    m_tuneTimer = new QTimer(this);
    m_tuneTimer->setInterval(kTunePollMs);
    connect(m_tuneTimer, &QTimer::timeout, this, &MotorSetupDialog::pollTune);
    // Entering the summary page rebuilds the change list, so it reflects edits made on both
    // earlier pages.
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        if (id == SummaryPage)
            updateSummary();
    });
    // Sets the tuning buttons and fills the measured table from the profile's values before any
    // read has run.
    updateTuningChoice();
    showMeasured();
}

MotorSetupDialog::~MotorSetupDialog() = default;

// Builds one editor per found row: a scaled spin box for numeric rows and a combo box for option
// rows, recorded in m_numbers or m_choices under the row's key.
void MotorSetupDialog::buildRowEditors(QFormLayout *form, const QList<motor::Row> &rows)
{
    for (motor::Row which : rows) {
        if (!m_found.has(which))
            continue;
        const int index = m_found.at(which);
        const DRV_code &row = m_rows[std::size_t(index)];
        auto *label = new QLabel(motorsetup::rowTitle(row));
        QWidget *editor = nullptr;
        // The spin box shows physical units: with a divisor of 10, a raw maximum of 500 becomes
        // 50.0, and a maximum that refers to another row becomes 6553.5.
        if (drv::isNumericType(row.Types)) {
            auto *spin = new QDoubleSpinBox;
            const int divisor = drv::scaleDivisor(row.Types);
            spin->setDecimals(drv::scaleDecimals(row.Types));
            // Bounds that refer to another row are checked on the summary;
            // the editor takes the register's whole range.
            spin->setRange(drv::isMinReference(row.MinValue) ? 0.0 : double(row.MinValue) / divisor,
                drv::isMaxReference(row.MaxValue) ? 65535.0 / divisor : double(row.MaxValue) / divisor);
            // rpm rows step by 10; every other row steps by one raw unit, 0.1 for a divisor of 10.
            spin->setSingleStep(row.Unit == QLatin1String("rpm") ? 10.0 : 1.0 / divisor);
            if (!row.Unit.isEmpty())
                spin->setSuffix(QLatin1Char(' ') + row.Unit);
            spin->setToolTip(uiText("Range %1", "范围 %1").arg(paramset::boundsText(row, m_rows)));
            // m_filling is set while fillEditors loads values, so only the user's edits mark the
            // row as touched.
            connect(spin, &QDoubleSpinBox::valueChanged, this, [this, index] {
                if (!m_filling) {
                    m_touched.insert(index);
                    updateChecks();
                }
            });
            m_numbers[which] = spin;
            editor = spin;
        } else {
            auto *box = new QComboBox;
            if (!row.Opt.isEmpty()) {
                // Only the first option set is listed, and options with negative values are left
                // out; each item's data is the option's value.
                for (const OptS &option : row.Opt.first()) {
                    if (option.Value >= 0)
                        box->addItem(QStringLiteral("%1: %2").arg(option.Value).arg(option.Name), option.Value);
                }
            }
            connect(box, &QComboBox::currentIndexChanged, this, [this, index] {
                if (!m_filling) {
                    m_touched.insert(index);
                    updateChecks();
                }
            });
            m_choices[which] = box;
            editor = box;
        }
        // The object name carries the row's key number, giving every editor a stable name.
        editor->setObjectName(QStringLiteral("setupRow%1").arg(int(which)));
        editor->setMinimumWidth(260);
        form->addRow(label, editor);
    }
}

// Null when the row has no number editor, either because it is an option row or because the
// profile lacks it.
QDoubleSpinBox *MotorSetupDialog::numberEditor(motor::Row row) const
{
    const auto it = m_numbers.find(row);
    return it == m_numbers.end() ? nullptr : it->second;
}

QComboBox *MotorSetupDialog::choiceEditor(motor::Row row) const
{
    const auto it = m_choices.find(row);
    return it == m_choices.end() ? nullptr : it->second;
}

// For option rows, a value with no matching item gives index -1, so the box has no current item
// and values() leaves that row out.
void MotorSetupDialog::setValue(motor::Row row, double value)
{
    if (QDoubleSpinBox *spin = numberEditor(row))
        spin->setValue(value);
    else if (QComboBox *box = choiceEditor(row))
        box->setCurrentIndex(box->findData(int(value)));
}

// When the polling task does not take the job, it runs right here on the calling thread.
void MotorSetupDialog::onLink(std::function<void()> job)
{
    // Before the link was first opened there is no polling task; the reads
    // then fail at once for want of a master.
    if (!pollTaskRunBetweenCycles(job))
        job();
}

// m_reading keeps Write disabled until the answer arrives, and the generation number lets only the
// newest read's answer be applied.
void MotorSetupDialog::reload()
{
    m_reading = true;
    const int generation = ++m_generation;
    stateLabel->setText(uiText("Reading the drive's values…", "正在读取变频器的参数…"));
    // The read starts from the profile's rows rather than m_rows, so values left over from an
    // earlier read or write are not kept.
    auto rows = std::make_shared<DRV_code_list>(*m_profile.DRV_code);
    const motor::Rows found = m_found;
    QPointer<MotorSetupDialog> self(this);
    onLink([rows, found, self, generation] {
        const transfer::Job::Summary summary = motorsetup::readRows(*rows, found, transfer::Link::current());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, rows, summary] {
                if (!self || self->m_generation != generation)
                    return;
                self->m_reading = false;
                self->m_rows = *rows;
                self->m_touched.clear();
                // The count adds one for a transfer that ended early: 2 failed reads and an
                // aborted job report 3.
                self->stateLabel->setText(summary.end == transfer::End::Completed && summary.failed == 0
                        ? uiText("The drive's values of %1, read now.", "%1 的当前参数已读取。")
                              .arg(self->m_profile.DRV_model_name)
                        : uiText("The drive did not answer: %1 values not read.", "变频器无应答：%1 个参数未读取。")
                              .arg(summary.failed + (summary.end == transfer::End::Completed ? 0 : 1)));
                self->fillEditors();
                self->showMeasured();
                emit self->rowsRead();
            },
            Qt::QueuedConnection);
    });
}

// Numeric rows with no known physical value and option rows without a valid current value keep
// whatever their editor showed; updateChecks then runs once for the whole fill.
void MotorSetupDialog::fillEditors()
{
    m_filling = true;
    for (const auto &[which, spin] : m_numbers) {
        if (const std::optional<double> value = motor::physical(m_rows[std::size_t(m_found.at(which))]))
            spin->setValue(*value);
    }
    for (const auto &[which, box] : m_choices) {
        const DRV_code &row = m_rows[std::size_t(m_found.at(which))];
        if (row.CurrentValueValid)
            box->setCurrentIndex(box->findData(int(row.CurrentValue)));
    }
    m_filling = false;
    updateChecks();
}

// Collects raw values keyed by row index; a row goes in only if its value was read or the user
// touched it, so unread rows never become changes.
motorsetup::Values MotorSetupDialog::values() const
{
    motorsetup::Values values;
    for (const auto &[which, spin] : m_numbers) {
        const int index = m_found.at(which);
        const DRV_code &row = m_rows[std::size_t(index)];
        if (!row.CurrentValueValid && !m_touched.count(index))
            continue;
        // rawOf can fall outside the register, so it is clamped: -5 becomes 0 and 70000 becomes
        // 65535.
        const std::int64_t raw = motor::rawOf(row, spin->value());
        values[index] = std::uint16_t(std::clamp<std::int64_t>(raw, 0, 65535));
    }
    for (const auto &[which, box] : m_choices) {
        const int index = m_found.at(which);
        // A box with no current item gives no value, even for a read row.
        if (box->currentIndex() < 0 || (!m_rows[std::size_t(index)].CurrentValueValid && !m_touched.count(index)))
            continue;
        values[index] = std::uint16_t(box->currentData().toInt());
    }
    return values;
}

// Compares the editors' raw values with m_rows; the summary table, the Write button and
// writeChanges all work from this list.
QList<motorsetup::Change> MotorSetupDialog::changes() const
{
    return motorsetup::changesOf(m_rows, values());
}

// Nameplate values missing from the profile count as 0; the drive's current rated current, when
// known, goes to checkPlate beside the typed values.
QStringList MotorSetupDialog::plateWarnings() const
{
    motorsetup::Plate plate;
    const auto value = [this](motor::Row row) {
        const QDoubleSpinBox *spin = numberEditor(row);
        return spin ? spin->value() : 0.0;
    };
    plate.power = value(motor::Row::Power);
    plate.voltage = value(motor::Row::Voltage);
    plate.current = value(motor::Row::Current);
    plate.frequency = value(motor::Row::Frequency);
    plate.speed = value(motor::Row::Speed);
    if (const int chosen = poles->currentData().toInt(); chosen > 0)
        plate.poles = chosen;
    const std::optional<double> driveCurrent = m_found.has(motor::Row::Current)
        ? motor::physical(m_rows[std::size_t(m_found.at(motor::Row::Current))])
        : std::nullopt;
    return motorsetup::checkPlate(plate, driveCurrent, uiIsChinese());
}

// Warnings show in orange and refusals in red, each escaped before being put into the HTML; every
// edit rebuilds both and then the summary.
void MotorSetupDialog::updateChecks()
{
    QStringList lines;
    for (const QString &warning : plateWarnings())
        lines << QStringLiteral("<span style=\"color:#a05000\">⚠ %1</span>").arg(warning.toHtmlEscaped());
    for (const QString &refusal : motorsetup::outOfBounds(m_rows, values()))
        lines << QStringLiteral("<span style=\"color:#b01010\">✗ %1</span>").arg(refusal.toHtmlEscaped());
    warningsLabel->setText(lines.join(QStringLiteral("<br>")));
    // The pole count derived from the typed frequency and speed appears in item 0's text, or the
    // plain text when nothing can be derived.
    if (poles->currentIndex() >= 0) {
        motorsetup::Plate plate;
        plate.frequency = numberEditor(motor::Row::Frequency) ? numberEditor(motor::Row::Frequency)->value() : 0;
        plate.speed = numberEditor(motor::Row::Speed) ? numberEditor(motor::Row::Speed)->value() : 0;
        const int derived = motorsetup::polesOf(plate);
        poles->setItemText(0,
            derived > 0 ? uiText("from the speed (%1)", "按转速推算（%1）").arg(derived)
                        : uiText("from the speed", "按转速推算"));
    }
    updateSummary();
}

// Each change carries its row index into m_rows, which gives the title and the value texts.
void MotorSetupDialog::updateSummary()
{
    const QList<motorsetup::Change> list = changes();
    summaryTable->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        const motorsetup::Change &change = list.at(r);
        const DRV_code &row = m_rows[std::size_t(change.row)];
        setRow(summaryTable, r,
            { motorsetup::rowTitle(row), valueText(row, change.before), valueText(row, change.after) });
    }
    const bool refused = !motorsetup::outOfBounds(m_rows, values()).isEmpty();
    // Write needs at least one change, no out-of-bounds value, no read in progress and no tune
    // running.
    writeButton->setEnabled(!list.isEmpty() && !refused && !m_reading && !tuning());
    const QString nothing = uiText("Nothing to change.", "没有要更改的参数。");
    // "Nothing to change" replaces only an empty label, so a write's result stays visible; it is
    // cleared when changes appear again.
    if (list.isEmpty() && writeLabel->text().isEmpty())
        writeLabel->setText(nothing);
    else if (!list.isEmpty() && writeLabel->text() == nothing)
        writeLabel->clear();
}

// The worker writes into a copy of m_rows; the copy, with what was read back, replaces m_rows once
// the result returns to the application's thread.
void MotorSetupDialog::writeChanges()
{
    const QList<motorsetup::Change> list = changes();
    if (list.isEmpty())
        return;
    writeButton->setEnabled(false);
    writeLabel->setText(uiText("Writing…", "正在写入…"));
    auto rows = std::make_shared<DRV_code_list>(m_rows);
    const motor::Rows found = m_found;
    const QString model = m_profile.DRV_model_name;
    QPointer<MotorSetupDialog> self(this);
    onLink([rows, list, found, model, self] {
        const motorsetup::WriteResult result = motorsetup::writeChanges(*rows, list, transfer::Link::current());
        QString saved;
        QString saveError;
        // The parameter file is saved only when every value was written and read back, under a
        // name such as motor-setup-<model>-20240101-093000.txt, with the model name and the local
        // time.
        if (result.ok()) {
            QDir().mkpath(setupFolder());
            saved = QDir(setupFolder())
                        .filePath(
                            QStringLiteral("motor-setup-%1-%2.txt")
                                .arg(model, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
            saveError = saveParameterFileBytes(saved, motorsetup::setupFile(*rows, found));
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, rows, result, saved, saveError, count = int(list.size())] {
                if (!self)
                    return;
                // This answer has no generation check, so it is applied even if a reload started
                // in the meantime.
                self->m_rows = *rows;
                self->m_touched.clear();
                QString text;
                if (result.ok()) {
                    text = uiText("%1 values written to EEPROM and read back.", "%1 个参数已写入 EEPROM 并读回校验。")
                               .arg(count);
                    text += QLatin1Char(' ')
                        + (saveError.isEmpty() ? uiText("Saved to %1", "已保存到 %1").arg(saved)
                                               : uiText("Not saved: %1", "未保存：%1").arg(saveError));
                } else {
                    QStringList lines { uiText("Not all values were written: %1 of %2, %3 read back otherwise.",
                        "未全部写入：%1/%2，%3 个读回不符。")
                                            .arg(result.summary.written)
                                            .arg(count)
                                            .arg(result.summary.mismatches) };
                    lines << result.refused;
                    if (!result.summary.message.isEmpty())
                        lines << result.summary.message;
                    text = lines.join(QLatin1Char('\n'));
                }
                self->writeLabel->setText(text);
                // fillEditors ends in updateChecks, which re-enables Write if changes remain.
                self->fillEditors();
                emit self->written(result.ok());
            },
            Qt::QueuedConnection);
    });
}

// A rotating choice shows the warning and the checkbox, and Start then waits for the checkbox; the
// stop button stays enabled.
void MotorSetupDialog::updateTuningChoice()
{
    const QList<int> choice = tuningBox->currentData().value<QList<int>>();
    const bool rotating = choice.size() == 2 && choice.at(1);
    rotatingWarning->setVisible(rotating);
    uncoupledBox->setVisible(rotating);
    startButton->setEnabled(!choice.isEmpty() && !tuning() && (!rotating || uncoupledBox->isChecked()));
    stopButton->setEnabled(true); // a stop is never refused
    tuningBox->setEnabled(!tuning());
}

// The guard repeats the Start button's conditions, so a stray call cannot start a rotating tune
// without the checkbox or start a second tune.
void MotorSetupDialog::startTune()
{
    const QList<int> choice = tuningBox->currentData().value<QList<int>>();
    if (choice.size() != 2 || tuning() || (choice.at(1) && !uncoupledBox->isChecked()))
        return;
    // The rows as they stood before the tune; tuneProgress compares against them to tell whether
    // anything was measured, and showMeasured fills the Before column from them.
    m_beforeTune = m_rows;
    m_session = std::make_shared<motorsetup::TuneSession>(m_profile, m_found, transfer::Link::current());
    m_tuneStarted = QDateTime::currentMSecsSinceEpoch();
    tuneLabel->setStyleSheet(QString());
    tuneLabel->setText(uiText("Starting the tune…", "正在启动整定…"));
    updateTuningChoice();
    const auto session = m_session;
    const int value = choice.at(0);
    QPointer<MotorSetupDialog> self(this);
    onLink([session, value, self] {
        const QString error = session->start(value);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, session, error] {
                // The answer is ignored when the session has been replaced or cleared, for example
                // by reject(); a failed start clears the session so Start comes back.
                if (!self || self->m_session != session)
                    return;
                if (!error.isEmpty()) {
                    self->m_session.reset();
                    self->tuneLabel->setText(uiText("The tune did not start: %1", "整定未能启动：%1").arg(error));
                    self->updateTuningChoice();
                    return;
                }
                self->tuneBar->setRange(0, 0);
                self->m_tuneTimer->start();
            },
            Qt::QueuedConnection);
    });
}

// m_pollPending allows only one poll on the link at a time, so timer ticks during a slow answer
// are skipped rather than queued.
void MotorSetupDialog::pollTune()
{
    if (!m_session || m_pollPending)
        return;
    m_pollPending = true;
    const auto session = m_session;
    QPointer<MotorSetupDialog> self(this);
    onLink([session, self] {
        const motorsetup::TuneSession::Progress progress = session->poll();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, session, progress] {
                if (!self)
                    return;
                self->m_pollPending = false;
                // The pending flag is always cleared, but the progress is applied only while this
                // session is still the current one.
                if (self->m_session == session)
                    self->tuneProgress(progress);
            },
            Qt::QueuedConnection);
    });
}

// Seconds run from the moment Start was pressed; while the drive is silent or the tune is running,
// the timer keeps polling.
void MotorSetupDialog::tuneProgress(const motorsetup::TuneSession::Progress &progress)
{
    const qint64 seconds = (QDateTime::currentMSecsSinceEpoch() - m_tuneStarted) / 1000;
    if (!progress.answered) {
        tuneLabel->setText(
            uiText("Tuning: the drive does not answer (%1 s)", "整定中：变频器无应答（%1 秒）").arg(seconds));
        return;
    }
    if (!progress.ended) {
        tuneLabel->setText(uiText("Tuning: %1, output %2 Hz, %3 s", "整定中：%1，输出 %2 Hz，%3 秒")
                               .arg(progress.running ? uiText("running", "运行") : uiText("waiting", "等待"))
                               .arg(progress.hz, 0, 'f', 2)
                               .arg(seconds));
        return;
    }
    // The tune has ended: polling stops, the session is dropped and the bar shows full, or empty
    // on a fault.
    m_tuneTimer->stop();
    m_session.reset();
    tuneBar->setRange(0, 1);
    tuneBar->setValue(progress.fault ? 0 : 1);
    updateTuningChoice();
    // A fault code ends the tune at once with its text and no read of the measured rows.
    if (progress.fault != 0) {
        tuneLabel->setStyleSheet(QStringLiteral("color: #b01010; font-weight: bold;"));
        tuneLabel->setText(uiText("The tune ended in %1.", "整定因 %1 结束。")
                               .arg(faultrec::faultText(m_profile.DRV_model_name, progress.fault, DRV_language)));
        emit tuneEnded(progress.fault);
        return;
    }
    tuneLabel->setText(uiText("Tune ended: reading what the drive measured…", "整定结束：正在读取测量值…"));
    // What the tune wrote, read back from the drive.
    auto rows = std::make_shared<DRV_code_list>(m_rows);
    const motor::Rows found = m_found;
    QPointer<MotorSetupDialog> self(this);
    onLink([rows, found, self] {
        const transfer::Job::Summary summary = motorsetup::readRows(*rows, found, transfer::Link::current());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, rows, summary] {
                if (!self)
                    return;
                self->m_rows = *rows;
                self->showMeasured();
                bool measured = false;
                // A tune that stopped early writes nothing, so "measured" holds only if at least
                // one measured row's known value differs from before the tune.
                for (motor::Row row : motor::kMeasured) {
                    if (!self->m_found.has(row))
                        continue;
                    const std::size_t i = std::size_t(self->m_found.at(row));
                    measured = measured || knownValue(self->m_rows[i]) != knownValue(self->m_beforeTune[i]);
                }
                if (summary.end != transfer::End::Completed || summary.failed != 0)
                    self->tuneLabel->setText(uiText("Tune ended, but the measured values could not all be read.",
                        "整定结束，但测量值未能全部读取。"));
                else if (!measured)
                    self->tuneLabel->setText(uiText("The drive stopped before the tune ended: nothing was measured.",
                        "整定未完成即已停机：没有新的测量值。"));
                else
                    self->tuneLabel->setText(uiText("Tune ended; the measured values are read back from the drive.",
                        "整定结束，测量值已从变频器读回。"));
                // tuneEnded(0) is emitted even when the read failed or nothing was measured; the
                // label tells these cases apart.
                emit self->tuneEnded(0);
            },
            Qt::QueuedConnection);
    });
}

// Sends a coast stop right away instead of through onLink; the label turns red whether or not the
// write went through.
void MotorSetupDialog::stopTune()
{
    // Straight from here, between two of the polling task's transactions:
    // a stop waits for nothing.
    const QString error = linkWriteRegisterError(reg::Command, reg::CmdCoastStop);
    tuneLabel->setStyleSheet(QStringLiteral("color: #b01010; font-weight: bold;"));
    tuneLabel->setText(error.isEmpty() ? uiText("Stop sent: the drive coasts to a stop.", "已发送停机命令：自由停车。")
                                       : uiText("Stop not taken: %1", "停机命令失败：%1").arg(error));
}

// Lists the measured rows the profile has; Before uses the snapshot once a tune has started, and
// After stays a dash until then.
void MotorSetupDialog::showMeasured()
{
    QList<motor::Row> shown;
    for (motor::Row row : motor::kMeasured) {
        if (m_found.has(row))
            shown << row;
    }
    measuredTable->setRowCount(int(shown.size()));
    const DRV_code_list &before = m_beforeTune.empty() ? m_rows : m_beforeTune;
    for (int r = 0; r < shown.size(); ++r) {
        const std::size_t i = std::size_t(m_found.at(shown.at(r)));
        setRow(measuredTable, r,
            { motorsetup::rowTitle(m_rows[i]), valueText(before[i], knownValue(before[i])),
                m_beforeTune.empty() ? QStringLiteral("—") : valueText(m_rows[i], knownValue(m_rows[i])) });
    }
}

// Resetting the session makes any late start or poll answer fail its session check, so nothing is
// applied after the dialog closes.
void MotorSetupDialog::reject()
{
    // Closing the assistant never leaves a tune running.
    if (tuning()) {
        stopTune();
        m_tuneTimer->stop();
        m_session.reset();
    }
    QWizard::reject();
}

// One dialog for the program; its title ends with the model name, so a different active model
// replaces it, unless a tune is still running.
MotorSetupDialog *motorSetupDialog()
{
    static QPointer<MotorSetupDialog> dialog;
    // Another model makes another assistant: its rows are other ones.
    if (dialog && !dialog->tuning() && !dialog->windowTitle().endsWith(activeProfileSnapshot().DRV_model_name))
        delete dialog;
    if (!dialog)
        dialog = new MotorSetupDialog(mainForm);
    return dialog;
}

// An already visible dialog is only raised; a hidden one goes back to its first page and reads the
// drive again.
void showMotorSetupDialog()
{
    MotorSetupDialog *dialog = motorSetupDialog();
    if (!dialog->isVisible()) {
        dialog->restart();
        dialog->show();
        dialog->reload();
    }
    dialog->raise();
    dialog->activateWindow();
}
