#include "platform/Controls.h"

#include "platform/Glyphs.h"
#include "platform/PictureMemory.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }
QColor clBtnHighlight() { return QApplication::palette().color(QPalette::Light); }
QColor clBtnShadow() { return QApplication::palette().color(QPalette::Dark); }
QColor clWindow() { return QApplication::palette().color(QPalette::Base); }
QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }

QFont makeFont(int pixels, bool bold) { return makeDesignFont(scaled(pixels), bold); }

QFont makeDesignFont(int pixels, bool bold)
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

namespace {

const char* const kDesignGeometry = "plat.designGeometry";

// Until the picture library draws its pictures at any scale: the 96-dpi
// picture, smoothly scaled.
QImage scaledPicture(const QImage& picture96, double ratio)
{
    if (picture96.isNull())
        return {};
    const QSize size(int(std::lround(picture96.width() * ratio)), int(std::lround(picture96.height() * ratio)));
    return requirePicture(picture96.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage builtInPicture(const QString& resource, double ratio) { return scaledPicture(QImage(resource), ratio); }

} // namespace

void place(QWidget* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    const QRect design(left, top, width, height);
    w->setProperty(kDesignGeometry, design);
    w->setGeometry(scale()(design));
}

void placeAt(QWidget* w, int left, int top) { w->move(scaled(left), scaled(top)); }

QRect designGeometry(const QWidget* w)
{
    const QVariant design = w->property(kDesignGeometry);
    return design.isValid() ? design.toRect() : w->geometry();
}

void ShownPicture::set(QImage picture)
{
    if (scale().isOne()) {
        picture_.set(std::move(picture));
        resource_.clear();
        return;
    }
    // The old picture goes only once the new one is ready at the scale.
    Picture next = picture_;
    next.set(std::move(picture));
    QImage shown = scaledPicture(next.drawn(), scale().ratio());
    picture_ = std::move(next);
    resource_.clear();
    scaled_ = std::move(shown);
    scaledAt_ = scale();
}

void ShownPicture::setResource(const QString& name)
{
    picture_.setResource(name);
    resource_ = name;
    scaled_ = QImage();
}

const QImage& ShownPicture::drawn() const
{
    if (scale().isOne())
        return picture_.drawn();
    if (!(scaledAt_ == scale()) || (scaled_.isNull() && !resource_.isEmpty())) {
        try {
            scaled_ = resource_.isEmpty() ? scaledPicture(picture_.drawn(), scale().ratio())
                                          : transparentByBottomLeft(builtInPicture(resource_, scale().ratio()));
        } catch (const Exception&) {
            scaled_ = QImage(); // a picture that memory cannot hold is drawn as none
        }
        scaledAt_ = scale();
    }
    return scaled_;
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
    // The edge is as thick as a 1-px strip at the scale, so that a strip
    // one line thick still shows in the shadow colour alone.
    const int e = lineWidth();
    p.fillRect(rect(), colour_);
    // Raised edge: light top and left, then dark right and bottom over it,
    // so that a strip one pixel thick shows in the shadow colour alone.
    p.fillRect(0, 0, w, e, clBtnHighlight());
    p.fillRect(0, 0, e, h, clBtnHighlight());
    p.fillRect(w - e, 0, e, h, clBtnShadow());
    p.fillRect(0, h - e, w, e, clBtnShadow());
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

SwitchLayout TSpeedButton::layout() const
{
    if (scale().isOne())
        return layoutSwitch(rect(), fontMetrics(), text(), glyph_.size());
    // Laid out as at 96 dpi, with the picture's and the caption's sizes
    // there, and then scaled like every other place: the contact pictures'
    // terminals then meet the wires, which are scaled places too.
    const QRect design(QPoint(0, 0), designGeometry(this).size());
    const QSize picture = glyph_.original().size();
    const SwitchLayout at = layoutSwitch(design, QFontMetrics(makeDesignFont(19)), text(), picture);
    return {scale()(at.glyph), scale()(at.caption)};
}

QPoint TSpeedButton::glyphPos() const { return layout().glyph; }

QPoint TSpeedButton::captionPos() const { return layout().caption; }

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);

    const SwitchLayout at = layout();
    const QPoint shift = isDown() ? QPoint(lineWidth(), lineWidth()) : QPoint(0, 0);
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

bool TLabel::isOverbar() const
{
    return !text_.isEmpty() && std::all_of(text_.begin(), text_.end(), [](QChar c) { return c == QLatin1Char('_'); });
}

QRect TLabel::overbarLine() const
{
    const QFontMetrics fm = fontMetrics();
    const QRect underscore = fm.boundingRect(QLatin1Char('_'));
    return QRect(0, fm.ascent() + underscore.top(), width(), underscore.height());
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), clBtnFace());
    if (isOverbar()) {
        p.fillRect(overbarLine(), colour_);
        return;
    }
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
    const int gap = scaled(4);
    const int left = (width() - (glyph.width() + gap + c)) / 2;
    const QPoint shift = isDown() ? QPoint(lineWidth(), lineWidth()) : QPoint(0, 0);
    p.drawImage(QPoint(left, (height() - glyph.height()) / 2) + shift, glyph);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : clBtnShadow());
    p.drawText(QPoint(left + glyph.width() + gap, (height() - fm.height()) / 2 + fm.ascent()) + shift, text());
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(makeFont(19, true));
    // The text stands 4 px inside the field at 96 dpi: the 2-px frame and
    // Qt's own 2-px margin, which does not grow with the scale; the rest of
    // the scaled distance is a margin of the field's own.
    const int margin = scaled(4) - style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 2;
    if (margin > 0)
        setTextMargins(margin, 0, 0, 0);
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
    // Etched frame: a light rectangle with a dark one a line up and left of
    // it, each line as thick as a 1-px line at the scale.
    const int e = lineWidth();
    auto outline = [&p, e](const QRect& r, QColor colour) {
        p.fillRect(r.left(), r.top(), r.width(), e, colour);
        p.fillRect(r.left(), r.bottom() - e + 1, r.width(), e, colour);
        p.fillRect(r.left(), r.top(), e, r.height(), colour);
        p.fillRect(r.right() - e + 1, r.top(), e, r.height(), colour);
    };
    outline(QRect(e, top, width() - e, height() - top), clBtnHighlight());
    outline(QRect(0, top - e, width() - e, height() - top), clBtnShadow());
    if (caption_.isEmpty())
        return;
    const QRect text(scaled(8), 0, fm.horizontalAdvance(caption_), fm.height());
    p.fillRect(text, clBtnFace());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPoint(text.left(), fm.ascent()), caption_);
}

} // namespace plat
