#include "platform/FaceSetup.h"

#include <QByteArray>
#include <QtGlobal>

namespace plat::face {

void prepare()
{
    // Qt's FreeType engine draws the shipped face as it does on Linux, with
    // the hinting and greyscale antialiasing the font requests; the Windows
    // engines draw the same glyphs lighter. The program takes no arguments,
    // so the choice goes to the platform plugin through the variable Qt
    // reads it from, before QApplication loads the plugin. A platform chosen
    // by the user (the offscreen one the tests draw on, whose font engine is
    // FreeType already) is left alone, and the Windows one given without a
    // font engine gets this one.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty())
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    else if (chosen.startsWith("windows") && !chosen.contains("fontengine="))
        qputenv("QT_QPA_PLATFORM", chosen + ":fontengine=freetype");
}

} // namespace plat::face
