// The push buttons (the selector buttons, the cancel button, "Vérification"
// and "Effacer tout") in each of their states: the bevel fills the button's
// rectangle, and the default button has its frame on the whole rectangle with
// the bevel inside it.

#include "platform/Glyphs.h"
#include "support/Fixture.h"

#include <QImage>

namespace {

// How a button's edges look, from its outermost pixels inwards.
enum class Look {
    Raised,        // the bevel on the rectangle: light top and left, shadow bottom and right
    Default,       // the frame on the rectangle, the raised bevel 1 px inside it
    DefaultPressed // the frame on the rectangle, a dark line 1 px inside it
};

QPushButton* findButton(TMain& window, const QString& name)
{
    pages::TGatePage* shown = nullptr;
    for (pages::TGatePage* page : allPages())
        if (page->isVisible())
            shown = page;
    QObject* root = name.startsWith("BitBtn") ? static_cast<QObject*>(shown) : &window;
    return root ? root->findChild<QPushButton*>(name) : nullptr;
}

// The pixels of one edge ring of the rectangle, `inset` px in from its edges:
// top row and left column but their last pixel, bottom row and right column
// whole, the way the bevel's two colours meet at the corners.
struct Ring {
    QList<QRgb> topLeft, bottomRight;
};

Ring ring(const QImage& shot, int inset)
{
    Ring r;
    const int left = inset, top = inset, right = shot.width() - 1 - inset, bottom = shot.height() - 1 - inset;
    for (int x = left; x < right; ++x)
        r.topLeft << shot.pixel(x, top);
    for (int y = top; y < bottom; ++y)
        r.topLeft << shot.pixel(left, y);
    for (int x = left; x <= right; ++x)
        r.bottomRight << shot.pixel(x, bottom);
    for (int y = top; y <= bottom; ++y)
        r.bottomRight << shot.pixel(right, y);
    return r;
}

bool all(const QList<QRgb>& pixels, QColor colour)
{
    return std::all_of(pixels.begin(), pixels.end(), [&](QRgb p) { return p == colour.rgb(); });
}

QString describe(const QList<QRgb>& pixels)
{
    QStringList out;
    for (QRgb p : pixels)
        if (!out.contains(QColor(p).name()))
            out << QColor(p).name();
    return out.join(',');
}

} // namespace

class TestPushButtons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    void bevel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("look");
        QTest::addColumn<QSize>("size");
        const struct {
            const char* name;
            QSize size;
            Look normal; // "Vérification" is the page's default button
        } buttons[] = {
            {"OUI", {73, 25}, Look::Raised},         {"NAND", {89, 25}, Look::Raised},
            {"Quitter", {73, 25}, Look::Raised},     {"BitBtn2", {81, 25}, Look::Raised},
            {"BitBtn1", {129, 25}, Look::Default},   {"BitBtn3", {129, 25}, Look::Raised},
        };
        for (const auto& b : buttons) {
            // A button with the focus is the default button while it has it;
            // a button pressed by the mouse takes the focus.
            const std::pair<const char*, Look> states[] = {
                {"normal", b.normal},
                {"disabled", b.normal},
                {"focused", Look::Default},
                {"pressed", Look::DefaultPressed},
            };
            for (const auto& [state, look] : states)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(b.name, state)))
                    << b.name << state << int(look) << b.size;
        }
    }
    void bevel()
    {
        QFETCH(QString, button);
        QFETCH(QString, state);
        QFETCH(int, look);
        QFETCH(QSize, size);
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        QVERIFY(main.active);
        // The page's buttons: on the ET page; the selector buttons: with it
        // shown too, none of them having the focus.
        findButton(main.window, "ET")->click();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QPushButton* b = findButton(main.window, button);
        QVERIFY(b);
        QVERIFY(!b->hasFocus());
        QCOMPARE(b->size(), size);

        if (state == "disabled")
            b->setEnabled(false);
        if (state == "focused") {
            b->setFocus(Qt::TabFocusReason);
            QVERIFY(b->hasFocus());
        }
        if (state == "pressed") {
            QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
            QVERIFY(b->isDown());
            QVERIFY(b->hasFocus());
        }
        const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (state == "pressed") {
            // Let go outside the button, so that no handler runs.
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));
        }
        QCOMPARE(shot.size(), size);

        const QPalette& pal = b->palette();
        const Ring outer = ring(shot, 0), inner = ring(shot, 1), third = ring(shot, 2);
