#pragma once
// What being a running program means on the platform: the name it goes by,
// the languages its user reads, how its main window comes on screen, and how
// it ends. On a desktop these are the program file's, the system's and the
// window system's; in a browser, where there is no program file, where Qt's
// windows would fill the page, and where the page itself has to be left when
// the program ends, they are the page's and the browser's. One implementation
// per platform.

#include <QStringList>

class QString;
class QWidget;

namespace plat::session {

// The program file's name, such as "verlanor" or "verlanor.exe".
QString programFileName();

// The languages the user reads, the most wanted first, as BCP 47 names
// ("fr-FR", "en"): on Linux LANGUAGE's list, else the language of LC_ALL,
// LC_MESSAGES or LANG (none under C or POSIX); on Windows the user's UI
// languages; in a browser navigator.languages.
QStringList uiLanguages();

// Shows the main window at its own place and size.
void showMainWindow(QWidget& window);

// Called once, when the application object has been made: whatever ending
// the program takes on the platform beyond leaving its event loop, and, in a
// browser, the page's reading of the program (PageReading.h).
void setUp();

} // namespace plat::session
