// Short of memory: a picture that cannot be allocated is reported in the
// default error handler's box as "Mémoire insuffisante." and the control
// keeps the picture it had, whether the failure is made by the allocation
// seam or by a real limit on the address space (a child run of this very
// program under prlimit). Nothing a picture makes the program allocate may
// end it.

#include "support/Fixture.h"

#include "picture/BitmapReader.h"
#include "picture/PictureMemory.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <new>

namespace {

const char* const kChildArgument = "--click-s1-of-oui";

// A "Vm...:" line of the process's status, in KiB.
long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

QString box(const QString& text) { return plat::applicationTitle() + QLatin1Char('|') + text; }

// The child: the program as a learner starts it in `dir`, then a click on
// OUI and on its S1. Prints what the boxes said and what S1 shows.
int runChild()
{
    fixture::ErrorLog errors;
    fixture::MainWindow shown;
    const long before = statusKiB("VmSize:");
    QTest::mouseClick(shown.window.OUI, Qt::LeftButton);
    QTest::mouseClick(Fonc_OUI->SpeedButton1, Qt::LeftButton);
    const long clicked = statusKiB("VmPeak:");
    const long resident = statusKiB("VmRSS:");
    const long residentPeak = statusKiB("VmHWM:");
    // And the switch drawn with whatever it shows now.
    Fonc_OUI->SpeedButton1->repaint();
    const long drawn = statusKiB("VmPeak:");
    const QSize glyph = Fonc_OUI->SpeedButton1->glyph().size();
    std::printf("boxes: %s\nS1: %dx%d\nstate: %d\n", qPrintable(errors.boxes.join(QLatin1Char(';'))),
                glyph.width(), glyph.height(), int(OUI::EtatS1));
    // For the record: how much address space the click took at its peak.
    std::printf("address space: %ld KiB before the click, peak %ld KiB after it, %ld KiB after drawing\n", before,
                clicked, drawn);
    std::printf("resident: %ld KiB after the click, peak %ld KiB\n", resident, residentPeak);
    return 0;
}

// Delivers an event whose handling throws std::bad_alloc, as Qt's own code may.
class Allocating : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::bad_alloc();
        return QObject::event(e);
    }
};

} // namespace

class TestScarceMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::quietenOffscreenPlatform(); }
    void cleanup() { pic::testing::clearPictureAllocationFailure(); }

    // The seam fails the file's bytes (0), the decoded picture (1) or, where
    // a copy is needed, the transparent copy; the click ends at that read.
    void clickFails_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("skip");    // picture allocations that succeed first
        QTest::addColumn<QString>("reads");
        QTest::addColumn<int>("s1");
        QTest::addColumn<bool>("switchKept");
        QTest::newRow("OUI switch file's bytes") << "OUI" << 0 << "image2.bmp" << 0 << true;
        QTest::newRow("OUI switch picture") << "OUI" << 1 << "image2.bmp" << 0 << true;
        QTest::newRow("OUI lamp file's bytes") << "OUI" << 2 << "image2.bmp Lampe1.bmp" << 0 << false;
        QTest::newRow("OUI lamp picture") << "OUI" << 3 << "image2.bmp Lampe1.bmp" << 0 << false;
        QTest::newRow("OUX second lamp read") << "OUX" << 5 << "image6.bmp Lampe0.bmp Lampe1.bmp" << 0 << false;
    }
    void clickFails()
    {
        QFETCH(QString, kind);
        QFETCH(int, skip);
        QFETCH(QString, reads);
        QFETCH(int, s1);
        QFETCH(bool, switchKept);
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = fixture::makePage(kind);
        page->show();
        const QImage glyph = page->SpeedButton1->glyph();
        const QImage lamp = page->Image1->picture();
        fixture::ReadLog log;
        pic::testing::failPictureAllocation(skip);
        QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
        QCOMPARE(errors.boxes, QStringList{box("Mémoire insuffisante.")});
        QCOMPARE(log.take().join(' '), reads);
        QCOMPARE(int(*page->table().states.s1), s1);
        QCOMPARE(page->SpeedButton1->glyph() == glyph, switchKept);
        if (kind == "OUI")
            QCOMPARE(page->Image1->picture(), lamp);
        // The next click finds memory again and follows the state.
        errors.boxes.clear();
        QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
        QVERIFY(errors.boxes.isEmpty());
        QCOMPARE(page->SpeedButton1->glyph(), glyph);
        QCOMPARE(page->Image1->picture(), lamp);
    }

    // A page reset that runs out of memory stops there, as for a missing file.
    void resetFails()
    {
        fixture::WorkingDir dir;
        fixture::ErrorLog errors;
        auto page = fixture::makePage("ET");
        QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
        page->Edits[0]->setText("1");
        pic::testing::failPictureAllocation(3); // S2's picture
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        QCOMPARE(errors.boxes, QStringList{box("Mémoire insuffisante.")});
        QCOMPARE(ET::EtatS1, std::uint8_t(0));
        QCOMPARE(page->Edits[0]->text(), QStringLiteral("1"));
    }

    // A decoded picture becomes its own transparent copy: no second buffer,
    // so the seam is not reached. A picture someone else holds is copied, and
    // when that copy fails the control keeps what it had.
    void transparentCopy()
    {
        QImage decoded = pic::decodeBitmap(fixture::plainBitmap24(40, 30, char(0x80)));
        const uchar* bits = decoded.constBits();
        pic::testing::failPictureAllocation(0);
        const QImage drawn = pic::transparentByBottomLeft(std::move(decoded));
        QCOMPARE(drawn.constBits(), bits);
        QCOMPARE(drawn.format(), QImage::Format_ARGB32);
        QCOMPARE(drawn.pixel(0, 29), 0u);
        pic::testing::clearPictureAllocationFailure();

        plat::TSpeedButton button(nullptr);
        const QImage first = pic::decodeBitmap(fixture::plainBitmap24(5, 7, char(0x80)));
        button.setGlyph(first);
        QCOMPARE(button.glyph(), first);
        const QImage shared = pic::decodeBitmap(fixture::plainBitmap24(9, 9, char(0x80)));
        pic::testing::failPictureAllocation(0);
        QVERIFY_THROWS_EXCEPTION(pic::EOutOfMemory, button.setGlyph(shared));
        QCOMPARE(button.glyph(), first);
        plat::TImage image(nullptr);
        image.setPicture(first);
        pic::testing::failPictureAllocation(0);
        QVERIFY_THROWS_EXCEPTION(pic::EOutOfMemory, image.setPicture(shared));
        QCOMPARE(image.picture(), first);
    }

    // A stray std::bad_alloc, in a handler or in event delivery, is shown
    // as the same box and the program goes on.
    void strayBadAlloc()
    {
        fixture::ErrorLog errors;
        plat::guarded([] { throw std::bad_alloc(); });
        Allocating target;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&target, &event);
        QCOMPARE(errors.boxes, QStringList(2, box("Mémoire insuffisante.")));
    }

    // As a learner would meet it: the address space limited, a valid
    // 5000×6000 24-bit picture (86 MiB) as image2.bmp, a click on S1 of OUI.
    // With 600 MiB the picture fits (its file's bytes are gone before the
    // transparent copy, which is made in place); with 256 MiB it cannot, and
    // the program tells the learner, S1 keeps its picture and the program
    // goes on. Either way it ends normally.
    void underAnAddressSpaceLimit_data()
    {
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("s1");
        QTest::newRow("600 MiB") << 600 << "" << "5000x6000";
        QTest::newRow("256 MiB") << 256 << box("Mémoire insuffisante.") << "102x167";
    }
    void underAnAddressSpaceLimit()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves far more address space than any limit leaves");
#else
        QFETCH(int, mebibytes);
        QFETCH(QString, boxes);
        QFETCH(QString, s1);
        const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
        QVERIFY2(!prlimit.isEmpty(), "prlimit (util-linux) is needed");
        fixture::WorkingDir dir;
        dir.write(QStringLiteral("image2.bmp"), fixture::plainBitmap24(5000, 6000, char(0x80)));
        QProcess child;
        child.setWorkingDirectory(dir.path(QString()));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // glibc reserves 64 MiB of address space for each thread's own malloc
        // arena, and Qt's thread pool has a thread for each core: uncapped,
        // the limit would measure the machine's cores rather than the program.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // In bytes: prlimit takes no unit suffix.
        child.start(prlimit, {QStringLiteral("--as=%1").arg(qint64(mebibytes) << 20),
                              QCoreApplication::applicationFilePath(), QString::fromLatin1(kChildArgument)});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        qInfo("%s", qPrintable(out.trimmed()));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(QStringLiteral("boxes: %1\nS1: %2\nstate: 0\n").arg(boxes, s1)), qPrintable(out));
#endif
    }
};

int main(int argc, char** argv)
{
    plat::TApplication app(argc, argv);
    fixture::useScreen(fixture::namedScreen());
    if (argc == 2 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild();
    TestScarceMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scarcememory.moc"
