// The truth-table exercise: the box as laid out, the answer check, Enter,
// and what keeps or clears the entries.

#include "support/Fixture.h"

namespace {

using fixture::makePage;

// The two marks the check leaves on an entry: kGreen for a right answer, kFuchsia for a wrong or
// missing one. kFuchsia is also the expected colour of the table's heading in layout().
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kFuchsia(0xFF, 0x00, 0xFF);

// Each field as "text:G" (green) or "text:F" (fuchsia), joined by "|".
QString fields(const pages::TGatePage& page)
{
    // Text and colour go into one string, so a single comparison covers the whole column and a
    // failure shows every field. An emptied wrong answer reads ":F"; a colour that is neither of
    // the two reads ":?" and so matches no expected result.
    QStringList out;
    for (const plat::TEdit* edit : page.Edits)
        out << edit->text() + (edit->textColour() == kGreen ? ":G" : edit->textColour() == kFuchsia ? ":F" : ":?");
    return out.join('|');
}

void type(pages::TGatePage& page, const QString& answers)
{
    // Empty parts are kept by split, so "|||" sets four fields to empty text. There must be no
    // more parts than the page has fields, since the index is not checked; with fewer, the
    // remaining fields keep their text.
    const QStringList texts = answers.split('|');
    for (int i = 0; i < texts.size(); ++i)
        page.Edits[i]->setText(texts[i]);
}

} // namespace

