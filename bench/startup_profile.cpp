// The program's own start (application object, main window with its seven
// pages, show, event loop) ended after the main window's first paint, so
// that callgrind or perf stat can count one whole start. Run it from a
// folder holding the picture files, on a real X server.

#include "FirstPaint.h"

#include "app/Unit0.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    plat::TApplication application(argc, argv);
    TMain window;
    Main = &window;
    new QuitAfterFirstPaint(&window);
    window.show();
    application.exec();
    return 0;
}