#define EDGE(pixels, role) QVERIFY2(all(pixels, pal.color(role)), qPrintable(#pixels ": " + describe(pixels)))
        switch (Look(look)) {
        case Look::Raised:
            EDGE(outer.topLeft, QPalette::Light);
            EDGE(outer.bottomRight, QPalette::Shadow);
            EDGE(inner.bottomRight, QPalette::Dark);
            break;
        case Look::Default:
            EDGE(outer.topLeft, QPalette::Shadow);
            EDGE(outer.bottomRight, QPalette::Shadow);
            EDGE(inner.topLeft, QPalette::Light);
            EDGE(inner.bottomRight, QPalette::Shadow);
            EDGE(third.bottomRight, QPalette::Dark);
            break;
        case Look::DefaultPressed:
            EDGE(outer.topLeft, QPalette::Shadow);
            EDGE(outer.bottomRight, QPalette::Shadow);
            EDGE(inner.topLeft, QPalette::Dark);
            EDGE(inner.bottomRight, QPalette::Dark);
            break;
        }
#undef EDGE

        // The focus frame: a dotted line 4 px inside every edge, alike on all
        // four sides, in the face colour's opposite.
        if (state == "focused" || state == "pressed") {
            const QRgb face = pal.color(QPalette::Button).rgb();
            const QRgb dot = qRgb(qRed(face) ^ 0xff, qGreen(face) ^ 0xff, qBlue(face) ^ 0xff);
            const int w = shot.width(), h = shot.height();
            auto dots = [&](int x0, int y0, int dx, int dy, int n) {
                int count = 0;
                for (int i = 0; i < n; ++i)
                    count += shot.pixel(x0 + i * dx, y0 + i * dy) == dot;
                return count;
            };
            const int left = dots(4, 4, 0, 1, h - 8), right = dots(w - 5, 4, 0, 1, h - 8);
            const int top = dots(4, 4, 1, 0, w - 8), bottom = dots(4, h - 5, 1, 0, w - 8);
            QVERIFY2(left >= (h - 8) / 2 && top >= (w - 8) / 2,
                     qPrintable(QString("left %1 top %2").arg(left).arg(top)));
            QCOMPARE(right, left);
            QCOMPARE(bottom, top);
            QCOMPARE(dots(3, 3, 0, 1, h - 6) + dots(w - 4, 3, 0, 1, h - 6) + dots(3, 3, 1, 0, w - 6)
                         + dots(3, h - 4, 1, 0, w - 6),
                     0);
        }
    }

    // The stock glyphs at a display's ratio: drawn anew at its size, as
    // much of them as at 96 dpi in proportion (a smoothed stroke covers some
    // sixth more than the same stroke unsmoothed), smoothed only off 96 dpi,
    // in their own colours.
    void stockGlyphs_data()
    {
        QTest::addColumn<double>("ratio");
        for (double ratio : {1.0, 1.23, 1.46, 1.5, 2.0, 3.0})
            QTest::addRow("%g", ratio) << ratio;
    }
    void stockGlyphs()
    {
        QFETCH(double, ratio);
        const int size = int(std::lround(18 * ratio));
        struct Ink {
            double area = 0;
            bool smoothed = false;
            QRgb strongest = 0;
        };
        auto inkOf = [](const QImage& glyph) {
            Ink ink;
            const QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    ink.area += qAlpha(p) / 255.0;
                    ink.smoothed = ink.smoothed || (qAlpha(p) > 0 && qAlpha(p) < 255);
                    if (qAlpha(p) == 255 && qGray(p) > qGray(ink.strongest) && qGray(p) < 200)
                        ink.strongest = p;
                }
            }
            return ink;
        };
        const QImage glyphs[] = {plat::okGlyph(true, ratio), plat::okGlyph(false, ratio),
                                 plat::cancelGlyph(true, ratio), plat::cancelGlyph(false, ratio)};
        const QImage at96[] = {plat::okGlyph(true), plat::okGlyph(false), plat::cancelGlyph(true),
                               plat::cancelGlyph(false)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(glyphs[i].size(), QSize(size, size));
            const Ink ink = inkOf(glyphs[i]), ink96 = inkOf(at96[i]);
            QCOMPARE(ink.smoothed, ratio != 1.0);
            const double expected = ink96.area * size * size / (18.0 * 18.0);
            QVERIFY2(std::abs(ink.area - expected) < 0.25 * expected, qPrintable(QString::number(ink.area / expected)));
        }
        // Green and red where enabled, grey where not.
        QVERIFY(qGreen(inkOf(glyphs[0]).strongest) > 2 * qRed(inkOf(glyphs[0]).strongest));
        QVERIFY(qRed(inkOf(glyphs[2]).strongest) > 2 * qGreen(inkOf(glyphs[2]).strongest));
        for (int i : {1, 3}) {
            const QRgb grey = inkOf(glyphs[i]).strongest;
            QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
        }
    }
};

VERLANOR_TEST_MAIN(TestPushButtons)
#include "tst_pushbuttons.moc"
