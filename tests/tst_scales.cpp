// The windows at the densities learners' screens run at: the scale each
// density gives, every 1-px wire strip round(ratio) px thick on every page,
// every 3-D frame with both its lines, whole, and the window on the screen's
// available area, at its own place where it fits there.

#include "support/Fixture.h"

#include "platform/Style.h"

#include <QImage>

namespace {

// The colours met from a control's edge inwards, at the middle of that edge,
// each with the number of pixels it runs for; the last run is cut at `depth`.
struct Run {
    QRgb colour;
    int length;
};
QList<Run> runsFrom(const QImage& image, Qt::Edge edge, int offset, int depth)
{
    QList<Run> runs;
    for (int i = 0; i < depth; ++i) {
        QPoint at;
        switch (edge) {
        case Qt::LeftEdge: at = {i, offset}; break;
        case Qt::RightEdge: at = {image.width() - 1 - i, offset}; break;
        case Qt::TopEdge: at = {offset, i}; break;
        case Qt::BottomEdge: at = {offset, image.height() - 1 - i}; break;
        }
        const QRgb c = image.pixel(at) | 0xff000000u;
        if (!runs.isEmpty() && runs.last().colour == c)
            ++runs.last().length;
        else
            runs.append({c, 1});
    }
    return runs;
}

QString describe(const QList<Run>& runs)
{
    QStringList parts;
    for (const Run& r : runs)
        parts << QStringLiteral("#%1×%2").arg(r.colour & 0xffffff, 6, 16, QLatin1Char('0')).arg(r.length);
    return parts.join(' ');
}

// That the lines met from `edge` inwards are `lines`, each `e` px thick,
// followed by `inside`.
bool hasLines(const QImage& image, Qt::Edge edge, const QList<QColor>& lines, QColor inside, int e, QString* why)
{
    const bool across = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    const int offset = (across ? image.width() : image.height()) / 2;
    const QList<Run> runs = runsFrom(image, edge, offset, e * int(lines.size()) + 1);
    QList<Run> expected;
    for (const QColor& c : lines) {
        if (!expected.isEmpty() && expected.last().colour == (c.rgb() | 0xff000000u))
            expected.last().length += e;
        else
            expected.append({c.rgb() | 0xff000000u, e});
    }
    if (!expected.isEmpty() && expected.last().colour == (inside.rgb() | 0xff000000u))
        ++expected.last().length;
    else
        expected.append({inside.rgb() | 0xff000000u, 1});
    bool same = runs.size() == expected.size();
    for (qsizetype i = 0; same && i < runs.size(); ++i)
        same = runs[i].colour == expected[i].colour && runs[i].length == expected[i].length;
    if (!same)
        *why = QStringLiteral("found %1, expected %2").arg(describe(runs), describe(expected));
    return same;
}

QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString nameOf(const QWidget* w)
{
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* page = qobject_cast<const pages::TGatePage*>(p))
            return QString::fromLatin1(page->table().kind) + QLatin1Char('.') + name;
    return name;
}

} // namespace

