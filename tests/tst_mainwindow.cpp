// The main window: its selector bar, the hosting and switching of the pages,
// the window's fit to the page shown, the keyboard, and quitting.

#include "support/Fixture.h"

#include <QIcon>

namespace {

// Drives a real main window with mouse clicks and key presses, then compares what it shows with
// fixed values. A fresh window in its own working directory is made before each test row, so no
// row sees the pages or focus another left behind. The tests read the result through short
// strings: shownPages joins the kinds of the visible pages, so two pages showing at once give two
// names and fail the comparison, and focusName names the widget holding the keyboard focus. Keys
// go to the focused widget, so these tests depend on the window being active first.
QString shownPages()
{
    QStringList shown;
    for (pages::TGatePage* page : allPages())
        if (page->isVisible())
            shown << QString::fromLatin1(page->table().kind);
    return shown.join(' ');
}

// Pages reuse object names, Edit1 being in both ET and NON, so a widget inside a page gets the
// page's kind in front, as in "ET.Edit1". A selector button has no page above it and gives its
// bare name, as in "OUI".
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return "none";
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* page = qobject_cast<pages::TGatePage*>(p))
            return QString::fromLatin1(page->table().kind) + "." + w->objectName();
    return w->objectName();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<fixture::WorkingDir> dir_;
    // Declared after dir_, so that even without cleanup() the window is destroyed before the
    // directory.
    std::unique_ptr<TMain> window_;

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    // Qt Test runs this before every test function and every data row. If the window does not
    // become active, the row fails here and its test body is not run.
    void init()
    {
        dir_ = std::make_unique<fixture::WorkingDir>();
        window_ = std::make_unique<TMain>();
        // Set before the window is shown; window_ keeps the ownership.
        Main = window_.get();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup()
    {
        // The window goes first, while its working directory still exists.
        window_.reset();
        dir_.reset();
    }

    void startUp()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Verlanor - Un programme de Tavro V" VERLANOR_VERSION));
        // Docks find the installed desktop entry, and so the name and icon, by this.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VERLANOR_DESKTOP_ID));
        QCOMPARE(window_->pos(), QPoint(217, 124));
        QCOMPARE(shownPages(), QString());
        QCOMPARE(window_->size(), QSize(912, 56));
        QCOMPARE(focusName(), QStringLiteral("OUI"));
        QCOMPARE(window_->palette().color(QPalette::Window), plat::clBtnFace());
        // The pages are children of the content panel, in creation order.
        QStringList kinds;
        // children() keeps the order in which children were added, so the joined kinds show the
        // order of creation; the cast passes over anything that is no page.
        for (QObject* child : window_->Panel1->children())
            if (auto* page = qobject_cast<pages::TGatePage*>(child))
                kinds << QString::fromLatin1(page->table().kind);
        QCOMPARE(kinds.join(' '), QStringLiteral("OUI NON ET OU NAND NOR OUX"));
        // The window's icon is the gate symbol of OUX in red, drawn for
        // each size a desktop may want at its scale.
        const QImage icon = window_->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.pixel(8, 3), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        // The parentheses keep the macro from taking the commas between the sizes as separators of
        // its own arguments.
        QCOMPARE(window_->windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    }

    // Qt's own texts that a learner can meet come in French.
    void frenchQtTexts()
    {
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Annuler"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Tout sélectionner"));
    }

    void selectorBar_data()
    {
        fixture::KindRows rows("its selector button's caption, place and colour");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("blue");
        rows.add("OUI") << "OUI" << 16 << 73 << true;
        rows.add("NON") << "NON" << 96 << 73 << true;
        rows.add("ET") << "ET" << 176 << 73 << true;
        rows.add("OU") << "OU" << 256 << 73 << true;
        rows.add("NAND") << "NON-ET" << 336 << 89 << false;
        rows.add("NOR") << "NON-OU" << 432 << 89 << false;
        rows.add("OUX") << "OUX" << 528 << 73 << true;
        // Quitter belongs to no gate kind, so its row is added directly and not through the kinds'
        // rows.
        QTest::newRow("Quitter") << "Quitter" << "Quitter" << 808 << 73 << false;
    }
    void selectorBar()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(bool, blue);
        // Only the window's direct children are searched, so a box of the same name deeper down,
        // in a page, cannot be found instead.
        auto* bar = window_->findChild<plat::TGroupBox*>("GroupBox1", Qt::FindDirectChildrenOnly);
        QCOMPARE(bar->geometry(), QRect(0, 0, 912, 56));
        QCOMPARE(bar->caption(), QStringLiteral("Fonctions disponibles :"));
        QCOMPARE(bar->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
        QCOMPARE(bar->font().pixelSize(), 11);
        auto* button = bar->findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // Top and height are the same for the whole bar; only left and width vary by row.
        QCOMPARE(button->geometry(), QRect(left, 16, width, 25));
        QCOMPARE(button->font().pixelSize(), 19);
        QVERIFY(button->font().bold());
        QCOMPARE(button->palette().color(QPalette::ButtonText), blue ? QColor(0, 0, 255) : plat::clWindowText());
    }

    // Each selection hides the other pages and shows its own; the window
    // fits the page, or the selector bar alone.
    void selection_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one") << QStringList{"ET"} << "ET";
        QTest::newRow("every one") << QStringList{"OUI", "NON", "ET", "OU", "NAND", "NOR", "OUX"} << "OUX";
        QTest::newRow("and back") << QStringList{"ET", "OU", "ET"} << "ET";
        QTest::newRow("twice the same") << QStringList{"NOR", "NOR"} << "NOR";
        QTest::newRow("cancelled") << QStringList{"NAND", "cancel"} << "";
        QTest::newRow("cancelled, then another") << QStringList{"OUI", "cancel", "OU"} << "OU";
    }
    void selection()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        for (const QString& click : clicks) {
            // "cancel" names no selector button: it stands for a click on BitBtn2 of whichever
            // page is visible.
            if (click == "cancel") {
                for (pages::TGatePage* page : allPages())
                    if (page->isVisible())
                        QTest::mouseClick(page->BitBtn2, Qt::LeftButton);
            } else {
                QTest::mouseClick(window_->findChild<QPushButton*>(click), Qt::LeftButton);
            }
        }
        QCOMPARE(shownPages(), shown);
        if (shown.isEmpty()) {
            QCOMPARE(window_->size(), QSize(912, 56));
            QVERIFY(!window_->Panel1->isVisible());
        } else {
            // The height is the bar's 56 plus the panel's 582, which makes 638.
            QCOMPARE(window_->size(), QSize(912, 638));
            QCOMPARE(window_->Panel1->geometry(), QRect(0, 56, 911, 582));
            QWidget* page = window_->Panel1->findChild<QWidget*>("Fonc_" + shown);
            // The page sits one pixel inside the panel on each side: the panel at 0,56 puts it at
            // 1,57, and 911 by 582 leaves 909 by 580.
            QCOMPARE(page->mapTo(window_.get(), QPoint(0, 0)), QPoint(1, 57));
            QCOMPARE(page->size(), QSize(909, 580));
        }
        // The fit holds: the window cannot be resized by its frame.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
    }

    // A selection creates, destroys and resets no page.
    void pageKeepsItsState()
    {
        QTest::mouseClick(window_->ET, Qt::LeftButton);
        Fonc_ET->Edits[1]->setText("1");
        QTest::mouseClick(Fonc_ET->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(window_->ET, Qt::LeftButton);
        QTest::mouseClick(window_->OU, Qt::LeftButton);
        QTest::mouseClick(window_->ET, Qt::LeftButton);
        QCOMPARE(Fonc_ET->Edits[1]->text(), QStringLiteral("1"));
        // The single switch click leaves 0 here, and the three selections after it, of ET, OU and
        // ET again, must not change it.
        QCOMPARE(ET::EtatS1, std::uint8_t(0));
    }

    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // No focus is set here: the key goes to OUI, which holds the focus at start, so OUI's page
    // must open.
    void keyboard()
    {
        QFETCH(int, key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(shownPages(), QStringLiteral("OUI"));
    }

    // Each order starts after OUI and ends on it, which shows that the Tab chain closes. With a
    // page open, its fields and buttons come between NOR and OUI.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("order");
        QTest::newRow("no page") << "" << "NON ET OU OUX Quitter NAND NOR OUI";
        QTest::newRow("ET") << "ET"
                            << "NON ET OU OUX Quitter NAND NOR ET.BitBtn2 ET.Edit1 ET.Edit2 ET.Edit3 ET.Edit4 "
                               "ET.BitBtn1 ET.BitBtn3 OUI";
        QTest::newRow("NON") << "NON"
                             << "NON ET OU OUX Quitter NAND NOR NON.BitBtn2 NON.Edit1 NON.Edit2 NON.BitBtn1 "
                                "NON.BitBtn3 OUI";
    }
    void tabOrder()
    {
        QFETCH(QString, page);
        QFETCH(QString, order);
        if (!page.isEmpty()) {
            QTest::mouseClick(window_->findChild<QPushButton*>(page), Qt::LeftButton);
            // Puts the focus back on OUI after the click on another button, so that the first Tab
            // lands on NON as in the row without a page.
            window_->OUI->setFocus();
        }
        QStringList visited;
        // One Tab for each name in the order: seven spaces mean eight names, so eight presses.
        for (int i = 0; i < order.count(' ') + 1; ++i) {
            // The focused widget is asked for anew each time, since the last Tab moved the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited.join(' '), order);
    }

    void quit_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Quitter") << true;
        QTest::newRow("close button") << false;
    }
    void quit()
    {
        QFETCH(bool, byButton);
        // A page is opened first, so that quitting is tried with one showing.
        QTest::mouseClick(window_->OUX, Qt::LeftButton);
        if (byButton)
            QTest::mouseClick(window_->Quitter, Qt::LeftButton);
        else
            QVERIFY(window_->close()); // asks nothing
        QVERIFY(!window_->isVisible());
        // No other window is left open to keep the program running.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
};

VERLANOR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
