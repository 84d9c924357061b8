// A long random session on the real main window, driven with the mouse and
// the keyboard as a learner would, while the picture files in the working
// directory are removed, emptied, damaged and put back between the steps.
// After every step the invariants that no such session may break are
// checked. The seed comes from VERLANOR_SESSION_SEED (0 or unset: a new one)
// and is printed first; the same seed replays the same session.

#include "support/Fixture.h"

#include "picture/BitmapReader.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QtEndian>

#include <map>
#include <random>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// What a picture file is at a given moment.
enum class Damage {
    Sound,          // the committed picture
    Missing,        // no file under the name
    Empty,          // zero bytes: no error, no picture
    Truncated,      // the committed picture cut short
    WrongSignature, // the committed picture, its first bytes not "BM"
    HugeDimensions, // a header announcing far more pixels than allowed
    HugeFileSize,   // a header announcing a file of 4 GiB
    Directory,      // a folder under the name
    Fifo,           // a named pipe under the name: reading it would wait forever
};
constexpr int kDamages = 9;

// The box a read of a file so damaged shows, or "" when it shows none.
QString boxFor(Damage damage, const QString& name)
{
    switch (damage) {
    case Damage::Sound:
    case Damage::Empty: return {};
    case Damage::Missing:
    case Damage::Directory:
    case Damage::Fifo: return QStringLiteral("Impossible d'ouvrir le fichier %1.").arg(name);
    case Damage::WrongSignature:
    case Damage::HugeDimensions: return QStringLiteral("Image bitmap incorrecte.");
    case Damage::Truncated:
    case Damage::HugeFileSize: return QStringLiteral("Erreur de lecture du flux.");
    }
    return {};
}

// Each kind's function: whether the lamp is lit, the switches' inputs given
// (true: actuated). TestSession checks first that every kind has its rule.
using LampRule = bool (*)(bool s1, bool s2);
const QMap<QString, LampRule>& lampRules()
{
    static const QMap<QString, LampRule> rules = {
        {"OUI", [](bool s1, bool) { return s1; }},
        {"NON", [](bool s1, bool) { return !s1; }},
        {"ET", [](bool s1, bool s2) { return s1 && s2; }},
        {"OU", [](bool s1, bool s2) { return s1 || s2; }},
        {"NAND", [](bool s1, bool s2) { return !(s1 && s2); }},
        {"NOR", [](bool s1, bool s2) { return !(s1 || s2); }},
        {"OUX", [](bool s1, bool s2) { return s1 != s2; }},
    };
    return rules;
}

class Session {
public:
    Session(quint64 seed, fixture::WorkingDir& dir, TMain& window)
        : rng_(seed), dir_(dir), window_(window), title_(plat::applicationTitle())
    {
        for (const QString& name : fixture::pictureFiles()) {
            damage_[name] = Damage::Sound;
            sound_[name] = dir.read(name);
            picture_[name] = pic::decodeBitmap(sound_[name]);
        }
        pages::TGatePage::setReadObserver([this](const QString& name) { reads_ << name; });
        plat::setErrorPresenter([this](const QString& caption, const QString& text) {
            boxes_ << Box{caption, text, reads_.isEmpty() ? QString() : reads_.last()};
        });
        QGuiApplication::clipboard()->setText(QString(10000, QLatin1Char('7')) + QStringLiteral("é漢"));
    }
    ~Session()
    {
        pages::TGatePage::setReadObserver(nullptr);
        plat::setErrorPresenter(nullptr);
    }

    // One step: perhaps a change of the files, then one action, then the checks.
    // Returns what went wrong, or "" when every invariant holds.
    QString step()
    {
        // The files change now and then; now and then too the teacher puts
        // every sound file back, so that sound stretches come between.
        if (below(100) < 8)
            changeFile();
        if (below(200) == 0)
            for (const QString& name : fixture::pictureFiles())
                put(name, Damage::Sound);
        pages::TGatePage* page = shownPage();
        reads_.clear();
        boxes_.clear();
        action_ = act(page);
        QCoreApplication::processEvents();
        return check(page);
    }
    const QString& lastAction() const { return action_; }

