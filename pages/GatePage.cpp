#include "pages/GatePage.h"

#include "pages/TableCheck.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "picture/BitmapReader.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QShortcut>
#include <algorithm>
#include <utility>

// The built-in pictures live in the static library; the linker keeps them
// only when something names them.
static void registerBuiltInPictures()
{
    Q_INIT_RESOURCE(builtin);
}

namespace pages {

void ensureBuiltInPictures()
{
    static const bool registered = (registerBuiltInPictures(), true);
    (void)registered;
}

namespace {

// What stands on every page; the page's dy moves all of it but the web address.
const Strip kFrameStrips[] = {
    {"Panel7", {8, 216, 81, 9}},    // the source's long plate
    {"Panel8", {32, 232, 33, 9}},   // the source's short plate
    {"Panel9", {48, 32, 1, 185}},   // long plate up to the top wire
    {"Panel10", {48, 240, 1, 249}}, // short plate down to the bottom wire
    {"Panel11", {249, 464, 7, 25}}, // left lamp contact
    {"Panel12", {265, 464, 7, 25}}, // right lamp contact
    {"Panel13", {48, 488, 209, 1}}, // bottom wire up to the left lamp contact
};
constexpr QSize kPageSize(909, 580);
const Rect kLampBox = {216, 288, 97, 193};
const Rect kCancelButton = {224, 528, 81, 25};
// The labels every page has, their texts translated as the page is built.
//: The lamp's label, 19-px regular, at 288,432 beside the lamp; at 96 dpi it must end before the
//: wire at x 384, at most 96 px wide. Screen readers name the lamp by it.
const Text kLampLabel = {"Label1", QT_TRANSLATE_NOOP("pages::TGatePage", "Lampe L"), 288, 432, 19, false,
                         Ink::WindowText};
//: The source's label, 19-px regular, at 56,248 beside the battery; at 96 dpi it must end before
//: the wire at x 384, at most 328 px wide.
const Text kSourceLabel = {"Label2", QT_TRANSLATE_NOOP("pages::TGatePage", "Source U"), 56, 248, 19, false,
                           Ink::WindowText};
//: The author line at the foot of the page, 16-px bold, at 405,548; at 96 dpi it must end within
//: the page, at most 504 px wide.
const Text kAuthorLabel = {"Label3", QT_TRANSLATE_NOOP("pages::TGatePage", "Un programme de Tavro"), 405, 548, 16,
                           true, Ink::Blue};
const char* const kWebAddress = "www.tavro.example";

const char* const kLitLampFile = "Lampe1.bmp"; // the one picture that shows the lamp lit

// The truth-table box: one layout for one input, one for two.
struct TruthLayout {
    Text header;
    std::vector<Text> rows; // row labels in row order
    int editLeft;
    std::vector<Strip> lines;
};
const TruthLayout kOneInput = {
    {"Label4", "S1        L", 56, 24, 19, true, Ink::Fuchsia},
    {{"Label7", "0", 64, 56, 19, true, Ink::WindowText}, {"Label6", "1", 64, 88, 19, true, Ink::WindowText}},
    128,
    {{"Panel1", {104, 24, 1, 97}}, {"Panel4", {40, 48, 129, 1}}},
};
const TruthLayout kTwoInputs = {
    {"Label4", "S1  S2        L", 40, 24, 19, true, Ink::Fuchsia},
    {{"Label7", "0    0", 48, 56, 19, true, Ink::WindowText},
     {"Label6", "0    1", 48, 88, 19, true, Ink::WindowText},
     {"Label5", "1    0", 48, 120, 19, true, Ink::WindowText},
     {"Label8", "1    1", 48, 152, 19, true, Ink::WindowText}},
    144,
    {{"Panel16", {128, 24, 1, 153}}, {"Panel17", {16, 48, 169, 1}}},
};
const char* const kEditNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};

QColor colourOf(Ink ink)
{
    switch (ink) {
    case Ink::Red: return QColor(0xFF, 0x00, 0x00);
    case Ink::Blue: return QColor(0x00, 0x00, 0xFF);
    case Ink::Fuchsia: return QColor(0xFF, 0x00, 0xFF);
    case Ink::WindowText: break;
    }
    return plat::clWindowText();
}

const QColor kFuchsia(0xFF, 0x00, 0xFF);
const QColor kGreen(0x00, 0x80, 0x00);

std::function<void(const QString&)>& readObserver()
{
    static std::function<void(const QString&)> observer;
    return observer;
}

void place(QWidget* w, const char* name, const Rect& at, int dy = 0)
{
    plat::place(w, name, at.left, at.top + dy, at.width, at.height);
}

// A wire strip is drawing: screen readers leave it out.
void addStrip(QWidget* parent, const Strip& strip, int dy)
{
    auto* panel = new plat::TPanel(parent, Qt::black);
    place(panel, strip.name, strip.at, dy);
    plat::setDecorative(panel);
}

// Connects a click to a handler; an error the handler raises ends it there
// and goes to the application's default error handler.
template <typename Handler>
void onClick(QAbstractButton* button, TGatePage* page, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, page, [page, handler] {
        plat::guarded([&] { (page->*handler)(page); });
    });
}

} // namespace

