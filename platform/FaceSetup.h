#pragma once
// What installing the shipped face (see Typeface.h) asks of the platform's
// font system: fontconfig on Linux; on Windows and in a browser, Qt's own
// font list and FreeType engine (FaceSetup_qtfreetype.cpp), with what Windows
// or the browser needs before QApplication exists in a file of its own.

#include <QString>

namespace plat::face {

// Starts what can be done before QApplication exists, while it is made.
void prepare();

// Sets the font system up so that the shipped face is the only one of its
// family and "MS Sans Serif" names no other, and pins the face's rendering.
// Comes before Qt first reads its font list. Returns false when the desktop's
// settings could not be overruled.
bool takeOver();

// Registers one shipped face file with Qt; returns Qt's id for it, -1 on
// failure.
int addShippedFile(const QString& file);

} // namespace plat::face
