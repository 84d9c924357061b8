#include "platform/PageReading.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

#include "platform/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

namespace plat::page {

namespace {

// The page's reader (screen-reader.js), or undefined where the page has none.
emscripten::val reader() { return emscripten::val::global("verlanorReading"); }

bool& handOverPending()
{
    static bool pending = false;
    return pending;
}

QStringList& announcements()
{
    static QStringList list;
    return list;
}

QAccessible::Id idOf(QWidget* widget)
{
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return iface ? QAccessible::uniqueId(iface) : 0;
}

// What a control is on a web page. A form hosted in the main window is a
// page of the program, a region; the static text that reads as that
// region's name is its title, a heading. Containers without a name, and
// pictures without one, only hold or draw: the page gives them no role.
QString webRole(QAccessibleInterface* iface, const QString& name, const QString& regionName)
{
    switch (iface->role()) {
    case QAccessible::Window: return QStringLiteral("main");
    case QAccessible::Dialog:
    case QAccessible::AlertMessage: return QStringLiteral("dialog");
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::EditableText: return QStringLiteral("field");
    case QAccessible::StaticText:
        return name.simplified() == regionName ? QStringLiteral("heading") : QStringLiteral("text");
    case QAccessible::Graphic: return name.isEmpty() ? QStringLiteral("none") : QStringLiteral("img");
    default: break;
    }
    if (name.isEmpty())
        return QStringLiteral("none");
    return qobject_cast<const TForm*>(iface->object()) ? QStringLiteral("region") : QStringLiteral("group");
}

// One object and what it holds, as the page's reader takes it: its id, web
// role, name, description, value (an entry field's), whether it takes the
// keyboard focus and is pressed by a screen reader's activation, and where
// it lies on the page's screen.
QJsonObject node(QAccessibleInterface* iface, const QPoint& origin, QString regionName)
{
    const QString name = iface->text(QAccessible::Name);
    const QString role = webRole(iface, name, regionName);
    if (role == QLatin1String("region"))
        regionName = name.simplified();
    const QRect at = iface->rect().translated(-origin);
    QJsonObject object{{QStringLiteral("i"), qint64(QAccessible::uniqueId(iface))},
                       {QStringLiteral("r"), role},
                       {QStringLiteral("n"), name},
                       {QStringLiteral("d"), iface->text(QAccessible::Description)},
                       {QStringLiteral("x"), at.x()},
                       {QStringLiteral("y"), at.y()},
                       {QStringLiteral("w"), at.width()},
                       {QStringLiteral("h"), at.height()}};
    if (role == QLatin1String("field"))
        object.insert(QStringLiteral("v"), iface->text(QAccessible::Value));
    if (iface->state().focusable)
        object.insert(QStringLiteral("f"), true);
    if (QAccessibleActionInterface* actions = iface->actionInterface();
        actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        object.insert(QStringLiteral("p"), true);
    // In the program's order, but for a region's title, which comes first.
    QJsonArray children;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        const QJsonObject read = node(child, origin, regionName);
        if (read.value(QStringLiteral("r")) == QLatin1String("heading"))
            children.prepend(read);
        else
            children.append(read);
    }
    if (!children.isEmpty())
        object.insert(QStringLiteral("c"), children);
    return object;
}

// The whole tree: each window shown, and which control has the focus.
void handOver()
{
    handOverPending() = false;
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!application || !screen)
        return;
    QJsonArray windows;
    for (int i = 0; i < application->childCount(); ++i) {
        QAccessibleInterface* window = application->child(i);
        if (window && window->isValid() && !window->state().invisible)
            windows.append(node(window, screen->geometry().topLeft(), QString()));
    }
    const QJsonObject tree{{QStringLiteral("windows"), windows},
                           {QStringLiteral("focus"), qint64(idOf(QApplication::focusWidget()))}};
    reader().call<void>("update", QJsonDocument(tree).toJson(QJsonDocument::Compact).toStdString());
    // Told once the page has the tree they speak of.
    const QStringList said = std::exchange(announcements(), {});
    for (const QString& text : said)
        reader().call<void>("announce", text.toStdString());
}

// Whatever changes, the page gets the tree again once the event at hand has
// been dealt with, all changes of one event in one go. A move of the focus
// is told at once besides, in the same turn of the page as Qt's own move of
// the page's focus, so that a screen reader hears only where it lands.
void onAccessibilityUpdate(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement)
        announcements() << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    else if (event->type() == QAccessible::Focus)
        reader().call<void>("focus", unsigned(idOf(QApplication::focusWidget())));
    if (!handOverPending()) {
        handOverPending() = true;
        QTimer::singleShot(0, qApp, handOver);
    }
}

// What a screen reader did on the page's element of object `id`: "press"
// (its activation), "focus" (moved the focus there) or "text" (typed the
// entry field's whole `text` by other means than keys, such as a touch
// screen's keyboard); or "read": the page wants the tree at once, as after a
// key that changed a field's text, which the page's typing goes on from.
// Each is done at once, so that the keys pressed next,
// which the program gets at once, find it done. A press may wait for a
// message box's answer, as a click does: the wait puts aside the stack up to
// the page's call, as it does for the browser's event that a click comes in
// (packaging/web/waiting-calls.txt), where a call posted to the event loop
// could not be put aside and taken up again.
void act(unsigned id, std::string what, std::string text)
{
    if (what == "read") {
        handOver();
        return;
    }
    QAccessibleInterface* iface = QAccessible::accessibleInterface(QAccessible::Id(id));
    if (!iface || !iface->isValid())
        return;
    QAccessibleActionInterface* actions = iface->actionInterface();
    const auto can = [actions](const QString& action) {
        return actions && actions->actionNames().contains(action);
    };
    const QString value = QString::fromStdString(text);
    if (what == "press" && can(QAccessibleActionInterface::pressAction()))
        actions->doAction(QAccessibleActionInterface::pressAction());
    else if (what == "focus" && !iface->state().focused && can(QAccessibleActionInterface::setFocusAction()))
        actions->doAction(QAccessibleActionInterface::setFocusAction());
    else if (what == "text" && iface->role() == QAccessible::EditableText && iface->text(QAccessible::Value) != value)
        iface->setText(QAccessible::Value, value);
}

} // namespace

void startReading()
{
    if (!reader().isUndefined()) {
        QAccessible::installUpdateHandler(onAccessibilityUpdate);
        reader().call<void>("connect", emscripten::val::module_property("verlanorAct"));
    }
}

} // namespace plat::page

EMSCRIPTEN_BINDINGS(verlanor_page_reading)
{
    emscripten::function("verlanorAct", &plat::page::act);
}

#else

void plat::page::startReading() {}

#endif
