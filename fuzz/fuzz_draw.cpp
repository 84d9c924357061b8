// Decodes arbitrary bytes and, where they make a picture, draws it the way
// the pages do: through a picture box and a speed button, whose transparent
// copy takes the bottom-left pixel's colour out, rendered on the offscreen
// platform. A crash, a sanitizer report, an exception other than our own, a
// transparent copy that does not give the picture back, or a bottom-left
// pixel that is drawn are finds. Small pictures are also scaled to a display
// ratio, where a wrong size, a drawn bottom-left pixel or an exception other
// than our own are finds too.

#include "platform/Application.h"
#include "picture/BitmapReader.h"
#include "platform/Controls.h"
#include "picture/Scaled.h"

#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr QRgb kBackground = 0xFF123456;

plat::TImage* box = nullptr;
plat::TSpeedButton* button = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_draw";
    static char* argv[] = {name, nullptr};
    static plat::TApplication app(argc, argv);
    // The lamp box and the switch as the pages place them.
    static plat::TImage lamp(nullptr);
    lamp.setGeometry(0, 0, 97, 193);
    static plat::TSpeedButton contact(nullptr);
    contact.setGeometry(0, 0, 161, 161);
    contact.setText(QStringLiteral("S1"));
    box = &lamp;
    button = &contact;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QImage picture;
    try {
        picture = pic::decodeBitmap(bytes);
    } catch (const pic::Exception&) {
        return 0;
    }
    // Keep a copy to compare with only where that stays cheap.
    const bool compare = qint64(picture.width()) * picture.height() <= (qint64(1) << 20);
    const QImage decoded = compare ? picture.copy() : QImage();
    box->setPicture(std::move(picture));
    button->setGlyph(box->picture());
    if (compare && (box->picture() != decoded || button->glyph() != decoded))
        std::abort();

    QImage target(161, 193, QImage::Format_ARGB32_Premultiplied);
    target.fill(kBackground);
    // Only what the control paints, not the window background behind it.
    box->render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    // The bottom-left pixel is the transparent colour: the background shows there.
    if (!decoded.isNull() && decoded.height() <= box->height() && target.pixel(0, decoded.height() - 1) != kBackground)
        std::abort();
    button->render(&target);

    // At a display's ratio, whole or not, as the picture's size picks it.
    if (compare && !decoded.isNull() && qint64(decoded.width()) * decoded.height() <= (qint64(1) << 14)) {
        static const double kRatios[] = {15.0 / 13, 19.0 / 13, 1.5, 2.0, 0.75};
        const double ratio = kRatios[std::size_t(decoded.width() + decoded.height()) % std::size(kRatios)];
        try {
            const QImage scaled = pic::scaledPicture(decoded, ratio);
            const QSize expected(pic::scaledLength(decoded.width(), ratio), pic::scaledLength(decoded.height(), ratio));
            if (scaled.size() != expected)
                std::abort();
            // Whatever it became, its bottom-left pixel stays undrawn.
            box->setPicture(scaled);
            target.fill(kBackground);
            box->render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
            if (scaled.height() <= box->height() && target.pixel(0, scaled.height() - 1) != kBackground)
                std::abort();
        } catch (const pic::EOutOfMemory&) {
        }
    }
    return 0;
}
