// What the parameter-page benchmarks share: a page on a form of its own,
// a polling view that shows nothing, and vfd-sim keeping real line timing.
#pragma once

#include "gui_globals.h"
#include "gui_list.h"
#include "poll.h"

#include <QProcess>
#include <QWidget>

#include <cstdio>

namespace bench {

class QuietView : public PollView {
public:
    void setLamp(Lamp, bool) override { }
    void setKnob(double) override { }
    void setSpeed(double) override { }
    void setSlotText(int, const QString &) override { }
};

// Builds the parameter page on `form` and makes it the visible page.
inline void buildVisiblePage(QWidget &form, QuietView &view)
{
    mainForm = &form;
    form.resize(1280, 760);
    pnlList = new QWidget(&form);
    pnlList->setGeometry(0, 60, 1280, 700);
    Gui_list(&form, pnlList);
    form.show();
    setPollView(&view);
    pollUiState().controlPanelVisible = false;
}

// Starts vfd-sim for RB650M with line timing; the device to open, or "".
inline QString startLineTimedDrive(QProcess &drive, int baud)
{
    drive.start(QStringLiteral(VFD_SIM_PATH),
        { QStringLiteral("--model"), QStringLiteral("RB650M"), QStringLiteral("--line-time"), QStringLiteral("--baud"),
            QString::number(baud) });
    if (!drive.waitForStarted() || !drive.waitForReadyRead(5000)) {
        std::printf("vfd-sim did not start\n");
        return {};
    }
    return QString::fromLocal8Bit(drive.readLine()).trimmed();
}

} // namespace bench
