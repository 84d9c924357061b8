// Feeds arbitrary bytes to the bitmap decoder. Our own exceptions are the
// expected way to refuse a file; anything else (a crash, a sanitizer report,
// another exception, an image that breaks the decoder's promises) is a find.

#include "picture/BitmapReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QImage image = pic::decodeBitmap(bytes);
        if (size == 0 ? !image.isNull()
                      : image.isNull() || image.format() != QImage::Format_RGB32
                            || qint64(image.width()) * image.height() > (qint64(1) << 25))
            std::abort();
    } catch (const pic::Exception&) {
    }
    return 0;
}
