#include "platform/Typeface.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>

#include <iterator>

#include <fontconfig/fontconfig.h>

// The face's files live in the static library; the linker keeps them only
// when something names them.
static void registerShippedFaceFiles()
{
    Q_INIT_RESOURCE(fonts);
}

namespace plat {

namespace {

const char* const kFaceFiles[] = {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"};

// Added after the desktop's own configuration, so that it has the last word.
//
// Qt lists every font fontconfig knows and, for two faces of the same family,
// foundry and style, keeps whichever fontconfig happens to list last; a
// desktop copy of Liberation Sans (1.07, 2.x or any other) is therefore kept
// out of the list, as is any real face named "MS Sans Serif", which Qt would
// take before the mapping. The shipped files, registered by the program
// itself, are the only Liberation Sans left.
//
// For each face Qt asks fontconfig how to render it and takes antialiasing,
// the autohinter and the LCD filter from the answer (hinting and subpixel
// order are settled by the font request itself); the desktop may set any of
// them, so the rule below sets them all back to the look's. A font scan that
// fontconfig might start later by itself would load a fresh configuration
// without any of this, so it never rescans.
const char kRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>MS Sans Serif</string></patelt></pattern>
    </rejectfont>
  </selectfont>
  <match target="font">
    <test name="family"><string>Liberation Sans</string></test>
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdnone</const></edit>
    <edit name="embolden" mode="assign"><bool>false</bool></edit>
  </match>
  <config><rescan><int>0</int></rescan></config>
</fontconfig>
)";

// Loads the desktop's font configuration as fontconfig would, adds the rules
// and makes the result the process's configuration. It must come before Qt
// first reads its font list, which it does when the first text is measured.
bool takeOverFontConfiguration()
{
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return false;
    const bool ready = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    return ready;
}

QString& family()
{
    static QString name;
    return name;
}

} // namespace

QString shippedFamily() { return family(); }

bool installTypeface()
{
    static const bool installed = [] {
        registerShippedFaceFiles();
        if (!takeOverFontConfiguration())
            qWarning("The font configuration could not be extended; the desktop's font settings apply");
        // Qt's font list is read now, so that the shipped faces come after
        // every face of the desktop and take the place of any of the same
        // family, foundry and style that fontconfig still lists.
        (void)QFontDatabase::families();
        int registered = 0;
        for (const char* file : kFaceFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (id < 0 || families.isEmpty()) {
                qWarning("The shipped face %s could not be registered", file);
                continue;
            }
            family() = families.first();
            ++registered;
        }
        if (!family().isEmpty()) {
            QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), family());
        }
        return registered == int(std::size(kFaceFiles));
    }();
    return installed;
}

} // namespace plat