void TGatePage::setReadObserver(std::function<void(const QString&)> observer)
{
    readObserver() = std::move(observer);
}

TGatePage::TGatePage(const GateTable& table, QWidget* owner)
    : plat::TForm(owner, Qt::Window | Qt::FramelessWindowHint), table_(table)
{
    checkTable(table); // before anything is built on it
    ensureBuiltInPictures();
    setObjectName(QStringLiteral("Fonc_%1").arg(QLatin1String(table.kind)));
    setFixedSize(plat::scale()(kPageSize));
    // Named by its title, as the title reads: without its colon.
    QString name = translated(table.title.text).simplified();
    if (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    setAccessibleName(name);
    // What the drawing shows a sighted learner: the kind of each contact and
    // how the switches are wired.
    setAccessibleDescription(translated(table.circuitSpoken));
    buildCircuit();
    buildTruthTable();
    buildSymbolBox();

    QWidget::setTabOrder(BitBtn2, Edits.front());
    for (std::size_t i = 1; i < Edits.size(); ++i)
        QWidget::setTabOrder(Edits[i - 1], Edits[i]);
    QWidget::setTabOrder(Edits.back(), BitBtn1);
    QWidget::setTabOrder(BitBtn1, BitBtn3);

    // Escape works the cancel button while this page is shown in the active
    // window, whatever control has the focus; "Effacer tout" never takes it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), BitBtn2);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, BitBtn2, &QAbstractButton::click);

    // Until the reset reads the lamp's file the built-in picture shows, and
    // the switches tell whatever state their kind holds.
    plat::describe(Image1, lampSaid(false));
    describeSwitches();

    // An error while the page is created is reported and the creation completes.
    plat::guarded([this] { FormCreate(this); });
}

QString TGatePage::translated(const char* text) const
{
    return QCoreApplication::translate(table_.kind, text);
}

QString TGatePage::lampSaid(bool lit)
{
    //: What screen readers say of the lamp, lit or off.
    return lit ? tr("allumée") : tr("éteinte");
}

plat::TLabel* TGatePage::addText(QWidget* parent, const Text& text, int dy)
{
    return addText(parent, text, QString::fromUtf8(text.text), dy);
}

plat::TLabel* TGatePage::addText(QWidget* parent, const Text& text, const QString& shown, int dy)
{
    auto* label = new plat::TLabel(parent, shown, text.pixels, text.bold, colourOf(text.ink), text.transparent);
    label->setObjectName(QString::fromLatin1(text.name));
    plat::placeAt(label, text.left, text.top + dy);
    return label;
}

void TGatePage::buildCircuit()
{
    const int dy = table_.dy;
    const Circuit& circuit = *table_.circuit;

    // The lower layer, each covering the ones made before it.
    std::vector<plat::TSpeedButton*> switches;
    for (std::size_t i = 0; i < circuit.switches.size(); ++i) {
        const Switch& s = circuit.switches[i];
        auto* button = new plat::TSpeedButton(this);
        place(button, i == 0 ? "SpeedButton1" : "SpeedButton2", s.at, dy);
        button->setText(QString::fromLatin1(s.caption));
        //: A switch's name, as screen readers say it: %1 is S1 or S2.
        button->setAccessibleName(tr("Interrupteur %1").arg(button->text().trimmed()));
        button->setBuiltInGlyph(QString::fromLatin1(table_.pictures[i].builtIn));
        switches.push_back(button);
    }
    SpeedButton1 = switches[0];
    SpeedButton2 = switches.size() > 1 ? switches[1] : nullptr;
    onClick(SpeedButton1, this, &TGatePage::SpeedButton1Click);
    if (SpeedButton2)
        onClick(SpeedButton2, this, &TGatePage::SpeedButton2Click);

    Image1 = new plat::TImage(this);
    place(Image1, "Image1", kLampBox, dy);
    Image1->setBuiltInPicture(QStringLiteral(":/pictures/lamp.bmp"));
    // The picture is named by the label beside it, which reads as its label.
    plat::setLabel(Image1, addText(this, kLampLabel, tr(kLampLabel.text), dy));
    addText(this, kSourceLabel, tr(kSourceLabel.text), dy);
    addText(this, kAuthorLabel, tr(kAuthorLabel.text), dy);
    addText(this, table_.title, translated(table_.title.text), dy);
    // The web address stays at y 524 on every page; it stands 1 px further
    // right on the one-input pages.
    addText(this, {"Label18", kWebAddress, inputs() == 1 ? 406 : 405, 524, 16, true, Ink::Blue});

    // The upper layer: wire strips, the cancel button and the two boxes.
    std::vector<Strip> strips(std::begin(kFrameStrips), std::end(kFrameStrips));
    strips.insert(strips.end(), circuit.strips.begin(), circuit.strips.end());
    auto number = [](const Strip& s) { return QByteArray(s.name + 5).toInt(); };
    std::stable_sort(strips.begin(), strips.end(),
                     [&](const Strip& a, const Strip& b) { return number(a) < number(b); });
    for (const Strip& strip : strips)
        addStrip(this, strip, dy);

    //: The cancel button's caption, 11-px regular beside the cross, in a button 81 px wide at 96 dpi:
    //: at most 51 px, so that the pair stays 4 px inside the button's edges.
    BitBtn2 = new plat::TBitBtn(this, plat::TBitBtn::bkCancel, tr("Annuler"));
    place(BitBtn2, "BitBtn2", kCancelButton, dy);
    onClick(BitBtn2, this, &TGatePage::BitBtn2Click);
}

void TGatePage::buildTruthTable()
{
    //: The truth table's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so
    //: that it ends 8 px before the box's right edge.
    GroupBox1 = new plat::TGroupBox(this, tr("Table de vérité :"), 13, true, colourOf(Ink::Blue));
    place(GroupBox1, "GroupBox1", table_.truthBox);

    const TruthLayout& layout = inputs() == 1 ? kOneInput : kTwoInputs;
    addText(GroupBox1, layout.header);
    for (const Text& row : layout.rows)
        addText(GroupBox1, row);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        auto* edit = new plat::TEdit(GroupBox1);
        plat::place(edit, kEditNames[i], layout.editLeft, layout.rows[i].top, 25, 32);
        //: The entry fields' tool tip, which screen readers say of them until the answers are checked.
        edit->setToolTip(tr("Indiquer la valeur logique \"1\" ou \"0\" de la lampe L "));
        // The rows in order: S1 (and S2) are the binary digits of the row's number.
        if (inputs() == 1)
            //: An entry field's name, as screen readers say it: the lamp's value for S1 = 0 or 1.
            edit->setAccessibleName(tr("L pour S1 = %1").arg(i));
        else
            //: An entry field's name, as screen readers say it: the lamp's value for S1 = 0 or 1 and
            //: S2 = 0 or 1.
            edit->setAccessibleName(tr("L pour S1 = %1 et S2 = %2").arg(i >> 1).arg(i & 1));
        Edits.push_back(edit);
    }
    for (const Strip& line : layout.lines)
        addStrip(GroupBox1, line, 0);

    //: The check button's caption, 11-px regular beside the check mark, in a button 129 px wide at
    //: 96 dpi: at most 99 px, so that the pair stays 4 px inside the button's edges.
    BitBtn1 = new plat::TBitBtn(GroupBox1, plat::TBitBtn::bkOK, tr("Vérification"));
    plat::place(BitBtn1, "BitBtn1", 40, 192, 129, 25);
    BitBtn1->setDefault(true);
    onClick(BitBtn1, this, &TGatePage::BitBtn1Click);
    //: The clearing button's caption, 11-px regular beside the cross, in a button 129 px wide at
    //: 96 dpi: at most 99 px, so that the pair stays 4 px inside the button's edges.
    BitBtn3 = new plat::TBitBtn(GroupBox1, plat::TBitBtn::bkCancel, tr("Effacer tout"));
    plat::place(BitBtn3, "BitBtn3", 40, 224, 129, 25);
    onClick(BitBtn3, this, &TGatePage::BitBtn3Click);

    // Enter in an entry field works the default button, as a click does.
    for (plat::TEdit* edit : Edits)
        connect(edit, &QLineEdit::returnPressed, BitBtn1, &QAbstractButton::click);
}

