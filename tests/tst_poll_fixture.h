// A PollView that records every report, and a catcher of log lines.
#pragma once

#include "poll.h"

#include <QMutex>
#include <QStringList>

// Turns every view call into one text line such as "lamp RUN on", "knob 50.00" or "slot 0 540.0",
// kept under a mutex; take hands over the lines and clears them.
class RecordingView : public PollView {
public:
    void setLamp(Lamp lamp, bool shown) override
    {
        add(QStringLiteral("lamp %1 %2").arg(lampName(lamp), shown ? QStringLiteral("on") : QStringLiteral("off")));
    }
    // The knob is written with two decimals, the gauge as given.
    void setKnob(double hz) override { add(QStringLiteral("knob %1").arg(hz, 0, 'f', 2)); }
    void setSpeed(double raw) override { add(QStringLiteral("speed %1").arg(raw)); }
    void setSlotText(int slot, const QString &text) override { add(QStringLiteral("slot %1 %2").arg(slot).arg(text)); }

    QStringList take()
    {
        QMutexLocker lock(&m_mutex);
        QStringList calls = m_calls;
        m_calls.clear();
        return calls;
    }

    // Last report of a lamp in `calls` ("" when none).
    static QString lastLamp(const QStringList &calls, const QString &lamp)
    {
        const QString prefix = QStringLiteral("lamp %1 ").arg(lamp);
        // Scans from the end so the latest report of the lamp wins.
        for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
            if (it->startsWith(prefix))
                return it->mid(prefix.size());
        }
        return {};
    }

private:
    void add(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }
    QMutex m_mutex;
    QStringList m_calls;
};

// Collects the diagnostic log lines (the messages, without prefix).
class LogCatcher {
public:
    // Installs a process-wide message handler and points s_self at itself; a second catcher would
    // take over s_self. The destructor restores the saved handler.
    LogCatcher()
    {
        s_self = this;
        m_previous = qInstallMessageHandler(handler);
    }
    ~LogCatcher()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    QStringList take()
    {
        QMutexLocker lock(&m_mutex);
        QStringList lines = m_lines;
        m_lines.clear();
        return lines;
    }

private:
    // Keeps every message whatever its type, without passing it to the previous handler.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (!s_self)
            return;
        QMutexLocker lock(&s_self->m_mutex);
        s_self->m_lines << message;
    }
    static inline LogCatcher *s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    QMutex m_mutex;
    QStringList m_lines;
};
