// The committed contact and lamp pictures, checked against what the pages
// need of them: format and sizes, terminal lines where the circuit's wires
// meet each switch, contacts open or closed as their state says, actuated
// pictures that differ from their partners only at the blades, and a lamp
// that stands on its contacts, leaves the label's place free and plainly
// looks lit when it is.

#include "platform/Typeface.h"
#include "support/Paths.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

using fixture::picturePath;

QImage load(const QString& name)
{
    return QImage(picturePath(name)).convertToFormat(QImage::Format_RGB32);
}

bool isWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }
bool isDark(QRgb c) { return qGray(c) < 128; }

// Where a switch of the given width puts a picture beside its caption: the
// caption, a 4-px gap and the picture, centred as a group in the inner area
// (the switch less its 2-px frame), the picture centred on its own vertically.
QPoint placeInSwitch(int switchWidth, const QString& caption, QSize picture)
{
    // The face the program draws captions in, not whatever the desktop has.
    plat::installTypeface();
    QFont font(plat::shippedFamily());
    font.setPixelSize(19);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    const int captionWidth = QFontMetrics(font).horizontalAdvance(caption);
    const int innerWidth = switchWidth - 4;
    const int margin = (innerWidth - (captionWidth + 4 + picture.width()) + 1) / 2;
    return {2 + innerWidth - margin - picture.width(), 2 + (157 - picture.height() + 1) / 2};
}

// The picture columns under the wires, which meet every switch 96 px from
// its left edge and the wide switches also at 200 px.
QList<int> terminalColumns(int switchWidth, int pictureLeft)
{
    QList<int> columns{96 - pictureLeft};
    if (switchWidth > 200)
        columns << 200 - pictureLeft;
    return columns;
}

// Whether the dark pixels join the top and the bottom of a terminal column,
// that is whether the contact drawn on it conducts.
bool conducts(const QImage& image, int column)
{
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    QList<QPoint> todo{QPoint(column, 0)};
    seen.setPixel(column, 0, 1);
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (p == QPoint(column, image.height() - 1))
            return true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.rect().contains(q) && !seen.pixelIndex(q) && isDark(image.pixel(q))) {
                    seen.setPixel(q, 1);
                    todo << q;
                }
            }
    }
    return false;
}

// How far the glass leans to yellow, and how bright it is, over a disc in the globe.
struct Glass {
    double yellowness = 0;
    double redGreen = 0;
};

Glass glassOf(const QImage& lamp)
{
    const QPoint centre(44, 82);
    Glass glass;
    int count = 0;
    for (int y = centre.y() - 20; y <= centre.y() + 20; ++y)
        for (int x = centre.x() - 20; x <= centre.x() + 20; ++x) {
            if ((QPoint(x, y) - centre).manhattanLength() > 28)
                continue;
            const QRgb c = lamp.pixel(x, y);
            glass.yellowness += std::min(qRed(c), qGreen(c)) - qBlue(c);
            glass.redGreen += qRed(c) + qGreen(c);
            ++count;
        }
    glass.yellowness /= count;
    glass.redGreen /= count;
    return glass;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void fileFormat_data();
    void fileFormat();
    void switchContacts_data();
    void switchContacts();
    void actuatedMovesOnlyBlades_data();
    void actuatedMovesOnlyBlades();
    void builtinsMatchFiles_data();
    void builtinsMatchFiles();
    void lampFitsItsBox_data();
    void lampFitsItsBox();
    void litLampLooksLit();
};

void TestPictures::fileFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize no(102, 167), nc(123, 171), twin(219, 171), lamp(94, 186);
    const struct { const char* name; QSize size; } files[] = {
        {"image1.bmp", no},   {"image2.bmp", no},   {"image3.bmp", nc},   {"image4.bmp", nc},
        {"image5.bmp", twin}, {"image6.bmp", twin}, {"image7.bmp", twin}, {"image8.bmp", twin},
        {"Lampe0.bmp", lamp}, {"Lampe1.bmp", lamp},
        {"builtin/no_102x167.bmp", no}, {"builtin/no_123x165.bmp", QSize(123, 165)},
        {"builtin/nc_123x171.bmp", nc}, {"builtin/double_s1.bmp", twin},
        {"builtin/double_s2.bmp", twin}, {"builtin/lamp.bmp", lamp},
    };
    for (const auto& file : files)
        QTest::newRow(file.name) << QString::fromLatin1(file.name) << file.size;
}

