#include "platform/FaceSetup.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

// Where Qt lists fonts itself and draws them with its own FreeType engine
// (on Windows, and in a browser) there is no font configuration to overrule:
// the engine renders the face as the font asks.
namespace plat::face {

bool takeOver() { return true; }

int addShippedFile(const QString& file)
{
    // Registered from the program's read-only data, which the resource
    // leaves uncompressed, rather than from a heap copy of it.
    const QResource resource(file);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(file);
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size())));
}

} // namespace plat::face
