// Parameter page: the grouped parameter list, the side panel with Reset,
// Upload, Download, Save and Open, and the link lamp.
#pragma once

#include "transfer.h"

#include <QString>
#include <QStringList>

#include <QTableView>
#include <functional>

#include <cstdint>

class ParamListModel;
class QAbstractButton;
class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class DriveValues;

// The list view of the page; mouse presses and double clicks go to the
// handlers below.
class ParamListView : public QTableView {
    Q_OBJECT
public:
    explicit ParamListView(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

void Gui_list(QWidget *form, QWidget *page);
// The pictures Gui_list decodes, in the order it asks for them.
QStringList Gui_list_pictures();
void Gui_list_update();
// The outcome of a transfer, as the page's status line and dialog show it.
QString listTransferSummaryText(transfer::Job::Kind kind, const transfer::Job::Summary &summary, int total);

extern ParamListView *lv1;
extern ParamListModel *lv1Model;
extern QWidget *img_Connect;
extern QCheckBox *listEepromBox;
extern QLineEdit *listFileNameBox;
extern QAbstractButton *btn_Reset2;
extern QAbstractButton *btn_Upload;
extern QAbstractButton *btn_Download;
extern QAbstractButton *btn_Save;
// The save dialog dlSave and the open dialog dlgOpen of the parameter
// file, owned by the form given to Gui_list; each is made on first use.
QFileDialog *listSaveDialog();
QFileDialog *listOpenDialog();
extern QCheckBox *listVerifyBox;
// Upload writes the communication parameters too (unchecked: the drive
// keeps its own line settings).
extern QCheckBox *listCommBox;
extern QPushButton *btn_Compare;
extern QPushButton *btn_UploadChanged;
extern QCheckBox *listOnlyDifferences;
extern QLabel *listCompareText;
extern QLabel *listTransferText;
// What the page knows of the drive's values (rows of DRV_data_main).
extern DriveValues listDriveValues;

extern int OnListView1tempData_Index;
extern std::int32_t OnListView1idx;
// x of the last press in list coordinates, counted from the left edge of the
// first column whatever the sideways scroll.
extern std::int32_t OnListView1_x;

// Inclusive x range of a press on the current-value column that opens the
// value editor.
constexpr int kValueColumnFirstX = 411;
constexpr int kValueColumnLastX = 699;

void OnListView1MouseDown(const QPoint &viewportPos);
void OnListView1DblClick();

// The page's actions; the buttons call these, tests call them directly.
void listReset();
// Reset as its button does it: asks first when the page holds values.
void listAskAndReset();
// Says in the page's status text what was written where ("Parameter list
// written to PATH"), or why it was not.
void listShowWritten(const QString &what, const QString &path, const QString &error);
void listDownload();
void listUpload();
// Reads the drive's value of every parameter holding a value and marks the
// rows that differ.
void listCompare();
// Marks the rows whose values differ from a parameter file, as a compare
// with the drive does.
void listCompareWithFile(const QString &path);
// Writes only the rows that differ from the drive.
void listUploadChanged();
void listShowOnlyDifferences(bool on);
void listSaveTo(const QString &path);
void listOpenFrom(const QString &path);
// Asked before an upload of a file that names addresses the model lacks or
// whose last line is cut: `text` says which; true uploads. Tests put in
// their own answer.
extern std::function<bool(const QString &text)> listConfirmUpload;
// Asked before Reset clears the values of the page, and before an Upload to
// a drive whose RUN lamp is on; true goes on. Tests put in their own answer.
extern std::function<bool(const QString &text)> listConfirmReset;
extern std::function<bool(const QString &text)> listConfirmRunningUpload;
// Asked before Save writes a set that the last Download read only in part;
// true saves. Tests put in their own answer.
extern std::function<bool(const QString &text)> listConfirmPartialSave;
// What the last transfer's dialog listed as refused or unread.
QStringList listLastFailures();
// Redraws the list after values changed.
void listRedraw();
