#include "pages/GatePage.h"

#include "pages/TableCheck.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "picture/BitmapReader.h"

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
const Text kLampLabel = {"Label1", "Lampe L", 288, 432, 19, false, Ink::WindowText};
const Text kSourceLabel = {"Label2", "Source U", 56, 248, 19, false, Ink::WindowText};
const Text kAuthorLabel = {"Label3", "Un programme de Tavro", 405, 548, 16, true, Ink::Blue};
const char* const kWebAddress = "www.tavro.example";

const char* const kHint = "Indiquer la valeur logique \"1\" ou \"0\" de la lampe L ";

// What a screen reader says of a switch, the lamp and a marked answer.
const char* const kAtRest = "au repos";
const char* const kActuated = "actionné";
const char* const kLit = "allumée";
const char* const kOff = "éteinte";
const char* const kRight = "juste";
const char* const kRedo = "à refaire";
const char* const kLitLampFile = "Lampe1.bmp"; // the one picture that shows the lamp lit

// "3 réponses justes", "1 à refaire", "aucune réponse juste": a count of the
// marked answers as it is spoken after a check.
QString counted(std::size_t n, const char* one, const char* many, const char* none)
{
    if (n == 0)
        return QString::fromUtf8(none);
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

// The truth-table box: one layout for one input, one for two.
struct TruthLayout {
    Text header;
    std::vector<Text> rows; // row labels in row order
    std::vector<const char*> fieldNames; // each row's entry field as it is read aloud
    int editLeft;
    std::vector<Strip> lines;
};
const TruthLayout kOneInput = {
    {"Label4", "S1        L", 56, 24, 19, true, Ink::Fuchsia},
    {{"Label7", "0", 64, 56, 19, true, Ink::WindowText}, {"Label6", "1", 64, 88, 19, true, Ink::WindowText}},
    {"L pour S1 = 0", "L pour S1 = 1"},
    128,
    {{"Panel1", {104, 24, 1, 97}}, {"Panel4", {40, 48, 129, 1}}},
};
const TruthLayout kTwoInputs = {
    {"Label4", "S1  S2        L", 40, 24, 19, true, Ink::Fuchsia},
    {{"Label7", "0    0", 48, 56, 19, true, Ink::WindowText},
     {"Label6", "0    1", 48, 88, 19, true, Ink::WindowText},
     {"Label5", "1    0", 48, 120, 19, true, Ink::WindowText},
     {"Label8", "1    1", 48, 152, 19, true, Ink::WindowText}},
    {"L pour S1 = 0 et S2 = 0", "L pour S1 = 0 et S2 = 1", "L pour S1 = 1 et S2 = 0", "L pour S1 = 1 et S2 = 1"},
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
    QString name = QString::fromUtf8(table.title.text).simplified();
    if (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    setAccessibleName(name);
    // What the drawing shows a sighted learner: the kind of each contact and
    // how the switches are wired.
    setAccessibleDescription(QString::fromUtf8(table.circuitSpoken));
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
    plat::describe(Image1, QString::fromUtf8(kOff));
    describeSwitches();

    // An error while the page is created is reported and the creation completes.
    plat::guarded([this] { FormCreate(this); });
}

plat::TLabel* TGatePage::addText(QWidget* parent, const Text& text, int dy)
{
    auto* label = new plat::TLabel(parent, QString::fromUtf8(text.text), text.pixels, text.bold,
                                   colourOf(text.ink), text.transparent);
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
        button->setAccessibleName(QStringLiteral("Interrupteur ") + button->text().trimmed());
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
    plat::setLabel(Image1, addText(this, kLampLabel, dy));
    addText(this, kSourceLabel, dy);
    addText(this, kAuthorLabel, dy);
    addText(this, table_.title, dy);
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

    BitBtn2 = new plat::TBitBtn(this, plat::TBitBtn::bkCancel, QStringLiteral("Annuler"));
    place(BitBtn2, "BitBtn2", kCancelButton, dy);
    onClick(BitBtn2, this, &TGatePage::BitBtn2Click);
}

void TGatePage::buildTruthTable()
{
    GroupBox1 = new plat::TGroupBox(this, QStringLiteral("Table de vérité :"), 13, true,
                                    colourOf(Ink::Blue));
    place(GroupBox1, "GroupBox1", table_.truthBox);

    const TruthLayout& layout = inputs() == 1 ? kOneInput : kTwoInputs;
    addText(GroupBox1, layout.header);
    for (const Text& row : layout.rows)
        addText(GroupBox1, row);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        auto* edit = new plat::TEdit(GroupBox1);
        plat::place(edit, kEditNames[i], layout.editLeft, layout.rows[i].top, 25, 32);
        edit->setToolTip(QString::fromUtf8(kHint));
        edit->setAccessibleName(QString::fromUtf8(layout.fieldNames[i]));
        Edits.push_back(edit);
    }
    for (const Strip& line : layout.lines)
        addStrip(GroupBox1, line, 0);

    BitBtn1 = new plat::TBitBtn(GroupBox1, plat::TBitBtn::bkOK, QStringLiteral("Vérification"));
    plat::place(BitBtn1, "BitBtn1", 40, 192, 129, 25);
    BitBtn1->setDefault(true);
    onClick(BitBtn1, this, &TGatePage::BitBtn1Click);
    BitBtn3 = new plat::TBitBtn(GroupBox1, plat::TBitBtn::bkCancel, QStringLiteral("Effacer tout"));
    plat::place(BitBtn3, "BitBtn3", 40, 224, 129, 25);
    onClick(BitBtn3, this, &TGatePage::BitBtn3Click);

    // Enter in an entry field works the default button, as a click does.
    for (plat::TEdit* edit : Edits)
        connect(edit, &QLineEdit::returnPressed, BitBtn1, &QAbstractButton::click);
}

void TGatePage::buildSymbolBox()
{
    GroupBox2 = new plat::TGroupBox(this, QString::fromUtf8(table_.symbolCaption), 13, true,
                                    colourOf(Ink::Blue));
    place(GroupBox2, "GroupBox2", table_.symbolBox);

    Image2 = new plat::TImage(GroupBox2);
    plat::place(Image2, "Image2", 40, 24, 129, 113);
    // At another scale the symbol is drawn anew from the table's recipe.
    Image2->setBuiltInPicture(QString::fromLatin1(table_.symbolPicture),
                              [symbol = table_.symbol](pic::Ratio ratio) { return pic::drawSymbol(symbol, ratio); });
    Image2->setAccessibleName(QStringLiteral("Symbole de la fonction ") + QString::fromUtf8(table_.name));
    Image2->setAccessibleDescription(QString::fromUtf8(table_.symbolSpoken));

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
            ->setAccessibleName(QString::fromUtf8(equation.spoken));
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
    plat::describe(Image1, QString::fromUtf8(lit ? kLit : kOff));
}

void TGatePage::describeSwitches()
{
    auto tell = [](plat::TSpeedButton* button, const std::uint8_t* state) {
        if (button)
            plat::describe(button, QString::fromUtf8(*state == 1 ? kAtRest : kActuated));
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
    announceCircuit(button->accessibleName() + QLatin1Char(' ') + button->accessibleDescription());
}

void TGatePage::announceCircuit(const QString& what)
{
    plat::announce(this, what + QStringLiteral(", lampe ") + Image1->accessibleDescription());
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
            plat::describe(edit, QString::fromUtf8(kRight));
            ++right;
        } else {
            edit->clear();
            edit->setTextColour(kFuchsia);
            plat::describe(edit, QString::fromUtf8(kRedo));
        }
    }
    // What the colours tell a sighted learner at a glance, spoken: it is
    // spoken again at every check, the same answers or not.
    plat::announce(this, counted(right, "réponse juste", "réponses justes", "aucune réponse juste")
                             + QStringLiteral(", ")
                             + counted(Edits.size() - right, "à refaire", "à refaire", "aucune à refaire"));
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
    announceCircuit(QString::fromUtf8(SpeedButton2 ? "Table de vérité effacée, interrupteurs au repos"
                                                   : "Table de vérité effacée, interrupteur au repos"));
}

} // namespace pages
