#pragma once
// The drawings of the push-button contacts and of the lamp, at any ratio: the
// picture generator writes the ten picture files and the built-in pictures
// from them at ratio 1, and the program draws the built-in ones at its own.

#include "picture/Ratio.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace pic {

enum class ContactKind { NormallyOpen, NormallyClosed };

struct Contact {
    ContactKind kind;
    int column; // the picture column where both terminal lines start, at 96 dpi
    bool operator==(const Contact&) const = default;
};

// One switch picture at 96 dpi: its size, its contacts from left to right,
// and the row the gap between the terminal lines is centred on.
struct SwitchDrawing {
    QSize size;
    std::vector<Contact> contacts;
    int middle = 0;
    bool actuated = false;
    bool operator==(const SwitchDrawing&) const = default;
};

QImage drawSwitch(const SwitchDrawing& drawing, Ratio ratio); // RGB32 on white
QImage drawLamp(bool lit, Ratio ratio);                       // RGB32 on white

// The switch drawings built into the pages, by their file name
// ("no_102x167.bmp"); null for any other name.
const SwitchDrawing* builtInSwitch(const QString& fileName);

} // namespace pic
