#include "platform/Controls.h"

#include "platform/Glyphs.h"
#include "platform/PictureMemory.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyleOptionButton>

#include <utility>

namespace plat {

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }
QColor clBtnHighlight() { return QApplication::palette().color(QPalette::Light); }
QColor clBtnShadow() { return QApplication::palette().color(QPalette::Dark); }
QColor clWindow() { return QApplication::palette().color(QPalette::Base); }
QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }

QFont makeFont(int pixels, bool bold)
{
    // The windows were laid out for "MS Sans Serif"; the shipped face stands
    // in for it (see installTypeface).
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Whole-pixel advances and no pair kerning: a text's width is the sum of
    // its characters' advances, which the layouts rely on.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    // Greyscale antialiasing whatever subpixel order the desktop asks for:
    // coloured fringes would change the look from one screen to the next.
    // Outlines only: Windows has a bitmap face of its own named "MS Sans
    // Serif", which would otherwise be taken before the shipped face.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::ForceOutline));
    return font;
}

void place(QWidget* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
}

QImage transparentByBottomLeft(QImage picture)
{
    if (picture.isNull())
        return {};
    const bool own = picture.isDetached();
    if (own && picture.format() == QImage::Format_RGB32) {
        picture.convertTo(QImage::Format_ARGB32); // the same opaque pixels, relabelled
    } else if (!own || picture.format() != QImage::Format_ARGB32) {
        pictureAllocation();
        picture = requirePicture(picture.format() == QImage::Format_ARGB32
                                     ? picture.copy()
                                     : picture.convertToFormat(QImage::Format_ARGB32));
    }
    if (picture.format() != QImage::Format_ARGB32 || !picture.isDetached())
        throw EOutOfMemory();
    const QRgb key = picture.pixel(0, picture.height() - 1);
    uchar* bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return picture;
}

void Picture::set(QImage picture)
{
    resource_.clear();
    store(std::move(picture));
}

void Picture::setResource(const QString& name)
{
    resource_ = name;
    drawn_ = QImage();
    original_ = QImage();
}

void Picture::store(QImage picture) const
{
    if (picture.isNull()) {
        drawn_ = original_ = QImage();
        key_ = 0;
        return;
    }
    const bool recoverable = picture.format() == QImage::Format_RGB32;
    QImage original = recoverable ? QImage() : picture;
    const QRgb key = picture.pixel(0, picture.height() - 1);
    // The old picture goes only once the new one is ready.
    drawn_ = transparentByBottomLeft(std::move(picture));
    original_ = std::move(original);
    key_ = key;
}

void Picture::load() const
{
    if (resource_.isEmpty())
        return;
    const QString name = std::exchange(resource_, QString());
    try {
        store(QImage(name));
    } catch (const Exception&) {
        // A built-in picture that memory cannot hold is drawn as none.
    }
}

const QImage& Picture::drawn() const
{
    load();
    return drawn_;
}

QImage Picture::original() const
{
    load();
    if (drawn_.isNull() || !original_.isNull())
        return original_;
    QImage out(drawn_.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn_.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < drawn_.width(); ++x)
            to[x] = from[x] == 0 ? key_ : from[x];
    }
    return out;
}


TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBtnFace());
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(makeFont(11));
}

TPanel::TPanel(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), colour_);
    // Raised edge: light top and left, then dark right and bottom over it,
    // so that a strip one pixel thick shows in the shadow colour alone.
    p.fillRect(0, 0, w, 1, clBtnHighlight());
    p.fillRect(0, 0, 1, h, clBtnHighlight());
    p.fillRect(w - 1, 0, 1, h, clBtnShadow());
    p.fillRect(0, h - 1, w, 1, clBtnShadow());
}

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(makeFont(19));
}

void TSpeedButton::setGlyph(QImage glyph)
{
    glyph_.set(std::move(glyph));
    update();
}

void TSpeedButton::setBuiltInGlyph(const QString& resource)
{
    glyph_.setResource(resource);
    update();
}

