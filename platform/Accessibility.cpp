#include "platform/Accessibility.h"

#include "platform/Announce.h"
#include "platform/Controls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>

namespace plat {

namespace {

const char* const kDecorative = "plat_decorative";
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
const char* const kStatusLine = "plat_status"; // a window's status line, spoken only
const char* const kMessage = "plat_message";   // the status line's latest message
const char* const kText = "plat_text";
#else
const char* const kAnnounced = "plat_announced"; // on a window: its latest announcement
#endif
const char* const kLabel = "plat_label";     // on a control: the label that names it
const char* const kLabels = "plat_labels";   // on a label: it names another control

QWidget* labelOf(const QObject* control)
{
    return qobject_cast<QWidget*>(control->property(kLabel).value<QObject*>());
}

// A hidden control is not part of what its parent holds: a screen reader that
// met it while it was hidden would keep it as not visible once shown again,
// since Qt tells it only that the control is showing, not that it is visible.
bool isListed(const QObject* control)
{
    // A label that names a control is read as that control's name.
    if (isDecorative(control) || control->property(kLabels).toBool())
        return false;
    return !control->isWidgetType() || !static_cast<const QWidget*>(control)->isHidden();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
QObject* statusLineOf(const QObject* window)
{
    return window->findChild<QObject*>(QLatin1String(kStatusLine), Qt::FindDirectChildrenOnly);
}
#endif

// What every control of ours shares: a decorative control says it is not
// showing, and a container lists only the children that are read and not
// hidden.
template <typename Base>
class Interface : public Base {
public:
    using Base::Base;

    QAccessible::State state() const override
    {
        QAccessible::State state = Base::state();
        if (isDecorative(this->object()))
            state.invisible = true;
        return state;
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> list = children();
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

protected:
    virtual QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> kept;
        for (int i = 0; i < Base::childCount(); ++i) {
            QAccessibleInterface* child = Base::child(i);
            if (child && isListed(child->object()))
                kept << child;
        }
        return kept;
    }
};

using Widget = Interface<QAccessibleWidget>;

// A form is a frame named by its title while it is a window of its own; a
// page hosted in the main window's panel is a part of that window. Where
// there is one, a window lists its status line last.
class FormInterface : public Widget {
public:
    explicit FormInterface(QWidget* w) : Widget(w) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
protected:
    QList<QAccessibleInterface*> children() const override
    {
        QList<QAccessibleInterface*> list = Widget::children();
        if (QObject* status = statusLineOf(widget()); status && widget()->isWindow())
            list << QAccessible::queryAccessibleInterface(status);
        return list;
    }
#endif
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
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
        QObject* message = object()->findChild<QObject*>(QLatin1String(kMessage), Qt::FindDirectChildrenOnly);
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
#endif

// A picture named by the label beside it: labelled by it, as AT-SPI's
// labelled-by relation says, and not read a second time as a text of its own.
class ImageInterface : public Widget {
public:
    explicit ImageInterface(QWidget* w) : Widget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        QWidget* label = labelOf(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && label)
            return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        return Widget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto list = Widget::relations(match);
        if (QWidget* label = labelOf(widget()); label && (match & QAccessible::Labelled))
            list.append({QAccessible::queryAccessibleInterface(label), QAccessible::Labelled});
        return list;
    }
};

// A switch is a button that never takes the focus; a screen reader works it
// by its one action, Qt's press action, which a screen reader finds by that
// name (Orca's flat-review click among them) and shows in the program's
// language.
class SwitchInterface : public Widget {
public:
    explicit SwitchInterface(QWidget* w) : Widget(w, QAccessible::PushButton) {}
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override
    {
        //: The switches' one action, as a screen reader names it.
        return name == pressAction() ? QCoreApplication::translate("Accessibility", "Appuyer") : QString();
    }
    QString localizedActionDescription(const QString& name) const override
    {
        //: What the switches' one action does, as a screen reader describes it.
        return name == pressAction() ? QCoreApplication::translate("Accessibility", "Appuie sur l'interrupteur")
                                     : QString();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
    }
};

QString& applicationDescription()
{
    static QString text;
    return text;
}

// The application says what it is rather than where its file lies.
class ApplicationInterface : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return applicationDescription();
        return QAccessibleApplication::text(t);
    }
};

// A title such as "Fonction ET ou fonction AND :" or a caption such as "Table
// de vérité :" introduces what follows it; it is read without its colon.
QString withoutColon(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// A line of text reads as its text, without the spaces that place it.
class LabelInterface : public Widget {
public:
    explicit LabelInterface(QWidget* w) : Widget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutColon(static_cast<const TLabel*>(widget())->text());
        return Widget::text(t);
    }
};

class GroupBoxInterface : public Widget {
public:
    explicit GroupBoxInterface(QWidget* w) : Widget(w, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return Widget::text(t);
        return withoutColon(static_cast<const TGroupBox*>(widget())->caption());
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (!object->isWidgetType()) {
        if (object == QCoreApplication::instance())
            return new ApplicationInterface;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (object->objectName() == QLatin1String(kStatusLine))
            return new StatusLineInterface(object);
        if (object->objectName() == QLatin1String(kMessage))
            return new MessageInterface(object);
#endif
        return nullptr;
    }
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String(TLabel::staticMetaObject.className()))
        return new LabelInterface(w);
    if (className == QLatin1String(TImage::staticMetaObject.className()))
        return new ImageInterface(w); // named and described by its page
    if (className == QLatin1String(TSpeedButton::staticMetaObject.className()))
        return new SwitchInterface(w);
    if (className == QLatin1String(TGroupBox::staticMetaObject.className()))
        return new GroupBoxInterface(w);
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new FormInterface(w);
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new Widget(w);
    // The buttons and the entry fields are Qt's own
    // buttons and line edits underneath, and Qt's interfaces serve them.
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void notify(QObject* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}
#endif

} // namespace

void setApplicationDescription(const QString& text) { applicationDescription() = text; }

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

void setDecorative(QWidget* control) { control->setProperty(kDecorative, true); }

void setLabel(QWidget* control, QWidget* label)
{
    control->setProperty(kLabel, QVariant::fromValue(static_cast<QObject*>(label)));
    label->setProperty(kLabels, true);
}

bool isDecorative(const QObject* control) { return control && control->property(kDecorative).toBool(); }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

const char* const kPending = "plat_pending_description";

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
#endif

void describe(QWidget* control, const QString& description)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (control->hasFocus() && QAccessible::isActive()) {
        control->setProperty(kPending, description);
        control->removeEventFilter(&DeferredDescription::instance());
        control->installEventFilter(&DeferredDescription::instance());
        return;
    }
    control->setProperty(kPending, QVariant());
#endif
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

QString pendingDescription(const QWidget* control)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const QVariant pending = control->property(kPending);
    if (pending.isValid())
        return pending.toString();
#endif
    return control->accessibleDescription();
}

