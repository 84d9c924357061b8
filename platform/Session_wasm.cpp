#include "platform/Session.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

namespace plat::session {

namespace {

// Gives the keyboard back to the window a modal box stood over once the box
// closes, as a desktop's window system does; Qt's browser platform leaves
// that window inactive, deaf to the keyboard until clicked.
class OwnerActivation : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            const auto* closing = static_cast<QWidget*>(watched);
            if (closing->isWindow() && closing->isModal() && closing->parentWidget()) {
                QPointer<QWidget> owner = closing->parentWidget()->window();
                QTimer::singleShot(0, owner, [owner] {
                    if (owner && owner->isVisible() && !QApplication::activeModalWidget())
                        owner->activateWindow();
                });
            }
        }
        return false;
    }
};

} // namespace

// The browser loads the program as a module file of the page's folder.
QString programFileName() { return QStringLiteral(VERLANOR_PROGRAM_FILE); }

// Qt's browser platform shows a window full screen unless told otherwise.
void showMainWindow(QWidget& window) { window.showNormal(); }

void setUp()
{
    auto* activation = new OwnerActivation;
    activation->setParent(qApp);
    qApp->installEventFilter(activation);
    // In a browser the event loop never returns to main(): the program is
    // ended by hand once its last window has closed, and the page, told so,
    // leaves for its closing page instead of a window frozen on the canvas.
    QObject::connect(
        qApp, &QGuiApplication::lastWindowClosed, qApp, [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
}

} // namespace plat::session
