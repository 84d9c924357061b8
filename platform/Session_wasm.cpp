#include "platform/Session.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <emscripten.h>

namespace plat::session {

// The browser loads the program as a module file of the page's folder.
QString programFileName() { return QStringLiteral(VERLANOR_PROGRAM_FILE); }

// Qt's browser platform shows a window full screen unless told otherwise.
void showMainWindow(QWidget& window) { window.showNormal(); }

// In a browser the event loop never returns to main(): the program is ended
// by hand once its last window has closed, and the page, told so, leaves for
// its closing page instead of a window frozen on the canvas.
void setUp()
{
    QObject::connect(
        qApp, &QGuiApplication::lastWindowClosed, qApp, [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
}

} // namespace plat::session