void TestPictures::fileFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFile file(picturePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray head = file.read(34);
    QCOMPARE(head.size(), 34);
    QCOMPARE(head.left(2), QByteArray("BM"));
    QCOMPARE(quint8(head[28]) | quint8(head[29]) << 8, 24); // bits per pixel
    QCOMPARE(quint8(head[30]) | quint8(head[31]) | quint8(head[32]) | quint8(head[33]), 0); // uncompressed

    const QImage image = load(name);
    QCOMPARE(image.size(), size);
    // The bottom-left pixel is the transparent colour: the background must be white.
    QVERIFY(isWhite(image.pixel(0, image.height() - 1)));
}

void TestPictures::switchContacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("switchWidth");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<bool>>("closed"); // per contact, left to right

    const QString s1 = QStringLiteral("  S1");
    QTest::newRow("normally-open at rest") << "image1.bmp" << 161 << s1 << QList<bool>{false};
    QTest::newRow("normally-open actuated") << "image2.bmp" << 161 << s1 << QList<bool>{true};
    QTest::newRow("normally-closed at rest") << "image3.bmp" << 161 << s1 << QList<bool>{true};
    QTest::newRow("normally-closed actuated") << "image4.bmp" << 161 << s1 << QList<bool>{false};
    QTest::newRow("OUX S1 at rest") << "image5.bmp" << 249 << "   S1" << QList<bool>{false, true};
    QTest::newRow("OUX S1 actuated") << "image6.bmp" << 249 << "   S1" << QList<bool>{true, false};
    QTest::newRow("OUX S2 at rest") << "image7.bmp" << 249 << "   S2" << QList<bool>{true, false};
    QTest::newRow("OUX S2 actuated") << "image8.bmp" << 249 << "   S2" << QList<bool>{false, true};
    QTest::newRow("built-in S2 of ET") << "builtin/no_123x165.bmp" << 161 << "S2" << QList<bool>{false};
}

void TestPictures::switchContacts()
{
    QFETCH(QString, name);
    QFETCH(int, switchWidth);
    QFETCH(QString, caption);
    QFETCH(QList<bool>, closed);
    const QImage image = load(name);
    QVERIFY(!image.isNull());

    const QPoint at = placeInSwitch(switchWidth, caption, image.size());
    const QList<int> columns = terminalColumns(switchWidth, at.x());
    QCOMPARE(columns.size(), closed.size());
    // The picture overflows the switch; the terminal lines must reach the
    // rows that the switch shows at its top and bottom edges, where the wires end.
    const int topShown = -at.y(), bottomShown = 160 - at.y();
    QVERIFY(topShown >= 0 && bottomShown < image.height());
    for (int i = 0; i < columns.size(); ++i) {
        const int x = columns[i];
        for (int y : {0, topShown, bottomShown, image.height() - 1})
            QVERIFY2(isBlack(image.pixel(x, y)), qPrintable(QStringLiteral("no terminal line at column %1, row %2").arg(x).arg(y)));
        QVERIFY2(conducts(image, x) == closed[i],
                 qPrintable(QStringLiteral("contact at column %1 should be %2").arg(x).arg(closed[i] ? "closed" : "open")));
    }

    // A black line drawing on white, the digits smoothed with greys.
    bool smoothed = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c), qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            smoothed = smoothed || (qRed(c) > 0 && qRed(c) < 255);
        }
    QVERIFY(smoothed);
}

void TestPictures::actuatedMovesOnlyBlades_data()
{
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("actuated");
    QTest::addColumn<int>("switchWidth");
    QTest::addColumn<QString>("caption");
    QTest::newRow("normally-open") << "image1.bmp" << "image2.bmp" << 161 << "  S1";
    QTest::newRow("normally-closed") << "image3.bmp" << "image4.bmp" << 161 << "  S1";
    QTest::newRow("OUX S1") << "image5.bmp" << "image6.bmp" << 249 << "   S1";
    QTest::newRow("OUX S2") << "image7.bmp" << "image8.bmp" << 249 << "   S2";
}

