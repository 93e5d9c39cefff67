/*
 * Builds the parameter list page and carries out its actions. Gui_list makes the side panel of
 * buttons and boxes, the table view with its model and the compare bar below it; Gui_list_update
 * rebuilds the list rows (tempData) from the current row table DRV_data_main.DRV_code. Download,
 * Upload, Compare and Upload changed all go through runTransfer, which runs a ParamTransfer behind
 * one shared progress dialog and fills listDriveValues, whose per-row states give the difference
 * marks and counts. Open, Save and Compare with file work on parameter files, and openedFile,
 * comparedFile and incompleteDownload remember what the last of them meant for the current rows.
 * Gui_list must have run before the actions: listReset and the mouse handlers use the view and its
 * model directly.
 */
#include "gui_list.h"

#include "catalogue.h"
#include "diag.h"
#include "eliding_label.h"
#include "gui_ImageButton.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_setValue.h"
#include "modbus.h"
#include "param_file.h"
#include "param_list_model.h"
#include "param_report.h"
#include "param_rows.h"
#include "param_transfer.h"
#include "pictures.h"
#include "poll.h"
#include "service_report_command.h"
#include "upload_plan.h"
#include "value_text.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <optional>

ParamListView *lv1 = nullptr;
ParamListModel *lv1Model = nullptr;
QWidget *img_Connect = nullptr;
QCheckBox *listEepromBox = nullptr;
QLineEdit *listFileNameBox = nullptr;
QAbstractButton *btn_Reset2 = nullptr;
QAbstractButton *btn_Upload = nullptr;
QAbstractButton *btn_Download = nullptr;
QAbstractButton *btn_Save = nullptr;
QCheckBox *listVerifyBox = nullptr;
QCheckBox *listCommBox = nullptr;
QPushButton *btn_Compare = nullptr;
QPushButton *btn_UploadChanged = nullptr;
QCheckBox *listOnlyDifferences = nullptr;
QLabel *listCompareText = nullptr;
QLabel *listTransferText = nullptr;
// Drive-side value and state of each row of one row table; pageRows resets it whenever
// DRV_data_main.DRV_code points at another table, so marks never refer to rows of an old table.
DriveValues listDriveValues;

// Table row (index into tempData and the row table) of the last press on a valid list row; a press
// on empty space or an unmapped row leaves it as it was.
int OnListView1tempData_Index = 0;
// List-view row of that press.
std::int32_t OnListView1idx = 0;
// Horizontal position of the last press in content coordinates, scroll offset added, so the
// double-click test against the value column holds when the list is scrolled.
std::int32_t OnListView1_x = 0;

