// The symbol and equation box: the gate's symbol, the pin names, the
// equations, and the negation bars and the ring placed over the right
// characters in the face in use.

#include "support/Fixture.h"

namespace {

using fixture::makePage;

const QColor kFuchsia(0xFF, 0x00, 0xFF);

plat::TLabel* label(const pages::TGatePage& page, const QString& name)
{
    return page.GroupBox2->findChild<plat::TLabel*>(name);
}

} // namespace

class TestSymbolBox : public QObject {
    Q_OBJECT

private slots:
    void box_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("at");
        QTest::addColumn<QString>("stack"); // "name:text:left:top:t|o;…" from the bottom up, after Image2
        const QString pins2 = "Label9:S1:8:32:o;Label10:L:176:64:o";
        QTest::newRow("OUI") << "OUI" << "Symbole graphique :" << QRect(592, 44, 209, 193)
                             << "Label8:S1:8:64:o;Label9:L:176:64:o;Label10: L = S1:8:160:o";
        QTest::newRow("NON") << "NON" << "Symbole graphique :" << QRect(592, 40, 209, 193)
                             << "Label8:S1:8:64:o;Label9:L:176:64:o;Label10: L = S1:8:160:o;Label5:__:*:136:o";
        QTest::newRow("ET") << "ET" << "Symbole graphique :" << QRect(688, 40, 209, 193)
                            << pins2 + ";Label11: L = S1 . S2:8:160:o;Label12:S2:8:104:o";
        QTest::newRow("OU") << "OU" << "Symbole graphique :" << QRect(688, 40, 209, 193)
                            << pins2 + ";Label11: L = S1 + S2:8:160:o;Label12:S2:8:104:o";
        QTest::newRow("NAND") << "NAND" << "Symbole graphique :" << QRect(688, 16, 209, 217)
                              << pins2 + ";Label11: L = S1 . S2:8:160:o;Label12:S2:8:104:o;Label14: L = S1 + S2:8:192:t"
                                         ";Label15:______:*:136:t;Label16:__:*:168:t;Label17:__:*:168:t";
        QTest::newRow("NOR") << "NOR" << "Symbole graphique :" << QRect(688, 16, 209, 217)
                             << pins2 + ";Label11: L = S1 + S2:8:160:o;Label12:S2:8:104:o;Label14: L = S1 . S2:8:192:t"
                                        ";Label15:______:*:136:t;Label16:__:*:168:t;Label17:__:*:168:t";
        QTest::newRow("OUX") << "OUX" << "Symbole et équation :" << QRect(688, 16, 209, 217)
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

    // Each bar stands over exactly the characters it negates, and the ring is
    // centred on the "+", measured in the face in use.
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
        const int right = left + lineFm.horizontalAdvance(over); // one past
        const QFontMetrics barFm(bar->font());
        const QRect ink = barFm.boundingRect(bar->text()).translated(bar->pos() + QPoint(0, barFm.ascent()));
        if (over == "+") {
            const QRect plus = lineFm.boundingRect(over).translated(eq->pos() + QPoint(lineFm.horizontalAdvance(eq->text().left(first)), lineFm.ascent()));
            QVERIFY2(qAbs(ink.center().x() - plus.center().x()) <= 1, qPrintable(QString("%1 %2").arg(ink.center().x()).arg(plus.center().x())));
            QVERIFY2(qAbs(ink.center().y() - plus.center().y()) <= 1, qPrintable(QString("%1 %2").arg(ink.center().y()).arg(plus.center().y())));
            QCOMPARE(page->GroupBox2->children().constLast(), bar); // the ring lies on top
            return;
        }
        // Over its characters, a pixel or two either side at most, and clear
        // of the neighbouring characters.
        QVERIFY2(qAbs(ink.left() - left) <= 2 && qAbs(ink.right() + 1 - right) <= 2,
                 qPrintable(QString("bar %1-%2 over %3-%4").arg(ink.left()).arg(ink.right()).arg(left).arg(right - 1)));
        // One line above the line it marks.
        QCOMPARE(bar->y(), eq->y() - 24);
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
