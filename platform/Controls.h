#pragma once
// A small layer of controls that behave and draw the way the program's windows
// expect: forms, panels with a raised edge, speed buttons that show a caption
// and a picture, picture boxes, labels sized to their text, push buttons of a
// stock kind, entry fields with a text colour, and group boxes.

#include "picture/Picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractButton>
#include <QWidget>

namespace plat {

// The desktop's colours, taken from the application's palette.
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor clWindow();
QColor clWindowText();

// A font of the reference face: `pixels` is the character height.
QFont makeFont(int pixels, bool bold = false);

// Puts a widget at left,top width×height inside its parent and names it.
void place(QWidget* w, const char* name, int left, int top, int width, int height);

// A window of the program: its background is the button face and its default
// font the reference face at 11 px.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A panel: filled in its colour under a 1-px raised edge. Black panels draw the
// circuit's wires (1 px thick: the edge alone shows) and its blocks.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, QColor colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

// A push button that shows a caption with a picture to its right, never takes
// the keyboard focus and never stays down.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);

    // The picture beside the caption; its bottom-left pixel's colour is
    // transparent. Throws EOutOfMemory, keeping the picture it had, when the
    // transparent copy cannot be allocated.
    void setGlyph(QImage glyph);
    void setBuiltInGlyph(const QString& resource);
    QImage glyph() const { return glyph_.original(); }

    // Where the picture and the caption are drawn, in the button's coordinates,
    // for the button's present size, caption and picture (raised look).
    QPoint glyphPos() const;
    QPoint captionPos() const; // top-left corner of the caption's text line

protected:
    void paintEvent(QPaintEvent*) override;

private:
    pic::Picture glyph_;
};

// A picture box: draws its picture unscaled from its top-left corner, with the
// picture's bottom-left pixel's colour transparent.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    // Throws EOutOfMemory, keeping the picture it had, when the transparent
    // copy cannot be allocated.
    void setPicture(QImage picture);
    void setBuiltInPicture(const QString& resource);
    QImage picture() const { return picture_.original(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    pic::Picture picture_;
};

// One line of text, sized to its text; opaque on its parent's face colour, or
// transparent (the characters only).
//
// A text of underscores alone is an overbar. The windows were laid out for a
// face whose underscores join into one solid line; the shipped face's overlap
// and leave a lighter pixel where two meet, and their one row is only partly
// covered. An overbar is therefore drawn as one solid line in the label's
// colour across the label's whole width, on the row where the face draws its
// underscores, so that whoever places it can make it exactly as wide as what
// it marks.
class TLabel : public QWidget {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& text, const QFont& font, QColor colour, bool transparent = false);
    QString text() const { return text_; }
    QColor colour() const { return colour_; }
    bool isTransparent() const { return transparent_; }
    bool isOverbar() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect overbarLine() const; // in the label's coordinates

    QString text_;
    QColor colour_;
    bool transparent_;
};

// A push button whose caption takes Enter and Space while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& caption);
};

// A push button of a stock kind with its glyph left of the caption, 4 px
// apart, the pair centred. An OK button can be the default button.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum Kind { bkOK, bkCancel };
    TBitBtn(QWidget* parent, Kind kind, const QString& caption);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
};

// A single-line entry field with a text colour.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);
    void setTextColour(QColor colour);
    QColor textColour() const;
};

// A framed box with a caption; its caption style passes to its buttons.
class TGroupBox : public QWidget {
    Q_OBJECT
public:
    TGroupBox(QWidget* parent, const QString& caption, const QFont& font, QColor colour);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

} // namespace plat
