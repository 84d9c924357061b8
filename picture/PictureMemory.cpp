#include "picture/PictureMemory.h"

#include <new>

namespace pic {

namespace {

// How many picture allocations are still to succeed before one fails; -1
// when no failure is asked for. Everything runs on the one UI thread.
int& allocationsBeforeFailure()
{
    static int count = -1;
    return count;
}

} // namespace

void pictureAllocation()
{
    int& count = allocationsBeforeFailure();
    if (count < 0)
        return;
    if (count-- == 0)
        throw EOutOfMemory();
}

std::unique_ptr<char[]> allocatePictureBytes(std::size_t size)
{
    pictureAllocation();
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[size]);
    if (!bytes)
        throw EOutOfMemory();
    return bytes;
}

QImage allocatePicture(int width, int height, QImage::Format format)
{
    pictureAllocation();
    return requirePicture(QImage(width, height, format));
}

QImage requirePicture(QImage image)
{
    if (image.isNull())
        throw EOutOfMemory();
    return image;
}

namespace testing {

void failPictureAllocation(int skip) { allocationsBeforeFailure() = skip; }

void clearPictureAllocationFailure() { allocationsBeforeFailure() = -1; }

} // namespace testing

} // namespace pic