void announce(QWidget* from, const QString& text)
{
    QWidget* window = from->window();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    window->setProperty(kAnnounced, text);
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    QObject* status = statusLineOf(window);
    QObject* message = nullptr;
    if (!status) {
        status = new QObject(window);
        status->setObjectName(QLatin1String(kStatusLine));
        message = new QObject(status);
        message->setObjectName(QLatin1String(kMessage));
        notify(status, QAccessible::ObjectCreated);
    } else {
        message = status->findChild<QObject*>(QLatin1String(kMessage), Qt::FindDirectChildrenOnly);
    }
    message->setProperty(kText, text);
    // The new name first, for a reader that keeps the old one; then the
    // message shows, which a screen reader speaks, the same text again too.
    notify(status, QAccessible::NameChanged);
    notify(message, QAccessible::NameChanged);
    notify(message, QAccessible::ObjectShow);
#endif
    announceNatively(window, text);
}

QString lastAnnouncement(const QWidget* window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return window->property(kAnnounced).toString();
#else
    const QObject* status = statusLineOf(window);
    const QObject* message =
        status ? status->findChild<QObject*>(QLatin1String(kMessage), Qt::FindDirectChildrenOnly) : nullptr;
    return message ? message->property(kText).toString() : QString();
#endif
}

} // namespace plat