void TGatePage::buildSymbolBox()
{
    GroupBox2 = new plat::TGroupBox(this, translated(table_.symbolCaption), 13, true, colourOf(Ink::Blue));
    place(GroupBox2, "GroupBox2", table_.symbolBox);

    Image2 = new plat::TImage(GroupBox2);
    plat::place(Image2, "Image2", 40, 24, 129, 113);
    // At another scale the symbol is drawn anew from the table's recipe.
    Image2->setBuiltInPicture(QString::fromLatin1(table_.symbolPicture),
                              [symbol = table_.symbol](pic::Ratio ratio) { return pic::drawSymbol(symbol, ratio); });
    //: The symbol's name, as screen readers say it: %1 is the function's name (ET ...).
    Image2->setAccessibleName(tr("Symbole de la fonction %1").arg(translated(table_.name)));
    Image2->setAccessibleDescription(translated(table_.symbolSpoken));

    for (const Text& text : table_.symbolTexts) {
        plat::TLabel* label = addText(GroupBox2, text);
        // The line it marks is read aloud whole, so the mark is not read.
        if (text.over) {
            plat::setDecorative(label);
            marks_.push_back({label, &text});
        }
    }
    placeMarks();
    for (const SpokenText& equation : table_.equations)
        GroupBox2->findChild<plat::TLabel*>(QString::fromLatin1(equation.label))
            ->setAccessibleName(translated(equation.spoken));
}

