// A gate table that does not fit its page stops the page before it is built,
// with one error naming the kind and the control, whatever the build type;
// the default error handler shows it, and a program whose main window it
// stops ends with a failure status. Each case is a shipped table with one
// fault put in.

#include "support/Fixture.h"

#include "pages/TableCheck.h"

#include <functional>

Q_DECLARE_METATYPE(std::function<void(pages::GateTable&)>)

class TestGateTable : public QObject {
    Q_OBJECT

    using Fault = std::function<void(pages::GateTable&)>;

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    void brokenTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("bar over a mistyped label")
            << "OUX" << Fault([](pages::GateTable& t) { t.symbolTexts[4].name = "Label41"; })
            << "gate table OUX: the mark Label16 stands over Label14, which is no label made before it in the "
               "symbol box";
        QTest::newRow("bar past the end of its line")
            << "NAND" << Fault([](pages::GateTable& t) { t.symbolTexts.back().first = 40; })
            << "gate table NAND: the mark Label17 stands over characters 40 to 41 of Label14, which has 12";
        QTest::newRow("equation of a missing label")
            << "OUI" << Fault([](pages::GateTable& t) { t.equations[0].label = "Label01"; })
            << "gate table OUI: the equation read aloud as \"L égale S1\" belongs to Label01, which is no label of "
               "the symbol box";
        QTest::newRow("an answer short")
            << "ET" << Fault([](pages::GateTable& t) { t.expected.pop_back(); })
            << "gate table ET: 3 answers for 4 truth-table rows";
        QTest::newRow("a switch picture short")
            << "OU" << Fault([](pages::GateTable& t) { t.pictures.pop_back(); })
            << "gate table OU: 1 switch pictures for 2 switches";
        QTest::newRow("no second switch state")
            << "NOR" << Fault([](pages::GateTable& t) { t.states.s2 = nullptr; })
            << "gate table NOR: 2 switches but the switch states are not EtatS1 and EtatS2";
        QTest::newRow("a symbol of one input on two switches")
            << "NAND" << Fault([](pages::GateTable& t) { t.symbol.inputs = 1; })
            << "gate table NAND: the symbol of Image2 has 1 input for 2 switches";
        QTest::newRow("a lamp read without a file")
            << "NON" << Fault([](pages::GateTable& t) { t.onRelease[0].file = nullptr; })
            << "gate table NON: a lamp read of Image1 names no file";
    }
    void brokenTable()
    {
        QFETCH(QString, kind);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        const auto shipped = fixture::makePage(kind);
        QVERIFY(shipped);
        pages::GateTable broken = shipped->table();
        fault(broken);
        bool built = false;
        plat::guarded([&] {
            pages::TGatePage page(broken, nullptr);
            built = true;
        });
        QVERIFY(!built);
        QCOMPARE(errors.boxes, QStringList{plat::applicationTitle() + '|' + message + '.'});
    }

    // The program's own start with a faulty page: one box, no event loop, and
    // a failure status.
    void brokenTableEndsTheProgram()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        pages::GateTable broken = fixture::makePage("ET")->table();
        broken.expected.pop_back();
        const int status = plat::TApplication::run([&]() -> std::unique_ptr<QWidget> {
            return std::make_unique<pages::TGatePage>(broken, nullptr);
        });
        QCOMPARE(status, EXIT_FAILURE);
        QCOMPARE(errors.boxes,
                 QStringList{plat::applicationTitle() + "|gate table ET: 3 answers for 4 truth-table rows."});
    }
};

VERLANOR_TEST_MAIN(TestGateTable)
#include "tst_gatetable.moc"
