#include "gui.h"

#include "catalogue.h"
#include "comm_monitor.h"
#include "diag.h"
#include "fault_record_window.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setValue.h"
#include "gui_setform.h"
#include "line_window.h"
#include "motor_setup_dialog.h"
#include "pictures.h"
#include "trend_tap.h"
#include "trend_window.h"
#include "trip_recorder.h"
#include "vfd_version.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextEdit>
#include <QThread>
#include <QUrl>

#if !defined(_WIN32)
#include <fontconfig/fontconfig.h>
#endif

#include <thread>

namespace {

constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 700;
// The logo as the header shows it, 40 pixels high.
const QString kLogoPicture = QStringLiteral("vortela_logo2_headerBytes");

// The header logo: a press opens the maker's web address without waiting.
class LogoImage : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QDesktopServices::openUrl(QUrl(DRV_web_address));
        event->accept();
    }
};

QTextEdit *makeBanner(QWidget *parent, const QRect &bounds, const QString &text, int pointSize)
{
    auto *edit = new QTextEdit(parent);
    edit->setGeometry(bounds);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setReadOnly(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, bgrColor(0xF0F0F0));
    edit->setPalette(palette);
    edit->setPlainText(text);
    setRichTextFont(edit, pointSize);
    return edit;
}

} // namespace