namespace {

// The caption and the picture, with a 4-px gap between them when both are
// there, form one group centred in the inner area; the margin may be negative.
struct SwitchLayout {
    QPoint glyph;
    QPoint caption;
};

SwitchLayout layoutSwitch(const QRect& bounds, const QFontMetrics& fm, const QString& caption, QSize picture)
{
    const QRect inner = bounds.adjusted(2, 2, -2, -2);
    const int c = fm.horizontalAdvance(caption);
    const int p = picture.width();
    const int g = (caption.isEmpty() || picture.isEmpty()) ? 0 : 4;
    const int m = (inner.width() - (c + g + p) + 1) / 2;
    const int glyphLeft = inner.left() + inner.width() - m - p;
    return {
        QPoint(glyphLeft, inner.top() + (inner.height() - picture.height() + 1) / 2),
        QPoint(glyphLeft - g - c, inner.top() + (inner.height() - fm.height() + 1) / 2),
    };
}

} // namespace

QPoint TSpeedButton::glyphPos() const
{
    return layoutSwitch(rect(), fontMetrics(), text(), glyph_.size()).glyph;
}

QPoint TSpeedButton::captionPos() const
{
    return layoutSwitch(rect(), fontMetrics(), text(), glyph_.size()).caption;
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);

    const SwitchLayout at = layoutSwitch(rect(), fontMetrics(), text(), glyph_.size());
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!glyph_.drawn().isNull())
        p.drawImage(at.glyph + shift, glyph_.drawn());
    p.setPen(clWindowText());
    p.drawText(at.caption + shift + QPoint(0, fontMetrics().ascent()), text());
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(QImage picture)
{
    picture_.set(std::move(picture));
    update();
}

void TImage::setBuiltInPicture(const QString& resource)
{
    picture_.setResource(resource);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& drawn = picture_.drawn();
    if (drawn.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, drawn);
}

namespace {

// A label is as wide as its text and as high as its font. The seven pages
// show mostly the same texts in the same fonts, and shaping a text costs more
// than making its label: each text is measured once in each font.
QSize measured(const QFont& font, const QString& text)
{
    static QHash<QFont, QHash<QString, QSize>> sizes;
    QSize& size = sizes[font][text];
    if (!size.isValid()) {
        const QFontMetrics fm(font);
        size = QSize(fm.horizontalAdvance(text), fm.height());
    }
    return size;
}

} // namespace

TLabel::TLabel(QWidget* parent, const QString& text, const QFont& font, QColor colour, bool transparent)
    : QWidget(parent), text_(text), colour_(colour), transparent_(transparent)
{
    setFont(font);
    resize(measured(font, text));
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), clBtnFace());
    p.setFont(font());
    p.setPen(colour_);
    p.drawText(QPoint(0, fontMetrics().ascent()), text_);
}

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    // Outside a dialog Qt's buttons ignore Enter; these take it while focused.
    setAutoDefault(true);
}

TBitBtn::TBitBtn(QWidget* parent, Kind kind, const QString& caption) : QPushButton(parent), kind_(kind)
{
    setText(caption);
    setAutoDefault(true);
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);

    const QImage glyph = kind_ == bkOK ? okGlyph(isEnabled()) : cancelGlyph(isEnabled());
    const QFontMetrics fm(font());
    const int c = fm.horizontalAdvance(text());
    const int left = (width() - (glyph.width() + 4 + c)) / 2;
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    p.drawImage(QPoint(left, (height() - glyph.height()) / 2) + shift, glyph);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : clBtnShadow());
    p.drawText(QPoint(left + glyph.width() + 4, (height() - fm.height()) / 2 + fm.ascent()) + shift, text());
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(makeFont(19, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, clWindow());
    setPalette(pal);
}

void TEdit::setTextColour(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, colour);
    setPalette(pal);
}

QColor TEdit::textColour() const { return palette().color(QPalette::Text); }

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, const QFont& font, QColor colour)
    : QWidget(parent), caption_(caption)
{
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    setPalette(pal);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // Etched frame: a light rectangle with a dark one 1 px up and left of it.
    p.setPen(clBtnHighlight());
    p.drawRect(1, top, width() - 2, height() - top - 1);
    p.setPen(clBtnShadow());
    p.drawRect(0, top - 1, width() - 2, height() - top - 1);
    if (caption_.isEmpty())
        return;
    const QRect text(8, 0, fm.horizontalAdvance(caption_), fm.height());
    p.fillRect(text, clBtnFace());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPoint(text.left(), fm.ascent()), caption_);
}

} // namespace plat
