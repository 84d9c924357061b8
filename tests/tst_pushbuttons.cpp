// The push buttons (the selector buttons, the cancel button, "Vérification"
// and "Effacer tout") in each of their states: the bevel fills the button's
// rectangle, and the default button has its frame on the whole rectangle with
// the bevel inside it.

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
};

VERLANOR_TEST_MAIN(TestPushButtons)
#include "tst_pushbuttons.moc"