    // What the session went through, to tell that it reached what it checks.
    QString summary() const
    {
        QStringList parts;
        parts << QStringLiteral("%1 steps with the pictures checked against the states").arg(checked_);
        for (const auto& [text, count] : boxCounts_)
            parts << QStringLiteral("%1 × \"%2\"").arg(count).arg(text);
        return parts.join(QStringLiteral(", "));
    }

private:
    struct Box {
        QString caption, text, lastRead;
    };

    int below(int n) { return int(rng_() % quint64(n)); }
    template <typename T>
    const T& pick(const std::vector<T>& from) { return from[std::size_t(below(int(from.size())))]; }

    pages::TGatePage* shownPage() const
    {
        for (pages::TGatePage* p : allPages())
            if (p->isVisible())
                return p;
        return nullptr;
    }

    void changeFile()
    {
        const QString name = fixture::pictureFiles()[below(int(fixture::pictureFiles().size()))];
        // Sound files come back often, or most of the session would fail.
        put(name, below(2) == 0 ? Damage::Sound : Damage(below(kDamages)));
    }

    // Replaces a picture file, whatever stands under its name now.
    void put(const QString& name, Damage damage)
    {
        const QString path = dir_.path(name);
        QDir().rmdir(path);
        QFile::remove(path);
        QByteArray bytes = sound_[name];
        switch (damage) {
        case Damage::Missing: break;
        case Damage::Directory: QDir().mkdir(path); break;
#ifdef Q_OS_WIN
        // No FIFO can stand under a name on Windows; a folder is refused alike.
        case Damage::Fifo: QDir().mkdir(path); break;
#else
        case Damage::Fifo: ::mkfifo(QFile::encodeName(path).constData(), 0600); break;
#endif
        case Damage::Empty: bytes.clear(); [[fallthrough]];
        case Damage::Sound: dir_.write(name, bytes); break;
        case Damage::Truncated: dir_.write(name, bytes.left(1 + below(int(bytes.size()) - 1))); break;
        case Damage::WrongSignature:
            bytes[below(2)] = char('a' + below(26));
            dir_.write(name, bytes);
            break;
        case Damage::HugeDimensions:
            qToLittleEndian<qint32>(100000 + below(1 << 20), bytes.data() + 18);
            qToLittleEndian<qint32>(100000 + below(1 << 20), bytes.data() + 22);
            dir_.write(name, bytes);
            break;
        case Damage::HugeFileSize:
            qToLittleEndian<quint32>(0xFFFFFFFFu - quint32(below(1 << 16)), bytes.data() + 2);
            dir_.write(name, bytes);
            break;
        }
        damage_[name] = damage;
    }

