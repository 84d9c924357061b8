// The program's language: which one it chooses from the languages the user
// reads, what follows the choice (the locale, Qt's own texts), how the
// system names those languages (run in a child with the variables set), and
// that every text the program shows or says reaches a translator.

#include "support/Fixture.h"

#include "platform/Accessibility.h"
#include "platform/Language.h"

#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>

namespace {

const char* const kChildArgument = "--print-language";

// What a run in a language shows: the locale, one of the program's own
// texts, one of Qt's, and a count in the singular (which French has from its
// own translation).
QString languageSeen()
{
    return QStringList{QLocale().name(), QCoreApplication::translate("TMain", "Quitter"),
                       QCoreApplication::translate("QLineEdit", "&Undo"),
                       QCoreApplication::translate("pages::TGatePage", "%n réponses justes", nullptr, 1)}
        .join(QLatin1Char('|'));
}

const QString kFrench = QStringLiteral("Quitter|&Annuler|1 réponse juste");
const QString kEnglish = QStringLiteral("Quit|&Undo|1 right answer"); // Qt's own texts untranslated

// The child: the language that the program's start chose from the system.
int runChild()
{
    std::printf("%s\n", qPrintable(languageSeen()));
    return 0;
}

// A translation that marks each of the program's own texts, in every
// context but Qt's own (whose names begin with Q): a text that is shown or
// said unmarked passed no translation, and no translator could reach it.
class Marking : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!context || context[0] == 'Q')
            return QString();
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
};

// What is left of a text once its marked parts are taken out, innermost
// first: the parts no translation went through.
QString unmarked(QString text)
{
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    for (QString before; before != text;) {
        before = text;
        text.remove(marked);
    }
    return text;
}

// The same in every language: the circuit's names (S1, S2, L), figures, the
// equations' signs, bars and ring, and a web address.
bool isNotation(const QString& text)
{
    static const QRegularExpression notation(QStringLiteral("^([\\sSLO0-9_.+=()]*|www\\.\\S+)$"));
    return notation.match(text).hasMatch();
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }
    // The program's start chose French, as the test environment asks.
    void cleanupTestCase() { plat::useLanguage({QStringLiteral("fr")}); }

    // The first language the user reads that the program speaks, or French.
    void chosen_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("seen"); // languageSeen()
        QTest::newRow("none") << QStringList() << "fr_FR|" + kFrench;
        QTest::newRow("C") << QStringList{"C"} << "fr_FR|" + kFrench;
        QTest::newRow("no translation") << QStringList{"de-DE", "de"} << "fr_FR|" + kFrench;
        QTest::newRow("unknown") << QStringList{"xx"} << "fr_FR|" + kFrench;
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr_CA|" + kFrench;
        QTest::newRow("French after German") << QStringList{"de", "fr-BE", "fr"} << "fr_BE|" + kFrench;
        QTest::newRow("English") << QStringList{"en"} << "en_US|" + kEnglish;
        QTest::newRow("British English") << QStringList{"en-GB"} << "en_GB|" + kEnglish;
        QTest::newRow("English after German") << QStringList{"de-DE", "en-US"} << "en_US|" + kEnglish;
        QTest::newRow("French before English") << QStringList{"fr", "en"} << "fr_FR|" + kFrench;
    }
    void chosen()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, seen);
        const QLocale chosen = plat::useLanguage(wanted);
        QCOMPARE(languageSeen(), seen);
        QCOMPARE(chosen, QLocale());
    }

    // What the system asks for, as the program's start reads it: LANGUAGE's
    // list first, then LC_ALL, LC_MESSAGES and LANG; C and POSIX are no
    // language, and leave the program in French.
    void system_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("seen");
        QTest::newRow("nothing set") << QStringList() << "fr_FR|" + kFrench;
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "fr_FR|" + kFrench;
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "fr_FR|" + kFrench;
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "fr_FR|" + kFrench;
        QTest::newRow("French of Belgium") << QStringList{"LANG=fr_BE.UTF-8"} << "fr_BE|" + kFrench;
        QTest::newRow("LANGUAGE past German") << QStringList{"LANGUAGE=de:fr_CA", "LANG=de_DE.UTF-8"}
                                              << "fr_CA|" + kFrench;
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "en_US|" + kEnglish;
        QTest::newRow("LANGUAGE's list") << QStringList{"LANGUAGE=de:en_GB:fr", "LANG=de_DE.UTF-8"}
                                         << "en_GB|" + kEnglish;
        QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"}
                                              << "fr_FR|" + kFrench;
        QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=fr_FR.UTF-8"}
                                            << "en_GB|" + kEnglish;
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=fr_FR.UTF-8"}
                                                 << "en_US|" + kEnglish;
        QTest::newRow("LC_ALL C") << QStringList{"LC_ALL=C", "LANG=en_US.UTF-8"} << "fr_FR|" + kFrench;
        // As Qt reads it: LANGUAGE counts under C too (gettext would leave it out).
        QTest::newRow("LANGUAGE under C") << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << "en_US|" + kEnglish;
    }
    void system()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names the user's languages in its settings, not in variables");
