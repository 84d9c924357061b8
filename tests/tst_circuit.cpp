// The circuit at work: switches that toggle, the lamp that follows the
// page's function, the page reset, the cancel button and Escape, and what a
// missing or damaged picture file does.

#include "support/Fixture.h"

#include "picture/BitmapReader.h"

#include <QMessageBox>
#include <QTimer>

namespace {

using fixture::makePage;

// The picture a file holds, or a null image where it cannot be read.
QImage decoded(const QString& name)
{
    try {
        return pic::readBitmapFile(name);
    } catch (const pic::Exception&) {
        return {};
    }
}

// What the lamp shows, told by the committed pictures (not by the working
// directory's files, which a test may have damaged).
QString lampOf(const pages::TGatePage& page)
{
    const QImage shown = page.Image1->picture();
    if (shown.isNull())
        return "empty";
    if (shown == decoded(fixture::picturesDir() + "/Lampe1.bmp"))
        return "lit";
    if (shown == decoded(fixture::picturesDir() + "/Lampe0.bmp"))
        return "off";
    return "other";
}

void click(pages::TGatePage& page, QChar which)
{
    QTest::mouseClick(which == '1' ? page.SpeedButton1 : page.SpeedButton2, Qt::LeftButton);
}

std::uint8_t state(const pages::TGatePage& page, int index)
{
    return index == 1 ? *page.table().states.s1 : *page.table().states.s2;
}

} // namespace

