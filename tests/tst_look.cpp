// The whole look, to the pixel: the main window grabbed with each page shown
// in each of its states, compared with the grabs committed in tests/look/
// for a screen of 96 dpi, and in tests/look-<dpi>/ for the other densities
// the test runs at (VERLANOR_TEST_SCREEN); in another language than French
// (LANGUAGE=en), in tests/look-<language>/ and tests/look-<language>-<dpi>/.
// Any change that moves, recolours or redraws a single pixel of a page shows
// here. VERLANOR_UPDATE_LOOK=1 writes the present grabs over the committed
// ones, for a change that means to alter the look.

#include "support/Fixture.h"

#include <QImage>

namespace {

QString lookDir()
{
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    // The program's language is the default locale's.
    const QLocale::Language language = QLocale().language();
    return qEnvironmentVariable("VERLANOR_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/look")
           + (language == QLocale::French ? QString() : QLatin1Char('-') + QLocale::languageToCode(language))
           + (dpi == 96 ? QString() : QStringLiteral("-%1").arg(dpi));
}

QAbstractButton* selector(TMain& window, const QString& kind)
{
    return window.findChild<QAbstractButton*>(kind);
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    void window_data()
    {
        QTest::addColumn<QString>("kind"); // empty: no page shown
        QTest::addColumn<QString>("state");
        QTest::newRow("none") << QString() << "rest";
        for (const pages::Kind& gate : pages::kKinds) {
            const QString kind = QString::fromLatin1(gate.name);
            QStringList states = {"rest", "s1"};
            if (gate.inputs == 2)
                states << "s2" << "s1s2";
            states << "typed" << "marked";
            for (const QString& state : states)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(kind, state))) << kind << state;
        }
    }
    void window()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        fixture::MainWindow main;
        QVERIFY(main.active);
        if (!kind.isEmpty()) {
            selector(main.window, kind)->click();
            pages::TGatePage* page = nullptr;
            for (pages::TGatePage* p : allPages())
                if (p->isVisible())
                    page = p;
            QVERIFY(page);
            if (state.contains("s1"))
                QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
            if (state.contains("s2"))
                QTest::mouseClick(page->SpeedButton2, Qt::LeftButton);
            if (state == "typed" || state == "marked")
                fixture::typeAnswers(*page);
            if (state == "marked")
                page->BitBtn1->click();
        }
        QVERIFY(errors.boxes.isEmpty());

        const QString name = QStringLiteral("%1-%2.png").arg(kind.isEmpty() ? QStringLiteral("none") : kind, state);
        const QImage shot = main.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString kLookDir = lookDir();
        if (qEnvironmentVariableIntValue("VERLANOR_UPDATE_LOOK")) {
            QDir().mkpath(kLookDir);
            QVERIFY(shot.save(kLookDir + QLatin1Char('/') + name));
            return;
        }
        const QImage expected = QImage(kLookDir + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable("no committed grab " + name));
        QCOMPARE(shot.size(), expected.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        if (differing) {
            const QString kept = QDir::temp().filePath("verlanor-look-" + name);
            shot.save(kept);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3; the grab is kept in %4")
                                 .arg(differing).arg(first.x()).arg(first.y()).arg(kept)));
        }
    }
};

VERLANOR_TEST_MAIN(TestLook)
#include "tst_look.moc"
