// What Windows' screen readers hear of what happens away from the focus: on
// Qt's Windows platform, each announcement is raised as a UI Automation
// notification from the element of the window it happens in, with the
// status line's text. The raiser is replaced by one that records, since Wine
// has no UI Automation notifications to deliver; on real Windows the same
// call reaches UiaRaiseNotificationEvent.

#include "platform/Accessibility.h"
#include "platform/Announce.h"
#include "support/Fixture.h"

#include <QtTest>

#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

namespace {

constexpr PROPERTYID kNativeWindowHandle = 30020; // UIA_NativeWindowHandlePropertyId

struct Raised {
    QString text;
    plat::uia::NotificationKind kind;
    plat::uia::NotificationProcessing processing;
    HWND window; // as the source's host element reports it
};
QList<Raised> heard;

long record(void* provider, plat::uia::NotificationKind kind, plat::uia::NotificationProcessing processing,
            const QString& text)
{
    auto* source = static_cast<IRawElementProviderSimple*>(provider);
    HWND window = nullptr;
    IRawElementProviderSimple* host = nullptr;
    if (SUCCEEDED(source->get_HostRawElementProvider(&host)) && host) {
        VARIANT handle;
        VariantInit(&handle);
        if (SUCCEEDED(host->GetPropertyValue(kNativeWindowHandle, &handle)) && handle.vt == VT_I4)
            window = reinterpret_cast<HWND>(LONG_PTR(handle.lVal));
        VariantClear(&handle);
        host->Release();
    }
    heard.append({text, kind, processing, window});
    return S_OK;
}

} // namespace

class TestUiaNotifications : public QObject {
    Q_OBJECT

    plat::uia::Raiser m_previous = nullptr;

private slots:
    void initTestCase()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt's own UI Automation bridge raises the notifications with this Qt");
#endif
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        m_previous = plat::uia::setRaiser(record);
    }
    void cleanupTestCase() { plat::uia::setRaiser(m_previous); }
    void init() { heard.clear(); }

    void raised_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        QTest::newRow("page opened") << "page" << "Page Fonction ET ou fonction AND";
        QTest::newRow("switch pressed") << "switch" << "Interrupteur S1 actionné, lampe éteinte";
        QTest::newRow("answers checked") << "check" << "aucune réponse juste, 4 à refaire";
        QTest::newRow("page closed") << "close" << "Page Fonction ET ou fonction AND fermée";
    }
    // One notification for each announcement, with its text, from the main
    // window that holds the page, spoken after whatever is being spoken.
    void raised()
    {
        QFETCH(QString, action);
        QFETCH(QString, said);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        fixture::MainWindow main;
        QVERIFY(main.active);
        main.window.ET->click();
        if (action != "page") {
            heard.clear();
            if (action == "switch")
                QTest::mouseClick(Fonc_ET->SpeedButton1, Qt::LeftButton);
            else if (action == "check")
                Fonc_ET->BitBtn1->click();
            else
                Fonc_ET->BitBtn2->click();
        }
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].text, said);
        QCOMPARE(plat::lastAnnouncement(&main.window), said);
        QCOMPARE(heard[0].kind, plat::uia::NotificationKindOther);
        QCOMPARE(heard[0].processing, plat::uia::NotificationProcessingAll);
        QCOMPARE(heard[0].window, reinterpret_cast<HWND>(main.window.winId()));
        QVERIFY(errors.boxes.isEmpty());
    }

    // A window that Windows has not made yet has no element to speak from:
    // its status line takes the message, and nothing is raised.
    void notRaisedBeforeTheWindowExists()
    {
        fixture::WorkingDir dir;
        auto page = fixture::makePage(QStringLiteral("ET"));
        QVERIFY(!page->internalWinId());
        plat::announce(page.get(), QStringLiteral("Page Fonction ET ou fonction AND"));
        QCOMPARE(plat::lastAnnouncement(page.get()), QStringLiteral("Page Fonction ET ou fonction AND"));
        QVERIFY(heard.isEmpty());
    }
};

VERLANOR_TEST_MAIN(TestUiaNotifications)
#include "tst_uianotifications.moc"
