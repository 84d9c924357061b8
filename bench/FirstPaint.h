#pragma once
// For profiling a whole start in one process: ends the event loop once a
// top-level window has been painted for the first time, so that a tool that
// reports at exit (callgrind, perf stat) covers exactly exec to first paint.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The children are painted in the same pass, right after their
        // parent; the queued quit runs once that pass has been flushed.
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool quitting_ = false;
};
