// The symbol and equation box: the gate's symbol, the pin names, the
// equations, and the negation bars and the ring placed over the right
// characters in the face in use.

#include "support/Fixture.h"

#include <QPainter>

namespace {

using fixture::makePage;

const QColor kFuchsia(0xFF, 0x00, 0xFF);

plat::TLabel* label(const pages::TGatePage& page, const QString& name)
{
    return page.GroupBox2->findChild<plat::TLabel*>(name);
}

// The row, from the top of its line, on which the face draws an underscore
// in `font`: where a bar stands.
int underscoreRow(const QFont& font)
{
    const QFontMetrics fm(font);
    QImage text(fm.horizontalAdvance('_') * 3, fm.height(), QImage::Format_RGB32);
    text.fill(Qt::white);
    {
        QPainter p(&text);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(0, fm.ascent()), QStringLiteral("_"));
    }
    int row = -1, darkest = 255;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            if (qGray(text.pixel(x, y)) < darkest) {
                darkest = qGray(text.pixel(x, y));
                row = y;
            }
    return row;
}

// The run of fuchsia on row y through x, both ends included.
struct Run {
    int left = 0, right = -1;
};
Run fuchsiaRun(const QImage& shot, int y, int x)
{
    Run run{x, x - 1};
    if (shot.pixel(x, y) != kFuchsia.rgb())
        return run;
    while (run.left > 0 && shot.pixel(run.left - 1, y) == kFuchsia.rgb())
        --run.left;
    run.right = x;
    while (run.right + 1 < shot.width() && shot.pixel(run.right + 1, y) == kFuchsia.rgb())
        ++run.right;
    return run;
}

} // namespace