    QWidget* focused() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : &window_;
    }

    // A key to whatever has the focus; the session never quits, so Enter on
    // "Quitter" becomes a Tab.
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* to = focused();
        if (to == window_.Quitter && (key == Qt::Key_Return || key == Qt::Key_Enter))
            key = Qt::Key_Tab;
        QTest::keyClick(to, Qt::Key(key), modifiers);
    }

    // Typing as a keyboard does it: a key event that carries the character,
    // with no key code for what is not on a US keyboard.
    static void type(QWidget* to, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(to, char(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // One thing a learner does; returns its name, for the failure message.
    QString act(pages::TGatePage* page)
    {
        static const std::vector<QString> texts = {
            "0", "1", "01", "9", "a", "Z", "é", "àçù", "ж", "漢字", "١", " ", "1 ", "10", "00", "x1",
        };
        const int kind = below(100);
        QAbstractButton* sw = nullptr;
        if (page)
            sw = page->SpeedButton2 && below(2) ? page->SpeedButton2 : page->SpeedButton1;
        if (kind < 30) {
            // Page selection by mouse, or, with the focus on a selector
            // button, by Space or Enter.
#define VERLANOR_SELECTOR(kind, ...) window_.kind,
            const std::vector<QPushButton*> selectors = {VERLANOR_GATE_KINDS(VERLANOR_SELECTOR)};
#undef VERLANOR_SELECTOR
            QPushButton* b = pick(selectors);
            if (kind < 20 || !page) {
                QTest::mouseClick(b, Qt::LeftButton);
                return "click " + b->objectName();
            }
            b->setFocus(Qt::TabFocusReason);
            const int k = below(2) ? Qt::Key_Space : Qt::Key_Return;
            QTest::keyClick(b, Qt::Key(k));
            return QStringLiteral("key %1 on %2").arg(k).arg(b->objectName());
        }
        if (!page) {
            key(below(2) ? Qt::Key_Tab : Qt::Key_Escape);
            return "key with no page";
        }
        if (kind < 60) {
            QTest::mouseClick(sw, Qt::LeftButton);
            return "click " + sw->objectName();
        }
        if (kind < 63) {
            QTest::mouseDClick(sw, Qt::LeftButton);
            return "double click " + sw->objectName();
        }
        if (kind < 65) {
            QTest::mousePress(sw, Qt::LeftButton, {}, sw->rect().center());
            QTest::mouseRelease(sw, Qt::LeftButton, {}, QPoint(sw->width() + 40, -30));
            return "press released outside " + sw->objectName();
        }
        if (kind < 67) {
            QTest::mouseClick(sw, below(2) ? Qt::RightButton : Qt::MiddleButton);
            return "other button on " + sw->objectName();
        }
        if (kind < 72) {
            key(below(2) ? Qt::Key_Tab : Qt::Key_Backtab);
            return "Tab";
        }
        if (kind < 76) {
            static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                         Qt::AltModifier};
            const Qt::KeyboardModifiers m = mods[below(4)];
            key(Qt::Key_Escape, m);
            return QStringLiteral("Escape with modifiers %1").arg(int(m));
        }
        if (kind < 80) {
            key(below(2) ? Qt::Key_Return : Qt::Key_Enter);
            return "Enter";
        }
        if (kind < 90) {
            plat::TEdit* edit = page->Edits[std::size_t(below(int(page->Edits.size())))];
            QTest::mouseClick(edit, Qt::LeftButton);
            if (below(20) == 0) {
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                return "paste into " + edit->objectName();
            }
            if (below(4) == 0)
                QTest::keyClick(edit, Qt::Key_Backspace);
            const QString text = pick(texts);
            type(edit, text);
            return "type \"" + text + "\" into " + edit->objectName();
        }
        QAbstractButton* buttons[] = {page->BitBtn1, page->BitBtn3, page->BitBtn2};
        QAbstractButton* b = buttons[below(3)];
        QTest::mouseClick(b, Qt::LeftButton);
        return "click " + b->text();
    }

    bool lit(const pages::TGatePage& page) const
    {
        const bool s1 = *page.table().states.s1 == 0;
        const bool s2 = page.table().states.s2 && *page.table().states.s2 == 0;
        return lampRules().value(QString::fromLatin1(page.table().kind))(s1, s2);
    }

    QString check(pages::TGatePage* acted)
    {
        // The program goes on, one page at most is shown and the window fits it.
        if (!window_.isVisible())
            return "the main window is gone";
        pages::TGatePage* shown = nullptr;
        for (pages::TGatePage* p : allPages()) {
            if (!p->isVisible())
                continue;
            if (shown)
                return "two pages shown";
            shown = p;
        }
        const QSize fitted = shown ? QSize(912, 638) : QSize(912, 56);
        if (window_.size() != fitted || window_.Panel1->isVisible() != bool(shown))
            return QStringLiteral("window %1x%2 not fitted").arg(window_.width()).arg(window_.height());

        // Every box names what failed: one for each read of a file that
        // cannot be read, after that read and with its damage's text.
        int failing = 0;
        for (const QString& read : reads_)
            failing += boxFor(damage_[read], read).isEmpty() ? 0 : 1;
        if (boxes_.size() != failing)
            return QStringLiteral("%1 boxes for %2 failing reads (%3)").arg(boxes_.size()).arg(failing).arg(reads_.join(' '));
        for (const Box& box : boxes_) {
            const QString expected = boxFor(damage_[box.lastRead], box.lastRead);
            if (box.caption != title_ || box.text != expected)
                return "box \"" + box.text + "\" after reading " + box.lastRead + ", expected \"" + expected + "\"";
            ++boxCounts_[box.text.startsWith(QLatin1String("Impossible")) ? QStringLiteral("Impossible d'ouvrir…") : box.text];
        }

        // The entries are fuchsia or green.
        for (pages::TGatePage* p : allPages())
            for (plat::TEdit* e : p->Edits)
                if (e->textColour() != QColor(0xFF, 0x00, 0xFF) && e->textColour() != QColor(0x00, 0x80, 0x00))
                    return e->objectName() + " in " + e->textColour().name();

        // Pictures follow the states on a page whose every read since a
        // reset made with sound files was of a sound file.
        if (acted) {
            bool allSound = true;
            for (const QString& read : reads_)
                allSound = allSound && damage_[read] == Damage::Sound;
            const QString first = QString::fromLatin1(acted->table().pictures[0].atRest);
            // A switch's click is never a reset, though its reads may look
            // like one (a release that reads the reset's lamp last).
            const bool reset = !action_.startsWith(QLatin1String("click SpeedButton")) && reads_.size() >= 2
                               && reads_.first() == first
                               && reads_.last() == QLatin1String(acted->table().resetLamp)
                               && reads_.size() == acted->inputs() + 1 && *acted->table().states.s1 == 1
                               && acted->Edits.front()->text().isEmpty();
            bool& sound = coherent_[acted];
            if (!allSound)
                sound = false;
            else if (reset)
                sound = true;
            if (sound && !reads_.isEmpty()) {
                ++checked_;
                return pictures(*acted);
            }
        }
        return {};
    }

    QString pictures(const pages::TGatePage& page)
    {
        for (int i = 0; i < page.inputs(); ++i) {
            const std::uint8_t state = i == 0 ? *page.table().states.s1 : *page.table().states.s2;
            const auto& names = page.table().pictures[std::size_t(i)];
            const QString name = QString::fromLatin1(state == 1 ? names.atRest : names.actuated);
            plat::TSpeedButton* b = i == 0 ? page.SpeedButton1 : page.SpeedButton2;
            if (b->glyph() != picture_[name])
                return QString::fromLatin1(page.table().kind) + " " + b->objectName() + " does not show " + name;
        }
        const QString lamp = lit(page) ? "Lampe1.bmp" : "Lampe0.bmp";
        if (page.Image1->picture() != picture_[lamp])
            return QString::fromLatin1(page.table().kind) + " lamp does not show " + lamp;
        return {};
    }

    std::mt19937_64 rng_;
    fixture::WorkingDir& dir_;
    TMain& window_;
    QString title_;
    std::map<QString, Damage> damage_;
    std::map<QString, QByteArray> sound_;
    std::map<QString, QImage> picture_;
    std::map<const pages::TGatePage*, bool> coherent_;
    QStringList reads_;
    QList<Box> boxes_;
    QString action_;
    int checked_ = 0;
    std::map<QString, int> boxCounts_;
};

quint64 sessionSeed()
{
    bool ok = false;
    quint64 seed = qEnvironmentVariable("VERLANOR_SESSION_SEED").toULongLong(&ok);
    if (!ok || seed == 0) {
        std::random_device device;
        seed = (quint64(device()) << 32 | device()) | 1;
    }
    return seed;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fixture::quietenOffscreenPlatform();
        for (const QString& kind : fixture::kinds())
            QVERIFY2(lampRules().contains(kind), qPrintable("no lamp rule for " + kind + " in lampRules()"));
    }

    void randomSession()
    {
        const quint64 seed = sessionSeed();
        const int steps = qEnvironmentVariableIntValue("VERLANOR_SESSION_STEPS") ?: 20000;
        qInfo("seed %llu, %d steps (replay: VERLANOR_SESSION_SEED=%llu)", seed, steps, seed);
        fixture::WorkingDir dir;
        fixture::MainWindow shown;
        QVERIFY(shown.active);
        Session session(seed, dir, shown.window);
        for (int i = 1; i <= steps; ++i) {
            const QString fault = session.step();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(session.lastAction(), fault)));
        }
        qInfo("%s", qPrintable(session.summary()));
    }
};

VERLANOR_TEST_MAIN(TestSession)
#include "tst_session.moc"
