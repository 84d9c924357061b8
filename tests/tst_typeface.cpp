// The shipped face: every text of the program, Qt's own boxes and menus
// included, is drawn from the shipped files, rendered the way the look is
// made, whatever fonts and font settings the desktop has. The font set-up a
// run stands for is named in VERLANOR_FONT_SETUP (empty: the system as it
// is) and made with FONTCONFIG_FILE; the first test checks that it is the
// one its name says, so that no run passes with a set-up that did not apply.

#include "support/Fixture.h"
#include "platform/Controls.h"
#include "platform/Typeface.h"

#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

namespace {

const QString kRegular = QStringLiteral(":/fonts/LiberationSans-Regular.ttf");
const QString kBold = QStringLiteral(":/fonts/LiberationSans-Bold.ttf");

QString setUp() { return qEnvironmentVariable("VERLANOR_FONT_SETUP"); }

// The files and font versions that `config` lists for a family.
QStringList listed(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FONTVERSION, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    QStringList out;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int version = 0;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(fonts->fonts[i], FC_FONTVERSION, 0, &version);
        out << QStringLiteral("%1@%2").arg(QString::fromUtf8(reinterpret_cast<const char*>(file))).arg(version);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    out.sort();
    return out;
}

// What `config` answers when asked how to render a family (and file), as Qt
// asks it for every face it opens.
struct Rendering {
    QString family, file;
    bool antialias = false, autohint = true;
    int hintstyle = -1, rgba = -1, lcdfilter = -1;
};

Rendering renderingOf(FcConfig* config, const char* family, const QString& file = {})
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    const QByteArray name = file.toUtf8();
    if (!file.isEmpty())
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 19);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    Rendering r;
    if (match) {
        FcChar8* s = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &s) == FcResultMatch)
            r.family = QString::fromUtf8(reinterpret_cast<const char*>(s));
        if (FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch)
            r.file = QString::fromUtf8(reinterpret_cast<const char*>(s));
        FcBool b;
        if (FcPatternGetBool(match, FC_ANTIALIAS, 0, &b) == FcResultMatch)
            r.antialias = b;
        if (FcPatternGetBool(match, FC_AUTOHINT, 0, &b) == FcResultMatch)
            r.autohint = b;
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &r.hintstyle);
        FcPatternGetInteger(match, FC_RGBA, 0, &r.rgba);
        FcPatternGetInteger(match, FC_LCD_FILTER, 0, &r.lcdfilter);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return r;
}

QByteArray headTable(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), 19).fontTable("head");
}

} // namespace

class TestTypeface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(plat::installTypeface()); }

    // The set-up as the desktop's font configuration has it, read afresh.
    void setUpInEffect()
    {
        if (setUp().isEmpty())
            QSKIP("the system's fonts as they are");
        FcConfig* desktop = FcInitLoadConfigAndFonts();
        QVERIFY(desktop);
        const QStringList sans = listed(desktop, "Liberation Sans");
        const Rendering asked = renderingOf(desktop, "Liberation Sans");
        FcConfigDestroy(desktop);
        if (setUp() == "desktop-settings") {
            QCOMPARE(asked.family, QStringLiteral("DejaVu Sans")); // the user's substitution
            QCOMPARE(asked.rgba, int(FC_RGBA_RGB));
            QCOMPARE(asked.hintstyle, int(FC_HINT_SLIGHT));
            QVERIFY(asked.autohint);
        } else if (setUp() == "no-liberation") {
            QCOMPARE(sans, QStringList());
        } else if (setUp() == "liberation2-only") {
            QCOMPARE(sans.size(), 2);
            QCOMPARE(sans.filter(QRegularExpression("^/usr/share/fonts/")), QStringList());
            QCOMPARE(sans.filter("@137625").size(), 2);
        } else if (setUp() == "both-liberations") {
            // The release's own files (1.07 on Debian 12, 2.1.5 on Debian 13)
            // and two more of 2.1.5.
            const QStringList system = sans.filter(QRegularExpression("^/usr/share/fonts/"));
            QVERIFY2(system.size() >= 2 && sans.size() == system.size() + 2, qPrintable(sans.join(' ')));
            QCOMPARE(sans.filter("@137625").size() - system.filter("@137625").size(), 2);
        } else {
            QFAIL(qPrintable("unknown font set-up " + setUp()));
        }
    }

    // Only the shipped files answer to the face's names in the program: the
    // desktop's copies of every version stay out of its list.
    void onlyShippedFilesListed()
    {
        QCOMPARE(listed(nullptr, "Liberation Sans").join(' '), QStringLiteral("%1@137625 %2@137625").arg(kBold, kRegular));
        QCOMPARE(listed(nullptr, "MS Sans Serif"), QStringList());
        QCOMPARE(plat::shippedFamily(), QStringLiteral("Liberation Sans"));
    }

    // Every font the windows use, the application's and those Qt's own
    // widgets take, resolves to the shipped file of its weight.
    void fontsResolveToShippedFiles_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("bold");
        QTest::newRow("11 px") << plat::makeFont(11) << false;
        QTest::newRow("13 px bold") << plat::makeFont(13, true) << true;
        QTest::newRow("16 px bold") << plat::makeFont(16, true) << true;
        QTest::newRow("19 px") << plat::makeFont(19) << false;
        QTest::newRow("19 px bold") << plat::makeFont(19, true) << true;
        QTest::newRow("32 px") << plat::makeFont(32) << false;
        QTest::newRow("application") << QApplication::font() << false;
        QTest::newRow("message box") << QApplication::font("QMessageBox") << false;
        QTest::newRow("menu") << QApplication::font("QMenu") << false;
        QTest::newRow("line edit") << QApplication::font("QLineEdit") << false;
    }
    void fontsResolveToShippedFiles()
    {
        QFETCH(QFont, font);
        QFETCH(bool, bold);
        const QFontInfo info(font);
        QCOMPARE(info.family(), plat::shippedFamily());
        QCOMPARE(info.bold(), bold);
        const QByteArray head = QRawFont::fromFont(font).fontTable("head");
        QVERIFY(!head.isEmpty());
        QVERIFY(head == headTable(bold ? kBold : kRegular));
        // Greyscale antialiasing, whole-pixel advances, no kerning.
        QVERIFY(font.styleStrategy() & QFont::NoSubpixelAntialias);
        QCOMPARE(font.hintingPreference(), QFont::PreferFullHinting);
        QVERIFY(!font.kerning());
    }

    // What fontconfig tells Qt about rendering the shipped files is the
    // look's, whatever the desktop asks for.
    void renderingPinned_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("regular") << kRegular;
        QTest::newRow("bold") << kBold;
    }
    void renderingPinned()
    {
        QFETCH(QString, file);
        const Rendering r = renderingOf(nullptr, "Liberation Sans", file);
        QCOMPARE(r.file, file);
        QVERIFY(r.antialias);
        QVERIFY(!r.autohint);
        QCOMPARE(r.hintstyle, int(FC_HINT_FULL));
        QCOMPARE(r.rgba, int(FC_RGBA_NONE));
        QCOMPARE(r.lcdfilter, int(FC_LCD_NONE));
    }
};

VERLANOR_TEST_MAIN(TestTypeface)
#include "tst_typeface.moc"
