#include "platform/Accessibility.h"

#include "platform/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace plat {

namespace {

const char* const kDecorative = "plat_decorative";

// What every control of ours shares: a decorative control says it is not
// showing, and a container lists only the children that are read.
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

private:
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> kept;
        for (int i = 0; i < Base::childCount(); ++i) {
            QAccessibleInterface* child = Base::child(i);
            if (child && !isDecorative(child->object()))
                kept << child;
        }
        return kept;
    }
};

using Widget = Interface<QAccessibleWidget>;

// A form is a frame named by its title while it is a window of its own; a
// page hosted in the main window's panel is a part of that window.
class FormInterface : public Widget {
public:
    explicit FormInterface(QWidget* w) : Widget(w) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// A line of text reads as its text, without the spaces that place it.
class LabelInterface : public Widget {
public:
    explicit LabelInterface(QWidget* w) : Widget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TLabel*>(widget())->text().trimmed();
        return Widget::text(t);
    }
};

// A caption such as "Table de vérité :" introduces the box's contents; the
// box is named without its closing colon.
class GroupBoxInterface : public Widget {
public:
    explicit GroupBoxInterface(QWidget* w) : Widget(w, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return Widget::text(t);
        QString caption = static_cast<const TGroupBox*>(widget())->caption().trimmed();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption.trimmed();
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String(TLabel::staticMetaObject.className()))
        return new LabelInterface(w);
    if (className == QLatin1String(TImage::staticMetaObject.className()))
        return new Widget(w, QAccessible::Graphic); // named and described by its page
    if (className == QLatin1String(TGroupBox::staticMetaObject.className()))
        return new GroupBoxInterface(w);
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new FormInterface(w);
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new Widget(w);
    // The buttons, the speed buttons and the entry fields are Qt's own
    // buttons and line edits underneath, and Qt's interfaces serve them.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

void setDecorative(QWidget* control) { control->setProperty(kDecorative, true); }

bool isDecorative(const QObject* control) { return control && control->property(kDecorative).toBool(); }

void describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

} // namespace plat
