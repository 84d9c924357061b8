#pragma once
// How assistive technologies (a screen reader through Qt's accessibility
// bridge, AT-SPI on Linux) see the program's own controls: a label is static
// text named by its text, a picture box an image, a group box a grouping
// named by its caption, a top-level form a frame named by its title. A
// control that only draws (a wire, a bar over an equation) is left out: its
// parent does not list it and it reports itself as not showing.
//
// Names that are the pages' own come from QWidget::setAccessibleName.

class QObject;
class QString;
class QWidget;

namespace plat {

// Installs the accessible interfaces of the controls of Controls.h; the
// application object does it once, before any window is built.
void installAccessibility();

// What the application says it is; the program gives it, since what it
// teaches is none of the control layer's business.
void setApplicationDescription(const QString& text);

// Marks a control as drawing alone: screen readers neither list nor read it.
void setDecorative(QWidget* control);
bool isDecorative(const QObject* control);

// Names a control by a label beside it (AT-SPI's labelled-by): the label is
// read as the control's name and not again on its own.
void setLabel(QWidget* control, QWidget* label);

// Sets what a screen reader says of a control besides its name (empty: its
// tool tip, if any). A change, and only a change, is announced with a
// QAccessible::DescriptionChanged event: Qt's own setter announces every call.
// With Qt before 6.8, a control that has the keyboard focus while a screen
// reader listens takes it once the focus has left it, since Orca fails on the
// change of the focused control as that Qt tells it.
void describe(QWidget* control, const QString& description);
// The description a control has, or takes once the focus leaves it.
QString pendingDescription(const QWidget* control);

// Tells screen readers what just happened away from the keyboard focus (a
// page opened, a switch worked, the answers checked), and shows nothing: an
// announcement of the window of `from`, which a screen reader speaks. Qt
// before 6.8 has no announcements: there the window holds a status line
// that is never drawn, whose message a screen reader speaks each time one is
// given and reads again on demand.
void announce(QWidget* from, const QString& text);
// The latest message of a window's status line (empty before the first).
QString lastAnnouncement(const QWidget* window);

} // namespace plat
