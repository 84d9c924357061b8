#pragma once
// What screen readers are told by another road with Qt before 6.8 than with
// later Qts, behind one small interface that Accessibility.cpp goes through.
// The build takes one of two files, as it takes a platform's own:
// - AccessibilityBridge_qt64.cpp, with a Qt before 6.8 (Debian 12's 6.4):
//   Qt has no announcements, so a window holds a status line, never drawn,
//   whose message a screen reader speaks; and the control that has the
//   keyboard focus takes a new description only once the focus has left it,
//   since Orca fails on the change as that Qt tells it;
// - AccessibilityBridge_qt68.cpp, from Qt 6.8 on: Qt's own announcement, and
//   a description set at once.

#include <QList>
#include <optional>

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace plat::bridge {

// Tells screen readers `text` from a top-level window; lastAnnouncement
// gives the latest (empty before the first).
void announce(QWidget* window, const QString& text);
QString lastAnnouncement(const QWidget* window);

// What a top-level window lists after its own controls.
QList<QAccessibleInterface*> windowParts(const QWidget* window);

// The interface of an object of the bridge's own that is no control; null
// for any other object.
QAccessibleInterface* partInterface(QObject* object);

// Whether the control takes `description` only once the focus has left it
// (it then holds it until then); false when it is to take it now.
bool deferDescription(QWidget* control, const QString& description);
// The description that waits for the focus to leave the control, if any.
std::optional<QString> deferredDescription(const QWidget* control);

} // namespace plat::bridge
