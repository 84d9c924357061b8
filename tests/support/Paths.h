#pragma once
// Where the tests find the committed files: the build passes the source
// folder as VERLANOR_SOURCE_DIR.

#include <QString>
#include <QtGlobal>

namespace fixture {

// The folder that holds the committed picture files.
inline QString picturesDir()
{
    return qEnvironmentVariable("VERLANOR_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/pictures");
}

// A committed picture by its name in pictures/ ("Lampe0.bmp", "builtin/lamp.bmp").
inline QString picturePath(const QString& name) { return picturesDir() + QLatin1Char('/') + name; }

} // namespace fixture
