#pragma once
// What being a running program means on the platform: the name it goes by,
// how its main window comes on screen, and how it ends. On a desktop these
// are the program file's and the window system's; in a browser, where there
// is no program file, where Qt's windows would fill the page, and where the
// page itself has to be left when the program ends, they are the page's.
// One implementation per platform.

class QString;
class QWidget;

namespace plat::session {

// The program file's name, such as "verlanor" or "verlanor.exe".
QString programFileName();

// Shows the main window at its own place and size.
void showMainWindow(QWidget& window);

// Called once, when the application object has been made: whatever ending
// the program takes on the platform beyond leaving its event loop, and, in a
// browser, the page's reading of the program (PageReading.h).
void setUp();

} // namespace plat::session
