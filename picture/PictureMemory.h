#pragma once
// Memory for pictures. A picture file decides how much the program allocates
// (up to 2^25 pixels), so every allocation made for one goes through here:
// one that fails becomes EOutOfMemory, an error the default handler shows,
// never an exception that ends the program or an image that is silently null.

#include "picture/Errors.h"

#include <QImage>
#include <cstddef>
#include <memory>

namespace pic {

// Called before each allocation made for a picture; throws EOutOfMemory when
// a test has asked for this allocation to fail.
void pictureAllocation();

// Raw bytes for a picture file, or EOutOfMemory.
std::unique_ptr<char[]> allocatePictureBytes(std::size_t size);

// A new picture of the given size and format, its pixels not yet set.
QImage allocatePicture(int width, int height, QImage::Format format);

// `image` as Qt made it; null means that Qt could not allocate it.
QImage requirePicture(QImage image);

namespace testing {
// Makes the picture allocation that comes after `skip` more fail, once.
void failPictureAllocation(int skip = 0);
// Forgets a failure asked for and not yet taken.
void clearPictureAllocationFailure();
} // namespace testing

} // namespace pic