class TestCircuit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    // Creation reads the page's reset files, in order, and leaves the circuit at rest.
    void reset_data()
    {
        fixture::KindRows rows("the switch pictures and lamp its reset reads, and its lamp after");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("lamp");
        rows.add("OUI") << "image1.bmp Lampe0.bmp" << "off";
        rows.add("NON") << "image3.bmp Lampe1.bmp" << "lit";
        rows.add("ET") << "image1.bmp image1.bmp Lampe0.bmp" << "off";
        rows.add("OU") << "image1.bmp image1.bmp Lampe0.bmp" << "off";
        rows.add("NAND") << "image3.bmp image3.bmp Lampe1.bmp" << "lit";
        rows.add("NOR") << "image3.bmp image3.bmp Lampe1.bmp" << "lit";
        rows.add("OUX") << "image5.bmp image7.bmp Lampe0.bmp" << "off";
    }
    void reset()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reads);
        QFETCH(QString, lamp);
        fixture::WorkingDir dir;
        fixture::ReadLog log;
        auto page = makePage(kind);
        QCOMPARE(log.take().join(' '), reads);
        QCOMPARE(lampOf(*page), lamp);
        QCOMPARE(state(*page, 1), std::uint8_t(1));
        if (page->SpeedButton2)
            QCOMPARE(state(*page, 2), std::uint8_t(1));
        QCOMPARE(page->SpeedButton1->glyph(), pic::readBitmapFile(reads.section(' ', 0, 0)));
        for (plat::TEdit* edit : page->Edits) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->textColour(), QColor(0xFF, 0x00, 0xFF));
        }
        // "Effacer tout" puts the page back exactly so.
        click(*page, '1');
        page->Edits[0]->setText("1");
        log.take();
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        QCOMPARE(log.take().join(' '), reads);
        QCOMPARE(lampOf(*page), lamp);
        QCOMPARE(state(*page, 1), std::uint8_t(1));
        QVERIFY(page->Edits[0]->text().isEmpty());
    }

    // Each click reads the switch's file, then the lamp's as the page's
    // function asks; "|" separates the clicks.
    void clicks_data()
    {
        fixture::KindRows rows("what its switch clicks read and where the lamp ends");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("lamp");
        rows.add("OUI", "OUI on") << "1" << "image2.bmp Lampe1.bmp" << "lit";
        rows.add("OUI", "OUI on, off") << "11" << "image2.bmp Lampe1.bmp|image1.bmp Lampe0.bmp" << "off";
        rows.add("NON", "NON on") << "1" << "image4.bmp Lampe0.bmp" << "off";
        rows.add("NON", "NON on, off") << "11" << "image4.bmp Lampe0.bmp|image3.bmp Lampe1.bmp" << "lit";
        rows.add("ET", "ET S1 alone") << "1" << "image2.bmp" << "off";
        rows.add("ET", "ET both") << "12" << "image2.bmp|image2.bmp Lampe1.bmp" << "lit";
        rows.add("ET", "ET both, S1 off") << "121" << "image2.bmp|image2.bmp Lampe1.bmp|image1.bmp Lampe0.bmp"
                                         << "off";
        rows.add("ET", "ET S1 on, off") << "11" << "image2.bmp|image1.bmp Lampe0.bmp" << "off";
        rows.add("OU", "OU S1") << "1" << "image2.bmp Lampe1.bmp" << "lit";
        rows.add("OU", "OU both, S1 off") << "121" << "image2.bmp Lampe1.bmp|image2.bmp Lampe1.bmp|image1.bmp"
                                         << "lit";
        rows.add("OU", "OU both, both off") << "1212" << "image2.bmp Lampe1.bmp|image2.bmp Lampe1.bmp|image1.bmp|image1.bmp Lampe0.bmp"
            << "off";
        rows.add("NAND", "NAND S1") << "1" << "image4.bmp" << "lit";
        rows.add("NAND", "NAND both") << "12" << "image4.bmp|image4.bmp Lampe0.bmp" << "off";
        rows.add("NAND", "NAND both, S2 off") << "122"
                                           << "image4.bmp|image4.bmp Lampe0.bmp|image3.bmp Lampe1.bmp" << "lit";
        rows.add("NOR", "NOR S1") << "1" << "image4.bmp Lampe0.bmp" << "off";
        rows.add("NOR", "NOR both, S1 off, S2 off") << "1212" << "image4.bmp Lampe0.bmp|image4.bmp Lampe0.bmp|image3.bmp|image3.bmp Lampe1.bmp"
            << "lit";
        rows.add("OUX", "OUX S1") << "1" << "image6.bmp Lampe0.bmp Lampe1.bmp" << "lit";
        rows.add("OUX", "OUX S2") << "2" << "image8.bmp Lampe0.bmp Lampe1.bmp" << "lit";
        rows.add("OUX", "OUX both") << "12" << "image6.bmp Lampe0.bmp Lampe1.bmp|image8.bmp Lampe0.bmp" << "off";
        rows.add("OUX", "OUX both, S1 off") << "121" << "image6.bmp Lampe0.bmp Lampe1.bmp|image8.bmp Lampe0.bmp|image5.bmp Lampe0.bmp Lampe1.bmp"
            << "lit";
        rows.add("OUX", "OUX S1 on, off") << "11" << "image6.bmp Lampe0.bmp Lampe1.bmp|image5.bmp Lampe0.bmp"
                                        << "off";
    }
    void clicks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, clicks);
        QFETCH(QString, reads);
        QFETCH(QString, lamp);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        fixture::ReadLog log;
        QStringList perClick;
        for (QChar c : clicks) {
            click(*page, c);
            perClick << log.take().join(' ');
        }
        QCOMPARE(perClick.join('|'), reads);
        QCOMPARE(lampOf(*page), lamp);
        // States follow the clicks: a switch clicked an odd number of times is actuated.
        for (int s : {1, 2})
            if (s == 1 || page->SpeedButton2)
                QCOMPARE(state(*page, s), std::uint8_t(clicks.count(QChar('0' + s)) % 2 ? 0 : 1));
        // And the switch shows the picture of its state.
        const auto& pictures = page->table().pictures[0];
        QCOMPARE(page->SpeedButton1->glyph(),
                 pic::readBitmapFile(state(*page, 1) ? pictures.atRest : pictures.actuated));
    }

    // The switch states belong to the gate kind, not to a page object.
    void statesBelongToTheKind()
    {
        fixture::WorkingDir dir;
        auto first = makePage("ET");
        click(*first, '1');
        QCOMPARE(ET::EtatS1, std::uint8_t(0));
        auto second = makePage("ET"); // its reset sets the kind's states
        QCOMPARE(ET::EtatS1, std::uint8_t(1));
        click(*first, '1'); // takes the actuating path again
        QCOMPARE(ET::EtatS1, std::uint8_t(0));
    }

    void mouse()
    {
        fixture::WorkingDir dir;
        auto page = makePage("OUI");
        page->show();
        // A double click counts as two clicks.
        QTest::mouseDClick(page->SpeedButton1, Qt::LeftButton);
        QCOMPARE(OUI::EtatS1, std::uint8_t(1));
        // Released outside, or another button: nothing.
        QTest::mousePress(page->SpeedButton1, Qt::LeftButton, {}, QPoint(80, 80));
        QVERIFY(page->SpeedButton1->isDown());
        QTest::mouseRelease(page->SpeedButton1, Qt::LeftButton, {}, QPoint(300, 80));
        QVERIFY(!page->SpeedButton1->isDown());
        QTest::mouseClick(page->SpeedButton1, Qt::RightButton);
        QCOMPARE(OUI::EtatS1, std::uint8_t(1));
        QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
        QCOMPARE(OUI::EtatS1, std::uint8_t(0));
        QVERIFY(!page->SpeedButton1->isDown());
    }

    // The cancel button hides the page; on OUI and NON it resets it first.
    void cancel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<bool>("resets");
        QTest::newRow("ET button") << "ET" << false << false;
        QTest::newRow("ET Escape") << "ET" << true << false;
        QTest::newRow("OUX Escape") << "OUX" << true << false;
        QTest::newRow("OUI button") << "OUI" << false << true;
        QTest::newRow("NON Escape") << "NON" << true << true;
    }
    void cancel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, byEscape);
        QFETCH(bool, resets);
        fixture::WorkingDir dir;
        fixture::MainWindow shown;
        QVERIFY(shown.active);
        TMain& window = shown.window;
        QTest::mouseClick(window.findChild<QPushButton*>(kind), Qt::LeftButton);
        pages::TGatePage* page = window.Panel1->findChild<pages::TGatePage*>("Fonc_" + kind);
        click(*page, '1');
        page->Edits[0]->setText("0");
        page->Edits[0]->setFocus();
        if (byEscape)
            QTest::keyClick(page->Edits[0], Qt::Key_Escape);
        else
            QTest::mouseClick(page->BitBtn2, Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QCOMPARE(window.size(), QSize(912, 56));
        QCOMPARE(state(*page, 1), std::uint8_t(resets ? 1 : 0));
        QCOMPARE(page->Edits[0]->text(), resets ? QString() : QStringLiteral("0"));
        QCOMPARE(lampOf(*page), resets ? (kind == "NON" ? "lit" : "off") : (kind == "ET" ? "off" : "lit"));
    }

    // Escape with a modifier, or with no page shown, does nothing.
    void escapeIgnored()
    {
        fixture::WorkingDir dir;
        fixture::MainWindow shown;
        QVERIFY(shown.active);
        TMain& window = shown.window;
        fixture::ReadLog log;
        QTest::keyClick(window.OUI, Qt::Key_Escape);
        QVERIFY(log.files.isEmpty());
        QTest::mouseClick(window.NON, Qt::LeftButton);
        QTest::keyClick(window.OUI, Qt::Key_Escape, Qt::ShiftModifier);
        QTest::keyClick(window.OUI, Qt::Key_Escape, Qt::ControlModifier);
        QVERIFY(Fonc_NON->isVisible());
        QVERIFY(log.files.isEmpty());
        // Only the page's own cancel button takes Escape, never "Effacer tout".
        QTest::keyClick(window.OUI, Qt::Key_Escape);
        QVERIFY(!Fonc_NON->isVisible());
    }

    // A failed read leaves the handler there; the box tells why, in French.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // "missing" for no file at all
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<int>("s1");
        const QByteArray missing("missing");
        QTest::newRow("switch file missing") << "OUI" << "image2.bmp" << missing << "1"
                                             << "Impossible d'ouvrir le fichier image2.bmp." << "off" << 0;
        QTest::newRow("lamp file missing after the off picture")
            << "OUX" << "Lampe1.bmp" << missing << "1" << "Impossible d'ouvrir le fichier Lampe1.bmp." << "off" << 0;
        QTest::newRow("text under a picture's name")
            << "OUI" << "image2.bmp" << QByteArray(300, 'x') << "1" << "Image bitmap incorrecte." << "off" << 0;
        QTest::newRow("shorter than a file header")
            << "OUI" << "image2.bmp" << QByteArray("BM\x10\x00", 4) << "1" << "Erreur de lecture du flux." << "off" << 0;
        QTest::newRow("13 bytes") << "OUI" << "Lampe1.bmp" << QByteArray(13, 'B') << "1" << "Erreur de lecture du flux."
                                  << "off" << 0;
        QTest::newRow("empty lamp file: no error, no lamp")
            << "OUI" << "Lampe0.bmp" << QByteArray() << "11" << "" << "empty" << 1;
        QTest::newRow("cancel of NON, reset fails") << "NON" << "image3.bmp" << missing << "cancel"
                                                    << "Impossible d'ouvrir le fichier image3.bmp." << "off" << 0;
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, action);
        QFETCH(QString, box);
        QFETCH(QString, lamp);
        QFETCH(int, s1);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage(kind);
        page->show();
        if (action == "cancel")
            click(*page, '1');
        const QImage before = page->SpeedButton1->glyph();
        if (content == "missing")
            dir.remove(file);
        else
            dir.write(file, content);
        if (action == "cancel")
            QTest::mouseClick(page->BitBtn2, Qt::LeftButton);
        else
            for (QChar c : action)
                click(*page, c);
        const QString title = plat::applicationTitle();
        QCOMPARE(errors.boxes.join('\n'), box.isEmpty() ? QString() : title + "|" + box);
        QCOMPARE(lampOf(*page), lamp);
        QCOMPARE(int(state(*page, 1)), s1);
        if (action == "cancel")
            QVERIFY(page->isVisible()); // closing never happened
        if (!box.isEmpty() && file.startsWith("image"))
            QCOMPARE(page->SpeedButton1->glyph(), before); // the switch keeps its picture
    }

    // After a failed click the state leads: the next click follows it and
    // brings picture, lamp and state together again.
    void recoveryAfterFailure()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage("OUI");
        const QByteArray image2 = dir.read("image2.bmp");
        dir.remove("image2.bmp");
        click(*page, '1');
        QCOMPARE(errors.boxes.size(), 1);
        QCOMPARE(OUI::EtatS1, std::uint8_t(0));
        dir.write("image2.bmp", image2);
        fixture::ReadLog log;
        click(*page, '1');
        QCOMPARE(log.take().join(' '), QStringLiteral("image1.bmp Lampe0.bmp"));
        QCOMPARE(OUI::EtatS1, std::uint8_t(1));
        QCOMPARE(lampOf(*page), QStringLiteral("off"));
    }

    // What a reset has done when one of its reads fails.
    void resetFailures_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("s1Replaced");
        QTest::addColumn<bool>("s2Replaced");
        QTest::newRow("S1 file") << "image5.bmp" << false << false;
        QTest::newRow("S2 file") << "image7.bmp" << true << false;
        QTest::newRow("lamp file") << "Lampe0.bmp" << true << true;
    }
    void resetFailures()
    {
        QFETCH(QString, missing);
        QFETCH(bool, s1Replaced);
        QFETCH(bool, s2Replaced);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage("OUX");
        click(*page, '1');
        click(*page, '2');
        page->Edits[2]->setText("1");
        const QImage lamp = page->Image1->picture();
        // Tell the files apart from what the switches show now.
        for (const char* name : {"image5.bmp", "image7.bmp", "Lampe0.bmp"})
            dir.write(name, fixture::plainBitmap24(3, 3, char(0x40)));
        dir.remove(missing);
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        QCOMPARE(errors.boxes, QStringList{plat::applicationTitle() + "|Impossible d'ouvrir le fichier " + missing + "."});
        QCOMPARE(page->SpeedButton1->glyph().size() == QSize(3, 3), s1Replaced);
        QCOMPARE(page->SpeedButton2->glyph().size() == QSize(3, 3), s2Replaced);
        QCOMPARE(page->Image1->picture(), lamp);
        QCOMPARE(OUX::EtatS1, std::uint8_t(0)); // states and entries come after the pictures
        QCOMPARE(OUX::EtatS2, std::uint8_t(0));
        QCOMPARE(page->Edits[2]->text(), QStringLiteral("1"));
    }

    // With no picture file at all, every page reports its first file while it
    // is built, in creation order, before the main window shows; the pages keep
    // their built-in pictures and their states stay at 0.
    void noPictureFiles()
    {
        fixture::WorkingDir dir(false);
        fixture::ErrorLog errors;
        // As at program start, before any reset.
        for (const pages::Kind& kind : pages::kKinds) {
            const pages::SwitchStates& states = kind.table().states;
            *states.s1 = 0;
            if (states.s2)
                *states.s2 = 0;
        }
        // The first file each kind's reset reads, which it misses.
        const QMap<QString, QString> firstRead = {{"OUI", "image1"}, {"NON", "image3"}, {"ET", "image1"},
                                                  {"OU", "image1"},  {"NAND", "image3"}, {"NOR", "image3"},
                                                  {"OUX", "image5"}};
        const QString title = plat::applicationTitle();
        QStringList expected;
        for (const QString& kind : fixture::kinds()) {
            QVERIFY2(firstRead.contains(kind), qPrintable("no first read for " + kind + " in firstRead"));
            expected << title + "|Impossible d'ouvrir le fichier " + firstRead[kind] + ".bmp.";
        }
        TMain window;
        Main = &window;
        QCOMPARE(errors.boxes, expected);
        for (pages::TGatePage* page : allPages()) {
            QCOMPARE(page->SpeedButton1->glyph(), QImage(QString::fromLatin1(page->table().pictures[0].builtIn)));
            QVERIFY(!page->SpeedButton1->glyph().isNull());
            QCOMPARE(*page->table().states.s1, std::uint8_t(0));
        }
        QCOMPARE(Fonc_ET->SpeedButton2->glyph().size(), QSize(123, 165));
        QCOMPARE(Fonc_OUI->Image1->picture().size(), QSize(94, 186));
        // The first click on such a switch takes the release path.
        errors.boxes.clear();
        window.show();
        QTest::mouseClick(window.ET, Qt::LeftButton);
        QTest::mouseClick(Fonc_ET->SpeedButton1, Qt::LeftButton);
        QCOMPARE(errors.boxes, QStringList{title + "|Impossible d'ouvrir le fichier image1.bmp."});
        QCOMPARE(ET::EtatS1, std::uint8_t(1));
        QVERIFY(Fonc_ET->isVisible());
    }

    // Without picture files a shown page draws its built-in pictures (named
    // at build, decoded only when needed) exactly as it draws them handed over
    // decoded, and they do show: without them the controls look otherwise.
    void builtInPicturesDrawn()
    {
        fixture::WorkingDir dir(false);
        fixture::ErrorLog errors;
        for (const char* kind : {"OUI", "ET"}) {
            auto page = makePage(kind);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            const pages::GateTable& table = page->table();
            std::vector<plat::TSpeedButton*> switches = {page->SpeedButton1};
            if (page->SpeedButton2)
                switches.push_back(page->SpeedButton2);
            for (std::size_t i = 0; i < switches.size(); ++i) {
                plat::TSpeedButton* button = switches[i];
                const QImage named = button->grab().toImage();
                button->setGlyph(QImage());
                const QImage none = button->grab().toImage();
                button->setGlyph(QImage(QString::fromLatin1(table.pictures[i].builtIn)));
                QCOMPARE(named, button->grab().toImage());
                QVERIFY(named != none);
            }
            const QImage lamp = page->Image1->grab().toImage();
            page->Image1->setPicture(QImage());
            const QImage noLamp = page->Image1->grab().toImage();
            page->Image1->setPicture(QImage(QStringLiteral(":/pictures/lamp.bmp")));
            QCOMPARE(lamp, page->Image1->grab().toImage());
            QVERIFY(lamp != noLamp);
        }
    }

    // The real box: modal, with the error icon, an OK button, the text with
    // its full stop and the program's name as caption (its file name up to the
    // first full stop, every letter after the first in lower case).
    void errorBox()
    {
        QCOMPARE(plat::applicationTitle(), QStringLiteral("tst_circuit"));
        fixture::WorkingDir dir;
        auto page = makePage("NON");
        page->show();
        dir.remove("image4.bmp");
        QString seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = QStringList{box->windowTitle(), box->text(), QString::number(box->icon()),
                               QString::number(box->standardButtons()), box->button(QMessageBox::Ok)->text()}
                       .join('|');
            box->button(QMessageBox::Ok)->click();
        });
        click(*page, '1');
        QCOMPARE(seen, QStringLiteral("tst_circuit|Impossible d'ouvrir le fichier image4.bmp.|%1|%2|OK")
                           .arg(int(QMessageBox::Critical))
                           .arg(int(QMessageBox::Ok)));
        QCOMPARE(NON::EtatS1, std::uint8_t(0)); // the handler stopped at the failing read
    }
};

VERLANOR_TEST_MAIN(TestCircuit)
#include "tst_circuit.moc"