class TestSymbolBox : public QObject {
    Q_OBJECT

private slots:
    void box_data()
    {
        fixture::KindRows rows("its symbol box's caption, place and labels");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("at");
        QTest::addColumn<QString>("stack"); // "name:text:left:top:t|o;…" from the bottom up, after Image2
        const QString pins2 = "Label9:S1:8:32:o;Label10:L:176:64:o";
        rows.add("OUI") << "Symbole graphique :" << QRect(592, 44, 209, 193)
                             << "Label8:S1:8:64:o;Label9:L:176:64:o;Label10: L = S1:8:160:o";
        rows.add("NON") << "Symbole graphique :" << QRect(592, 40, 209, 193)
                             << "Label8:S1:8:64:o;Label9:L:176:64:o;Label10: L = S1:8:160:o;Label5:__:*:136:o";
        rows.add("ET") << "Symbole graphique :" << QRect(688, 40, 209, 193)
                            << pins2 + ";Label11: L = S1 . S2:8:160:o;Label12:S2:8:104:o";
        rows.add("OU") << "Symbole graphique :" << QRect(688, 40, 209, 193)
                            << pins2 + ";Label11: L = S1 + S2:8:160:o;Label12:S2:8:104:o";
        rows.add("NAND") << "Symbole graphique :" << QRect(688, 16, 209, 217)
                              << pins2 + ";Label11: L = S1 . S2:8:160:o;Label12:S2:8:104:o;Label14: L = S1 + S2:8:192:t"
                                         ";Label15:______:*:136:t;Label16:__:*:168:t;Label17:__:*:168:t";
        rows.add("NOR") << "Symbole graphique :" << QRect(688, 16, 209, 217)
                             << pins2 + ";Label11: L = S1 + S2:8:160:o;Label12:S2:8:104:o;Label14: L = S1 . S2:8:192:t"
                                        ";Label15:______:*:136:t;Label16:__:*:168:t;Label17:__:*:168:t";
        rows.add("OUX") << "Symbole et équation :" << QRect(688, 16, 209, 217)
                             << pins2 + ";Label11: L = S1 + S2:8:160:o;Label12:S2:8:104:o"
                                        ";Label14: L = S1.S2 + S1.S2:8:192:t;Label16:__:*:168:t;Label17:__:*:168:t"
                                        ";Label15:O:*:*:t";
    }
    void box()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, at);
        QFETCH(QString, stack);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        plat::TGroupBox* box = page->GroupBox2;
        QCOMPARE(box->geometry(), at);
        QCOMPARE(box->caption(), caption);
        QCOMPARE(box->font().pixelSize(), 13);
        QVERIFY(box->font().bold());
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        QStringList order;
        for (QObject* child : box->children())
            if (auto* w = qobject_cast<QWidget*>(child))
                order << w->objectName();
        QStringList expected{"Image2"};
        for (const QString& item : stack.split(';')) {
            const QStringList f = item.split(':');
            expected << f[0];
            plat::TLabel* l = label(*page, f[0]);
            QVERIFY2(l, qPrintable(f[0]));
            QCOMPARE(l->text(), f[1]);
            if (f[2] != "*")
                QCOMPARE(l->x(), f[2].toInt());
            if (f[3] != "*")
                QCOMPARE(l->y(), f[3].toInt());
            QCOMPARE(l->isTransparent(), f[4] == "t");
            QCOMPARE(l->colour(), kFuchsia);
            QCOMPARE(l->font().pixelSize(), f[1] == "O" ? 32 : 19);
            QCOMPARE(l->font().bold(), f[1] != "O");
        }
        QCOMPARE(order, expected);

        // The picture: 128×114, drawn unscaled from the control's corner, its
        // white left out so that the box's face shows through.
        QCOMPARE(page->Image2->geometry(), QRect(40, 24, 129, 113));
        QCOMPARE(page->Image2->picture().size(), QSize(128, 114));
        QCOMPARE(page->Image2->picture(), QImage(":/pictures/symbol_" + kind + ".bmp"));
        const QImage shot = box->grab().toImage();
        QCOMPARE(shot.pixel(40 + 28, 24 + 1), qRgb(0, 0, 0));    // the outline's top-left corner
        QCOMPARE(shot.pixel(40 + 127, 24 + 53), qRgb(0, 0, 0));  // the output line's end
        QCOMPARE(shot.pixel(40 + 60, 24 + 100), plat::clBtnFace().rgb()); // inside the outline
    }

    // Each bar is one solid line of the equation's colour over exactly the
    // characters it negates, on the row where the face draws an underscore,
    // one line above the line it marks; the ring is centred on the "+". All
    // measured in the face in use.
    void marks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("over"); // the marked characters
        QTest::addColumn<int>("first");    // their index in the line
        QTest::newRow("NON S1") << "NON" << "Label5" << "Label10" << "S1" << 5;
        QTest::newRow("NAND S1 . S2") << "NAND" << "Label15" << "Label11" << "S1 . S2" << 5;
        QTest::newRow("NAND S1") << "NAND" << "Label16" << "Label14" << "S1" << 5;
        QTest::newRow("NAND S2") << "NAND" << "Label17" << "Label14" << "S2" << 10;
        QTest::newRow("NOR S1 + S2") << "NOR" << "Label15" << "Label11" << "S1 + S2" << 5;
        QTest::newRow("NOR S1") << "NOR" << "Label16" << "Label14" << "S1" << 5;
        QTest::newRow("NOR S2") << "NOR" << "Label17" << "Label14" << "S2" << 10;
        QTest::newRow("OUX S2 of S1.S2") << "OUX" << "Label16" << "Label14" << "S2" << 8;
        QTest::newRow("OUX S1 of S1.S2") << "OUX" << "Label17" << "Label14" << "S1" << 13;
        QTest::newRow("OUX ring") << "OUX" << "Label15" << "Label11" << "+" << 8;
    }
    void marks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mark);
        QFETCH(QString, line);
        QFETCH(QString, over);
        QFETCH(int, first);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        plat::TLabel* bar = label(*page, mark);
        plat::TLabel* eq = label(*page, line);
        QCOMPARE(eq->text().mid(first, over.size()), over);

        const QFontMetrics lineFm(eq->font());
        const int left = eq->x() + lineFm.horizontalAdvance(eq->text().left(first));
        const int right = left + lineFm.horizontalAdvance(over) - 1;
        if (over == "+") {
            const QFontMetrics barFm(bar->font());
            const QRect ink = barFm.boundingRect(bar->text()).translated(bar->pos() + QPoint(0, barFm.ascent()));
            const QRect plus = lineFm.boundingRect(over).translated(eq->pos() + QPoint(lineFm.horizontalAdvance(eq->text().left(first)), lineFm.ascent()));
            QVERIFY2(qAbs(ink.center().x() - plus.center().x()) <= 1, qPrintable(QString("%1 %2").arg(ink.center().x()).arg(plus.center().x())));
            QVERIFY2(qAbs(ink.center().y() - plus.center().y()) <= 1, qPrintable(QString("%1 %2").arg(ink.center().y()).arg(plus.center().y())));
            QCOMPARE(page->GroupBox2->children().constLast(), bar); // the ring lies on top
            return;
        }
        QCOMPARE(bar->y(), eq->y() - 24);
        const QImage shot = page->GroupBox2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = bar->y() + underscoreRow(bar->font());
        const Run run = fuchsiaRun(shot, y, left);
        // The long bars of NAND and NOR stand in one place, over the wider
        // "S1 + S2" (longBarsInOnePlace): on NAND past the end of "S1 . S2".
        const bool longOnNand = kind == "NAND" && over.size() == 7;
        QCOMPARE(run.left, left);
        if (longOnNand)
            QVERIFY2(run.right >= right, qPrintable(QString("%1 < %2").arg(run.right).arg(right)));
        else
            QCOMPARE(run.right, right);
        // One row high.
        for (int x = run.left; x <= run.right; ++x) {
            QVERIFY(shot.pixel(x, y - 1) != kFuchsia.rgb());
            QVERIFY(shot.pixel(x, y + 1) != kFuchsia.rgb());
        }
    }

    // NAND and NOR show the same long bar in the same place: from the start
    // of "S1" to the end of "S2" in "S1 + S2", which the face sets alike on
    // both pages.
    void longBarsInOnePlace()
    {
        fixture::WorkingDir dir;
        QList<Run> runs;
        QList<int> rows;
        for (const char* kind : {"NAND", "NOR"}) {
            auto page = makePage(kind);
            plat::TLabel* bar = label(*page, "Label15");
            QCOMPARE(bar->pos(), QPoint(bar->x(), 136));
            const QImage shot = page->GroupBox2->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int y = bar->y() + underscoreRow(bar->font());
            int start = 0;
            while (start < shot.width() && shot.pixel(start, y) != kFuchsia.rgb())
                ++start;
            runs << fuchsiaRun(shot, y, start);
            rows << y;
            const plat::TLabel* plusLine = label(*page, kind == QLatin1String("NOR") ? "Label11" : "Label14");
            QCOMPARE(plusLine->text(), " L = S1 + S2");
            const QFontMetrics fm(plusLine->font());
            QCOMPARE(runs.last().left, plusLine->x() + fm.horizontalAdvance(" L = "));
            QCOMPARE(runs.last().right, plusLine->x() + fm.horizontalAdvance(" L = S1 + S2") - 1);
        }
        QCOMPARE(rows[0], rows[1]);
        QCOMPARE(runs[0].left, runs[1].left);
        QCOMPARE(runs[0].right, runs[1].right);
    }

    // The transparent bars and the ring draw over the first equation line
    // without erasing any of it.
    void marksEraseNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("NAND") << "NAND";
        QTest::newRow("NOR") << "NOR";
        QTest::newRow("OUX") << "OUX";
    }
    void marksEraseNothing()
    {
        QFETCH(QString, kind);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        plat::TLabel* eq = label(*page, "Label11");
        const QImage alone = eq->grab().toImage();
        const QImage inBox = page->GroupBox2->grab().toImage();
        int checked = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.pixel(x, y) == kFuchsia.rgb()) {
                    QCOMPARE(inBox.pixel(eq->pos() + QPoint(x, y)), kFuchsia.rgb());
                    ++checked;
                }
        QVERIFY(checked > 50);
    }
};

VERLANOR_TEST_MAIN(TestSymbolBox)
#include "tst_symbolbox.moc"
