#include "platform/Controls.h"

#include "platform/Glyphs.h"
#include "picture/SwitchLayout.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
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

QPoint TSpeedButton::glyphPos() const
{
    return pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size()).glyph;
}

QPoint TSpeedButton::captionPos() const
{
    return pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size()).caption;
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);

    const pic::SwitchLayout at = pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size());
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
