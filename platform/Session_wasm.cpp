#include "platform/Session.h"

#include "platform/PageReading.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>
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

// In a browser Qt draws every window's title bar itself, the message boxes'
// too, with the application's icon where a window has none of its own, and
// Qt's logo where the application has none either: the boxes take the main
// window's icon, the program's, as soon as it has one.
class IconForBoxes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowIconChange && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && QGuiApplication::windowIcon().isNull())
            QGuiApplication::setWindowIcon(static_cast<QWidget*>(watched)->windowIcon());
        return false;
    }
};

// The element the page gave Qt to show the program in: Qt's screen.
emscripten::val programElement()
{
    return emscripten::val::module_property("qtContainerElements")[0];
}

// Qt's screen takes the element's size and the page's device pixel ratio
// again: Qt follows the browser's window, not the element.
void screenChanged()
{
    emscripten::val::module_property("qtResizeContainerElement")(programElement());
}

// The page holds the whole main window: on a screen too small for it even at
// its smallest scale, where it stands at the screen's left or top edge and
// runs past the other, the program's element grows to the window's size, and
// the page scrolls to every part of it. Where the window fits, its size is
// within the element, which then keeps the page's size.
class WholeWindowOnPage : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            const QSize frame = static_cast<QWidget*>(watched)->frameGeometry().size();
            if (frame != held_) {
                held_ = frame;
                emscripten::val style = programElement()["style"];
                style.set("minWidth", std::to_string(frame.width()) + "px");
                style.set("minHeight", std::to_string(frame.height()) + "px");
                screenChanged();
            }
        }
        return false;
    }

private:
    QSize held_; // the window's size the element holds
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void followPixelRatio();

// The page's device pixel ratio changed (the browser's zoom, a screen of
// another density): Qt's screen takes the new ratio, and every window is drawn
// again whole at it, as a page opened at that ratio draws it: Qt's backing
// store takes the ratio when a part of it is drawn, and leaves the rest
// blank. Qt 6.8's browser platform, as its patches here have it
// (scripts/web/qt-patches/6.8.2/), follows the ratio itself and tells its
// windows, which then draw themselves again whole.
void pixelRatioChanged(emscripten::val)
{
    screenChanged();
    // Each widget on its own: the window's update alone takes the parts of
    // the backing store its children cover as still drawn.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
    }
    followPixelRatio();
}

// Watches for the next change of the ratio, which the page tells as its
// resolution no longer matching.
void followPixelRatio()
{
    emscripten::val page = emscripten::val::global("window");
    const std::string query = "(resolution: " + std::to_string(page["devicePixelRatio"].as<double>()) + "dppx)";
    emscripten::val once = emscripten::val::object();
    once.set("once", true);
    page.call<emscripten::val>("matchMedia", query)
        .call<void>("addEventListener", std::string("change"),
                    emscripten::val::module_property("verlanorPixelRatioChanged"), once);
}

#endif

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
EMSCRIPTEN_BINDINGS(verlanor_session)
{
    emscripten::function("verlanorPixelRatioChanged", &pixelRatioChanged);
}
#endif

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
void showMainWindow(QWidget& window)
{
    window.installEventFilter(new WholeWindowOnPage(&window));
    window.showNormal();
}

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
    qApp->installEventFilter(new IconForBoxes(qApp));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    followPixelRatio();
#endif
    page::startReading();
}

} // namespace plat::session