MainForm::MainForm(QWidget *parent)
    : QMainWindow(parent)
{
    mainForm = this;
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(DRV_version + QStringLiteral("     测试版"));
    setWindowIcon(programIcon());
    setWindowFlags(
        (windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    auto *pnl = new QWidget(client);
    pnl->setObjectName(QStringLiteral("pnl"));
    pnl->setGeometry(0, 0, 1280, 680);
    Gui_page2(pnl);
    // The trend record follows the polling task from the start.
    installTrendTap(controlPanelPollView());

    // Below the pages: the drive's fault code while it holds one.
    statusLine = new QLabel(client);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setGeometry(8, 680, 1264, 20);
    statusLine->setStyleSheet(QStringLiteral("color: #b01010; font-weight: bold;"));
    // Trips are captured from the start, whatever window is open.
    TripRecorder &recorder = programTripRecorder();
    connect(&recorder, &TripRecorder::captured, this, [](const CaptureEntry &entry) {
        if (statusLine)
            statusLine->setText(uiText("%1 captured: %2", "已捕获 %1：%2")
                                    .arg(entry.what, entry.pngPath.isEmpty() ? entry.csvPath : entry.pngPath));
    });
    connect(&recorder, &TripRecorder::saveFailed, this, [](const QString &error) {
        if (statusLine)
            statusLine->setText(error);
    });

    auto *logo = new LogoImage(pnl);
    logo->setObjectName(QStringLiteral("img"));
    logo->setGeometry(10, 10, 1000, 40);
    logo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QImage logoImage = pictureBytes(kLogoPicture);
    if (!logoImage.isNull())
        logo->setPixmap(QPixmap::fromImage(logoImage));

    auto *company = makeBanner(pnl, QRect(250, 10, 650, 40), QStringLiteral("VORTELA"), 24);
    company->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit2_t = makeBanner(pnl, QRect(900, 20, 350, 30), QStringLiteral(" SERIES RS485 SOFTWARE"), 14);
    RichEdit2_t->setObjectName(QStringLiteral("RichEdit2_t"));

    QMenuBar *menu = menuBar();
    portSetAction = menu->addAction(uiText("PORT SET(&p)", "端口设置(&p)"));
    portSetAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+3")));
    connect(portSetAction, &QAction::triggered, this, [] {
        if (PortSetForm) {
            PortSetForm->show();
            PortSetForm->raise();
            PortSetForm->activateWindow();
        }
    });
    QAction *bar = menu->addAction(QStringLiteral("|"));
    bar->setEnabled(false);
    QMenu *functions = menu->addMenu(uiText("FUNCTION INTERFACE(&f)", "接口功能(&f)"));
    functionMenu = functions;
    controlPanelAction = functions->addAction(uiText("CONTROL PANEL", "控制面板"));
    controlPanelAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    connect(controlPanelAction, &QAction::triggered, this, [] { Gui_page_SetVisitble(1); });
    parametersAction = functions->addAction(uiText("PARAMETERS", "参数"));
    parametersAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+2")));
    connect(parametersAction, &QAction::triggered, this, [] { Gui_page_SetVisitble(2); });
    commMonitorAction = functions->addAction(uiText("COMMUNICATION MONITOR", "通讯监视"));
    commMonitorAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+4")));
    connect(commMonitorAction, &QAction::triggered, this, [] { showCommMonitor(); });
    trendAction = functions->addAction(uiText("TREND", "趋势记录"));
    trendAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+5")));
    connect(trendAction, &QAction::triggered, this, [] { showTrendWindow(); });
    lineAction = functions->addAction(uiText("LINE", "线路"));
    lineAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+6")));
    connect(lineAction, &QAction::triggered, this, [] { showLineWindow(); });
    faultRecordAction = functions->addAction(uiText("FAULT RECORD", "故障记录"));
    faultRecordAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+7")));
    connect(faultRecordAction, &QAction::triggered, this, [] { showFaultRecordWindow(); });
    motorSetupAction = functions->addAction(uiText("Motor set-up…", "电机设置向导"));
    motorSetupAction->setObjectName(QStringLiteral("motorSetupAction"));
    motorSetupAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+8")));
    connect(motorSetupAction, &QAction::triggered, this, [] { showMotorSetupDialog(); });
    // Shortcuts work while the main window has the focus.
    addAction(portSetAction);
    addAction(controlPanelAction);
    addAction(parametersAction);
    addAction(commMonitorAction);
    addAction(trendAction);
    addAction(lineAction);
    addAction(faultRecordAction);
    addAction(motorSetupAction);

    QMenu *help = menu->addMenu(uiText("HELP(&h)", "帮助(&h)"));
    aboutAction = help->addAction(uiText("ABOUT", "关于"));
    connect(aboutAction, &QAction::triggered, this,
        [this] { QMessageBox::about(this, uiText("ABOUT", "关于"), Gui_about_text()); });

    // Fixed client size: the window follows its central widget and cannot
    // be resized or maximised.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    const auto answer = QMessageBox::information(
        this, QString(), QStringLiteral("Exit or not?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    trace(QStringLiteral("OnCloseQuery"));
    if (answer == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

// A tool window opened from the main window (a child with a window of its
// own, not a dialog) answers the FUNCTION INTERFACE shortcuts as the main
// window does, so the engineer can go from the trend to the monitor or to a
// page without clicking back first.
bool MainForm::event(QEvent *event)
{
    if (event->type() == QEvent::ChildPolished && functionMenu) {
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (child && child->windowType() == Qt::Window)
            child->addActions(functionMenu->actions());
    }
    return QMainWindow::event(event);
}

QString Gui_about_text()
{
    return uiText("VFD service tool, version %1\n\n"
                  "Service tool for variable-frequency drives: the Modbus RTU master on the drive's RS-485 line.\n\n"
                  "Qt %2",
        "变频器调试软件 版本 %1\n\n"
        "变频器 RS485 Modbus RTU 调试工具。\n\n"
        "Qt %2")
        .arg(QStringLiteral(VFD_VERSION), QString::fromLatin1(qVersion()));
}

MainForm *GUi_mainform()
{
    return new MainForm;
}

MainForm *Gui_build_forms()
{
    MainForm *form = GUi_mainform();
    form->adjustSize();
    centreOnScreen(form);
    form->show();
    Gui_setform();
    Gui_setValue();
    return form;
}

namespace {

// Reading the font configuration and its caches is the toolkit's first step
// before it draws any text; done ahead it costs the window nothing.
std::jthread fontConfigurationLoading;

} // namespace

void Gui_begin_startup()
{
    // The toolkit takes the first thread that asks for its own thread data
    // for the main thread: this one must ask before the helpers below do,
    // or the application object is made in a thread the toolkit thinks is
    // not its main one (its event filters then never see an event).
    QThread::currentThread();
#if !defined(_WIN32)
    if (!fontConfigurationLoading.joinable())
        fontConfigurationLoading = std::jthread([] { FcInit(); });
#endif
    // In the order the builders ask for them.
    prefetchPictures(Gui_control_pictures() + Gui_list_pictures() + QStringList { kLogoPicture });
}

void Gui_prepare_toolkit()
{
    // The toolkit would otherwise load the configuration a second time
    // beside the first.
    if (fontConfigurationLoading.joinable())
        fontConfigurationLoading.join();
    QApplication::setWindowIcon(programIcon());
    installToolkitTranslations();
}

int Gui(int &argc, char **argv)
{
    Gui_begin_startup();
    QApplication app(argc, argv);
    Gui_prepare_toolkit();
    Gui_build_forms();
    return app.exec();
}
