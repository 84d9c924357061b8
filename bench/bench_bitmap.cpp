// Decoding speed for the kinds of picture the program reads: a 24-bit
// drawing the size of a double contact, and the suite's 8-bit RLE and 4-bit
// pictures. VERLANOR_BMPSUITE_DIR names the suite's folder (default:
// ../shared/bmpsuite beside the source folder).

#include "picture/BitmapReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QByteArray suiteFile(const char* name)
{
    const QString dir = qEnvironmentVariable("VERLANOR_BMPSUITE_DIR", QStringLiteral(VERLANOR_DEFAULT_BMPSUITE_DIR));
    QFile f(dir + u'/' + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical("cannot read %s", qPrintable(f.fileName()));
        std::exit(1);
    }
    return f.readAll();
}

// An uncompressed bottom-up 24-bit file of a smooth colour ramp.
QByteArray rgb24File(int width, int height)
{
    const int stride = (width * 3 + 3) & ~3;
    QByteArray f(54 + stride * height, '\0');
    char* p = f.data();
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(quint32(f.size()), p + 2);
    qToLittleEndian<quint32>(54, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(width, p + 18);
    qToLittleEndian<qint32>(height, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(24, p + 28);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            char* px = p + 54 + y * stride + x * 3;
            px[0] = char(x * 255 / width);
            px[1] = char(y * 255 / height);
            px[2] = char((x + y) & 0xFF);
        }
    return f;
}

void decode(benchmark::State& state, const QByteArray& bytes)
{
    qint64 pixels = 0;
    for (auto _ : state) {
        const QImage image = pic::decodeBitmap(bytes);
        benchmark::DoNotOptimize(image.constBits());
        pixels = qint64(image.width()) * image.height();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetItemsProcessed(state.iterations() * pixels);
}

void BM_Decode24bit219x171(benchmark::State& state) { decode(state, rgb24File(219, 171)); }
void BM_DecodeRle8(benchmark::State& state) { decode(state, suiteFile("g/pal8rle.bmp")); }
void BM_Decode4bit(benchmark::State& state) { decode(state, suiteFile("g/pal4.bmp")); }
void BM_DecodeRle4(benchmark::State& state) { decode(state, suiteFile("g/pal4rle.bmp")); }

// The whole read as the pages do it: open by name, read, decode.
void BM_ReadFile24bit219x171(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("image5.bmp"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(rgb24File(219, 171)) < 0) {
        state.SkipWithError("cannot write the picture file");
        return;
    }
    f.close();
    for (auto _ : state) {
        const QImage image = pic::readBitmapFile(name);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_Decode24bit219x171);
BENCHMARK(BM_DecodeRle8);
BENCHMARK(BM_Decode4bit);
BENCHMARK(BM_DecodeRle4);
BENCHMARK(BM_ReadFile24bit219x171);

} // namespace

BENCHMARK_MAIN();