void TGatePage::placeMarks()
{
    for (const auto& [label, marked] : marks_) {
        const Text& text = *marked;
        // A bar or a ring, placed by the face's own advances over the
        // characters of the equation line that it marks.
        const auto* line = GroupBox2->findChild<plat::TLabel*>(QString::fromLatin1(text.over));
        const QFontMetrics lineMetrics(line->font());
        const QString equation = line->text();
        const int spanLeft = line->x() + lineMetrics.horizontalAdvance(equation.left(text.first));
        const int spanWidth = lineMetrics.horizontalAdvance(equation.mid(text.first, text.count));
        if (label->isOverbar()) {
            // A bar is as wide as the characters it marks, whatever the
            // number of its underscores.
            label->setGeometry(spanLeft, label->y(), spanWidth, label->height());
            continue;
        }
        // The ring: centred on the character it encloses, both ways.
        const QFontMetrics markMetrics(label->font());
        const QRect mark = markMetrics.boundingRect(label->text()); // as drawn, from the pen position
        const QRect ch = lineMetrics.boundingRect(equation.mid(text.first, 1));
        const int chCentre = line->y() + lineMetrics.ascent() + ch.top() + ch.height() / 2;
        label->move(spanLeft + (spanWidth - mark.width()) / 2 - mark.left(),
                    chCentre - (markMetrics.ascent() + mark.top() + mark.height() / 2));
    }
}

void TGatePage::rescaled()
{
    setFixedSize(plat::scale()(kPageSize));
    placeMarks();
}

QImage TGatePage::readPicture(const char* fileName)
{
    const QString name = QString::fromLatin1(fileName);
    if (readObserver())
        readObserver()(name);
    return pic::readBitmapFile(name);
}

void TGatePage::showLamp(const char* fileName)
{
    QImage picture = readPicture(fileName);
    // An empty picture shows no lamp at all, which a learner takes for off.
    const bool lit = !picture.isNull() && qstrcmp(fileName, kLitLampFile) == 0;
    // Handed over, not shared, so that the picture is made transparent in
    // place rather than copied.
    Image1->setPicture(std::move(picture));
    plat::describe(Image1, lampSaid(lit));
}

void TGatePage::describeSwitches()
{
    auto tell = [](plat::TSpeedButton* button, const std::uint8_t* state) {
        if (button)
            //: What screen readers say of a switch: at rest, or actuated (pressed, its contacts moved).
            plat::describe(button, *state == 1 ? tr("au repos") : tr("actionné"));
    };
    tell(SpeedButton1, table_.states.s1);
    tell(SpeedButton2, table_.states.s2);
}

