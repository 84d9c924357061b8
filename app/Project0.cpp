// Verlanor: the program's entry. It takes no arguments and keeps nothing
// between runs; it reads its picture files from the working directory.

#include "app/Unit0.h"
#include "platform/Application.h"
#include "platform/Session.h"

int main(int argc, char** argv)
{
    plat::TApplication application(argc, argv);
    TMain window;
    Main = &window;
    plat::session::showMainWindow(window);
    application.exec();
    return 0;
}
