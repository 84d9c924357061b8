// The gate pages as they are built: every control where it belongs, with its
// text, face and colour, and the circuit drawn the way the wires and blocks
// are meant to look.

#include "support/Fixture.h"

#include <QRegularExpression>

namespace {

using fixture::makePage;

const QStringList kKinds = fixture::kinds();

// Places written out by hand, as the pages are drawn: "name left top width height".
// The common frame as it stands on NON; OUI has it 4 px lower.
const char* const kFrame = R"(
Panel7 8 216 81 9
Panel8 32 232 33 9
Panel9 48 32 1 185
Panel10 48 240 1 249
Panel13 48 488 209 1
Panel11 249 464 7 25
Panel12 265 464 7 25
Image1 216 288 97 193
BitBtn2 224 528 81 25
)";

const char* const kCircuits = R"(
NON SpeedButton1 288 56 161 161
NON Panel3 48 32 337 1
NON Panel2 384 32 1 25
NON Panel14 384 216 1 273
NON Panel15 272 488 113 1
ET SpeedButton1 424 56 161 161
ET SpeedButton2 424 216 161 161
ET Panel3 48 32 473 1
ET Panel5 520 32 1 25
ET Panel14 520 376 1 113
ET Panel15 272 488 249 1
OU SpeedButton1 168 56 161 161
OU SpeedButton2 424 56 161 161
OU Panel3 48 32 473 1
OU Panel2 264 32 1 25
OU Panel5 520 32 1 25
OU Panel1 264 216 1 25
OU Panel6 520 216 1 25
OU Panel4 264 240 257 1
OU Panel14 384 240 1 249
OU Panel15 272 488 113 1
OUX SpeedButton1 392 56 249 161
OUX SpeedButton2 392 216 249 161
OUX Panel3 48 32 545 1
OUX Panel5 488 32 1 25
OUX Panel1 592 32 1 25
OUX Panel2 488 376 1 113
OUX Panel14 592 376 1 113
OUX Panel15 272 488 321 1
)";

const char* const kBoxes = R"(
OUI GroupBox1 592 244 209 257
OUI GroupBox2 592 44 209 193
NON GroupBox1 592 240 209 257
NON GroupBox2 592 40 209 193
ET GroupBox1 688 240 209 257
ET GroupBox2 688 40 209 193
OU GroupBox1 688 240 209 257
OU GroupBox2 688 40 209 193
NAND GroupBox1 688 240 209 257
NAND GroupBox2 688 16 209 217
NOR GroupBox1 688 240 209 257
NOR GroupBox2 688 16 209 217
OUX GroupBox1 688 240 209 257
OUX GroupBox2 688 16 209 217
)";

struct Row {
    QString page, name;
    QRect at;
};

QList<Row> rows(const char* text, const QString& page = {})
{
    QList<Row> out;
    for (const QString& line : QString::fromLatin1(text).split('\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split(' ');
        if (!page.isEmpty())
            f.prepend(page);
        out.append({f[0], f[1], QRect(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt())});
    }
    return out;
}

// ET and NOR share a circuit, and so do OU and NAND; OUI is NON's 4 px lower.
QString circuitOf(const QString& kind)
{
    if (kind == "NOR") return "ET";
    if (kind == "NAND") return "OU";
    if (kind == "OUI") return "NON";
    return kind;
}

QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y); }

} // namespace

