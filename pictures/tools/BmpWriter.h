#pragma once
// Writes the pictures that the generators draw as Windows bitmap files:
// 24-bit for the contact and lamp drawings, 4-bit with the standard
// 16-colour palette for the gate symbols and the icon's image.

#include <QImage>
#include <QString>

namespace gen {

// The sixteen colours of the standard 16-colour palette, in palette order.
const QVector<QRgb>& standardPalette16();

// Writes `image` as an uncompressed bottom-up 24-bit BMP. Returns false on an I/O error.
bool writeBmp24(const QImage& image, const QString& path);

// Writes `image` as an uncompressed bottom-up 4-bit BMP with the standard
// 16-colour palette; every pixel must be one of those sixteen colours.
bool writeBmp4(const QImage& image, const QString& path);

} // namespace gen
