#pragma once
// What announce() (Accessibility.h) tells the platform's own screen-reader
// interface beside the status line, where the status line alone does not
// reach its screen readers. On Windows, where screen readers (Narrator, NVDA,
// JAWS) read UI Automation and speak what happens away from the focus only as
// a UI Automation notification, which Qt before 6.8 never raises, that is a
// notification raised from the window's element (Announce_windows.cpp);
// elsewhere, nothing (Announce_none.cpp).

class QString;
class QWidget;

namespace plat {

// Raises `text` as the platform's notification from `window`, a top-level
// window, when the window has its native window and a screen reader may
// listen.
void announceNatively(QWidget* window, const QString& text);

#ifdef _WIN32
namespace uia {

// UI Automation's notification kinds and processing, as Windows numbers them
// (MinGW-w64's headers do not have them yet).
enum NotificationKind { NotificationKindOther = 4 };
enum NotificationProcessing { NotificationProcessingAll = 2 };

// What raises a notification: Windows' UiaRaiseNotificationEvent (Windows
// 10 1709 and later) once a UI Automation client listens, the provider an
// IRawElementProviderSimple whose host is the window's own element. A test
// puts its own in its place to see what is raised, where no client can
// listen; setRaiser returns the one it replaces. A null raiser raises nothing.
using Raiser = long (*)(void* provider, NotificationKind kind, NotificationProcessing processing,
                        const QString& text);
Raiser setRaiser(Raiser raiser);

} // namespace uia
#endif

} // namespace plat