namespace {

// Upload reads the box before each write from the worker thread.
const auto eepromChecked = std::make_shared<std::atomic<bool>>(false);

// What the last opened file holds that the active profile cannot take; the
// rows it was merged into.
struct OpenedFile {
    // Compared by pointer with DRV_data_main.DRV_code: once another table is loaded the record no
    // longer applies and Upload stops asking about the file.
    std::shared_ptr<const DRV_code_list> rows;
    // Count of the file's keys the active profile does not know.
    int unknown = 0;
    QByteArray cutLine;
    int cutRow = -1;
};
OpenedFile openedFile;
QStringList lastFailures;

// True only when the user picks the upload of the known parameters; Cancel, Escape or closing the
// box all give false, and Cancel is the default so Enter does not upload.
bool askUpload(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, uiText("Upload", "更新"), text, QMessageBox::Cancel, mainForm);
    QPushButton *known
        = box.addButton(uiText("Upload the known ones", "只更新本机型有的参数"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == known;
}

QWidget *makePanel(QWidget *parent, const QRect &bounds)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(bounds);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // 0xE7DFDF in blue-green-red order is red 0xDF, green 0xDF, blue 0xE7.
    palette.setColor(QPalette::Window, bgrColor(0xE7DFDF));
    panel->setPalette(palette);
    return panel;
}

QAbstractButton *makeImageButton(QWidget *parent, const QString &name, QPoint topLeft)
{
    ImageButton *button = NewImageButton(parent, name);
    button->move(topLeft);
    return button;
}

// The three row symbols cut from one strip: collapsed group, expanded
// group, parameter row.
std::array<QIcon, 3> rowSymbols()
{
    std::array<QIcon, 3> symbols;
    const QImage strip = pictureBytes(QStringLiteral("展开符Bytes"));
    // Tiles are taken left to right, 16 pixels apart, at x = 0, 16 and 32.
    for (int k = 0; k < 3; ++k)
        symbols[static_cast<std::size_t>(k)] = QIcon(QPixmap::fromImage(strip.copy(16 * k, 0, 16, 16)));
    return symbols;
}

// Not native, so chosenFile can reach the name box by object name; an existing file is overwritten
// without a question, and the dialog starts in the parent of the working directory, after logging
// where it started before.
QFileDialog *makeSaveDialog(QWidget *owner)
{
    auto *dialog = new QFileDialog(owner);
    dialog->setObjectName(QStringLiteral("dlSave"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The label names *.ini but offers *.txt; the pattern in the last
    // brackets is the one the dialog filters with.
    dialog->setNameFilters({ QStringLiteral("text file(*.ini) (*.txt)"), QStringLiteral("All files(*.*) (*)") });
    dialog->setWindowTitle(QStringLiteral("Save"));
    DLOG() << dialog->directory().path();
    dialog->setDirectory(QStringLiteral("./../"));
    return dialog;
}

QFileDialog *makeOpenDialog(QWidget *owner)
{
    auto *dialog = new QFileDialog(owner);
    dialog->setObjectName(QStringLiteral("dlgOpen"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Several files may be picked, but chosenFile keeps only the first.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({ QString::fromUtf8("文本文件(*.txt) (*.txt)"), QString::fromUtf8("所有文件(*.*) (*)") });
    dialog->setWindowTitle(QStringLiteral("open"));
    dialog->setDirectory(QStringLiteral("./"));
    return dialog;
}

// The file dialogs are made when first used: they cost more to build than
// the rest of the page, and many sessions never open one.
QPointer<QWidget> fileDialogOwner;
// Guarded pointers: a dialog deleted with its owner reads as null and is built anew on the next
// request.
QPointer<QFileDialog> saveDialog;
QPointer<QFileDialog> openDialog;

QString chosenFile(QFileDialog *dialog)
{
    // The name box keeps the last choice: selected, the first key typed
    // replaces it instead of adding to it.
    QTimer::singleShot(0, dialog, [dialog] {
        // Runs once exec's event loop has started, so the box already holds the remembered name;
        // without that box nothing is selected.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->selectAll();
    });
    // Cancel, or an accept with nothing selected, gives an empty path, which every caller takes as
    // nothing to do.
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void runSave()
{
    const QString path = chosenFile(listSaveDialog());
    if (!path.isEmpty())
        listSaveTo(path);
}

// Whether the last Download of the rows now shown missed parameters.
std::shared_ptr<const DRV_code_list> incompleteDownload;

bool askYesNo(const QString &title, const QString &text)
{
    // No is the default, so Enter or closing the box declines.
    return QMessageBox::question(mainForm, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool askPartialSave(const QString &text)
{
    return QMessageBox::question(
               mainForm, uiText("Save", "保存"), text, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Save;
}

void runOpen()
{
    const QString path = chosenFile(listOpenDialog());
    if (path.isEmpty())
        return;
    // The path goes in as placeholder text, so the box shows it while any typed text stays
    // untouched.
    listFileNameBox->setPlaceholderText(path);
    listOpenFrom(path);
}

void showValueTexts()
{
    refreshValueTexts(tempData, *DRV_data_main.DRV_code);
    listRedraw();
}

QString actionName(ParamTransfer::Kind kind)
{
    switch (kind) {
    case ParamTransfer::Kind::Download:
        return uiText("Download", "下载");
    case ParamTransfer::Kind::Compare:
        return uiText("Compare", "比较");
    case ParamTransfer::Kind::Upload:
        // Upload falls through to the shared return, which any other value also reaches.
        break;
    }
    return uiText("Upload", "更新");
}

// The one progress dialog of the page. A transfer that ends early or with
// failures leaves it open with its summary until the user closes it.
QProgressDialog *transferDialog()
{
    // A QPointer, so a dialog destroyed with mainForm is made again on the next call.
    static QPointer<QProgressDialog> dialog;
    if (!dialog) {
        dialog = new QProgressDialog(mainForm);
        dialog->setObjectName(QStringLiteral("transferProgress"));
        dialog->setWindowModality(Qt::ApplicationModal);
        // Neither reset nor close happens when the bar reaches its maximum, which keeps a finished
        // transfer's report on screen; a minimum duration of 0 shows the dialog at once.
        dialog->setAutoReset(false);
        dialog->setAutoClose(false);
        dialog->setMinimumDuration(0);
        dialog->setMinimumWidth(480);
    }
    return dialog;
}

// Label and bar from the one count.
void showProgress(QProgressDialog *progress, const QString &action, int done, int total)
{
    // With action Upload, done 3 and total 40 the label reads "Upload: parameter 3 of 40".
    progress->setValue(done);
    progress->setLabelText(
        uiText("%1: parameter %2 of %3", "%1：第 %2 个参数，共 %3 个").arg(action).arg(done).arg(total));
}

void showTransferText(const QString &text)
{
    // The label exists only once the compare bar is built; the tooltip repeats the text so the
    // whole of it can be read on hover.
    if (listTransferText) {
        listTransferText->setText(text);
        listTransferText->setToolTip(text);
    }
}

std::shared_ptr<DRV_code_list> pageRows()
{
    // Call it before reading listDriveValues: a row table replaced since the last call resets the
    // values, which clears every mark.
    const std::shared_ptr<DRV_code_list> rows = DRV_data_main.DRV_code;
    if (!listDriveValues.belongsTo(rows))
        listDriveValues.reset(rows);
    return rows;
}

// The dialog's text after a troubled transfer: the summary, why it ended,
// the parameters kept on the drive and each failure with its reason.
QString transferReport(
    const QString &summary, const QString &why, const std::vector<int> &keptOnDrive, const QStringList &failures)
{
    // With 15 failures the first 12 are listed, then "and 3 more".
    constexpr int kShown = 12;
    QStringList lines { summary };
    if (!why.isEmpty())
        lines << why;
    if (!keptOnDrive.empty()) {
        QStringList codes;
        for (const int row : keptOnDrive)
            codes << listParameterCode((*DRV_data_main.DRV_code)[static_cast<std::size_t>(row)]);
        lines << uiText("%1: kept on the drive", "%1: 保留变频器上的值").arg(codes.join(QStringLiteral(", ")));
    }
    for (int i = 0; i < failures.size() && i < kShown; ++i)
        lines << failures[i];
    if (failures.size() > kShown)
        lines << uiText("and %1 more", "另有 %1 个").arg(failures.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

// The file the marks compare with; empty when they compare with the drive.
QString comparedFile;

void setComparedFile(const QString &path)
{
    comparedFile = path;
    // The model is told whether the marks come from a file or from the drive.
    if (lv1Model)
        lv1Model->setValuesFromFile(!path.isEmpty());
}

// Runs a transfer behind the modal progress dialog; the window keeps
// painting while the worker waits for the drive. The list and the dialog
// are refreshed at most every 100 ms, and only the rows that changed.
// False when there was nothing to transfer.
bool runTransfer(ParamTransfer::Kind kind, const std::vector<int> *onlyRows = nullptr,
    const paramset::UploadChoice *choice = nullptr)
{
    const std::shared_ptr<DRV_code_list> rows = pageRows();
    // What the drive gives does not mix with a file's values.
    if (!comparedFile.isEmpty()) {
        setComparedFile({});
        listDriveValues.reset(rows);
    }
    // The transfer works on the shared rows, the current link, the EEPROM flag the worker reads
    // and listDriveValues, which it fills as answers arrive.
    ParamTransfer transfer(kind, rows, transfer::Link::current(), eepromChecked, nullptr, &listDriveValues);
    if (choice)
        transfer.setUploadChoice(*choice);
    if (onlyRows)
        transfer.restrictTo(*onlyRows);
    // Read-back is only ever asked for an Upload with the Verify box ticked.
    transfer.setVerify(kind == ParamTransfer::Kind::Upload && listVerifyBox && listVerifyBox->isChecked());
    const QString action = actionName(kind);
    // With nothing to do no dialog appears and the caller gets false; reportOutsideBounds takes
    // false as nothing written.
    if (transfer.total() == 0) {
        showTransferText(uiText("%1: no parameter to transfer", "%1：没有可传送的参数").arg(action));
        return false;
    }
    QProgressDialog *progress = transferDialog();
    QObject guard; // the connections below end with this transfer
    progress->setWindowTitle(action);
    progress->setCancelButtonText(uiText("Cancel", "取消"));
    progress->setRange(0, transfer.total());
    showProgress(progress, action, 0, transfer.total());
    // The dialog outlives this call; tying the connections to the stack guard cuts them at return,
    // so a later Close of the report does not reach the ended transfer. Cancel and Escape both
    // stop it.
    QObject::connect(progress, &QProgressDialog::canceled, &guard, [&transfer] { transfer.cancel(); });
    QObject::connect(progress, &QDialog::rejected, &guard, [&transfer] { transfer.cancel(); }); // Escape
    QObject::connect(&transfer, &ParamTransfer::progress, &guard, [&](int done, int total) {
        if (transfer.wasCancelled())
            return; // the dialog has closed; the request in progress still ends
        showProgress(progress, action, done, total);
    });
    QObject::connect(&transfer, &ParamTransfer::rowsChanged, &guard, [rows, kind](const QList<int> &changed) {
        // The rows are captured by value: if the table was replaced or the list rebuilt to another
        // size meanwhile, the indexes would point at the wrong rows, so the update is skipped.
        if (rows != DRV_data_main.DRV_code || tempData.size() != rows->size())
            return;
        if (kind == ParamTransfer::Kind::Download) {
            // A Download rewrites the value text of each changed parameter row, empty when the
            // drive gave no valid value; group rows carry none.
            for (int row : changed) {
                const DRV_code &held = (*rows)[static_cast<std::size_t>(row)];
                if (!held.FirstMenu)
                    tempData[static_cast<std::size_t>(row)].CurrentString
                        = held.CurrentValueValid ? PrintValue(held) : QString();
            }
        }
        if (lv1Model)
            lv1Model->tableRowsChanged(changed);
    });
    // Nested loop: this call blocks until finished, while the dialog, the list and the rest of the
    // window keep handling events.
    QEventLoop loop;
    QObject::connect(&transfer, &ParamTransfer::finished, &loop, &QEventLoop::quit);
    progress->show();
    // The flag is true exactly while the loop runs.
    pollUiState().transferRunning = true;
    transfer.start();
    loop.exec();
    pollUiState().transferRunning = false;
    const transfer::Job::Summary &summary = transfer.summary();
    // The bar ends where the summary says the transfer ended.
    progress->setValue(std::clamp(summary.done, 0, transfer.total()));
    // Counted against the parameters, not the requests: with verify an
    // Upload's progress counts each parameter twice.
    const QString text = listTransferSummaryText(kind, summary, transfer.parameterCount());
    showTransferText(text);
    if (transfer.wasCancelled())
        DLOG() << action << "cancelled";
    lastFailures = transfer.failures();
    if (kind == ParamTransfer::Kind::Download) {
        // A Download counts as whole only when it completed with no failures; any other end marks
        // these rows as an incomplete set for listSaveTo.
        const bool whole = summary.end == transfer::End::Completed && summary.failed == 0;
        incompleteDownload = whole ? nullptr : rows;
    }
    // Cancellation alone is not trouble: then, or when all went well, the dialog hides and only
    // the transfer text remains; otherwise it stays open with the report and a Close button.
    const bool troubled = summary.end == transfer::End::DriveSilent || summary.end == transfer::End::PortGone
        || summary.end == transfer::End::LineShared || summary.failed > 0 || summary.mismatches > 0;
    if (troubled && !transfer.wasCancelled()) {
        progress->setLabelText(transferReport(text, summary.message, transfer.keptOnDrive(), lastFailures));
        progress->setCancelButtonText(uiText("Close", "关闭"));
    } else {
        progress->hide();
    }
    // True even after failures: it only means there was something to transfer.
    return true;
}

// Whether the page knows any drive value of the rows: before the first
// compare or download a count of differences would say nothing.
bool anyDriveValueKnown()
{
    const int rows = static_cast<int>(DRV_data_main.DRV_code->size());
    for (int row = 0; row < rows; ++row) {
        if (listDriveValues.state(row) != DriveValues::State::Unknown)
            return true;
    }
    return false;
}

void updateCompareText()
{
    if (!listCompareText)
        return;
    pageRows();
    if (!anyDriveValueKnown()) {
        listCompareText->clear();
        btn_UploadChanged->setEnabled(false);
        return;
    }
    // markedRows(true) also counts rows whose value could not be read, so the difference is the
    // unread ones: 5 differing out of 7 marked gives "5 differ from the drive, 2 not read".
    const std::size_t differing = listDriveValues.markedRows(false).size();
    const std::size_t unread = listDriveValues.markedRows(true).size() - differing;
    QString text = comparedFile.isEmpty()
        ? uiText("%1 differ from the drive", "%1 个与变频器不同").arg(differing)
        : uiText("%1 differ from %2", "%1 个与 %2 不同").arg(differing).arg(QFileInfo(comparedFile).fileName());
    if (unread > 0)
        text += uiText(", %1 not read", "，%1 个未读到").arg(unread);
    listCompareText->setText(text);
    // Upload changed is offered only for differences from the drive, never from a file.
    btn_UploadChanged->setEnabled(differing > 0 && comparedFile.isEmpty());
}

} // namespace

ParamListView::ParamListView(QWidget *parent)
    : QTableView(parent)
{
}

void ParamListView::mousePressEvent(QMouseEvent *event)
{
    // The hit is recorded before the base class moves the selection.
    OnListView1MouseDown(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void ParamListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class handles the click first; the press is recorded again so the action uses this
    // position, then the trace names the selected row, or -1 when none is.
    QTableView::mouseDoubleClickEvent(event);
    OnListView1MouseDown(event->position().toPoint());
    OnListView1DblClick();
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const bool selected = current.isValid() && selectionModel()->isRowSelected(current.row(), {});
    trace(QStringLiteral("双击ok %1").arg(selected ? current.row() : -1));
}

void OnListView1MouseDown(const QPoint &viewportPos)
{
    // Content x: a press at x 100 with the list scrolled 50 pixels gives 150.
    OnListView1_x = viewportPos.x() + lv1->horizontalScrollBar()->value();
    const QModelIndex hit = lv1->indexAt(viewportPos);
    if (!hit.isValid())
        return;
    // In the only-differences view the model maps the visible row; in the full list the list row
    // carries its table index. A negative result leaves the last recorded row in place.
    const int row = lv1Model->onlyMarked() ? lv1Model->tableRowAt(hit.row()) : tempData_get(hit.row()).index;
    if (row < 0)
        return;
    OnListView1tempData_Index = row;
    OnListView1idx = hit.row();
    lv1->viewport()->update();
}

void OnListView1DblClick()
{
    // Uses the row of the last press, so OnListView1MouseDown must run first; a group row opens or
    // closes, a parameter row opens the value editor only when the press fell in the value
    // column's x range.
    const int i = OnListView1tempData_Index;
    if (i >= 0 && i < static_cast<int>(tempData.size())) {
        if (tempData[static_cast<std::size_t>(i)].FirstMenu)
            lv1Model->toggleGroup(i);
        else if (OnListView1_x >= kValueColumnFirstX && OnListView1_x <= kValueColumnLastX)
            SetValue(i);
    }
    // Repainted in every case, also when nothing was hit.
    listRedraw();
}

void listRedraw()
{
    // Each part is checked, so it may be called before the page exists or after it is gone.
    if (lv1Model)
        lv1Model->textsChanged();
    if (lv1)
        lv1->viewport()->update();
    updateCompareText();
}

// Replaceable confirmations: set to an empty function, the question is skipped and the action goes
// ahead.
std::function<bool(const QString &text)> listConfirmReset
    = [](const QString &text) { return askYesNo(uiText("Reset", "复位"), text); };
std::function<bool(const QString &text)> listConfirmRunningUpload
    = [](const QString &text) { return askYesNo(uiText("Upload", "更新"), text); };

void listAskAndReset()
{
    // Only parameter rows holding a valid value count; with none there is nothing to lose and no
    // question.
    const auto held = std::count_if(DRV_data_main.DRV_code->begin(), DRV_data_main.DRV_code->end(),
        [](const DRV_code &row) { return !row.FirstMenu && row.CurrentValueValid; });
    if (held > 0 && listConfirmReset
        && !listConfirmReset(uiText("Clear the values of all %1 parameters on this page? The drive keeps its own.",
            "清除本页全部 %1 个参数的值吗？变频器上的参数不变。")
                                 .arg(held)))
        return;
    listReset();
}

void listShowWritten(const QString &what, const QString &path, const QString &error)
{
    // Success and failure both end in the transfer text, a failure with the path and the error.
    showTransferText(error.isEmpty() ? uiText("%1 written to %2", "%1已写入 %2").arg(what, path)
                                     : uiText("%1 not written: %2: %3", "%1未写入：%2：%3").arg(what, path, error));
}

void listReset()
{
    // Clears the values held by this page only; the drive is not touched.
    incompleteDownload = nullptr;
    showTransferText({});
    for (TTempItem &item : tempData) {
        // Group rows are closed (Checked is their open state); parameter rows lose their value
        // text.
        if (item.FirstMenu)
            item.Checked = false;
        else
            item.CurrentString.clear();
    }
    for (DRV_code &row : *DRV_data_main.DRV_code) {
        row.CurrentValue = 0;
        row.CurrentValueValid = false;
    }
    listDriveValues.reset(DRV_data_main.DRV_code);
    // Needs the model, so listReset is only for after Gui_list.
    lv1Model->reload();
    listRedraw();
}

void listDownload()
{
    // Without a link the transfer is skipped, yet the value texts are still refreshed; after a
    // transfer the rows, complete or not, become the report's reference under the name of the last
    // Download.
    if (linkHasClient()) {
        runTransfer(ParamTransfer::Kind::Download);
        rememberReportReference(*DRV_data_main.DRV_code, uiText("the last Download", "上次下载"));
    }
    showValueTexts();
}

// Unlike the confirmations above, an empty function here stops an upload of a file with unknown
// keys or a cut line.
std::function<bool(const QString &text)> listConfirmUpload = askUpload;

QStringList listLastFailures()
{
    return lastFailures;
}

namespace {

// The rows an upload leaves out, or nothing when the user cancels it.
std::optional<paramset::UploadChoice> uploadChoice()
{
    const DRV_code_list &rows = *DRV_data_main.DRV_code;
    paramset::UploadChoice choice;
    choice.modelName = DRV_data_main.DRV_model_name;
    // Communication parameters are written only with their box ticked.
    choice.includeCommunication = listCommBox && listCommBox->isChecked();
    // Asked only when the last opened file belongs to these rows and had keys the profile does not
    // know or a cut line; refusing returns nothing, which cancels the upload.
    if (openedFile.rows == DRV_data_main.DRV_code && (openedFile.unknown > 0 || !openedFile.cutLine.isEmpty())) {
        QStringList why;
        if (openedFile.unknown > 0)
            why << paramset::unknownAddressesText(openedFile.unknown, DRV_data_main.DRV_model_name);
        if (!openedFile.cutLine.isEmpty())
            why << paramset::cutLineText(openedFile.cutLine);
        if (!listConfirmUpload || !listConfirmUpload(why.join(QLatin1Char('\n'))))
            return std::nullopt;
    }
    // Every row outside its bounds is left out here and listed afterwards by reportOutsideBounds.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!paramset::withinBounds(rows[i], rows))
            choice.excludedRows.push_back(static_cast<int>(i));
    }
    return choice;
}

} // namespace

// Values outside their bounds are never sent: after an Upload of `onlyRows`
// (every row when null) they are listed first, with their bounds, also when
// nothing else was left to write.
void reportOutsideBounds(const paramset::UploadChoice &choice, const std::vector<int> *onlyRows, bool transferred)
{
    const DRV_code_list &rows = *DRV_data_main.DRV_code;
    QStringList outside;
    // For Upload changed only the excluded rows that were also chosen are listed.
    for (const int row : choice.excludedRows) {
        if (!onlyRows || std::find(onlyRows->begin(), onlyRows->end(), row) != onlyRows->end())
            outside << paramset::outOfRangeText(rows[static_cast<std::size_t>(row)], rows);
    }
    if (outside.isEmpty())
        return;
    QProgressDialog *progress = transferDialog();
    // After a transfer the lines go in front of its failures and under its report; with nothing
    // written the dialog is set up here, its bar at 0 of 1, with the count and the list. Either
    // way it stays open with a Close button.
    if (transferred) {
        lastFailures = outside + lastFailures;
        progress->setLabelText(progress->labelText() + QLatin1Char('\n') + outside.join(QLatin1Char('\n')));
    } else {
        lastFailures = outside;
        const QString text = uiText("Upload: nothing written, %1 outside its bounds", "更新：未写入，%1 个参数超出范围")
                                 .arg(outside.size());
        showTransferText(text);
        progress->setWindowTitle(actionName(ParamTransfer::Kind::Upload));
        progress->setRange(0, 1);
        progress->setValue(0);
        progress->setLabelText(text + QLatin1Char('\n') + outside.join(QLatin1Char('\n')));
    }
    progress->setCancelButtonText(uiText("Close", "关闭"));
    progress->show();
}

// A running drive gets the whole set only when the engineer says so.
bool uploadWhileRunningConfirmed()
{
    // The RUN lamp's visibility stands for the drive's state; with no lamp, a hidden lamp or no
    // confirmation function the upload goes ahead.
    if (!img_RUN || img_RUN->isHidden() || !listConfirmRunningUpload)
        return true;
    return listConfirmRunningUpload(
        uiText("The drive is running. Write the parameter set to it now?", "变频器正在运行。现在写入参数吗？"));
}

void listUpload()
{
    if (linkHasClient() && uploadWhileRunningConfirmed()) {
        if (const auto choice = uploadChoice()) {
            const bool transferred = runTransfer(ParamTransfer::Kind::Upload, nullptr, &*choice);
            const DRV_code_list &rows = *DRV_data_main.DRV_code;
            // A file of part of the set leaves the rest of the drive alone.
            const paramset::HeldParameters count = paramset::heldParameters(rows);
            // Added only after a transfer of an opened file's rows that hold fewer values than the
            // model has, e.g. 120 of 150.
            if (transferred && openedFile.rows == DRV_data_main.DRV_code && count.held < count.total
                && listTransferText)
                showTransferText(listTransferText->text()
                    + uiText("; the file holds %1 of %2's %3 parameters; the rest were left as they are",
                        "；文件只含 %2 的 %3 个参数中的 %1 个，其余参数保持不变")
                          .arg(count.held)
                          .arg(DRV_data_main.DRV_model_name)
                          .arg(count.total));
            reportOutsideBounds(*choice, nullptr, transferred);
        }
    }
    listRedraw();
}

void listCompare()
{
    if (!linkHasClient()) {
        showTransferText(uiText("Compare: no link to a drive", "比较：未连接变频器"));
        return;
    }
    // Compare reads only rows that hold a value; with no steps the drive is not asked at all.
    if (transfer::stepsFor(ParamTransfer::Kind::Compare, *pageRows()).empty()) {
        showTransferText(uiText("Compare: no parameter holds a value; open a file or edit values first",
            "比较：没有参数有值，请先打开文件或编辑数值"));
        return;
    }
    // Marks from a file give way to the drive's.
    setComparedFile({});
    runTransfer(ParamTransfer::Kind::Compare);
    listRedraw();
}

void listUploadChanged()
{
    // The comma operator runs pageRows first, so the marks belong to the current table before they
    // are read.
    const std::vector<int> changed = (pageRows(), listDriveValues.markedRows(false));
    // Refused also while marks come from a file, as they say nothing of the drive.
    if (!linkHasClient() || changed.empty() || !comparedFile.isEmpty()) {
        showTransferText(
            uiText("Upload changed: no parameter differs from the drive", "更新更改：没有与变频器不同的参数"));
        return;
    }
    if (const auto choice = uploadChoice()) {
        // Only the differing rows are written, with the same exclusions and file questions as a
        // full Upload.
        const bool transferred = runTransfer(ParamTransfer::Kind::Upload, &changed, &*choice);
        reportOutsideBounds(*choice, &changed, transferred);
    }
    listRedraw();
}

void listCompareWithFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!loadParameterFileBytes(path, &bytes, &error)) {
        DLOG() << path << error;
        // A file that cannot be loaded is named with its error in the transfer text.
        showTransferText(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), error));
        return;
    }
    // Works on a copy with every value cleared, so after the merge only rows the file sets hold a
    // valid value; the live rows stay untouched.
    DRV_code_list fileRows = *DRV_data_main.DRV_code;
    for (DRV_code &row : fileRows)
        row.CurrentValueValid = false;
    mergeParameterFile(fileRows, readParameterFile(bytes));
    // The file's values stand where the drive's would, for the same marks;
    // Upload changed stays off, as they say nothing of the drive.
    pageRows();
    // Rows the file does not set stay Unknown and carry no mark.
    listDriveValues.reset(DRV_data_main.DRV_code);
    for (std::size_t i = 0; i < fileRows.size(); ++i) {
        if (!fileRows[i].FirstMenu && fileRows[i].CurrentValueValid)
            listDriveValues.setKnown(static_cast<int>(i), fileRows[i].CurrentValue);
    }
    setComparedFile(path);
    if (lv1Model)
        lv1Model->reload();
    listRedraw();
}

namespace {

int visibleRowOf(int tableRow)
{
    // Linear search of the visible rows; -1 when the row is not shown, e.g. inside a closed group
    // or unmarked in the only-differences view.
    for (int row = 0; row < lv1Model->rowCount(); ++row) {
        if (lv1Model->tableRowAt(row) == tableRow)
            return row;
    }
    return -1;
}

int groupRowOf(int tableRow)
{
    // Walks back to the nearest group row at or above; a group row is its own group.
    for (int row = tableRow; row >= 0; --row) {
        if (tempData[static_cast<std::size_t>(row)].FirstMenu)
            return row;
    }
    return -1;
}

// Makes a table row the current one and scrolls it into view; in the full
// list its group opens when it is closed.
void keepRowInView(int tableRow)
{
    int row = visibleRowOf(tableRow);
    // Only the full list has groups to open; in the only-differences view a row that is not shown
    // stays hidden and nothing scrolls.
    if (row < 0 && !lv1Model->onlyMarked()) {
        const int group = groupRowOf(tableRow);
        if (group >= 0 && !tempData[static_cast<std::size_t>(group)].Checked)
            lv1Model->toggleGroup(group);
        row = visibleRowOf(tableRow);
    }
    if (row < 0)
        return;
    const QModelIndex index = lv1Model->index(row, 0);
    lv1->setCurrentIndex(index);
    lv1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

} // namespace

void listShowOnlyDifferences(bool on)
{
    if (lv1Model && lv1) {
        // The current row is kept as a table row, since its visible index changes with the view.
        const QModelIndex current = lv1->currentIndex();
        const int kept = current.isValid() ? lv1Model->tableRowAt(current.row()) : -1;
        lv1Model->setOnlyMarked(on);
        if (kept >= 0 && kept < static_cast<int>(tempData.size()))
            keepRowInView(kept);
    }
    // Toggling the box calls back here; setting it only when it differs ends that round at once.
    if (listOnlyDifferences && listOnlyDifferences->isChecked() != on)
        listOnlyDifferences->setChecked(on);
}

std::function<bool(const QString &text)> listConfirmPartialSave = askPartialSave;

void listSaveTo(const QString &path)
{
    // A backup is not replaced by less without the user's word.
    if (incompleteDownload && incompleteDownload == DRV_data_main.DRV_code && listConfirmPartialSave
        && !listConfirmPartialSave(uiText("The last Download did not read every parameter. Save the incomplete set "
                                          "over %1?",
            "上次下载没有读到全部参数。仍要用不完整的参数覆盖 %1 吗？")
                                       .arg(path)))
        return;
    // Written from the live rows; a write error only reaches the log, and the count of saved
    // values is shown only on success.
    const QString error = saveParameterFileBytes(path, writeParameterFile(*DRV_data_main.DRV_code));
    if (!error.isEmpty()) {
        DLOG() << path << error;
        return;
    }
    const auto saved = std::count_if(DRV_data_main.DRV_code->begin(), DRV_data_main.DRV_code->end(),
        [](const DRV_code &row) { return !row.FirstMenu && row.CurrentValueValid; });
    showTransferText(uiText("Saved %1 parameters to %2", "已保存 %1 个参数到 %2").arg(saved).arg(path));
}

void listOpenFrom(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!loadParameterFileBytes(path, &bytes, &error)) {
        DLOG() << path << error;
        // A load failure only reaches the log; the page is left as it was.
        return;
    }
    DRV_code_list &rows = *DRV_data_main.DRV_code;
    // The file is merged into the live rows and becomes the report's reference under its file
    // name.
    mergeParameterFile(rows, readParameterFile(bytes));
    rememberReportReference(rows, QFileInfo(path).fileName());
    const paramset::FileCheck check = paramset::checkParameterFile(bytes, rows);
    // Recorded against this table for the questions a later Upload asks.
    openedFile = { DRV_data_main.DRV_code, static_cast<int>(check.unknownKeys.size()), check.cutLine, check.cutRow };
    showValueTexts();
}

namespace {

// Below the list: comparing with the drive, the count of what differs and
// the outcome of the last transfer; beside Save: writing what differs.
void makeCompareBar(QWidget *page, QWidget *side)
{
    // The bar's items sit on one line at y 591, just under the list panel, which ends at y 25 +
    // 560 = 585.
    btn_Compare = new QPushButton(uiText("Compare with drive", "与变频器比较"), page);
    btn_Compare->setObjectName(QStringLiteral("compareButton"));
    btn_Compare->setToolTip(uiText("Reads the drive's value of every parameter that holds one and marks those that "
                                   "differ",
        "读取变频器的参数值并标出不同的参数"));
    btn_Compare->setGeometry(30, 591, 150, 26);
    QObject::connect(btn_Compare, &QPushButton::clicked, [] { listCompare(); });

    auto *compareFile = new QPushButton(uiText("Compare with file…", "与文件比较…"), page);
    compareFile->setObjectName(QStringLiteral("compareFileButton"));
    compareFile->setToolTip(
        uiText("Marks the parameters whose values differ from a parameter file", "标出与参数文件中的值不同的参数"));
    compareFile->setGeometry(186, 591, 150, 26);
    QObject::connect(compareFile, &QPushButton::clicked, [] {
        const QString path = chosenFile(listOpenDialog());
        if (!path.isEmpty())
            listCompareWithFile(path);
    });

    listOnlyDifferences = new QCheckBox(uiText("Show only differences", "只显示不同的参数"), page);
    listOnlyDifferences->setObjectName(QStringLiteral("onlyDifferences"));
    listOnlyDifferences->move(348, 595);
    listOnlyDifferences->adjustSize();
    QObject::connect(listOnlyDifferences, &QCheckBox::toggled, [](bool on) { listShowOnlyDifferences(on); });

    btn_UploadChanged = new QPushButton(uiText("Upload changed", "更新更改"), side);
    btn_UploadChanged->setObjectName(QStringLiteral("uploadChangedButton"));
    btn_UploadChanged->setToolTip(
        uiText("Writes only the parameters that differ from the drive", "只写入与变频器不同的参数"));
    btn_UploadChanged->setGeometry(150, 374, 135, 30);
    // Starts disabled; updateCompareText enables it once differences from the drive are known.
    btn_UploadChanged->setEnabled(false);
    QObject::connect(btn_UploadChanged, &QPushButton::clicked, [] { listUploadChanged(); });

    // updateCompareText uses this label and btn_UploadChanged together, and both are made in this
    // one function.
    listCompareText = new ElidingLabel(page);
    listCompareText->setObjectName(QStringLiteral("compareText"));
    listCompareText->setGeometry(520, 591, 170, 26);

    listTransferText = new ElidingLabel(page);
    listTransferText->setObjectName(QStringLiteral("transferText"));
    listTransferText->setGeometry(694, 591, 266, 26);
    listTransferText->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace

QStringList Gui_list_pictures()
{
    // Names in the order Gui_list builds them: the four image buttons for the UI language, then
    // the row-symbol strip.
    QStringList names;
    for (const char *button : { "btn_Reset2", "btn_Upload", "btn_Download", "btn_Save" })
        names.append(imageButtonPictureName(QString::fromLatin1(button), DRV_language));
    names.append(QStringLiteral("展开符Bytes"));
    return names;
}

QFileDialog *listSaveDialog()
{
    // Built on first request, owned by the form Gui_list recorded; before Gui_list runs the owner
    // is null and the dialog stands alone.
    if (!saveDialog)
        saveDialog = makeSaveDialog(fileDialogOwner);
    return saveDialog;
}

QFileDialog *listOpenDialog()
{
    if (!openDialog)
        openDialog = makeOpenDialog(fileDialogOwner);
    return openDialog;
}

void Gui_list(QWidget *form, QWidget *page)
{
    // Only recorded here: the file dialogs are built on first use.
    fileDialogOwner = form;
    QWidget *side = makePanel(page, QRect(965, 25, 300, 562));
    side->setObjectName(QStringLiteral("sidePanel"));

    // The page is hidden at start-up: its picture waits until it is shown.
    auto *picture = new DeferredPicture(pictureNameForLanguage(QStringLiteral("二页侧边栏Bytes")), side);
    picture->setObjectName(QStringLiteral("sidePicture"));
    picture->setGeometry(0, 0, 300, 562);

    img_Connect = NewImage(side);
    img_Connect->setObjectName(QStringLiteral("img_Connect"));
    img_Connect->move(254, 26);
    img_Connect->hide();

    listEepromBox = new QCheckBox(QStringLiteral("EEPROM"), side);
    listEepromBox->setObjectName(QStringLiteral("EEPROM"));
    listEepromBox->move(16, 268);
    listEepromBox->adjustSize();
    // The atomic copy is what the worker reads, so a change of the box reaches a running upload.
    QObject::connect(listEepromBox, &QCheckBox::toggled, [](bool on) { eepromChecked->store(on); });

    listVerifyBox = new QCheckBox(uiText("Verify", "校验"), side);
    listVerifyBox->setObjectName(QStringLiteral("verifyBox"));
    listVerifyBox->setToolTip(
        uiText("Upload reads every written parameter back and reports those the drive does not hold as written",
            "更新后读回每个参数并报告不一致的参数"));
    listVerifyBox->move(100, 268);
    listVerifyBox->adjustSize();

    listCommBox = new QCheckBox(uiText("Comm. params", "通信参数"), side);
    listCommBox->setObjectName(QStringLiteral("commBox"));
    listCommBox->setToolTip(uiText("Upload writes the communication parameters too (baud rate, data format, station "
                                   "address); unchecked, the drive keeps its own and the link stays up",
        "更新时也写入通信参数（波特率、数据格式、本机地址）；不选时保留变频器的设置，通讯不中断"));
    listCommBox->move(168, 268);
    listCommBox->adjustSize();

    btn_Reset2 = makeImageButton(side, QStringLiteral("btn_Reset2"), { 15, 31 });
    QObject::connect(btn_Reset2, &QAbstractButton::clicked, [] { listAskAndReset(); });
    btn_Upload = makeImageButton(side, QStringLiteral("btn_Upload"), { 15, 72 });
    QObject::connect(btn_Upload, &QAbstractButton::clicked, [] { listUpload(); });
    btn_Download = makeImageButton(side, QStringLiteral("btn_Download"), { 165, 72 });
    QObject::connect(btn_Download, &QAbstractButton::clicked, [] { listDownload(); });

    btn_Save = makeImageButton(side, QStringLiteral("btn_Save"), { 15, 372 });
    QObject::connect(btn_Save, &QAbstractButton::clicked, [] { runSave(); });

    listFileNameBox = new QLineEdit(side);
    listFileNameBox->setObjectName(QStringLiteral("fileNameBox"));
    listFileNameBox->setGeometry(15, 140, 190, 40);
    QObject::connect(listFileNameBox, &QLineEdit::textChanged, [] { trace(QStringLiteral("edit OnChange")); });

    auto *openButton = new QPushButton(uiText("Open File", "打开文件"), side);
    openButton->setObjectName(QStringLiteral("openFileButton"));
    openButton->setGeometry(210, 140, 80, 30);
    QObject::connect(openButton, &QPushButton::clicked, [] { runOpen(); });

    addServiceReportButton(page);

    QWidget *listPanel = makePanel(page, QRect(30, 25, 930, 560));
    listPanel->setObjectName(QStringLiteral("listPanel"));

    // The view and model must exist before Gui_list_update at the end fills them.
    lv1 = new ParamListView(listPanel);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setGeometry(0, 0, 930, 560);
    lv1Model = new ParamListModel(lv1);
    lv1Model->setSymbols(rowSymbols());
    lv1Model->setDriveValues(&listDriveValues);
    lv1->setModel(lv1Model);
    lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv1->setSelectionMode(QAbstractItemView::SingleSelection);
    lv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv1->setShowGrid(true);
    lv1->setWordWrap(false);
    lv1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lv1->setIconSize(QSize(16, 16));
    lv1->verticalHeader()->hide();
    lv1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lv1->verticalHeader()->setDefaultSectionSize(20);
    QPalette palette = lv1->palette();
    palette.setColor(QPalette::Base, bgrColor(0xFFFFFF));
    lv1->setPalette(palette);
    QHeaderView *header = lv1->horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // 410 + 290 + 70 + 70 + 60 = 900 pixels, 30 less than the view's width; the last column does
    // not stretch into the rest.
    const int widths[ParamListModel::kColumnCount] = { 410, 290, 70, 70, 60 };
    for (int c = 0; c < ParamListModel::kColumnCount; ++c)
        header->resizeSection(c, widths[c]);
    // Only the first column keeps a fixed width; the others can be dragged.
    header->setSectionResizeMode(0, QHeaderView::Fixed);

    makeCompareBar(page, side);
    // Beside Save there is room for one button only; the row under the side
    // panel has room for the document buttons.
    addListExportButton(page)->setGeometry(965, 591, 145, 26);

    // The page may be destroyed before the process ends (tests build it
    // more than once); the globals must not outlive it.
    QObject::connect(lv1, &QObject::destroyed, [] {
        lv1 = nullptr;
        lv1Model = nullptr;
        setPrintValueRepaintRequest({});
    });
    // Value printing may ask for a repaint later; the request reaches the list while it exists and
    // is cleared when it is destroyed.
    setPrintValueRepaintRequest([] {
        if (lv1)
            lv1->viewport()->update();
    });

    Gui_list_update();
}

void Gui_list_update()
{
    QElapsedTimer timer;
    timer.start();
    // Timed for the trace: 2500000 ns shows as 2 ms, by integer division.
    tempData = buildListRows(*DRV_data_main.DRV_code);
    const qint64 ns = timer.nsecsElapsed();
    trace(QStringLiteral("t: %1 ns,  %2 ms %3").arg(ns).arg(ns / 1000000).arg(tempData.size()));
    // The editor's rows are gone with the old table.
    closeValueEditor();
    // Marks from a file or the drive belonged to the old rows and are dropped.
    setComparedFile({});
    listDriveValues.reset(DRV_data_main.DRV_code);
    if (lv1Model)
        lv1Model->reload();
    // What the last transfer said was about the previous drive's rows.
    showTransferText({});
    updateCompareText();
}

QString listTransferSummaryText(transfer::Job::Kind kind, const transfer::Job::Summary &summary, int total)
{
    // English texts come from the transfer module; the Chinese ones are built here.
    if (!uiIsChinese())
        return transfer::summaryText(kind, summary, total);
    const QString action = actionName(kind);
    // One verb for Upload, another for Download and Compare, filling %4 of the Completed text.
    const QString done = kind == ParamTransfer::Kind::Upload ? QStringLiteral("写入") : QStringLiteral("读取");
    QString text;
    // Each arg fills the lowest-numbered placeholder left, so in the Completed text the count
    // lands in %2, the total in %3 and the verb in %4.
    switch (summary.end) {
    case transfer::End::Completed:
        // An upload counts what the drive took, not what was sent.
        text = QStringLiteral("%1：共 %3 个，%4 %2 个")
                   .arg(action)
                   .arg(kind == ParamTransfer::Kind::Upload ? summary.written : summary.done)
                   .arg(total)
                   .arg(done);
        break;
    case transfer::End::Cancelled:
        text = QStringLiteral("%1已取消：完成 %2 个，共 %3 个").arg(action).arg(summary.done).arg(total);
        break;
    case transfer::End::DriveSilent:
        text = QStringLiteral("%1中止：完成 %2 个，共 %3 个，%4")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total)
                   .arg(summary.answersCorrupt ? QStringLiteral("变频器应答损坏") : QStringLiteral("变频器无应答"));
        break;
    case transfer::End::LineShared:
        text = QStringLiteral("%1中止：完成 %2 个，共 %3 个，线路上有其他设备在发送")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total);
        break;
    case transfer::End::PortGone:
        text = QStringLiteral("%1中止：完成 %2 个，共 %3 个，端口已断开：%4")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total)
                   .arg(summary.message);
        break;
    }
    // An Upload adds its refused and retried counts, a Download or Compare its failures; any
    // read-back adds the verified and mismatched counts.
    if (kind == ParamTransfer::Kind::Upload) {
        if (!summary.refused.empty())
            text += QStringLiteral("，%1 个被拒绝").arg(summary.refused.size());
        if (summary.retried > 0)
            text += QStringLiteral("，%1 个重试").arg(summary.retried);
    } else if (summary.failed > 0) {
        text += QStringLiteral("，%1 个失败").arg(summary.failed);
    }
    if (summary.verified > 0 || summary.mismatches > 0)
        text += QStringLiteral("，读回 %1 个，%2 个与写入不符").arg(summary.verified).arg(summary.mismatches);
    return text;
}
