#include "platform/Typeface.h"

#include "platform/FaceSetup.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <QtGlobal>

#include <iterator>

// The face's files live in the static library; the linker keeps them only
// when something names them.
static void registerShippedFaceFiles()
{
    Q_INIT_RESOURCE(fonts);
}

namespace plat {

namespace {

const char* const kFaceFiles[] = {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"};

QString& family()
{
    static QString name;
    return name;
}

} // namespace

QString shippedFamily() { return family(); }

void prepareTypeface() { face::prepare(); }

bool installTypeface()
{
    static const bool installed = [] {
        registerShippedFaceFiles();
        if (!face::takeOver())
            qWarning("The font configuration could not be extended; the desktop's font settings apply");
        // Qt's font list is read now, so that the shipped faces come after
        // every face of the desktop and take the place of any of the same
        // family, foundry and style that the desktop still lists.
        (void)QFontDatabase::families();
        int registered = 0;
        for (const char* file : kFaceFiles) {
            const int id = face::addShippedFile(QString::fromLatin1(file));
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

FaceMetrics shippedFaceMetrics()
{
    static const FaceMetrics metrics = [] {
        registerShippedFaceFiles();
        QFile file(QString::fromLatin1(kFaceFiles[0]));
        if (!file.open(QIODevice::ReadOnly))
            return FaceMetrics{};
        const QRawFont face(file.readAll(), 16);
        const QByteArray os2 = face.fontTable("OS/2");
        if (!face.isValid() || os2.size() < 78)
            return FaceMetrics{};
        auto u16 = [&os2](int at) { return (uchar(os2[at]) << 8) | uchar(os2[at + 1]); };
        return FaceMetrics{u16(74), u16(76), face.unitsPerEm() > 0 ? int(face.unitsPerEm()) : 0};
    }();
    return metrics;
}

} // namespace plat
