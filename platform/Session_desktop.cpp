#include "platform/Session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QWidget>

namespace plat::session {

QString programFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

// Qt reads them as the platform gives them: LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG on Linux, GetUserPreferredUILanguages on Windows.
QStringList uiLanguages() { return QLocale::system().uiLanguages(); }

void showMainWindow(QWidget& window) { window.show(); }

// The event loop returns when the last window closes, and with it main().
void setUp() {}

} // namespace plat::session