class TestPageLayout : public QObject {
    Q_OBJECT

private slots:
    void places_data()
    {
        fixture::KindRows kinds("its circuit in kCircuits (or the kind whose circuit it shares, circuitOf) and its "
                                "boxes in kBoxes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        for (const QString& kind : kKinds) {
            const int dy = kind == "OUI" ? 4 : 0;
            QList<Row> expected = rows(kFrame, kind);
            bool circuit = false, boxes = false;
            for (const Row& r : rows(kCircuits))
                if (r.page == circuitOf(kind)) {
                    expected.append({kind, r.name, r.at});
                    circuit = true;
                }
            for (Row& r : expected)
                r.at.translate(0, dy);
            for (const Row& r : rows(kBoxes))
                if (r.page == kind) {
                    expected.append(r);
                    boxes = true;
                }
            if (circuit && boxes)
                kinds.cover(kind);
            for (const Row& r : expected)
                QTest::addRow("%s %s", qPrintable(kind), qPrintable(r.name)) << kind << r.name << r.at;
        }
    }
    void places()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        auto* control = page->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), expected);
    }

    void pageWindow()
    {
        fixture::WorkingDir dir;
        for (const QString& kind : kKinds) {
            auto page = makePage(kind);
            QCOMPARE(page->size(), QSize(909, 580));
            QVERIFY(page->isHidden());
            QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(page->palette().color(QPalette::Window), plat::clBtnFace());
            // Every control lies inside the client area.
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(kind + " " + child->objectName()));
        }
    }

    // Exactly the wire strips that each page has.
    void stripSet_data()
    {
        fixture::KindRows rows("the wire strips its page has");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("strips");
        const QString nine = "7 8 9 10 11 12 13 14 15";
        rows.add("OUI") << "2 3 " + nine;
        rows.add("NON") << "2 3 " + nine;
        rows.add("ET") << "3 5 " + nine;
        rows.add("OU") << "1 2 3 4 5 6 " + nine;
        rows.add("NAND") << "1 2 3 4 5 6 " + nine;
        rows.add("NOR") << "3 5 " + nine;
        rows.add("OUX") << "1 2 3 5 " + nine;
    }
    void stripSet()
    {
        QFETCH(QString, kind);
        QFETCH(QString, strips);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        QStringList found;
        for (auto* panel : page->findChildren<plat::TPanel*>(Qt::FindDirectChildrenOnly))
            found << panel->objectName().mid(5);
        std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(found.join(' '), strips);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        const QColor red(255, 0, 0), blue(0, 0, 255), text = plat::clWindowText();
        const QList<QPair<QString, QString>> titles = {
            {"OUI", "Label5|Fonction OUI ou fonction YES :"},    {"NON", "Label11|Fonction NON ou fonction NOT :"},
            {"ET", "Label13|Fonction ET ou fonction AND :"},     {"OU", "Label13|Fonction OU ou fonction OR :"},
            {"NAND", "Label13|Fonction NON-ET  ou fonction NAND : "},
            {"NOR", "Label13|Fonction NON-OU ou fonction NOR :"}, {"OUX", "Label13|Fonction OUX ou fonction XOR :"},
        };
        fixture::KindRows kinds("its title in titles");
        for (const auto& [kind, title] : titles) {
            kinds.cover(kind);
            const int dy = kind == "OUI" ? 4 : 0;
            const QStringList t = title.split('|');
            auto row = [&](const QString& name) -> QTestData& { return QTest::addRow("%s %s", qPrintable(kind), qPrintable(name)) << kind << name; };
            row(t[0]) << t[1] << QPoint(45, 4 + dy) << 16 << true << red;
            row("Label1") << "Lampe L" << QPoint(288, 432 + dy) << 19 << false << text;
            row("Label2") << "Source U" << QPoint(56, 248 + dy) << 19 << false << text;
            row("Label3") << "Un programme de Tavro" << QPoint(405, 548 + dy) << 16 << true << blue;
            row("Label18") << "www.tavro.example" << QPoint(kind == "OUI" || kind == "NON" ? 406 : 405, 524) << 16 << true
                           << blue;
        }
    }
    void texts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        auto* label = page->findChild<plat::TLabel*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), at);
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->colour(), colour);
        QVERIFY(!label->isTransparent());
        // Sized to its text.
        const QFontMetrics fm(label->font());
        QCOMPARE(label->size(), QSize(fm.horizontalAdvance(text), fm.height()));
    }

    void switches_data()
    {
        fixture::KindRows rows("its switches' captions");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("captions");
        rows.add("OUI") << "  S1";
        rows.add("NON") << "  S1";
        rows.add("ET") << "S1|S2";
        rows.add("OU") << "  S1|  S2";
        rows.add("NAND") << "  S1|  S2";
        rows.add("NOR") << "S1|S2";
        rows.add("OUX") << "   S1|   S2";
    }
    void switches()
    {
        QFETCH(QString, kind);
        QFETCH(QString, captions);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        const auto buttons = page->findChildren<plat::TSpeedButton*>();
        QCOMPARE(buttons.size(), captions.count('|') + 1);
        for (int i = 0; i < buttons.size(); ++i) {
            auto* button = page->findChild<plat::TSpeedButton*>(QStringLiteral("SpeedButton%1").arg(i + 1));
            QCOMPARE(button->text(), captions.split('|')[i]);
            QCOMPARE(button->font().pixelSize(), 19);
            QVERIFY(!button->font().bold());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!button->isCheckable());
        }
        // The rest of the page keeps the normal arrow.
        QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(page->findChild<QWidget*>("Image1")->cursor().shape(), Qt::ArrowCursor);
    }

    // Caption and picture form one group centred in the inner area, so each
    // leading space of the caption moves the picture right by half a space.
    void switchPlacement_data()
    {
        QTest::addColumn<int>("spaces");
        QTest::addColumn<int>("glyphWidth");
        for (int width : {102, 123, 219})
            for (int spaces : {0, 1, 2, 3})
                QTest::addRow("%d spaces, %d px", spaces, width) << spaces << width;
    }
    void switchPlacement()
    {
        QFETCH(int, spaces);
        QFETCH(int, glyphWidth);
        QWidget parent;
        plat::TSpeedButton button(&parent);
        button.setGeometry(0, 0, 161, 161);
        QImage glyph(glyphWidth, 167, QImage::Format_RGB32);
        glyph.fill(Qt::white);
        button.setGlyph(glyph);
        button.setText("S1");
        const QPoint bare = button.glyphPos();
        button.setText(QString(spaces, ' ') + "S1");
        const QFontMetrics fm(button.font());
        const double expected = spaces * fm.horizontalAdvance(' ') / 2.0;
        // (the margin is truncated toward zero, so a shift may round either way)
        QVERIFY2(qAbs(button.glyphPos().x() - bare.x() - expected) <= 1.0,
                 qPrintable(QString::number(button.glyphPos().x() - bare.x())));
        // The picture is centred vertically and may overflow the button evenly.
        QCOMPARE(button.glyphPos().y(), 2 + (157 - 167 + 1) / 2);
        // The caption ends 4 px left of the picture.
        QCOMPARE(button.captionPos().x() + fm.horizontalAdvance(button.text()) + 4, button.glyphPos().x());
    }

    // Held down, a switch draws pressed, its caption and picture 1 px right and
    // down; it never stays down.
    void switchPressedLook()
    {
        QWidget parent;
        parent.resize(200, 200);
        plat::TSpeedButton button(&parent);
        button.setGeometry(0, 0, 161, 161);
        QImage glyph(40, 40, QImage::Format_RGB32);
        glyph.fill(Qt::white);
        glyph.setPixel(20, 20, qRgb(0, 0, 0));
        button.setGlyph(glyph);
        button.setText("  S1");
        const QPoint dot = button.glyphPos() + QPoint(20, 20);
        const QImage raised = button.grab().toImage();
        QCOMPARE(raised.pixel(dot), qRgb(0, 0, 0));
        QCOMPARE(raised.pixel(button.glyphPos()), plat::clBtnFace().rgb()); // white left out
        button.setDown(true);
        const QImage pressed = button.grab().toImage();
        QCOMPARE(pressed.pixel(dot + QPoint(1, 1)), qRgb(0, 0, 0));
        QVERIFY(pressed.pixel(dot) != qRgb(0, 0, 0));
        // The frame is drawn pressed in: its top-left edge turns dark.
        QVERIFY(pressed.copy(0, 0, 161, 2) != raised.copy(0, 0, 161, 2));
        button.setDown(false);
        parent.show();
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(80, 80));
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(80, 80));
        QVERIFY(!button.isDown());
        QCOMPARE(button.grab().toImage().pixel(dot), qRgb(0, 0, 0));
    }

    // Where a wire meets a switch, the contact drawn in the switch's picture
    // carries on from it: its terminal line reaches the switch's top and bottom
    // edges at the wire's column.
    void wireEndsMeetContacts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("column");
        QTest::newRow("OUI") << "OUI" << "SpeedButton1" << 96;
        QTest::newRow("NON") << "NON" << "SpeedButton1" << 96;
        QTest::newRow("OU S1") << "OU" << "SpeedButton1" << 96;
        QTest::newRow("OU S2") << "OU" << "SpeedButton2" << 96;
        QTest::newRow("NAND S1") << "NAND" << "SpeedButton1" << 96;
        QTest::newRow("NAND S2") << "NAND" << "SpeedButton2" << 96;
        for (const char* button : {"SpeedButton1", "SpeedButton2"})
            for (int column : {96, 200})
                QTest::addRow("OUX %s at %d", button, column) << "OUX" << button << column;
    }
    void wireEndsMeetContacts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(int, column);
        fixture::WorkingDir dir;
        auto page = makePage(kind);
        const QRect at = page->findChild<QWidget*>(button)->geometry();
        const QImage shot = page->grab().toImage();
        for (int y : {at.top() + 1, at.top() + 2, at.bottom() - 1})
            QVERIFY2(shot.pixel(at.left() + column, y) == qRgb(0, 0, 0), qPrintable(QString::number(y)));
    }

    void cancelButton()
    {
        fixture::WorkingDir dir;
        auto page = makePage("ET");
        auto* button = page->findChild<plat::TBitBtn*>("BitBtn2");
        QCOMPARE(button->text(), QStringLiteral("Annuler"));
        QCOMPARE(button->kind(), plat::TBitBtn::bkCancel);
        QCOMPARE(button->font().pixelSize(), 11);
        QVERIFY(!button->font().bold());
        // A red cross left of the caption: red pixels stand in the button's left half.
        const QImage shot = button->grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width() / 2; ++x)
                red += shot.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY(red > 10);
    }

    // A strip 1 px thick shows in the shadow colour; a thicker one is black
    // with a light top and left edge and a dark bottom and right edge.
    void stripDrawing()
    {
        fixture::WorkingDir dir;
        auto page = makePage("NON");
        const QImage shot = page->grab().toImage();
        const QRgb dark = plat::clBtnShadow().rgb(), light = plat::clBtnHighlight().rgb(), black = qRgb(0, 0, 0);
        QVERIFY(dark != black && light != dark);
        // Wires: the top wire, the rise from the long plate, the bottom wire.
        for (int x : {48, 100, 384})
            QCOMPARE(pixel(shot, x, 32), dark);
        for (int y : {33, 100, 215})
            QCOMPARE(pixel(shot, 48, y), dark);
        QCOMPARE(pixel(shot, 150, 488), dark);
        // The long plate 8,216 81×9.
        QCOMPARE(pixel(shot, 8, 216), light);
        QCOMPARE(pixel(shot, 40, 216), light);
        QCOMPARE(pixel(shot, 8, 220), light);
        QCOMPARE(pixel(shot, 40, 220), black);
        QCOMPARE(pixel(shot, 88, 220), dark);
        QCOMPARE(pixel(shot, 40, 224), dark);
        QCOMPARE(pixel(shot, 88, 216), dark); // top-right corner ends dark
        QCOMPARE(pixel(shot, 8, 224), dark);  // bottom-left corner too
        // A lamp contact 249,464 7×25 covers the lamp box's lowest rows.
        QCOMPARE(pixel(shot, 252, 470), black);
    }

    // The wires cover the switch's outermost pixel row where they meet it, and
    // the lower of two stacked switches covers the upper one's bottom row.
    void layers()
    {
        fixture::WorkingDir dir;
        auto page = makePage("ET");
        const QImage shot = page->grab().toImage();
        QCOMPARE(pixel(shot, 520, 56), plat::clBtnShadow().rgb()); // Panel5 over S1's top row
        QList<QWidget*> order;
        for (QObject* child : page->children())
            if (auto* w = qobject_cast<QWidget*>(child))
                order << w;
        auto index = [&](const char* name) { return order.indexOf(page->findChild<QWidget*>(name)); };
        QVERIFY(index("SpeedButton1") < index("SpeedButton2"));
        QVERIFY(index("SpeedButton2") < index("Image1"));
        QVERIFY(index("Image1") < index("Label1"));
        QVERIFY(index("Label1") < index("Label2"));
        QVERIFY(index("Label3") < index("Label13"));
        QVERIFY(index("Label13") < index("Label18"));
        // Every windowed control lies above every label, switch and picture box.
        for (const char* upper : {"Panel3", "Panel11", "Panel15", "BitBtn2", "GroupBox1", "GroupBox2"})
            QVERIFY(index(upper) > index("Label18"));
    }
};

VERLANOR_TEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
