// Pictures at a display's ratio, beside the read they follow: every switch
// press reads its picture file again and has it scaled, so a scaled copy
// should cost no more than the read. Built-in pictures are drawn once a page.

#include "picture/Scaled.h"
#include "picture/BitmapReader.h"
#include "support/Symbols.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

QString pictures() { return QStringLiteral(VERLANOR_PICTURES_DIR); }

// The double contact's file, as the reader gives it.
const QImage& doubleContact()
{
    static const QImage picture = QImage(pictures() + QStringLiteral("/image5.bmp")).convertToFormat(QImage::Format_RGB32);
    return picture;
}

void BM_ReadDoubleContact(benchmark::State& state)
{
    const QString name = pictures() + QStringLiteral("/image5.bmp");
    for (auto _ : state) {
        const QImage image = pic::readBitmapFile(name);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The ratio in hundredths.
void BM_ScaleDoubleContact(benchmark::State& state)
{
    const double ratio = state.range(0) / 100.0;
    for (auto _ : state) {
        const QImage image = pic::scaledPicture(doubleContact(), ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * doubleContact().width() * doubleContact().height());
}

void BM_DrawBuiltIn(benchmark::State& state, const char* resource)
{
    const QString path = pictures() + QStringLiteral("/builtin/") + QLatin1String(resource);
    const pic::Drawing drawing = fixture::symbolDrawing(QLatin1String(resource)); // a symbol's, from its table
    for (auto _ : state) {
        const QImage image = pic::builtInPicture(path, state.range(0) / 100.0, drawing);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_ReadDoubleContact);
BENCHMARK(BM_ScaleDoubleContact)->Arg(115)->Arg(146)->Arg(150)->Arg(192)->Arg(200)->Arg(300);
BENCHMARK_CAPTURE(BM_DrawBuiltIn, double_s1, "double_s1.bmp")->Arg(100)->Arg(146)->Arg(200);
BENCHMARK_CAPTURE(BM_DrawBuiltIn, lamp, "lamp.bmp")->Arg(100)->Arg(146)->Arg(200);
BENCHMARK_CAPTURE(BM_DrawBuiltIn, symbol_ET, "symbol_ET.bmp")->Arg(100)->Arg(146)->Arg(200);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the contacts' digits need the font database
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
