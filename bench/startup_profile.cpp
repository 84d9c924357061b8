// The program's own start (application object, main window with its seven
// pages, show, event loop) ended after the main window's first paint, so
// that callgrind or perf stat can count one whole start. Run it from a
// folder holding the picture files, on a real X server.
//   startup_profile           silent
//   startup_profile --trace   prints the wall time of each phase to stderr

#include "FirstPaint.h"

#include "app/Unit0.h"
#include "platform/Application.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    auto mark = [&](const char* phase) {
        const qint64 now = clock.nsecsElapsed();
        if (trace)
            std::fprintf(stderr, "%-40s %8.2f ms\n", phase, double(now - last) / 1e6);
        last = now;
    };
    plat::TApplication application(argc, argv);
    mark("application object and look");
    TMain window;
    Main = &window;
    mark("main window with its seven pages");
    new QuitAfterFirstPaint(&window);
    window.show();
    mark("show");
    application.exec();
    mark("event loop up to the first paint");
    return 0;
}
