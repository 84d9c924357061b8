// Verlanor: the program's entry. It takes no arguments and keeps nothing
// between runs; it reads its picture files from the working directory.

#include "app/Unit0.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    plat::TApplication application(argc, argv);
    TMain window;
    Main = &window;
    window.show();
    application.exec();
    return 0;
}
