// Qt before 6.8 (Debian 12's 6.4): a window's status line stands in for the
// announcements that Qt does not have yet, and the focused control's new
// description waits for the focus to leave it (see AccessibilityBridge.h).
// Built only with such a Qt; Qt 6.8 and later take AccessibilityBridge_qt68.cpp.

#include "platform/AccessibilityBridge.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

static_assert(QT_VERSION < QT_VERSION_CHECK(6, 8, 0), "Qt 6.8 announces: build AccessibilityBridge_qt68.cpp");

namespace plat::bridge {

namespace {

const char* const kStatusLine = "plat_status"; // a window's status line, spoken only
const char* const kMessage = "plat_message";   // the status line's latest message
const char* const kText = "plat_text";
const char* const kPending = "plat_pending_description";

QObject* statusLineOf(const QObject* window)
{
    return window->findChild<QObject*>(QLatin1String(kStatusLine), Qt::FindDirectChildrenOnly);
}

QObject* messageOf(const QObject* status)
{
    return status ? status->findChild<QObject*>(QLatin1String(kMessage), Qt::FindDirectChildrenOnly) : nullptr;
}

void notify(QObject* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// Qt before 6.8 has no announcement event: a window's status line and its
// message stand in for it. They are objects, not controls, so that nothing
// shows on the screen. A screen reader speaks the message as a notification
// of the status bar each time it is given, and reads the status bar again on
// demand (Orca: its status-bar command).

// A part of a window that is an object and not a control: it lies in the
// object that made it and has no children of its own.
class ObjectPart : public QAccessibleObject {
public:
    explicit ObjectPart(QObject* o) : QAccessibleObject(o) {}
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

class StatusLineInterface : public ObjectPart {
public:
    explicit StatusLineInterface(QObject* o) : ObjectPart(o) {}
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        QObject* message = messageOf(object());
        return index == 0 && message ? QAccessible::queryAccessibleInterface(message) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return c && c == child(0) ? 0 : -1; }
    // Named by its latest message, which the status bar's reading says.
    QString text(QAccessible::Text t) const override
    {
        QAccessibleInterface* message = child(0);
        return message ? message->text(t) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

class MessageInterface : public ObjectPart {
public:
    explicit MessageInterface(QObject* o) : ObjectPart(o) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? object()->property(kText).toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

// Qt's bridge before 6.8 tells a description's change with the control
// itself where the new text belongs, and Orca, which speaks the change of the
// control that has the focus, fails on it. So the focused control takes its
// new description once the focus has left it: after its focus-out, once the
// control that takes the focus has been told.
class DeferredDescription : public QObject {
public:
    static DeferredDescription& instance()
    {
        static DeferredDescription deferred;
        return deferred;
    }
    static QEvent::Type applyEvent()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            QCoreApplication::postEvent(watched, new QEvent(applyEvent()));
        else if (event->type() == applyEvent()) {
            auto* control = static_cast<QWidget*>(watched);
            control->removeEventFilter(this);
            const QVariant pending = control->property(kPending);
            control->setProperty(kPending, QVariant());
            if (pending.isValid() && control->accessibleDescription() != pending.toString())
                control->setAccessibleDescription(pending.toString());
            return true;
        }
        return false;
    }
};

} // namespace

void announce(QWidget* window, const QString& text)
{
    QObject* status = statusLineOf(window);
    QObject* message = nullptr;
    if (!status) {
        status = new QObject(window);
        status->setObjectName(QLatin1String(kStatusLine));
        message = new QObject(status);
        message->setObjectName(QLatin1String(kMessage));
        notify(status, QAccessible::ObjectCreated);
    } else {
        message = messageOf(status);
    }
    message->setProperty(kText, text);
    // The new name first, for a reader that keeps the old one; then the
    // message shows, which a screen reader speaks, the same text again too.
    notify(status, QAccessible::NameChanged);
    notify(message, QAccessible::NameChanged);
    notify(message, QAccessible::ObjectShow);
}

QString lastAnnouncement(const QWidget* window)
{
    const QObject* message = messageOf(statusLineOf(window));
    return message ? message->property(kText).toString() : QString();
}

// A window lists its status line last, where it has one.
QList<QAccessibleInterface*> windowParts(const QWidget* window)
{
    if (QObject* status = statusLineOf(window))
        return {QAccessible::queryAccessibleInterface(status)};
    return {};
}

QAccessibleInterface* partInterface(QObject* object)
{
    if (object->objectName() == QLatin1String(kStatusLine))
        return new StatusLineInterface(object);
    if (object->objectName() == QLatin1String(kMessage))
        return new MessageInterface(object);
    return nullptr;
}

bool deferDescription(QWidget* control, const QString& description)
{
    if (control->hasFocus() && QAccessible::isActive()) {
        control->setProperty(kPending, description);
        control->removeEventFilter(&DeferredDescription::instance());
        control->installEventFilter(&DeferredDescription::instance());
        return true;
    }
    control->setProperty(kPending, QVariant());
    return false;
}

std::optional<QString> deferredDescription(const QWidget* control)
{
    const QVariant pending = control->property(kPending);
    if (pending.isValid())
        return pending.toString();
    return std::nullopt;
}

} // namespace plat::bridge