class TestScales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }
    void cleanup() { QVERIFY(fixture::useScreen(fixture::namedScreen())); }

    // The ratio is the windows' text height at the density over 13, its
    // height at 96 dpi, so that a 1-px line stays 1 px up to 150 %.
    void scaleOfDensity_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("page"); // the page's 909 px wide at that scale
        QTest::newRow("96") << 96 << 13 << 1 << 909;
        QTest::newRow("120") << 120 << 15 << 1 << 1049;
        QTest::newRow("144") << 144 << 19 << 1 << 1329;
        QTest::newRow("192") << 192 << 25 << 2 << 1748;
        QTest::newRow("288") << 288 << 36 << 3 << 2517;
    }
    void scaleOfDensity()
    {
        QFETCH(int, dpi);
        QFETCH(int, textHeight);
        QFETCH(int, line);
        QFETCH(int, page);
        const plat::Scale s = plat::scaleForDensity(dpi);
        QCOMPARE(plat::textHeightAt(dpi), textHeight);
        QCOMPARE(s.num, textHeight);
        QCOMPARE(s.den, 13);
        QCOMPARE(s.lineWidth(), line);
        QCOMPARE(s(909), page);
        QCOMPARE(s(0), 0);
        QCOMPARE(s(-909), -page);
    }

    // Where the window goes: at its place where it fits the available area,
    // else up and left as little as needed, else built smaller.
    void fit_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("textHeight"); // the scale it is built at, over 13
        QTest::addColumn<QPoint>("place");
        // The window is 912×638 at 96 dpi with a page, its frame 4 px wide
        // with a 30-px title bar.
        QTest::newRow("fits at its place") << QRect(0, 0, 1920, 1080) << 96 << 13 << QPoint(217, 124);
        QTest::newRow("exactly to the bottom") << QRect(0, 0, 1920, 124 + 672) << 96 << 13 << QPoint(217, 124);
        QTest::newRow("a task bar: moved up") << QRect(0, 0, 1280, 720) << 96 << 13 << QPoint(217, 48);
        QTest::newRow("a panel at the left") << QRect(300, 0, 1000, 1080) << 96 << 13 << QPoint(300, 124);
        QTest::newRow("too narrow: moved left") << QRect(0, 0, 1024, 768) << 96 << 13 << QPoint(104, 96);
        QTest::newRow("150 %, 1080 lines less a task bar") << QRect(0, 0, 1920, 1008) << 144 << 19
                                                           << QPoint(217, 42);
        QTest::newRow("200 %, 1080 lines: built smaller") << QRect(0, 0, 1920, 1032) << 192 << 20
                                                          << QPoint(217, 16);
        QTest::newRow("200 %, 1440 lines") << QRect(0, 0, 2560, 1392) << 192 << 25 << QPoint(217, 124);
        QTest::newRow("a second screen above") << QRect(0, -1080, 1920, 1040) << 96 << 13 << QPoint(217, -712);
    }
    void fit()
    {
        QFETCH(QRect, available);
        QFETCH(int, dpi);
        QFETCH(int, textHeight);
        QFETCH(QPoint, place);
        const QSize client(912, 638);
        const QMargins frame(4, 30, 4, 4);
        const plat::WindowFit fit = plat::fitWindow(available, client, frame, QPoint(217, 124),
                                                    plat::scaleForDensity(dpi));
        QCOMPARE(fit.scale.num, textHeight);
        QCOMPARE(fit.place, place);
        const QRect outer(fit.place, fit.scale(client).grownBy(frame));
        QVERIFY(available.contains(outer));
    }

    // The real window on the offscreen platform's screen: whole on it.
    void windowOnScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("atItsPlace");
        QTest::newRow("1920×1080 at 96 dpi") << QSize(1920, 1080) << 96 << true;
        QTest::newRow("1920×1080 at 144 dpi") << QSize(1920, 1080) << 144 << true;
        QTest::newRow("1920×1080 at 192 dpi") << QSize(1920, 1080) << 192 << false;
        QTest::newRow("2560×1440 at 192 dpi") << QSize(2560, 1440) << 192 << true;
        QTest::newRow("1024×600 at 96 dpi") << QSize(1024, 600) << 96 << false;
    }
    void windowOnScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(int, dpi);
        QFETCH(bool, atItsPlace);
        QVERIFY(fixture::useScreen({screen, dpi}));
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        QVERIFY(main.active);
        main.window.ET->click();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect outer = main.window.frameGeometry();
        QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("%1,%2 %3×%4 is not within %5×%6")
                                                           .arg(outer.x()).arg(outer.y())
                                                           .arg(outer.width()).arg(outer.height())
                                                           .arg(available.width()).arg(available.height())));
        QCOMPARE(outer.topLeft() == QPoint(217, 124), atItsPlace);
        // Every control of the page shown lies within the window.
        for (QWidget* w : main.window.findChildren<QWidget*>())
            if (w->isVisible())
                QVERIFY2(main.window.rect().contains(QRect(w->mapTo(&main.window, QPoint()), w->size())),
                         qPrintable(nameOf(w)));
    }

    // A screen that changes its density (or a window moved to a screen of
    // another), a page and its switches as the learner left them: the window
    // is built again at the new scale, to the pixel as if it had been built
    // there (the grabs of tst_look).
    void followsItsScreen_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("96 to 144") << 96 << 144;
        QTest::newRow("144 to 96") << 144 << 96;
        QTest::newRow("120 to 192") << 120 << 192;
        QTest::newRow("192 to 120") << 192 << 120;
    }
    void followsItsScreen()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const QSize screen(3840, 2160);
        QVERIFY(fixture::useScreen({screen, from}));
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        QVERIFY(main.active);
        main.window.ET->click(); // as tst_look does, the focus staying on "OUI"
        QTest::mouseClick(Fonc_ET->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(Fonc_ET->SpeedButton2, Qt::LeftButton);
        QVERIFY(fixture::useScreen({screen, to}));
        QCOMPARE(plat::scale().num, plat::textHeightAt(to));
        const QString name = QStringLiteral("%1/tests/look%2/ET-s1s2.png")
                                 .arg(qEnvironmentVariable("VERLANOR_SOURCE_DIR"),
                                      to == 96 ? QString() : QStringLiteral("-%1").arg(to));
        const QImage expected = QImage(name).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(name));
        const QImage shot = grabbed(&main.window);
        QCOMPARE(shot.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                differing += shot.pixel(x, y) != expected.pixel(x, y);
        if (differing)
            shot.save(QDir::temp().filePath(QStringLiteral("verlanor-follows-%1-%2.png").arg(from).arg(to)));
        QCOMPARE(differing, 0);
        QCOMPARE(main.window.pos(), QPoint(217, 124));
    }

    // Moved to a second screen of another density, the window takes its
    // scale, and stays whole on it.
    void movedToAnotherScreen()
    {
        QVERIFY(fixture::useScreens({{QSize(1920, 1080), 96, QPoint(0, 0)}, {QSize(2560, 1440), 144, QPoint(1920, 0)}}));
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        QVERIFY(main.active);
        main.window.ET->click();
        QCOMPARE(plat::scale().num, 13);
        main.window.move(2200, 300);
        QTRY_COMPARE(main.window.windowHandle()->screen(), QGuiApplication::screens().at(1));
        QTRY_COMPARE(plat::scale().num, 19);
        QCOMPARE(main.window.size(), QSize(1333, 932));
        QVERIFY(QRect(1920, 0, 2560, 1440).contains(main.window.frameGeometry()));
        // Back on the first screen, at its scale again.
        main.window.move(100, 100);
        QTRY_COMPARE(plat::scale().num, 13);
        QCOMPARE(main.window.size(), QSize(912, 638));
    }

    // At each density every wire strip 1 px thick at 96 dpi is round(ratio)
    // px thick, and every frame has its light and its dark lines, each of
    // that thickness: the wire strips and the content panel, the group boxes,
    // the push buttons, the switches and the entry fields, on every page.
    void lines_data()
    {
        QTest::addColumn<int>("dpi");
        for (int dpi : {96, 120, 144, 192, 288})
            QTest::newRow(qPrintable(QStringLiteral("%1 dpi").arg(dpi))) << dpi;
    }
    void lines()
    {
        QFETCH(int, dpi);
        QVERIFY(fixture::useScreen({QSize(3840, 2160), dpi}));
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        QVERIFY(main.active);
        const int e = plat::scaleForDensity(dpi).lineWidth();
        QCOMPARE(plat::lineWidth(), e);
        const QColor light = plat::clBtnHighlight(), dark = plat::clBtnShadow(), face = plat::clBtnFace();
        const QPalette pal = main.window.palette();
        const QColor black = pal.color(QPalette::Shadow), midlight = pal.color(QPalette::Window);
        QString why;
        int strips = 0, thin = 0;
        auto check = [&](QWidget* w, Qt::Edge edge, const QList<QColor>& lines, QColor inside) {
            if (!hasLines(grabbed(w), edge, lines, inside, e, &why))
                QFAIL(qPrintable(QStringLiteral("%1, edge %2: %3").arg(nameOf(w)).arg(int(edge)).arg(why)));
        };
        // Raised bevels: light and button face, then the face; shadow and
        // dark at the bottom and right. The default button (and a push
        // button that stands in for it while it has the focus) has its black
        // frame around it.
        auto checkBevel = [&](QAbstractButton* b) {
            const auto* push = qobject_cast<QPushButton*>(b);
            const bool isDefault = push && (push->isDefault() || (push->autoDefault() && push->hasFocus()));
            QList<QColor> left = {light, face}, right = {black, dark};
            if (isDefault) {
                left.prepend(black);
                right.prepend(black);
            }
            check(b, Qt::LeftEdge, left, face);
            check(b, Qt::RightEdge, right, face);
            check(b, Qt::BottomEdge, right, face);
        };

        for (pages::TGatePage* page : allPages()) {
            QTest::mouseClick(main.window.findChild<QAbstractButton*>(QString::fromLatin1(page->table().kind)),
                              Qt::LeftButton);
            QVERIFY(page->isVisible());
            for (plat::TPanel* strip : page->findChildren<plat::TPanel*>()) {
                ++strips;
                const QRect design = plat::designGeometry(strip);
                const QSize at = strip->size();
                QCOMPARE(at, plat::scale()(design.size()));
                if (design.width() == 1 || design.height() == 1) {
                    ++thin;
                    QCOMPARE(design.width() == 1 ? at.width() : at.height(), e);
                    // A 1-line strip shows as one line in the shadow colour.
                    const QImage shot = grabbed(strip);
                    QCOMPARE(shot.pixel(0, 0), dark.rgb());
                    QCOMPARE(shot.pixel(shot.width() / 2, shot.height() / 2), dark.rgb());
                    continue;
                }
                const QColor inside = design.width() > 2 && design.height() > 2 ? strip->colour() : dark;
                if (design.height() > 2) {
                    check(strip, Qt::LeftEdge, {light}, inside);
                    check(strip, Qt::RightEdge, {dark}, inside);
                }
                if (design.width() > 2) {
                    check(strip, Qt::TopEdge, {light}, inside);
                    check(strip, Qt::BottomEdge, {dark}, inside);
                }
            }
            // The switches, the stock buttons.
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
                checkBevel(b);
            // The entry fields' sunken frame, the window colour inside.
            for (plat::TEdit* edit : page->Edits) {
                check(edit, Qt::LeftEdge, {pal.color(QPalette::Dark), black}, plat::clWindow());
                check(edit, Qt::BottomEdge, {light, midlight}, plat::clWindow());
            }
            // The group boxes' etched frame: dark, then light.
            for (plat::TGroupBox* box : {page->GroupBox1, page->GroupBox2}) {
                check(box, Qt::LeftEdge, {dark, light}, face);
                check(box, Qt::BottomEdge, {light, dark}, face);
                check(box, Qt::RightEdge, {light, dark}, face);
            }
        }
        QVERIFY(thin > 0 && strips > thin);
        // The content panel's raised edge and the selector buttons' bevels.
        check(main.window.Panel1, Qt::RightEdge, {dark}, face);
        check(main.window.Panel1, Qt::BottomEdge, {dark}, face);
        for (QAbstractButton* b : main.window.GroupBox1->findChildren<QAbstractButton*>())
            checkBevel(b);
    }
};

VERLANOR_TEST_MAIN(TestScales)
#include "tst_scales.moc"
