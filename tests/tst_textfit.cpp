// Every text fits its place in every language the program speaks, at the
// run's density (VERLANOR_TEST_SCREEN): a button's caption, with its glyph,
// stays inside the button's edges, a box's caption inside its frame, and a
// label inside its window or box, running into nothing that it does not run
// into in French, whose places the windows were laid out for.

#include "support/Fixture.h"

#include "platform/Accessibility.h"
#include "platform/Language.h"

#include <QFontMetrics>
#include <QMap>
#include <QSet>

namespace {

// Each label of the main window, by its page (or window), box and name, with
// the names of the controls beside it that it overlaps.
using Overlaps = QMap<QString, QSet<QString>>;

QString pathOf(const QWidget* w, const QWidget* window)
{
    QStringList names;
    for (; w && w != window; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

Overlaps overlapsOf(const TMain& window)
{
    Overlaps overlaps;
    for (const plat::TLabel* label : window.findChildren<plat::TLabel*>()) {
        if (plat::isDecorative(label)) // a bar or ring, placed over its line
            continue;
        QSet<QString>& met = overlaps[pathOf(label, &window)];
        for (const QObject* o : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (other && other != label && other->geometry().intersects(label->geometry()))
                met << other->objectName();
        }
    }
    return overlaps;
}

int advance(const QWidget* w, const QString& text) { return QFontMetrics(w->font()).horizontalAdvance(text); }

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fixture::quietenOffscreenPlatform();
        // The places the windows were laid out for, in French.
        plat::useLanguage({QStringLiteral("fr")});
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        french_ = overlapsOf(main.window);
    }
    void cleanupTestCase() { plat::useLanguage({QStringLiteral("fr")}); }

    // French and each language the program has a translation in.
    void fits_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList files = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("verlanor_*.qm")});
        QVERIFY(files.contains(QStringLiteral("verlanor_en.qm")));
        for (const QString& file : files) {
            const QString language = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void fits()
    {
        QFETCH(QString, language);
        // A translation with no text yet leaves the program in French.
        const QLocale chosen = plat::useLanguage({language});
        QVERIFY(chosen.language() == QLocale::French || QLocale::languageToCode(chosen.language()) == language);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        fixture::MainWindow main;
        QVERIFY(main.active);
        QStringList misfits;
        auto fit = [&](const QWidget* w, const QString& text, int room) {
            const int needed = advance(w, text);
            if (needed > room)
                misfits << QStringLiteral("%1 \"%2\": %3 px in %4").arg(pathOf(w, &main.window), text).arg(needed).arg(room);
        };
        // A caption keeps clear of the button's bevel, 2 lines each side, by
        // as much again; a bit button's glyph, 4 px from the caption, with it.
        const int edge = 4 * plat::lineWidth();
        for (const plat::TButton* button : main.window.findChildren<plat::TButton*>())
            fit(button, button->text(), button->width() - 2 * edge);
        for (const plat::TBitBtn* button : main.window.findChildren<plat::TBitBtn*>())
            fit(button, button->text(), button->width() - 2 * edge - plat::scaled(18) - plat::scaled(4));
        // A box's caption stands 8 px into the frame and ends 8 px before it.
        for (const plat::TGroupBox* box : main.window.findChildren<plat::TGroupBox*>())
            fit(box, box->caption(), box->width() - 2 * plat::scaled(8));
        for (const plat::TLabel* label : main.window.findChildren<plat::TLabel*>())
            if (!QRect(QPoint(0, 0), label->parentWidget()->size()).contains(label->geometry()))
                misfits << pathOf(label, &main.window) + " \"" + label->text() + "\" leaves its window or box";
        const Overlaps overlaps = overlapsOf(main.window);
        QCOMPARE(overlaps.keys(), french_.keys());
        for (auto it = overlaps.begin(); it != overlaps.end(); ++it) {
            const QSet<QString> more = it.value() - french_.value(it.key());
            if (!more.isEmpty())
                misfits << it.key() + " runs into " + QStringList(more.begin(), more.end()).join(", ");
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        QVERIFY(errors.boxes.isEmpty());
    }

private:
    Overlaps french_;
};

VERLANOR_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
