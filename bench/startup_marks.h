// Marks a window's start-up on standard output, for bench_startup:
// "ready" once the event loop runs with the window shown, "shown" once the
// window's first paint is on the screen; then the event loop ends.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

inline void markStartup(QWidget *window)
{
    // The window and its children are painted one after another, then the
    // result is flushed; the first event for anything else after those
    // paints comes once the window is on the screen.
    struct Watch : QObject {
        explicit Watch(QWidget *window)
            : m_window(window)
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(watched);
            const bool ofWindow = watched == static_cast<QObject *>(m_window->windowHandle())
                || (widget && (widget == m_window || m_window->isAncestorOf(widget)));
            if (ofWindow && event->type() == QEvent::Paint) {
                // Something else gets an event once the paints are done,
                // if only this.
                if (!m_painting)
                    QTimer::singleShot(0, [] {});
                m_painting = true;
            } else if (m_painting && !ofWindow) {
                std::puts("shown");
                std::fflush(stdout);
                QCoreApplication::exit(0);
                QCoreApplication::instance()->removeEventFilter(this);
            }
            return false;
        }
        QWidget *m_window;
        bool m_painting = false;
    };
    QCoreApplication::instance()->installEventFilter(new Watch(window));
    QTimer::singleShot(0, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
}