void TestPictures::actuatedMovesOnlyBlades()
{
    QFETCH(QString, rest);
    QFETCH(QString, actuated);
    QFETCH(int, switchWidth);
    QFETCH(QString, caption);
    const QImage a = load(rest), b = load(actuated);
    QCOMPARE(b.size(), a.size());

    // Blades pivot on the lower lines just under the switch's middle row and
    // the linkage meets them there, so a change further than these bounds
    // from a contact is one to the fixed drawing.
    constexpr int kRows = 25, kColumns = 35;
    const QPoint at = placeInSwitch(switchWidth, caption, a.size());
    const QList<int> columns = terminalColumns(switchWidth, at.x());
    const int middle = 80 - at.y();
    QList<int> changesPerContact(columns.size(), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            int nearest = 0;
            for (int i = 1; i < columns.size(); ++i)
                if (std::abs(x - columns[i]) < std::abs(x - columns[nearest]))
                    nearest = i;
            QVERIFY2(std::abs(y - middle) <= kRows && std::abs(x - columns[nearest]) <= kColumns,
                     qPrintable(QStringLiteral("%1 and %2 differ at %3,%4, away from the blades").arg(rest, actuated).arg(x).arg(y)));
            ++changesPerContact[nearest];
        }
    // Every blade of the switch moves.
    for (int changes : changesPerContact)
        QVERIFY(changes > 20);
}

void TestPictures::builtinsMatchFiles_data()
{
    QTest::addColumn<QString>("builtin");
    QTest::addColumn<QString>("file");
    QTest::newRow("normally-open") << "builtin/no_102x167.bmp" << "image1.bmp";
    QTest::newRow("normally-closed") << "builtin/nc_123x171.bmp" << "image3.bmp";
    QTest::newRow("OUX S1") << "builtin/double_s1.bmp" << "image5.bmp";
    QTest::newRow("OUX S2") << "builtin/double_s2.bmp" << "image7.bmp";
    QTest::newRow("lamp") << "builtin/lamp.bmp" << "Lampe0.bmp";
}

void TestPictures::builtinsMatchFiles()
{
    QFETCH(QString, builtin);
    QFETCH(QString, file);
    QCOMPARE(load(builtin), load(file));
}

void TestPictures::lampFitsItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("off") << "Lampe0.bmp";
    QTest::newRow("lit") << "Lampe1.bmp";
}

void TestPictures::lampFitsItsBox()
{
    QFETCH(QString, name);
    const QImage lamp = load(name);
    QCOMPARE(lamp.size(), QSize(94, 186));

    int lowest = -1;
    for (int y = 0; y < lamp.height(); ++y)
        for (int x = 0; x < lamp.width(); ++x)
            if (!isWhite(lamp.pixel(x, y)))
                lowest = y;
    // The cap ends on the page's lamp contacts, which cover it from row 176.
    QCOMPARE(lowest, 178);
    for (int y = 176; y <= 178; ++y)
        for (int x = 33; x <= 55; ++x)
            QVERIFY2(!isWhite(lamp.pixel(x, y)), qPrintable(QStringLiteral("cap missing over the contacts at %1,%2").arg(x).arg(y)));

    // The label "Lampe L" covers this corner of the box.
    for (int y = 144; y <= 167; ++y)
        for (int x = 72; x <= 93; ++x)
            QVERIFY2(isWhite(lamp.pixel(x, y)), qPrintable(QStringLiteral("drawn under the label at %1,%2").arg(x).arg(y)));
}

void TestPictures::litLampLooksLit()
{
    const QImage off = load(QStringLiteral("Lampe0.bmp")), lit = load(QStringLiteral("Lampe1.bmp"));
    const Glass offGlass = glassOf(off), litGlass = glassOf(lit);
    QVERIFY2(offGlass.yellowness > 15, "the glass of the lamp off is not pale yellow");
    QVERIFY2(litGlass.yellowness > offGlass.yellowness + 50,
             qPrintable(QStringLiteral("yellowness %1 lit, %2 off").arg(litGlass.yellowness).arg(offGlass.yellowness)));
    QVERIFY(litGlass.redGreen > offGlass.redGreen);

    // Rays: drawing around the lamp where the lamp off has none.
    int rays = 0;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            rays += isWhite(off.pixel(x, y)) && !isWhite(lit.pixel(x, y));
    QVERIFY2(rays > 150, qPrintable(QString::number(rays)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
