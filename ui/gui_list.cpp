#include "gui_list.h"

#include "catalogue.h"
#include "diag.h"
#include "gui_ImageButton.h"
#include "gui_globals.h"
#include "gui_setValue.h"
#include "modbus.h"
#include "param_file.h"
#include "param_list_model.h"
#include "param_report.h"
#include "param_rows.h"
#include "param_transfer.h"
#include "pictures.h"
#include "value_text.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>

ParamListView *lv1 = nullptr;
ParamListModel *lv1Model = nullptr;
QWidget *img_Connect = nullptr;
QCheckBox *listEepromBox = nullptr;
QLineEdit *listFileNameBox = nullptr;
QAbstractButton *btn_Reset2 = nullptr;
QAbstractButton *btn_Upload = nullptr;
QAbstractButton *btn_Download = nullptr;
QAbstractButton *btn_Save = nullptr;
QFileDialog *dlSave = nullptr;
QFileDialog *dlgOpen = nullptr;

int OnListView1tempData_Index = 0;
std::int32_t OnListView1idx = 0;
std::int32_t OnListView1_x = 0;

namespace {

// Upload reads the box before each write from the worker thread.
const auto eepromChecked = std::make_shared<std::atomic<bool>>(false);

QWidget *makePanel(QWidget *parent, const QRect &bounds)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(bounds);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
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
    for (int k = 0; k < 3; ++k)
        symbols[static_cast<std::size_t>(k)] = QIcon(QPixmap::fromImage(strip.copy(16 * k, 0, 16, 16)));
    return symbols;
}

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
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({ QString::fromUtf8("文本文件(*.txt) (*.txt)"), QString::fromUtf8("所有文件(*.*) (*)") });
    dialog->setWindowTitle(QStringLiteral("open"));
    dialog->setDirectory(QStringLiteral("./"));
    return dialog;
}

QString chosenFile(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void runSave()
{
    const QString path = chosenFile(dlSave);
    if (!path.isEmpty())
        listSaveTo(path);
}

void runOpen()
{
    const QString path = chosenFile(dlgOpen);
    if (path.isEmpty())
        return;
    listFileNameBox->setPlaceholderText(path);
    listOpenFrom(path);
}

void showValueTexts()
{
    refreshValueTexts(tempData, *DRV_data_main.DRV_code);
    listRedraw();
}

// Runs a Download or Upload behind a modal progress dialog; the window
// keeps painting while the worker waits for the drive.
void runTransfer(ParamTransfer::Kind kind)
{
    const std::shared_ptr<DRV_code_list> rows = DRV_data_main.DRV_code;
    ParamTransfer transfer(kind, rows, TransferLink {}, eepromChecked);
    if (transfer.total() == 0)
        return;
    const QString action
        = kind == ParamTransfer::Kind::Download ? QStringLiteral("Download") : QStringLiteral("Upload");
    QProgressDialog progress(mainForm);
    progress.setObjectName(QStringLiteral("transferProgress"));
    progress.setWindowTitle(action);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(0);
    progress.setRange(0, transfer.total());
    progress.setLabelText(QStringLiteral("%1: parameter 0 of %2").arg(action).arg(transfer.total()));
    QObject::connect(&progress, &QProgressDialog::canceled, &transfer, &ParamTransfer::cancel);
    QObject::connect(&progress, &QDialog::rejected, &transfer, &ParamTransfer::cancel); // Escape
    QObject::connect(&transfer, &ParamTransfer::progress, &progress, [&](int done, int total) {
        if (transfer.wasCancelled())
            return; // the dialog has closed; the request in progress still ends
        progress.setValue(done);
        progress.setLabelText(QStringLiteral("%1: parameter %2 of %3").arg(action).arg(done).arg(total));
    });
    QObject::connect(&transfer, &ParamTransfer::rowChanged, &progress, [rows](int row) {
        if (rows != DRV_data_main.DRV_code || tempData.size() != rows->size())
            return;
        tempData[static_cast<std::size_t>(row)].CurrentString = PrintValue((*rows)[static_cast<std::size_t>(row)]);
        listRedraw();
    });
    QEventLoop loop;
    QObject::connect(&transfer, &ParamTransfer::finished, &loop, &QEventLoop::quit);
    progress.show();
    transfer.start();
    loop.exec();
    progress.hide();
    if (transfer.wasCancelled())
        DLOG() << action << "cancelled";
}

} // namespace

ParamListView::ParamListView(QWidget *parent)
    : QTableView(parent)
{
}

