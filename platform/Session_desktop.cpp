#include "platform/Session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace plat::session {

QString programFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void showMainWindow(QWidget& window) { window.show(); }

// The event loop returns when the last window closes, and with it main().
void setUp() {}

} // namespace plat::session
