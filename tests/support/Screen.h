#pragma once
// The screen a test's windows open on. Qt's offscreen platform has one
// 800×800 screen at 96 dpi, on which the main window (912 px wide) would not
// fit and would be built smaller; the tests give it the screen they mean
// instead, through the platform's own configuration (the one its
// "configfile" option reads), changed at run time. VERLANOR_TEST_SCREEN
// ("2560x1440@144") chooses the screen of a whole run; the default is
// 1920×1080 at 96 dpi.

#include <QGuiApplication>
#include <QJsonArray>
#include <QList>
#include <QPoint>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScreen>
#include <QSize>
#include <qpa/qplatformnativeinterface.h>

class QOffscreenPlatformNativeInterface;

namespace fixture {

struct ScreenSetup {
    QSize size{1920, 1080};
    int dpi = 96;
    QPoint at{0, 0}; // where it stands on the desktop, beside the others
};

// Gives the offscreen platform the screens `setups`, the first one in the
// place of the screen it has (the primary one); false on any other
// platform, or when the platform does not take them.
inline bool useScreens(const QList<ScreenSetup>& setups)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || setups.isEmpty())
        return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject&, QOffscreenPlatformNativeInterface*);
    using GetConfiguration = QJsonObject (*)(QOffscreenPlatformNativeInterface*);
    auto set = reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    auto get = reinterpret_cast<GetConfiguration>(native->nativeResourceForIntegration("configuration"));
    if (!set || !get)
        return false;
    auto* offscreen = reinterpret_cast<QOffscreenPlatformNativeInterface*>(native);
    QJsonObject configuration = get(offscreen);
    const QJsonArray present = configuration[QLatin1String("screens")].toArray();
    if (present.isEmpty())
        return false;
    QJsonArray screens;
    for (qsizetype i = 0; i < setups.size(); ++i) {
        QJsonObject screen = i == 0 ? present.first().toObject() : QJsonObject();
        if (i > 0)
            screen[QLatin1String("name")] = QStringLiteral("screen %1").arg(i);
        screen[QLatin1String("x")] = setups[i].at.x();
        screen[QLatin1String("y")] = setups[i].at.y();
        screen[QLatin1String("width")] = setups[i].size.width();
        screen[QLatin1String("height")] = setups[i].size.height();
        screen[QLatin1String("logicalDpi")] = setups[i].dpi;
        screens.append(screen);
    }
    configuration[QLatin1String("screens")] = screens;
    set(configuration, offscreen);
    // The platform tells Qt of the change through its event queue.
    QCoreApplication::processEvents();
    const QList<QScreen*> now = QGuiApplication::screens();
    if (now.size() != setups.size())
        return false;
    for (qsizetype i = 0; i < setups.size(); ++i)
        if (now[i]->geometry() != QRect(setups[i].at, setups[i].size)
            || qRound(now[i]->logicalDotsPerInchY()) != setups[i].dpi)
            return false;
    return true;
}

// Gives the offscreen platform's one screen `size` at `dpi`.
inline bool useScreen(const ScreenSetup& setup) { return useScreens({setup}); }

// The screen VERLANOR_TEST_SCREEN names, or the default one.
inline ScreenSetup namedScreen()
{
    ScreenSetup setup;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)$"))
                                          .match(qEnvironmentVariable("VERLANOR_TEST_SCREEN"));
    if (m.hasMatch()) {
        setup.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        setup.dpi = m.captured(3).toInt();
    }
    return setup;
}

} // namespace fixture