void ParamListView::mousePressEvent(QMouseEvent *event)
{
    OnListView1MouseDown(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void ParamListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    OnListView1MouseDown(event->position().toPoint());
    OnListView1DblClick();
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const bool selected = current.isValid() && selectionModel()->isRowSelected(current.row(), {});
    trace(QStringLiteral("双击ok %1").arg(selected ? current.row() : -1));
}

void OnListView1MouseDown(const QPoint &viewportPos)
{
    OnListView1_x = viewportPos.x() + lv1->horizontalScrollBar()->value();
    const QModelIndex hit = lv1->indexAt(viewportPos);
    if (!hit.isValid())
        return;
    const VisibleRow found = tempData_get(hit.row());
    OnListView1tempData_Index = found.index;
    OnListView1idx = hit.row();
    lv1->viewport()->update();
}

void OnListView1DblClick()
{
    const int i = OnListView1tempData_Index;
    if (i >= 0 && i < static_cast<int>(tempData.size())) {
        if (tempData[static_cast<std::size_t>(i)].FirstMenu)
            lv1Model->toggleGroup(i);
        else if (OnListView1_x >= kValueColumnFirstX && OnListView1_x <= kValueColumnLastX)
            SetValue(i);
    }
    listRedraw();
}

void listRedraw()
{
    if (lv1Model)
        lv1Model->textsChanged();
    if (lv1)
        lv1->viewport()->update();
}

void listReset()
{
    for (TTempItem &item : tempData) {
        if (item.FirstMenu)
            item.Checked = false;
        else
            item.CurrentString.clear();
    }
    for (DRV_code &row : *DRV_data_main.DRV_code) {
        row.CurrentValue = 0;
        row.CurrentValueValid = false;
    }
    lv1Model->reload();
    listRedraw();
}

void listDownload()
{
    if (linkHasClient())
        runTransfer(ParamTransfer::Kind::Download);
    showValueTexts();
}

void listUpload()
{
    if (linkHasClient())
        runTransfer(ParamTransfer::Kind::Upload);
}

void listSaveTo(const QString &path)
{
    const QString error = saveParameterFileBytes(path, writeParameterFile(*DRV_data_main.DRV_code));
    if (!error.isEmpty())
        DLOG() << path << error;
}

void listOpenFrom(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!loadParameterFileBytes(path, &bytes, &error)) {
        DLOG() << path << error;
        return;
    }
    mergeParameterFile(*DRV_data_main.DRV_code, readParameterFile(bytes));
    showValueTexts();
}

void Gui_list(QWidget *form, QWidget *page)
{
    QWidget *side = makePanel(page, QRect(965, 25, 300, 562));
    side->setObjectName(QStringLiteral("sidePanel"));

    auto *picture = new QLabel(side);
    picture->setObjectName(QStringLiteral("sidePicture"));
    picture->setGeometry(0, 0, 300, 562);
    const QImage sideImage = pictureForLanguage(QStringLiteral("二页侧边栏Bytes"));
    if (!sideImage.isNull())
        picture->setPixmap(QPixmap::fromImage(sideImage));

    img_Connect = NewImage(side);
    img_Connect->setObjectName(QStringLiteral("img_Connect"));
    img_Connect->move(254, 26);
    img_Connect->hide();

    listEepromBox = new QCheckBox(QStringLiteral("EEPROM"), side);
    listEepromBox->setObjectName(QStringLiteral("EEPROM"));
    listEepromBox->move(16, 268);
    listEepromBox->adjustSize();
    QObject::connect(listEepromBox, &QCheckBox::toggled, [](bool on) { eepromChecked->store(on); });

    btn_Reset2 = makeImageButton(side, QStringLiteral("btn_Reset2"), { 15, 31 });
    QObject::connect(btn_Reset2, &QAbstractButton::clicked, [] { listReset(); });
    btn_Upload = makeImageButton(side, QStringLiteral("btn_Upload"), { 15, 72 });
    QObject::connect(btn_Upload, &QAbstractButton::clicked, [] { listUpload(); });
    btn_Download = makeImageButton(side, QStringLiteral("btn_Download"), { 165, 72 });
    QObject::connect(btn_Download, &QAbstractButton::clicked, [] { listDownload(); });

    dlSave = makeSaveDialog(form);

    btn_Save = makeImageButton(side, QStringLiteral("btn_Save"), { 15, 372 });
    QObject::connect(btn_Save, &QAbstractButton::clicked, [] { runSave(); });

    listFileNameBox = new QLineEdit(side);
    listFileNameBox->setObjectName(QStringLiteral("fileNameBox"));
    listFileNameBox->setGeometry(15, 140, 190, 40);
    QObject::connect(listFileNameBox, &QLineEdit::textChanged, [] { trace(QStringLiteral("edit OnChange")); });

    dlgOpen = makeOpenDialog(form);

    auto *openButton = new QPushButton(uiText("Open File", "打开文件"), side);
    openButton->setObjectName(QStringLiteral("openFileButton"));
    openButton->setGeometry(210, 140, 80, 30);
    QObject::connect(openButton, &QPushButton::clicked, [] { runOpen(); });

    addListExportButton(side);

    QWidget *listPanel = makePanel(page, QRect(30, 25, 930, 560));
    listPanel->setObjectName(QStringLiteral("listPanel"));

    lv1 = new ParamListView(listPanel);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setGeometry(0, 0, 930, 560);
    lv1Model = new ParamListModel(lv1);
    lv1Model->setSymbols(rowSymbols());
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
    const int widths[ParamListModel::kColumnCount] = { 410, 290, 70, 70, 60 };
    for (int c = 0; c < ParamListModel::kColumnCount; ++c)
        header->resizeSection(c, widths[c]);
    header->setSectionResizeMode(0, QHeaderView::Fixed);

    // The page may be destroyed before the process ends (tests build it
    // more than once); the globals must not outlive it.
    QObject::connect(lv1, &QObject::destroyed, [] {
        lv1 = nullptr;
        lv1Model = nullptr;
        setPrintValueRepaintRequest({});
    });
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
    tempData = buildListRows(*DRV_data_main.DRV_code);
    const qint64 ns = timer.nsecsElapsed();
    trace(QStringLiteral("t: %1 ns,  %2 ms %3").arg(ns).arg(ns / 1000000).arg(tempData.size()));
    // The editor's rows are gone with the old table.
    closeValueEditor();
    if (lv1Model)
        lv1Model->reload();
}
