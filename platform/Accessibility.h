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

// Marks a control as drawing alone: screen readers neither list nor read it.
void setDecorative(QWidget* control);
bool isDecorative(const QObject* control);

// Sets what a screen reader says of a control besides its name (empty: its
// tool tip, if any). A change, and only a change, is announced with a
// QAccessible::DescriptionChanged event: Qt's own setter announces every call.
void describe(QWidget* control, const QString& description);

} // namespace plat
