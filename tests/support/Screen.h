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
};

// Gives the offscreen platform's one screen `size` at `dpi`; false on any
// other platform, or when the platform does not take it.
inline bool useScreen(const ScreenSetup& setup)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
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
    QJsonArray screens = configuration[QLatin1String("screens")].toArray();
    if (screens.isEmpty())
        return false;
    QJsonObject screen = screens.first().toObject();
    screen[QLatin1String("width")] = setup.size.width();
    screen[QLatin1String("height")] = setup.size.height();
    screen[QLatin1String("logicalDpi")] = setup.dpi;
    screens[0] = screen;
    configuration[QLatin1String("screens")] = screens;
    set(configuration, offscreen);
    // The platform tells Qt of the change through its event queue.
    QCoreApplication::processEvents();
    const QScreen* now = QGuiApplication::primaryScreen();
    return now && now->geometry().size() == setup.size && qRound(now->logicalDotsPerInchY()) == setup.dpi;
}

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
