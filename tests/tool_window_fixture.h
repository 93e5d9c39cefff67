// The main window shown for tests of its tool windows: the English UI, no
// trace, and the polling task's waits short enough for a test.
#pragma once

#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "poll_task.h"

#include <chrono>

inline MainForm *showMainWindowForTest()
{
    using namespace std::chrono_literals;
    DRV_catalogue_init();
    DRV_language = QStringLiteral("en");
    setTraceSink([](const QString &) {});
    linkTimings().cycleWait = 1ms;
    linkTimings().failWait = 20ms;
    linkTimings().hiddenWait = 20ms;
    linkTimings().responseTimeout = 100ms;
    MainForm *form = GUi_mainform();
    form->show();
    return form;
}

inline void closeMainWindowForTest(MainForm *form)
{
    pollTaskShutdown();
    setTraceSink({});
    delete form;
}
