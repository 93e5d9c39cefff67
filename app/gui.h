// The main window: header, menu, two pages and the close confirmation.
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);

    QAction *portSetAction = nullptr;
    QAction *controlPanelAction = nullptr;
    QAction *parametersAction = nullptr;
    QAction *commMonitorAction = nullptr;
    QAction *trendAction = nullptr;
    QAction *lineAction = nullptr;
    QAction *faultRecordAction = nullptr;
    QAction *motorSetupAction = nullptr;
    QMenu *functionMenu = nullptr;
    QAction *aboutAction = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
};

// The About text: what the program is and its version.
QString Gui_about_text();

// Builds the main window and both pages; the window is stored in mainForm.
MainForm *GUi_mainform();
// Builds pnlControl and pnlList on the outer panel.
void Gui_page2(QWidget *pnl);
// 1 shows the control panel page, 2 the parameter page; anything else
// changes nothing.
void Gui_page_SetVisitble(int page);
// The whole start-up after the toolkit exists: main window, port settings
// dialog, value editor, in that order. Returns the main window.
MainForm *Gui_build_forms();
// The start-up work that needs no toolkit (decoding the pictures of the
// first window, listing the serial ports), begun on worker threads before
// the toolkit starts so that it runs beside the toolkit's own start-up.
void Gui_begin_startup();
// Settings of the application object: its icon, the toolkit's own
// translations for the Chinese UI.
void Gui_prepare_toolkit();
// Start-up and event loop; returns the exit status.
int Gui(int &argc, char **argv);