// Qt Test runs each slot that has a _data partner once per row of it. Every test builds its own
// page or main window, fills it through type(), presses a button or key, and compares what
// fields() reads back, so no entries carry over between rows.
class TestTruthTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    void layout_data()
    {
        fixture::KindRows rows("its truth table's labels");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected"); // "name text left top", ";"-separated; Panels with sizes
        // In "Label4|S1        L|56|24" the parts are object name, text, left and top. The runs of
        // spaces count, because the text is compared exactly.
        const QString one = "Label4|S1        L|56|24;Label7|0|64|56;Label6|1|64|88";
        const QString two = "Label4|S1  S2        L|40|24;Label7|0    0|48|56;Label6|0    1|48|88;"
                            "Label5|1    0|48|120;Label8|1    1|48|152";
        rows.add("OUI") << one;
        rows.add("NON") << one;
        for (const char* kind : {"ET", "OU", "NAND", "NOR", "OUX"})
            rows.add(kind) << two;
    }
    void layout()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        plat::TGroupBox* box = page->GroupBox1;
        QCOMPARE(box->caption(), QStringLiteral("Table de vérité :"));
        QCOMPARE(box->font().pixelSize(), 13);
        QVERIFY(box->font().bold());
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        const QStringList labels = expected.split(';');
        for (const QString& row : labels) {
            const QStringList f = row.split('|');
            // The lookup is by object name; a missing label stops the test here with its name,
            // before the pointer is used.
            auto* label = box->findChild<plat::TLabel*>(f[0]);
            QVERIFY2(label, qPrintable(f[0]));
            QCOMPARE(label->text(), f[1]);
            QCOMPARE(label->pos(), QPoint(f[2].toInt(), f[3].toInt()));
            QCOMPARE(label->font().pixelSize(), 19);
            QVERIFY(label->font().bold());
            QCOMPARE(label->colour(), f[0] == "Label4" ? kFuchsia : plat::clWindowText());
        }
        // Five labels are the heading and four input rows, three are the heading and two rows, so
        // the label count also tells how many entry fields to expect.
        const bool two = labels.size() == 5;
        QCOMPARE(page->Edits.size(), two ? 4 : 2);
        for (int i = 0; i < int(page->Edits.size()); ++i) {
            plat::TEdit* edit = page->Edits[i];
            QCOMPARE(edit->objectName(), QStringLiteral("Edit%1").arg(i + 1));
            QCOMPARE(edit->parentWidget(), box);
            // Each field lines up with its row's label: for i = 3 the top is 56 + 96 = 152, the
            // top of Label8.
            QCOMPARE(edit->geometry(), QRect(two ? 144 : 128, 56 + 32 * i, 25, 32));
            QCOMPARE(edit->font().pixelSize(), 19);
            QVERIFY(edit->font().bold());
            QVERIFY(edit->hasFrame());
            QCOMPARE(edit->palette().color(QPalette::Base), plat::clWindow());
            QCOMPARE(edit->toolTip(), QStringLiteral("Indiquer la valeur logique \"1\" ou \"0\" de la lampe L "));
            // The count of 52 includes the space at the end of the hint.
            QCOMPARE(edit->toolTip().size(), 52);
        }
        // The table's rules are panels one pixel thick: an upright one between the labels and the
        // entry column, and a level one at 48, between the heading at 24 and the first row at 56.
        const QList<QPair<QString, QRect>> lines =
            two ? QList<QPair<QString, QRect>>{{"Panel16", {128, 24, 1, 153}}, {"Panel17", {16, 48, 169, 1}}}
                : QList<QPair<QString, QRect>>{{"Panel1", {104, 24, 1, 97}}, {"Panel4", {40, 48, 129, 1}}};
        for (const auto& [name, at] : lines)
            QCOMPARE(box->findChild<plat::TPanel*>(name)->geometry(), at);
        QCOMPARE(page->BitBtn1->geometry(), QRect(40, 192, 129, 25));
        QCOMPARE(page->BitBtn3->geometry(), QRect(40, 224, 129, 25));
        QCOMPARE(page->BitBtn1->text(), QStringLiteral("Vérification"));
        QCOMPARE(page->BitBtn3->text(), QStringLiteral("Effacer tout"));
        QCOMPARE(page->BitBtn1->kind(), plat::TBitBtn::bkOK);
        // Despite its Cancel kind this button must leave the page open, which
        // switchingPagesKeepsEntries() checks.
        QCOMPARE(page->BitBtn3->kind(), plat::TBitBtn::bkCancel);
        QVERIFY(page->BitBtn1->isDefault());
        // The buttons take the box's caption style.
        QCOMPARE(page->BitBtn1->font(), box->font());
        QCOMPARE(page->BitBtn3->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    }

    // Every row is compared with its answer exactly: right stays and turns
    // green, anything else is emptied, fuchsia.
    void check_data()
    {
        fixture::KindRows rows("answers typed and how the check marks them");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Answers run in the order of the labels, S1 S2 = 00, 01, 10, 11, so ET is right with
        // 0|0|0|1.
        rows.add("ET", "ET right") << "0|0|0|1" << "0:G|0:G|0:G|1:G";
        rows.add("ET", "ET all ones") << "1|1|1|1" << ":F|:F|:F|1:G";
        rows.add("OU", "OU right") << "0|1|1|1" << "0:G|1:G|1:G|1:G";
        rows.add("NAND", "NAND right") << "1|1|1|0" << "1:G|1:G|1:G|0:G";
        rows.add("NOR", "NOR right") << "1|0|0|0" << "1:G|0:G|0:G|0:G";
        rows.add("OUX", "OUX all ones") << "1|1|1|1" << ":F|1:G|1:G|:F";
        rows.add("OUI", "OUI right") << "0|1" << "0:G|1:G";
        rows.add("NON", "NON right") << "1|0" << "1:G|0:G";
        rows.add("NON", "NON swapped") << "0|1" << ":F|:F";
        rows.add("ET", "empty stays empty") << "|||" << ":F|:F|:F|:F";
        // The first three differ from "0" only by a space before, a space after and a doubled
        // digit; the last is the letter O, where 1 is due.
        rows.add("ET", "no trimming, no folding") << " 0|0 |00|O" << ":F|:F|:F|:F";
        // As numbers these would equal the right answers 0 and 1; as text they do not.
        rows.add("OUI", "not read as a number") << "0.0|01" << ":F|:F";
    }
    void check()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        type(*page, typed);
        QTest::mouseClick(page->BitBtn1, Qt::LeftButton);
        QCOMPARE(fields(*page), result);
        // A second check straight after changes nothing.
        QTest::mouseClick(page->BitBtn1, Qt::LeftButton);
        // Right answers still match, and an emptied field is wrong again, so the marks hold.
        QCOMPARE(fields(*page), result);
    }

    // Enter in an entry field of the shown page checks, as the button does;
    // the check moves no focus and leaves the circuit alone.
    void enter_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enter()
    {
        QFETCH(int, key);
        fixture::WorkingDir dir;
        fixture::MainWindow shown;
        // Without an active window the focus checks below would mean nothing, as focusWidget()
        // would be null.
        QVERIFY(shown.active);
        TMain& window = shown.window;
        QTest::mouseClick(window.ET, Qt::LeftButton);
        QTest::mouseClick(Fonc_ET->SpeedButton2, Qt::LeftButton);
        // Taken after the switch click and before Enter, so the final comparison covers only what
        // the check does.
        const QImage lamp = Fonc_ET->Image1->picture();
        type(*Fonc_ET, "0|1|0|1");
        // The focus is put in a field that is right, while the wrong one is Edits[1]; a check that
        // jumped to the first mistake would be noticed.
        Fonc_ET->Edits[2]->setFocus();
        QTest::keyClick(Fonc_ET->Edits[2], Qt::Key(key));
        QCOMPARE(fields(*Fonc_ET), QStringLiteral("0:G|:F|0:G|1:G"));
        QCOMPARE(QApplication::focusWidget(), Fonc_ET->Edits[2]);
        QCOMPARE(ET::EtatS2, std::uint8_t(0));
        QCOMPARE(Fonc_ET->Image1->picture(), lamp);
    }

    // The colour tells the last check's result, not the text's: typing
    // changes no colour.
    void typingKeepsTheColour()
    {
        fixture::WorkingDir dir;
        auto page = makePage("OU");
        page->show();
        type(*page, "0|1|1|1");
        QTest::mouseClick(page->BitBtn1, Qt::LeftButton);
        // With the old text selected, "0" replaces the 1. Edits[0] has no selection, so "x" is
        // appended and gives "0x".
        page->Edits[1]->selectAll();
        QTest::keyClicks(page->Edits[1], "0");
        QTest::keyClicks(page->Edits[0], "x");
        QCOMPARE(fields(*page), QStringLiteral("0x:G|0:G|1:G|1:G"));
        QTest::mouseClick(page->BitBtn1, Qt::LeftButton);
        QCOMPARE(fields(*page), QStringLiteral(":F|:F|1:G|1:G"));
        // "0" is the right answer for this row, yet it stays fuchsia until the next check.
        QTest::keyClicks(page->Edits[0], "0");
        QCOMPARE(fields(*page), QStringLiteral("0:F|:F|1:G|1:G"));
    }

    // Entries survive page switching; only the page reset clears them.
    void switchingPagesKeepsEntries()
    {
        fixture::WorkingDir dir;
        fixture::MainWindow shown;
        TMain& window = shown.window;
        QTest::mouseClick(window.OUX, Qt::LeftButton);
        type(*Fonc_OUX, "0|1|0|");
        QTest::mouseClick(Fonc_OUX->BitBtn1, Qt::LeftButton);
        // Set after the check, this wrong answer shows whether switching pages checks again: it
        // would then be emptied, but "1:F" is expected.
        Fonc_OUX->Edits[3]->setText("1");
        QTest::mouseClick(window.NAND, Qt::LeftButton);
        QTest::mouseClick(window.OUX, Qt::LeftButton);
        QCOMPARE(fields(*Fonc_OUX), QStringLiteral("0:G|1:G|:F|1:F"));
        QTest::mouseClick(Fonc_OUX->BitBtn3, Qt::LeftButton);
        QCOMPARE(fields(*Fonc_OUX), QStringLiteral(":F|:F|:F|:F"));
        QVERIFY(Fonc_OUX->isVisible()); // "Effacer tout" hides nothing
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it.
VERLANOR_TEST_MAIN(TestTruthTable)
#include "tst_truthtable.moc"
