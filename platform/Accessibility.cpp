#include "platform/Accessibility.h"

#include "platform/AccessibilityBridge.h"
#include "platform/Announce.h"
#include "platform/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

namespace plat {

namespace {

const char* const kDecorative = "plat_decorative";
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
// page hosted in the main window's panel is a part of that window. A window
// lists the parts its version of Qt's bridge wants after its controls (Qt
// before 6.8: its status line, where there is one).
class FormInterface : public Widget {
public:
    explicit FormInterface(QWidget* w) : Widget(w) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

protected:
    QList<QAccessibleInterface*> children() const override
    {
        QList<QAccessibleInterface*> list = Widget::children();
        if (widget()->isWindow())
            list << bridge::windowParts(widget());
        return list;
    }
};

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
        return bridge::partInterface(object);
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

void describe(QWidget* control, const QString& description)
{
    if (bridge::deferDescription(control, description))
        return;
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

QString pendingDescription(const QWidget* control)
{
    return bridge::deferredDescription(control).value_or(control->accessibleDescription());
}

void announce(QWidget* from, const QString& text)
{
    QWidget* window = from->window();
    bridge::announce(window, text);
    announceNatively(window, text);
}

QString lastAnnouncement(const QWidget* window) { return bridge::lastAnnouncement(window); }

} // namespace plat
