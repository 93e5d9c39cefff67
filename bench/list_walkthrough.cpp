// Walks through the parameter page as a user would, on a real X display
// (Xvfb), with the simulated drive from the port list, and takes a
// screenshot of the whole screen after each step:
//   Xvfb :77 -screen 0 1400x900x24 & DISPLAY=:77 ./list_walkthrough /tmp/shots
#include "catalogue.h"
#include "diag.h"
#include "drv_rules.h"
#include "gui.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setValue.h"
#include "gui_setform.h"
#include "modbus.h"
#include "param_list_model.h"
#include "param_rows.h"
#include "simulated_port.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Directory the screenshots go into, from the first argument or /tmp/list_shots; main creates it
// before anything else runs.
QString shotDir;
// Each file name starts with this step number, zero-padded to two digits, so the files sort in the
// order they were taken.
int shotNumber = 0;

// Waits while still processing events, so clicks, repaints and link traffic can run their course
// before the next step.
void settle(int ms = 300)
{
    QTest::qWait(ms);
}

void shoot(const char *name)
{
    settle(200);
    // The first shot, "port_settings", becomes for example /tmp/list_shots/01_port_settings.png.
    const QString path = QStringLiteral("%1/%2_%3.png")
                             .arg(shotDir)
                             .arg(++shotNumber, 2, 10, QLatin1Char('0'))
                             .arg(QString::fromLatin1(name));
    // `import -window root` captures the whole screen of the display named by DISPLAY;
    // QProcess::execute blocks until it exits.
    QProcess::execute(QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), path });
    std::printf("screenshot %s\n", qPrintable(path));
    std::fflush(stdout);
}

// Linear search of the active profile's parameter table. A group row has FirstMenu set and is
// matched on its group address alone, while a parameter row must also match the serial address.
// Returns -1 when nothing matches.
int rowOf(std::uint16_t groupAddr, std::uint16_t serial, bool group = false)
{
    const DRV_code_list &rows = *DRV_data_main.DRV_code;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].FirstMenu == group && rows[i].GroupAddr == groupAddr && (group || rows[i].SerialAddr == serial))
            return static_cast<int>(i);
    }
    return -1;
}

void doubleClickRow(int tableIndex, int contentX)
{
    // Table indexes count every row, but the list holds only the rows visibleIndexOf maps to, so
    // the index is translated before the model is asked.
    const int visible = visibleIndexOf(tempData, tableIndex);
    const QModelIndex index = lv1Model->index(visible, 0);
    // Centering the row first puts its visual rectangle inside the viewport, where the mouse
    // events land.
    lv1->scrollTo(index, QAbstractItemView::PositionAtCenter);
    settle(100);
    const QRect rect = lv1->visualRect(index);
    // contentX is a position in the table's content; subtracting the horizontal scroll value makes
    // it a viewport coordinate, so the same column is hit however far the list is scrolled.
    const QPoint at(contentX - lv1->horizontalScrollBar()->value(), rect.center().y());
    QTest::mouseClick(lv1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(lv1->viewport(), Qt::LeftButton, {}, at);
    settle();
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Selecting everything and pressing Backspace clears the old value through the keyboard.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // One character every 60 ms, so each keystroke is handled and shown on its own.
    QTest::keyClicks(edit, text, {}, 60);
}

// Runs a file dialog that a button opens: screenshot, choose the file, accept.
void answerDialog(QFileDialog *dialog, const QString &path, const char *shotName)
{
    // The button runs the dialog modally, so the answer is scheduled before the click; the timer
    // fires 800 ms later inside the dialog's own event loop.
    QTimer::singleShot(800, [=] {
        shoot(shotName);
        const QFileInfo info(path);
        dialog->setDirectory(info.absolutePath());
        // The file name is typed only when the dialog has a line edit of that object name;
        // otherwise just the directory is set.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(info.fileName());
        // The printed line records whether accept could be invoked, the files selected and whether
        // the dialog is still visible.
        const bool invoked = QMetaObject::invokeMethod(dialog, "accept");
        std::printf("dialog %s: %d %s visible %d\n", shotName, invoked,
            qPrintable(dialog->selectedFiles().join(QLatin1Char(','))), dialog->isVisible());
        std::fflush(stdout);
    });
}

} // namespace

