// Qt 6.8 and later: Qt's own announcement event, and descriptions set at once
// (see AccessibilityBridge.h).

#include "platform/AccessibilityBridge.h"

#include <QAccessible>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace plat::bridge {

namespace {

const char* const kAnnounced = "plat_announced"; // on a window: its latest announcement

} // namespace

void announce(QWidget* window, const QString& text)
{
    window->setProperty(kAnnounced, text);
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
}

QString lastAnnouncement(const QWidget* window) { return window->property(kAnnounced).toString(); }

QList<QAccessibleInterface*> windowParts(const QWidget*) { return {}; }

QAccessibleInterface* partInterface(QObject*) { return nullptr; }

bool deferDescription(QWidget*, const QString&) { return false; }

std::optional<QString> deferredDescription(const QWidget*) { return std::nullopt; }

} // namespace plat::bridge