#endif
        QFETCH(QStringList, variables);
        QFETCH(QString, seen);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& variable : variables)
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), seen);
    }

    // Every text the program shows, names, describes, announces or puts in
    // a box goes through a translation, but its notation.
    void everyTextTranslated()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        Marking marking;
        QCoreApplication::installTranslator(&marking);
        QStringList untranslated;
        auto check = [&untranslated](const QString& where, const QString& text) {
            if (!isNotation(unmarked(text)))
                untranslated << where + QStringLiteral(": ") + text;
        };
        {
            fixture::MainWindow main;
            QVERIFY(main.active);
            auto checkTree = [&] {
                QList<QWidget*> widgets = main.window.findChildren<QWidget*>();
                widgets.prepend(&main.window);
                for (QWidget* w : widgets) {
                    const QString where = w->objectName();
                    if (w->isWindow())
                        check(where + " title", w->windowTitle());
                    if (auto* label = qobject_cast<plat::TLabel*>(w))
                        check(where, label->text());
                    if (auto* button = qobject_cast<QAbstractButton*>(w))
                        check(where, button->text());
                    if (auto* box = qobject_cast<plat::TGroupBox*>(w))
                        check(where, box->caption());
                    check(where + " tool tip", w->toolTip());
                    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
                    check(where + " name", node->text(QAccessible::Name));
                    check(where + " description", node->text(QAccessible::Description));
                    check(where + " pending description", plat::pendingDescription(w));
                    // The switches' actions are the program's; the buttons' and fields' are Qt's.
                    QAccessibleActionInterface* actions = node->actionInterface();
                    if (qobject_cast<plat::TSpeedButton*>(w) && actions)
                        for (const QString& action : actions->actionNames()) {
                            check(where + " action", actions->localizedActionName(action));
                            check(where + " action description", actions->localizedActionDescription(action));
                        }
                }
            };
            checkTree();
            check("application", QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Description));

            // What is said as the learner works: pages opened and closed,
            // switches, the checks' summaries, the table cleared.
            auto said = [&](const QString& what) { check(what, plat::lastAnnouncement(&main.window)); };
            for (pages::TGatePage* page : allPages()) {
                const QString kind = QString::fromLatin1(page->table().kind);
                main.window.findChild<QAbstractButton*>(kind)->click();
                said(kind + " opened");
                QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
                said(kind + " S1");
                page->BitBtn1->click();
                said(kind + " checked empty");
                for (std::size_t i = 0; i < page->Edits.size(); ++i)
                    page->Edits[i]->setText(QString::fromLatin1(page->table().expected[i]));
                page->BitBtn1->click();
                said(kind + " checked right");
                fixture::typeAnswers(*page);
                page->BitBtn1->click();
                said(kind + " checked");
                checkTree();
                page->BitBtn3->click();
                said(kind + " cleared");
                QTest::keyClick(&main.window, Qt::Key_Escape);
                said(kind + " closed");
            }

            // The boxes of the pictures that cannot be read: missing, too
            // short, and no bitmap.
            dir.remove("image2.bmp");
            dir.write("image1.bmp", QByteArray("BM"));
            dir.write("Lampe1.bmp", QByteArray(40, 'x'));
            QTest::mouseClick(Fonc_ET->SpeedButton1, Qt::LeftButton); // image2.bmp
            Fonc_OU->BitBtn3->click(); // image1.bmp
            QTest::mouseClick(Fonc_NON->SpeedButton1, Qt::LeftButton);
            QTest::mouseClick(Fonc_NON->SpeedButton1, Qt::LeftButton); // Lampe1.bmp
        }
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(errors.boxes.size(), 3);
        for (const QString& box : errors.boxes)
            check("error box", box.section(QLatin1Char('|'), 1)); // its caption is the program file's name
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    plat::TApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild();
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !fixture::useScreen(fixture::namedScreen()))
        return 1;
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
