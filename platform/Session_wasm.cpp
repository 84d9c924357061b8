#include "platform/Session.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace plat::session {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt's browser platform gives the keyboard to the window left on top when a
// window goes only if no window has the keyboard at that moment; but Qt takes
// the keyboard off a going window only after its platform window, and that
// step with it, has gone. A message box closed over the main window (one
// raised by a click; those raised at start close before the window shows,
// which takes the keyboard as it comes) thus left no window with the
// keyboard: Tab, Enter, Escape and typing did nothing until the window was
// clicked. Once such a window has gone, the window it stood over takes the
// keyboard, as a desktop's window manager gives it back. Qt 6.8 hands it back
// itself.
class KeyboardHandBack : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed
            && watched == QGuiApplication::focusWindow()) {
            QPointer<QWindow> under = static_cast<QWindow*>(watched)->transientParent();
            // Qt lets go of the going window's keyboard once this event has
            // been seen: the window under takes it from the event loop.
            QTimer::singleShot(0, this, [under] {
                if (under && under->isVisible() && !QGuiApplication::focusWindow())
                    under->requestActivate();
            });
        }
        return false;
    }
};
#endif

} // namespace

// The browser loads the program as a module file of the page's folder.
QString programFileName() { return QStringLiteral(VERLANOR_PROGRAM_FILE); }

// The browser's own list. Qt 6.4 takes the system's language on the web from
// the environment that emscripten makes, whose LANG holds the first of
// navigator.languages alone: a learner who reads German first and English
// second would get French rather than English.
QStringList uiLanguages()
{
    const emscripten::val languages = emscripten::val::global("navigator")["languages"];
    QStringList names;
    if (languages.isArray())
        for (const std::string& name : emscripten::vecFromJSArray<std::string>(languages))
            names << QString::fromStdString(name);
    return names;
}

// Qt's browser platform shows a window full screen unless told otherwise.
void showMainWindow(QWidget& window) { window.showNormal(); }

// In a browser the event loop never returns to main(): the program is ended
// by hand once its last window has closed, and the page, told so, leaves for
// its closing page instead of a window frozen on the canvas.
void setUp()
{
    QObject::connect(
        qApp, &QGuiApplication::lastWindowClosed, qApp, [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    qApp->installEventFilter(new KeyboardHandBack(qApp));
#endif
}

} // namespace plat::session
