// Pictures in a window the platform draws at a whole factor (a Wayland
// output's buffer scale, which Qt keeps with its own scaling off; here Qt's
// scale factor 2 gives the windows that device pixel ratio): drawn at that
// factor, as sharp as the text, rather than drawn at 1 and magnified.

#include "picture/Picture.h"
#include "picture/Scaled.h"
#include "platform/Controls.h"
#include "platform/Scale.h"
#include "platform/ShownPicture.h"
#include "support/Symbols.h"

#include <QPainter>
#include <QTest>

namespace {

// 2 px of ink on the key colour, and a pixel of the key bottom-left.
QImage filePicture()
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    image.setPixel(2, 1, qRgb(0, 0, 0));
    image.setPixel(3, 2, qRgb(0, 160, 0));
    return image;
}

// What a page hands over with a built-in picture to draw it at a ratio.
pic::Drawing drawingOf(const QString& resource)
{
    return fixture::symbolDrawing(resource.section(QLatin1Char('/'), -1));
}

// The picture a control shows at `ratio`, drawn there anew or resampled.
QImage expected(const QString& resource, double ratio)
{
    if (resource.isEmpty()) {
        pic::Picture p;
        p.set(filePicture());
        return pic::scaledPicture(p.drawn(), ratio);
    }
    return pic::transparentByBottomLeft(pic::builtInPicture(resource, ratio, drawingOf(resource)));
}

void addPictures()
{
    QTest::addColumn<int>("textHeight"); // the scale, over 13
    QTest::addColumn<QString>("resource"); // empty: a file's picture
    for (int textHeight : {13, 19}) {
        QTest::addRow("file@%d", textHeight) << textHeight << QString();
        for (const char* name : {"lamp.bmp", "symbol_ET.bmp"})
            QTest::addRow("%s@%d", name, textHeight) << textHeight << QStringLiteral(":/pictures/") + QLatin1String(name);
    }
}

} // namespace

class TestPixelRatio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(builtin); // the pages' pictures, which no page here pulls in
        QCOMPARE(QWidget().devicePixelRatioF(), 2.0);
    }
    void cleanup() { plat::setScale({}); }

    void wholeFactor_data()
    {
        QTest::addColumn<double>("devicePixelRatio");
        QTest::addColumn<int>("factor");
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("2") << 2.0 << 2;
        QTest::newRow("3") << 3.0 << 3;
        QTest::newRow("1.5: not whole") << 1.5 << 1;
        QTest::newRow("2.0000001: not whole") << 2.0000001 << 1;
        QTest::newRow("0.5") << 0.5 << 1;
    }
    void wholeFactor()
    {
        QFETCH(double, devicePixelRatio);
        QFETCH(int, factor);
        QCOMPARE(plat::wholeFactor(devicePixelRatio), factor);
    }

    // Drawn at the scale times the factor, the size in the window's pixels
    // kept; asked for at 1 again, the picture at 1, unchanged.
    void drawnAtTheFactor_data() { addPictures(); }
    void drawnAtTheFactor()
    {
        QFETCH(int, textHeight);
        QFETCH(QString, resource);
        plat::setScale({textHeight, 13});
        const double ratio = textHeight / 13.0;
        plat::ShownPicture shown;
        if (resource.isEmpty())
            shown.set(filePicture());
        else
            shown.setResource(resource, drawingOf(resource));
        const QImage atOne = expected(resource, ratio);
        QVERIFY(!atOne.isNull());
        const QImage atTwo = expected(resource, 2 * ratio);
        for (int round = 0; round < 2; ++round) {
            const QImage& two = shown.drawn(2.0);
            QCOMPARE(two.devicePixelRatio(), 2.0);
            QCOMPARE(two.size(), atTwo.size());
            QImage device = two.convertToFormat(QImage::Format_ARGB32);
            device.setDevicePixelRatio(1);
            QCOMPARE(device, atTwo.convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(shown.size(), atOne.size());
            const QImage& one = shown.drawn();
            QCOMPARE(one.devicePixelRatio(), 1.0);
            QCOMPARE(one.convertToFormat(QImage::Format_ARGB32), atOne.convertToFormat(QImage::Format_ARGB32));
        }
    }

    // What the window shows: the built-in picture drawn at twice the
    // scale, which is not the picture at the scale magnified.
    void pictureBoxShowsItSharp_data() { addPictures(); }
    void pictureBoxShowsItSharp()
    {
        QFETCH(int, textHeight);
        QFETCH(QString, resource);
        if (resource.isEmpty())
            QSKIP("a file's picture at twice the scale is its pixels doubled: no difference to show");
        plat::setScale({textHeight, 13});
        const double ratio = textHeight / 13.0;
        QWidget window;
        plat::TImage box(&window);
        box.setBuiltInPicture(resource, drawingOf(resource));
        const QImage atOne = expected(resource, ratio);
        box.resize(atOne.size());
        window.resize(atOne.size());

        QImage grabbed = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        grabbed.setDevicePixelRatio(1);
        QCOMPARE(grabbed.size(), 2 * atOne.size());
        // On the face, in device pixels, from the top-left corner.
        auto onFace = [&](const QImage& picture, QSize size) {
            QImage image(2 * atOne.size(), QImage::Format_RGB32);
            image.fill(box.palette().color(QPalette::Window));
            QPainter painter(&image);
            painter.drawImage(QRect(QPoint(), size), picture);
            painter.end();
            return image;
        };
        const QImage sharp = expected(resource, 2 * ratio);
        QVERIFY(onFace(sharp, sharp.size()) != onFace(atOne, 2 * atOne.size())); // the fault would show
        QCOMPARE(grabbed, onFace(sharp, sharp.size()));
    }
};

QTEST_MAIN(TestPixelRatio)
#include "tst_pixelratio.moc"
