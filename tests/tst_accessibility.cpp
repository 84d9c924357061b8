// What a screen reader finds, read through Qt's accessibility layer as its
// bridge reads it: every page's tree of roles and names, the switches, the
// lamp and the entry fields whose descriptions follow the page's state, the
// events that announce those changes, and the main window around the pages.

#include "support/Fixture.h"

#include "platform/Accessibility.h"
#include "picture/BitmapReader.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <cstring>

namespace {

using fixture::makePage;

QAccessibleInterface* reader(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return "button";
    case QAccessible::StaticText: return "text";
    case QAccessible::Graphic: return "image";
    case QAccessible::Grouping: return "grouping";
    case QAccessible::EditableText: return "field";
    case QAccessible::Window: return "window";
    case QAccessible::Client: return "client";
    default: return QString::number(int(role));
    }
}

// The tree under `node` as a screen reader walks it, depth first: one line
// per node, "role name", its children indented by two spaces.
void walk(QAccessibleInterface* node, const QString& indent, QStringList& lines)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        lines << indent + roleName(child->role()) + ' ' + child->text(QAccessible::Name);
        walk(child, indent + "  ", lines);
    }
}

QStringList reading(QWidget* widget)
{
    QStringList lines;
    walk(reader(widget), QString(), lines);
    return lines;
}

QString description(QObject* control) { return reader(control)->text(QAccessible::Description); }

const QString kHint = QStringLiteral("Indiquer la valeur logique \"1\" ou \"0\" de la lampe L ");

// Every accessibility event of one kind while it lives, as "object name".
class EventLog {
public:
    explicit EventLog(QAccessible::Event type)
    {
        type_ = type;
        events().clear();
        // Qt hands events on only while accessibility is active, as the
        // platform makes it once a screen reader listens.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == type_ && event->object())
                events() << event->object()->objectName();
        });
    }
    ~EventLog()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    QStringList take()
    {
        QStringList taken = events();
        events().clear();
        return taken;
    }

private:
    static QStringList& events()
    {
        static QStringList list;
        return list;
    }
    static inline QAccessible::Event type_ = QAccessible::InvalidEvent;
};

// What screen readers are told to speak away from the focus while it lives,
// in order, each with the object it comes from: Qt's announcements, or,
// with a Qt before 6.8, which has none, each message shown on a window's
// status line, which comes from the status line.
class Announcements {
public:
    Announcements()
    {
        heard().clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (event->type() == QAccessible::Announcement)
                heard() << Heard{static_cast<QAccessibleAnnouncementEvent*>(event)->message(), event->object()};
#else
            if (event->type() == QAccessible::ObjectShow && event->object()
                && event->object()->objectName() == QLatin1String("plat_message"))
                heard() << Heard{event->accessibleInterface()->text(QAccessible::Name), event->object()->parent()};
#endif
        });
    }
    ~Announcements()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // The texts heard since the last take; each must come from `window`.
    QStringList take(const QWidget* window)
    {
        QStringList texts;
        for (const Heard& h : heard()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (h.from != window)
#else
            if (!h.from || h.from->parent() != window)
#endif
                texts << "from another object: " + h.text;
            else
                texts << h.text;
        }
        heard().clear();
        return texts;
    }

private:
    struct Heard {
        QString text;
        QObject* from;
    };
    static QList<Heard>& heard()
    {
        static QList<Heard> list;
        return list;
    }
};

