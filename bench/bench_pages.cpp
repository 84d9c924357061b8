// What a learner waits for: building the main window with its seven pages,
// one page's reset, and a switch click (one switch file and up to two lamp
// files read straight from disk). The memory a whole main window takes is
// reported as a counter, and so is the resident memory after a long run of
// switch clicks on every page.

#include "app/Unit0.h"
#include "platform/Application.h"
#include "support/Screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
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

// Selects every page in turn with its selector button, as the learner does,
// and clicks its switches, S1 and S2 by turns where there are two; the page
// is drawn every 100 clicks.
void clickEveryPage(TMain& window, int clicks)
{
    for (std::size_t p = 0; p < pages::kKindCount; ++p) {
        window.findChild<QAbstractButton*>(QLatin1String(pages::kKinds[p].name))->click();
        pages::TGatePage* page = allPages()[p];
        for (int i = 0; i < clicks; ++i) {
            (page->SpeedButton2 && i % 2 ? page->SpeedButton2 : page->SpeedButton1)->click();
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
}

// Resident memory after 1,000 and after 20,000 switch clicks on every page:
// what a long session costs beyond its start (should stay well under 1 MiB).
void BM_ResidentAfterClicks(benchmark::State& state)
{
    for (auto _ : state) {
        TMain window;
        window.show();
        clickEveryPage(window, 1000);
        const long after1000 = residentKiB();
        clickEveryPage(window, 19000);
        const long after20000 = residentKiB();
        state.counters["after_1000_KiB"] = double(after1000);
        state.counters["after_20000_KiB"] = double(after20000);
        state.counters["growth_KiB"] = double(after20000 - after1000);
    }
}
BENCHMARK(BM_ResidentAfterClicks)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::TApplication app(argc, argv);
    // A screen the whole window fits at 96 dpi, as on a learner's desktop.
    fixture::useScreen({});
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
