// What a learner waits for: building the main window with its seven pages,
// one page's reset, and a switch click (one switch file and up to two lamp
// files read straight from disk). The memory a whole main window takes is
// reported as a counter.

#include "app/Unit0.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_MainWindow(benchmark::State& state)
{
    long before = residentKiB();
    long grown = 0;
    for (auto _ : state) {
        TMain window;
        benchmark::DoNotOptimize(&window);
        grown = std::max(grown, residentKiB() - before);
    }
    state.counters["resident_KiB"] = double(grown);
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

void BM_PageReset(benchmark::State& state)
{
    TFonc_OUX page;
    for (auto _ : state)
        page.FormCreate(&page);
}
BENCHMARK(BM_PageReset)->Unit(benchmark::kMicrosecond);

void BM_SwitchClick(benchmark::State& state)
{
    TFonc_OUX page;
    for (auto _ : state)
        page.SpeedButton1Click(&page);
}
BENCHMARK(BM_SwitchClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::TApplication app(argc, argv);
    // The pages read their pictures from the working directory.
    QTemporaryDir dir;
    const QString pictures = QStringLiteral(VERLANOR_PICTURES_DIR);
    for (const QString& name : QDir(pictures).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(pictures + QLatin1Char('/') + name, dir.filePath(name));
    QDir::setCurrent(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