void click(pages::TGatePage& page, QChar which)
{
    QTest::mouseClick(which == '1' ? page.SpeedButton1 : page.SpeedButton2, Qt::LeftButton);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }

    // The whole page as a screen reader walks it: every control that shows
    // a text or a picture, named; no wire, bar or ring.
    void page_data()
    {
        fixture::KindRows rows("what its page, title, symbol box and circuit read");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbolBox");
        QTest::addColumn<QStringList>("symbolTexts"); // in the box's own order
        QTest::addColumn<QString>("circuit");         // the page's description
        QTest::addColumn<QString>("sign");            // the symbol's description
        rows.add("OUI") << "Fonction OUI ou fonction YES" << "Symbole graphique"
                             << QStringList{"OUI", "S1", "L", "L égale S1"}
            << "Interrupteur S1 à contact à fermeture, en série avec la lampe" << "signe 1";
        rows.add("NON") << "Fonction NON ou fonction NOT" << "Symbole graphique"
                             << QStringList{"NON", "S1", "L", "L égale non S1"}
            << "Interrupteur S1 à contact à ouverture, en série avec la lampe" << "signe 1, négation en sortie";
        rows.add("ET") << "Fonction ET ou fonction AND" << "Symbole graphique"
                            << QStringList{"ET", "S1", "L", "L égale S1 et S2", "S2"}
            << "Interrupteurs S1 et S2 à contact à fermeture, en série" << "signe &";
        rows.add("OU") << "Fonction OU ou fonction OR" << "Symbole graphique"
                            << QStringList{"OU", "S1", "L", "L égale S1 ou S2", "S2"}
            << "Interrupteurs S1 et S2 à contact à fermeture, en parallèle" << "signe ≥1";
        rows.add("NAND") << "Fonction NON-ET  ou fonction NAND" << "Symbole graphique"
                              << QStringList{"NON-ET", "S1", "L", "L égale non (S1 et S2)", "S2",
                                             "L égale non S1 ou non S2"}
            << "Interrupteurs S1 et S2 à contact à ouverture, en parallèle" << "signe &, négation en sortie";
        rows.add("NOR") << "Fonction NON-OU ou fonction NOR" << "Symbole graphique"
                             << QStringList{"NON-OU", "S1", "L", "L égale non (S1 ou S2)", "S2",
                                            "L égale non S1 et non S2"}
            << "Interrupteurs S1 et S2 à contact à ouverture, en série" << "signe ≥1, négation en sortie";
        rows.add("OUX") << "Fonction OUX ou fonction XOR" << "Symbole et équation"
                             << QStringList{"OUX", "S1", "L", "L égale S1 ou exclusif S2", "S2",
                                            "L égale S1 et non S2, ou non S1 et S2"}
            << "Interrupteurs S1 et S2 à double contact, en deux branches en parallèle : contact à fermeture de S1 "
                                            "et à ouverture de S2, contact à ouverture de S1 et à fermeture de S2" << "signe =1";
    }
    void page()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, symbolBox);
        QFETCH(QStringList, symbolTexts);
        QFETCH(QString, circuit);
        QFETCH(QString, sign);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage(kind);
        const bool two = page->inputs() == 2;

        QStringList expected = {"button Interrupteur S1"};
        if (two)
            expected << "button Interrupteur S2";
        expected << "image Lampe L" << "text Source U" << "text Un programme de Tavro"
                 << "text " + title << "text www.tavro.example" << "button Annuler" << "grouping Table de vérité";
        const QStringList rows = two ? QStringList{"0    0", "0    1", "1    0", "1    1"} : QStringList{"0", "1"};
        expected << QString("  text ") + (two ? "S1  S2        L" : "S1        L");
        for (const QString& row : rows)
            expected << "  text " + row;
        for (const QString& row : rows) {
            QString field = "L pour S1 = " + row.left(1);
            if (two)
                field += " et S2 = " + row.right(1);
            expected << "  field " + field;
        }
        expected << "  button Vérification" << "  button Effacer tout" << "grouping " + symbolBox
                 << "  image Symbole de la fonction " + symbolTexts.takeFirst();
        for (const QString& text : symbolTexts)
            expected << "  text " + text;
        QCOMPARE(reading(page.get()), expected);
        // The page itself is named by its title, as it reads, and described
        // by its circuit; the symbol by its sign.
        QCOMPARE(reader(page.get())->text(QAccessible::Name), title.simplified());
        QCOMPARE(description(page.get()), circuit);
        QCOMPARE(description(page->Image2), sign);
        // The lamp is named by its label, which is not read again.
        const auto labels = reader(page->Image1)->relations(QAccessible::Labelled);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object()->objectName(), QStringLiteral("Label1"));

        // What only draws reports itself as not showing, should a reader
        // come to it another way than through its parent.
        QList<QWidget*> drawn;
        for (plat::TPanel* strip : page->findChildren<plat::TPanel*>())
            drawn << strip;
        for (const pages::Text& text : page->table().symbolTexts)
            if (text.over)
                drawn << page->GroupBox2->findChild<QWidget*>(QString::fromLatin1(text.name));
        for (QWidget* w : drawn) {
            QVERIFY2(plat::isDecorative(w), qPrintable(w->objectName()));
            QVERIFY(reader(w)->state().invisible);
        }
        QVERIFY(errors.boxes.isEmpty());
    }

    // The switches and the lamp tell the page's state, whatever
    // the clicks: a switch by its kind's state, the lamp by the picture shown.
    void circuit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("clicks"); // '1' S1, '2' S2
        QTest::addColumn<QString>("states"); // what S1 and S2 then say: r at rest, a actuated
        QTest::addColumn<bool>("lit");
        const struct {
            const char* kind;
            const char* lamp; // lit for S1,S2 = 00, 01, 10, 11
        } kinds[] = {{"ET", "0001"}, {"OU", "0111"}, {"NAND", "1110"}, {"NOR", "1000"}, {"OUX", "0110"}};
        fixture::KindRows rows("its lamp for each state of the switches");
        for (const auto& k : kinds) {
            rows.cover(k.kind);
            // Every state reached both ways, and back to rest.
            for (const char* clicks : {"", "1", "2", "12", "21", "121", "1212"}) {
                int s1 = 0, s2 = 0;
                for (const char* c = clicks; *c; ++c)
                    (*c == '1' ? s1 : s2) ^= 1;
                QTest::addRow("%s-%s", k.kind, *clicks ? clicks : "rest")
                    << k.kind << clicks << QString(s1 ? "a" : "r") + (s2 ? "a" : "r") << (k.lamp[s1 * 2 + s2] == '1');
            }
        }
        for (const char* kind : {"OUI", "NON"})
            for (const char* clicks : {"", "1", "11"}) {
                rows.cover(kind);
                const bool s1 = std::strlen(clicks) % 2;
                QTest::addRow("%s-%s", kind, *clicks ? clicks : "rest")
                    << kind << clicks << QString(s1 ? "a" : "r") << ((QByteArray(kind) == "OUI") == s1);
            }
    }
    void circuit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, clicks);
        QFETCH(QString, states);
        QFETCH(bool, lit);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage(kind);
        for (QChar c : clicks)
            click(*page, c);
        auto said = [](QChar s) { return s == 'a' ? QStringLiteral("actionné") : QStringLiteral("au repos"); };
        QCOMPARE(description(page->SpeedButton1), said(states[0]));
        if (page->SpeedButton2)
            QCOMPARE(description(page->SpeedButton2), said(states[1]));
        QCOMPARE(description(page->Image1), lit ? QStringLiteral("allumée") : QStringLiteral("éteinte"));
        // What is said agrees with what shows.
        const QImage lamp1 = pic::readBitmapFile(dir.path("Lampe1.bmp"));
        QCOMPARE(page->Image1->picture() == lamp1, lit);
        QCOMPARE(reader(page->Image1)->role(), QAccessible::Graphic);
        QCOMPARE(reader(page->SpeedButton1)->role(), QAccessible::PushButton);
        QVERIFY(errors.boxes.isEmpty());
    }

    // The switch's press action works it as a click does, and the switch
    // still never takes the keyboard focus.
    void pressAction()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        fixture::MainWindow main;
        QVERIFY(main.active);
        main.window.ET->click();
        pages::TGatePage& page = *Fonc_ET;
        QWidget* focused = QApplication::focusWidget();
        for (plat::TSpeedButton* button : {page.SpeedButton1, page.SpeedButton2}) {
            QAccessibleInterface* node = reader(button);
            QVERIFY(!node->state().focusable);
            QAccessibleActionInterface* actions = node->actionInterface();
            QVERIFY(actions);
            QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Appuyer"));
            actions->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(description(button), QStringLiteral("actionné"));
        }
        QCOMPARE(ET::EtatS1, 0);
        QCOMPARE(ET::EtatS2, 0);
        QCOMPARE(description(page.Image1), QStringLiteral("allumée"));
        QCOMPARE(QApplication::focusWidget(), focused);
        reader(page.SpeedButton1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(description(page.Image1), QStringLiteral("éteinte"));
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(errors.boxes.isEmpty());
    }

    // A change of what the lamp shows is announced, once; a read that keeps
    // the lamp as it was announces nothing.
    void lampAnnounced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("changes"); // lamp description changes in all
        QTest::newRow("ET S1 alone") << "ET" << "1" << 0;
        QTest::newRow("ET S1 S2") << "ET" << "12" << 1;
        QTest::newRow("ET S1 S2 S1") << "ET" << "121" << 2;
        QTest::newRow("OU S1 S2 S1") << "OU" << "121" << 1;
        QTest::newRow("OUX S1 S2") << "OUX" << "12" << 2; // read off then lit, then off
        QTest::newRow("NON S1 S1") << "NON" << "11" << 2;
        QTest::newRow("NAND S1 S2 S2") << "NAND" << "122" << 2;
    }
    void lampAnnounced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, clicks);
        QFETCH(int, changes);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        EventLog log(QAccessible::DescriptionChanged);
        for (QChar c : clicks)
            click(*page, c);
        QCOMPARE(log.take().count("Image1"), changes);
    }

    // The built-in picture and an empty picture read as off; a failed read
    // keeps the picture and so what is said of it.
    void lampPictures()
    {
        fixture::ErrorLog errors;
        {
            fixture::WorkingDir none(false);
            NON::EtatS1 = 0; // as at the program's start
            auto page = makePage("NON"); // its reset fails at its first file
            QCOMPARE(errors.boxes.size(), 1);
            QCOMPARE(description(page->Image1), QStringLiteral("éteinte"));
            QCOMPARE(description(page->SpeedButton1), QStringLiteral("actionné")); // its kind's state until a reset
        }
        errors.boxes.clear();
        fixture::WorkingDir dir;
        dir.write("Lampe1.bmp", QByteArray());
        auto oui = makePage("OUI");
        EventLog log(QAccessible::DescriptionChanged);
        click(*oui, '1');
        QVERIFY(oui->Image1->picture().isNull());
        QCOMPARE(description(oui->Image1), QStringLiteral("éteinte"));
        QVERIFY(!log.take().contains("Image1"));

        dir.write("Lampe1.bmp", dir.read("Lampe1.bmp"));
        click(*oui, '1');
        click(*oui, '1');
        QCOMPARE(description(oui->Image1), QStringLiteral("allumée"));
        dir.remove("Lampe0.bmp");
        click(*oui, '1'); // released, but the lamp cannot be read
        QCOMPARE(errors.boxes.size(), 1);
        QVERIFY(errors.boxes.front().endsWith("|Impossible d'ouvrir le fichier Lampe0.bmp."));
        QCOMPARE(description(oui->SpeedButton1), QStringLiteral("au repos"));
        QCOMPARE(description(oui->Image1), QStringLiteral("allumée"));
        QCOMPARE(log.take().count("Image1"), 1);
    }

    // A field tells its hint until the answers are checked, then whether it
    // is right; the page reset brings the hint back. Each change is announced.
    void fields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reset"); // what runs the page reset
        for (const pages::Kind& gate : pages::kKinds) {
            const char* kind = gate.name;
            QTest::addRow("%s-effacer", kind) << kind << "BitBtn3";
            if (gate.table().cancelResets)
                QTest::addRow("%s-annuler", kind) << kind << "BitBtn2";
        }
    }
    void fields()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reset);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage(kind);
        page->show();
        for (plat::TEdit* edit : page->Edits) {
            QCOMPARE(reader(edit)->role(), QAccessible::EditableText);
            QCOMPARE(description(edit), kHint);
        }
        fixture::typeAnswers(*page);
        EventLog log(QAccessible::DescriptionChanged);
        QTest::keyClick(page->Edits.front(), Qt::Key_Return); // as "Vérification"
        QStringList marked, names;
        for (std::size_t i = 0; i < page->Edits.size(); ++i) {
            QCOMPARE(description(page->Edits[i]), i % 2 == 0 ? QStringLiteral("juste") : QStringLiteral("à refaire"));
            names << page->Edits[i]->objectName();
        }
        QCOMPARE(log.take(), names);
        page->BitBtn1->click(); // a second check changes nothing
        QVERIFY(log.take().isEmpty());

        page->findChild<QAbstractButton*>(reset)->click();
        for (plat::TEdit* edit : page->Edits)
            QCOMPARE(description(edit), kHint);
        QCOMPARE(log.take().filter("Edit"), names);
        QVERIFY(errors.boxes.isEmpty());
    }

    // The application says what it is, once the program has started.
    void application()
    {
        fixture::WorkingDir dir;
        fixture::MainWindow main;
        QAccessibleInterface* app = reader(qApp);
        QCOMPARE(app->role(), QAccessible::Application);
        QCOMPARE(app->text(QAccessible::Description),
                 "Programme d'apprentissage des sept fonctions logiques de base : OUI, NON, ET, OU, NON-ET, NON-OU "
                 "et OUX");
    }

    // The field that has the focus when the answers are checked tells its
    // mark once: with a Qt before 6.8 once the focus has left it, at once
    // with a later one.
    void focusedField()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage("ET");
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        EventLog log(QAccessible::DescriptionChanged);
        fixture::typeAnswers(*page);
        page->Edits[1]->setFocus();
        QVERIFY(page->Edits[1]->hasFocus());
        QTest::keyClick(page->Edits[1], Qt::Key_Return);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(log.take(), (QStringList{"Edit1", "Edit3", "Edit4"}));
        QCOMPARE(description(page->Edits[1]), kHint);
        QCOMPARE(plat::pendingDescription(page->Edits[1]), QStringLiteral("à refaire"));
        page->Edits[2]->setFocus();
        QTRY_COMPARE(description(page->Edits[1]), QStringLiteral("à refaire"));
        QCOMPARE(log.take(), QStringList{"Edit2"});