int main(int argc, char **argv)
{
    shotDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/list_shots");
    QDir().mkpath(shotDir);
    DRV_version = QStringLiteral("DRV V2.25");
    installDiagnosticLog();
    QApplication app(argc, argv);
    DRV_catalogue_init();
    // Adds the simulated drive to the port list under kSimulatedPortName, which the loop below
    // picks.
    setSimulatedPortProvider(sim::simulatedPortProvider());
    linkTimings().restartPause = std::chrono::milliseconds(300);
    Gui_build_forms();
    settle(800);

    PortSetDialog *ports = portSetDialog();
    // Selects the last port entry whose text contains the simulated port's name.
    for (int i = 0; i < ports->combo1->count(); ++i) {
        if (ports->combo1->itemText(i).contains(kSimulatedPortName))
            ports->combo1->setCurrentIndex(i);
    }
    shoot("port_settings");
    // Accepts the port settings; the 1.5 s wait lets the link come up before the page is shown.
    ports->okAction();
    settle(1500);
    Gui_page_SetVisitble(2);
    shoot("parameter_page_after_ok");

    // The shot during the download is scheduled before the click, to fire 1.5 s after it.
    QTimer::singleShot(1500, [] { shoot("download_in_progress"); });
    btn_Download->click();
    settle();
    shoot("after_download");

    // Double-clicking at x 100 on the group rows of 0xF0 and 0xF1 expands them, as the next shot's
    // name records.
    doubleClickRow(rowOf(0xF0, 0, true), 100);
    doubleClickRow(rowOf(0xF1, 0, true), 100);
    lv1->scrollToTop();
    shoot("groups_P0_P1_expanded");

    const int maxFrequency = rowOf(0xF0, 14);
    doubleClickRow(maxFrequency, 500);
    typeInto(edit_text, QStringLiteral("49.99"));
    shoot("editor_numeric_below_bound");
    // 700 is typed and OK pressed; the shot records the editor refusing it, and 55.5 is then typed
    // into the same editor and accepted with Return.
    typeInto(edit_text, QStringLiteral("700"));
    btn_OK->click();
    shoot("editor_numeric_refused_700");
    typeInto(edit_text, QStringLiteral("55.5"));
    QTest::keyClick(edit_text, Qt::Key_Return);
    shoot("after_numeric_edit");

    const int motorControl = rowOf(0xF0, 3);
    doubleClickRow(motorControl, 500);
    shoot("editor_option");
    setValue_display_s[0].set->setCurrentIndex(0);
    btn_OK->click();
    shoot("after_option_edit");

    const QString file = shotDir + QStringLiteral("/walkthrough.txt");
    // Saved into the screenshot directory, so the open step after the reset can read the same file
    // back.
    answerDialog(listSaveDialog(), file, "save_dialog");
    btn_Save->click();
    settle();

    // The reset's confirmation always answers yes, so no question stops the walkthrough.
    listConfirmReset = [](const QString &) { return true; };
    btn_Reset2->click();
    shoot("after_reset");

    answerDialog(listOpenDialog(), file, "open_dialog");
    for (QPushButton *button : pnlList->findChildren<QPushButton *>()) {
        if (button->objectName() == QLatin1String("openFileButton"))
            button->click();
    }
    settle();
    // Re-expands group 0xF0 so the values read back from the file are on screen.
    doubleClickRow(rowOf(0xF0, 0, true), 100);
    lv1->scrollToTop();
    shoot("after_open");

    listEepromBox->setChecked(false);
    btn_Upload->click();
    shoot("after_upload");

    // Changed on the drive behind the page's back, then compared.
    linkWriteRegister(0x000E, 6000);
    linkWriteRegister(0x0003, 12);
    btn_Compare->click();
    settle();
    shoot("after_compare");
    listOnlyDifferences->setChecked(true);
    shoot("only_differences");
    listVerifyBox->setChecked(true);
    btn_UploadChanged->click();
    shoot("after_upload_changed");
    // Prints the transfer label's text, its position within mainForm, whether it is visible and
    // mainForm's height, so the log shows whether the label lies inside the form.
    std::printf("transfer text '%s' at %d,%d visible %d; parent height %d\n", qPrintable(listTransferText->text()),
        listTransferText->mapTo(mainForm, QPoint()).x(), listTransferText->mapTo(mainForm, QPoint()).y(),
        listTransferText->isVisible(), mainForm->height());
    listOnlyDifferences->setChecked(false);
    shoot("all_rows_again");

    // The final values after edits, file round trip, uploads and compare.
    std::printf("P0-14 %u valid %d; P0-03 %u; file %s\n", (*DRV_data_main.DRV_code)[maxFrequency].CurrentValue,
        (*DRV_data_main.DRV_code)[maxFrequency].CurrentValueValid, (*DRV_data_main.DRV_code)[motorControl].CurrentValue,
        qPrintable(file));
    return 0;
}