void TGatePage::FormCreate(QObject*)
{
    SpeedButton1->setGlyph(readPicture(table_.pictures[0].atRest));
    if (SpeedButton2)
        SpeedButton2->setGlyph(readPicture(table_.pictures[1].atRest));
    showLamp(table_.resetLamp);
    *table_.states.s1 = 1;
    if (table_.states.s2)
        *table_.states.s2 = 1;
    describeSwitches();
    for (plat::TEdit* edit : Edits) {
        edit->clear();
        edit->setTextColour(kFuchsia);
        plat::describe(edit, QString()); // the hint again
    }
}

void TGatePage::clickSwitch(int index)
{
    std::uint8_t* state = index == 0 ? table_.states.s1 : table_.states.s2;
    const std::uint8_t* other = index == 0 ? table_.states.s2 : table_.states.s1;
    plat::TSpeedButton* button = index == 0 ? SpeedButton1 : SpeedButton2;
    const SwitchPictures& pictures = table_.pictures[index];
    // The state is written before any file is read, so that after a failed
    // read the next click follows the state.
    if (*state == 1) {
        *state = 0;
        describeSwitches();
        button->setGlyph(readPicture(pictures.actuated));
        takeLampStep(table_.onActuation, other);
    } else {
        *state = 1;
        describeSwitches();
        button->setGlyph(readPicture(pictures.atRest));
        takeLampStep(table_.onRelease, other);
    }
    // The switch's new state and the lamp's, which a sighted learner sees
    // at a glance, are spoken however the switch was worked.
    //: Spoken when a switch is worked: %1 is the switch's name, %2 what it now is ("Interrupteur S1
    //: actionné").
    announceCircuit(tr("%1 %2").arg(button->accessibleName(), button->accessibleDescription()));
}

void TGatePage::announceCircuit(const QString& what)
{
    //: Spoken when the circuit changes: %1 is what happened, %2 what the lamp now is ("…, lampe
    //: allumée").
    plat::announce(this, tr("%1, lampe %2").arg(what, Image1->accessibleDescription()));
}

void TGatePage::takeLampStep(const LampStep& step, const std::uint8_t* other)
{
    for (const LampRead& read : step) {
        const bool take = read.when == When::Always || (read.when == When::OtherActuated && other && *other == 0)
                          || (read.when == When::OtherAtRest && other && *other == 1);
        if (take)
            showLamp(read.file);
    }
}

void TGatePage::SpeedButton1Click(QObject*) { clickSwitch(0); }

void TGatePage::SpeedButton2Click(QObject*) { clickSwitch(1); }

void TGatePage::BitBtn1Click(QObject*)
{
    std::size_t right = 0;
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        plat::TEdit* edit = Edits[i];
        if (edit->text() == QString::fromLatin1(table_.expected[i])) {
            edit->setTextColour(kGreen);
            //: What screen readers say of a checked entry field whose answer is right.
            plat::describe(edit, tr("juste"));
            ++right;
        } else {
            edit->clear();
            edit->setTextColour(kFuchsia);
            //: What screen readers say of a checked entry field whose answer was wrong, and emptied.
            plat::describe(edit, tr("à refaire"));
        }
    }
    // What the colours tell a sighted learner at a glance, spoken: it is
    // spoken again at every check, the same answers or not.
    const int wrong = int(Edits.size() - right);
    //: Spoken after a check: how many answers are right ("3 réponses justes").
    QString rights = tr("%n réponses justes", nullptr, int(right));
    if (right == 0)
        //: Spoken after a check when no answer is right.
        rights = tr("aucune réponse juste");
    //: Spoken after a check: how many answers are to be done again ("1 à refaire").
    QString wrongs = tr("%n à refaire", nullptr, wrong);
    if (wrong == 0)
        //: Spoken after a check when every answer is right.
        wrongs = tr("aucune à refaire");
    //: The check's summary, as spoken: the right answers, then those to redo ("3 réponses justes, 1
    //: à refaire").
    plat::announce(this, tr("%1, %2").arg(rights, wrongs));
}

void TGatePage::BitBtn2Click(QObject* Sender)
{
    if (table_.cancelResets)
        FormCreate(Sender);
    close();
}

void TGatePage::BitBtn3Click(QObject* Sender)
{
    FormCreate(Sender);
    //: Spoken once "Effacer tout" has reset the page; %n, which the text leaves out, is the number
    //: of switches, one or two.
    announceCircuit(tr("Table de vérité effacée, interrupteurs au repos", nullptr, inputs()));
}

} // namespace pages
