#include "platform/FaceSetup.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QtGlobal>

#include <system_error>
#include <thread>
#include <utility>

#include <locale.h>

#include <fontconfig/fontconfig.h>

namespace plat::face {

namespace {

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

// Loads the desktop's font configuration as fontconfig would and adds the
// rules to it; the result is not yet the process's configuration.
FcConfig* loadFontConfiguration()
{
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue)
        || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// Reading the desktop's configuration is the largest part of the face's
// set-up, and none of it needs Qt: a worker reads it while QApplication
// connects to the display, which is mostly waiting on the X server.
//
// The worker only calls fontconfig on a configuration of its own, which
// fontconfig allows from any thread; Qt's font database is not touched until
// the worker has been joined. What it shares with the main thread is the C
// library's locale and environment, and QApplication's construction writes
// both: it calls setlocale(LC_ALL, "") and, when a launcher passed a startup
// notification, unsets DESKTOP_STARTUP_ID. So the worker parses in a locale of
// its own, made from the environment as setlocale(LC_ALL, "") makes the
// program's (fontconfig reads numbers and character classes through the
// thread's locale), and with a startup notification pending there is no
// worker: the configuration is read on the main thread, as before.
class Preparation {
public:
    void start()
    {
        if (started_)
            return;
        started_ = true;
        if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
            return;
        // Made here rather than on the worker: glibc loads a locale under the
        // lock that setlocale takes, and the worker would hold it up.
        locale_t own = newlocale(LC_ALL_MASK, "", locale_t(nullptr));
        if (!own)
            own = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        if (!own)
            return;
        try {
            worker_ = std::thread([this, own] {
                const locale_t previous = uselocale(own);
                config_ = loadFontConfiguration();
                uselocale(previous);
                freelocale(own);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the main thread reads it when needed.
            freelocale(own);
        }
    }

    // The worker's configuration, or one read now if there was no worker.
    FcConfig* take()
    {
        if (!worker_.joinable())
            return loadFontConfiguration();
        worker_.join();
        return std::exchange(config_, nullptr);
    }

    ~Preparation()
    {
        if (worker_.joinable())
            worker_.join();
        if (config_)
            FcConfigDestroy(config_);
    }

private:
    bool started_ = false;
    std::thread worker_;
    FcConfig* config_ = nullptr;
};

Preparation& preparation()
{
    static Preparation instance;
    return instance;
}

// Makes the desktop's configuration with the rules the process's. It must
// come before Qt first reads its font list, which it does when the first text
// is measured.
bool takeOverFontConfiguration()
{
    FcConfig* config = preparation().take();
    if (!config)
        return false;
    const bool ready = FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    return ready;
}

// Registers one of the shipped files with a single copy of its bytes: the
// one in the program's read-only data, which the resource leaves
// uncompressed. Registered by name, Qt would read the resource twice onto the
// heap, once for the font list and once more for the face it opens. Qt names
// a face registered from memory after an index, and asks fontconfig how to
// render it under that name; fontconfig's entry for it is given the
// resource's name first and keeps Qt's after it, so that it lists and matches
// the file by either, just as a face registered by name.
int addShippedFileWithOneCopy(const QString& file)
{
    const QResource resource(file);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(file);
    FcFontSet* listed = FcConfigGetFonts(nullptr, FcSetApplication);
    const int before = listed ? listed->nfont : 0;
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size())));
    listed = FcConfigGetFonts(nullptr, FcSetApplication);
    const QByteArray name = QFile::encodeName(file);
    for (int i = before; id >= 0 && listed && i < listed->nfont; ++i) {
        FcPattern* entry = listed->fonts[i];
        FcChar8* given = nullptr;
        if (FcPatternGetString(entry, FC_FILE, 0, &given) != FcResultMatch)
            continue;
        const QByteArray qtName(reinterpret_cast<const char*>(given));
        FcPatternDel(entry, FC_FILE);
        FcPatternAddString(entry, FC_FILE, reinterpret_cast<const FcChar8*>(name.constData()));
        FcPatternAddString(entry, FC_FILE, reinterpret_cast<const FcChar8*>(qtName.constData()));
    }
    return id;
}

} // namespace

void prepare() { preparation().start(); }

bool takeOver() { return takeOverFontConfiguration(); }

int addShippedFile(const QString& file) { return addShippedFileWithOneCopy(file); }

} // namespace plat::face
