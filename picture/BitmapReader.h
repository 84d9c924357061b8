#pragma once
// Reading a Windows bitmap file (".bmp") by name, with the French error texts
// that the learner sees. Every size and offset is validated against the bytes
// actually present before anything is allocated or decoded.

#include "picture/Errors.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pic {

// Decodes a whole bitmap file held in memory. An empty array gives a null
// QImage (an empty picture, no error). Otherwise the result is a
// QImage::Format_RGB32 image, top row first.
// Throws EReadError when the bytes end before what the headers announce (or
// are 1..13 bytes long), EInvalidGraphic when they do not describe a bitmap,
// EOutOfMemory when the picture cannot be allocated.
QImage decodeBitmap(const QByteArray& bytes);

// Reads the file named `fileName` (resolved against the working directory,
// name passed unchanged) once into memory and decodes it. Only a regular file
// is read; anything else, or a file that cannot be opened, throws
// EFOpenError(fileName). At most one picture's bytes and the picture are held
// at once: the bytes are freed before this returns.
QImage readBitmapFile(const QString& fileName);

} // namespace pic