#else
        // Qt 6.8's bridge tells the new text itself: the mark comes at once.
        QCOMPARE(log.take(), (QStringList{"Edit1", "Edit2", "Edit3", "Edit4"}));
        QCOMPARE(description(page->Edits[1]), QStringLiteral("à refaire"));
        page->Edits[2]->setFocus();
        QTest::qWait(0);
        QCOMPARE(log.take(), QStringList());
#endif
        QVERIFY(errors.boxes.isEmpty());
    }

    // The main window is a frame named by its title; its selector bar is a
    // grouping of buttons named by their captions; its content panel holds
    // the page shown and no other, and is not there while no page is shown.
    void mainWindow()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        fixture::MainWindow main;
        QVERIFY(main.active);
        QAccessibleInterface* window = reader(&main.window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Verlanor - Un programme de Tavro V" VERLANOR_VERSION));
        const QStringList bar = {"grouping Fonctions disponibles", "  button OUI", "  button NON", "  button ET",
                                 "  button OU", "  button NON-ET", "  button NON-OU", "  button OUX",
                                 "  button Quitter"};
        // As text, so that a difference shows whole.
        QCOMPARE(reading(&main.window).join(QLatin1Char('\n')), bar.join(QLatin1Char('\n')));

        QAccessibleInterface* panel = reader(main.window.Panel1);
        for (auto [button, shown] : {std::pair<QAbstractButton*, pages::TGatePage*>{main.window.NAND, Fonc_NAND},
                                     {main.window.OUI, Fonc_OUI}}) {
            button->click();
            QCOMPARE(window->indexOfChild(panel), 1);
            QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Page de la fonction"));
            QCOMPARE(panel->childCount(), 1);
            QCOMPARE(panel->child(0)->object(), shown);
            for (pages::TGatePage* page : allPages()) {
                QCOMPARE(!reader(page)->state().invisible, page == shown);
                QCOMPARE(!reader(page->SpeedButton1)->state().invisible, page == shown);
                QCOMPARE(reader(page)->parent()->object(), main.window.Panel1);
            }
        }
        QTest::keyClick(&main.window, Qt::Key_Escape);
        QCOMPARE(window->indexOfChild(panel), -1);
        QVERIFY(errors.boxes.isEmpty());
    }

    // What happens away from the keyboard focus is spoken, and nothing new
    // shows: each action gives one announcement of its window (with a Qt
    // before 6.8, one message on the window's status line, which a screen
    // reader speaks as a notification of its status bar).
    void announced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("actions"); // '1', '2' switches; 'a' type answers; 'v' check; 'e' Effacer tout
        QTest::addColumn<QStringList>("said");
        QTest::newRow("ET S1") << "ET" << "1" << QStringList{"Interrupteur S1 actionné, lampe éteinte"};
        QTest::newRow("ET S1 S2 S1") << "ET" << "121"
                                     << QStringList{"Interrupteur S1 actionné, lampe éteinte",
                                                    "Interrupteur S2 actionné, lampe allumée",
                                                    "Interrupteur S1 au repos, lampe éteinte"};
        QTest::newRow("NON S1") << "NON" << "1" << QStringList{"Interrupteur S1 actionné, lampe éteinte"};
        QTest::newRow("OUX S1 S2") << "OUX" << "12"
                                   << QStringList{"Interrupteur S1 actionné, lampe allumée",
                                                  "Interrupteur S2 actionné, lampe éteinte"};
        QTest::newRow("ET check empty") << "ET" << "v" << QStringList{"aucune réponse juste, 4 à refaire"};
        QTest::newRow("OU check twice") << "OU" << "avv"
                                        << QStringList{"2 réponses justes, 2 à refaire",
                                                       "2 réponses justes, 2 à refaire"};
        QTest::newRow("OUI check") << "OUI" << "av" << QStringList{"1 réponse juste, 1 à refaire"};
        QTest::newRow("NAND all right") << "NAND" << "rv" << QStringList{"4 réponses justes, aucune à refaire"};
        QTest::newRow("NOR S1, clear") << "NOR" << "1e"
                                       << QStringList{"Interrupteur S1 actionné, lampe éteinte",
                                                      "Table de vérité effacée, interrupteurs au repos, lampe allumée"};
        QTest::newRow("OUI S1, clear") << "OUI" << "1e"
                                       << QStringList{"Interrupteur S1 actionné, lampe allumée",
                                                      "Table de vérité effacée, interrupteur au repos, lampe éteinte"};
    }
    void announced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, actions);
        QFETCH(QStringList, said);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = makePage(kind);
        page->show();
        Announcements announced;
        QStringList heard;
        for (QChar a : actions) {
            if (a == '1' || a == '2')
                click(*page, a);
            else if (a == 'a')
                fixture::typeAnswers(*page);
            else if (a == 'r')
                for (std::size_t i = 0; i < page->Edits.size(); ++i)
                    page->Edits[i]->setText(QString::fromLatin1(page->table().expected[i]));
            else if (a == 'v')
                QTest::keyClick(page->Edits.front(), Qt::Key_Return);
            else if (a == 'e')
                page->BitBtn3->click();
            heard << announced.take(page.get());
        }
        QCOMPARE(heard, said);
        QCOMPARE(plat::lastAnnouncement(page.get()), said.last());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QAccessibleInterface* status = reader(page.get())->child(reader(page.get())->childCount() - 1);
        QCOMPARE(status->role(), QAccessible::StatusBar);
        QCOMPARE(status->child(0)->role(), QAccessible::Notification);
        QCOMPARE(status->child(0)->text(QAccessible::Name), said.last());
        QVERIFY(status->rect().isEmpty());
#endif
        QVERIFY(errors.boxes.isEmpty());
    }

    // A page chosen is heard by its title, a page closed is heard closing;
    // a page that another replaces is not heard closing.
    void pagesAnnounced()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        fixture::MainWindow main;
        QVERIFY(main.active);
        Announcements announced;
        QStringList heard;
        auto act = [&](auto&& action) {
            action();
            heard << announced.take(&main.window);
        };
        act([&] { main.window.ET->click(); });
        act([&] { main.window.NAND->click(); });
        act([&] { QTest::keyClick(&main.window, Qt::Key_Escape); });
        act([&] { main.window.OUI->click(); });
        act([&] { Fonc_OUI->BitBtn2->click(); });
        QCOMPARE(heard, (QStringList{"Page Fonction ET ou fonction AND", "Page Fonction NON-ET ou fonction NAND",
                                     "Page Fonction NON-ET ou fonction NAND fermée",
                                     "Page Fonction OUI ou fonction YES", "Page Fonction OUI ou fonction YES fermée"}));
        QVERIFY(errors.boxes.isEmpty());
    }
};

VERLANOR_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
