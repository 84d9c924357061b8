// Verlanor: the program's entry. It takes no arguments and keeps nothing
// between runs; it reads its picture files from the working directory.

#include "app/Unit0.h"
#include "platform/Application.h"
#include "platform/Session.h"

#include <memory>

int main(int argc, char** argv)
{
    plat::TApplication application(argc, argv);
    return application.run([] {
        auto window = std::make_unique<TMain>();
        Main = window.get();
        plat::session::showMainWindow(*window);
        return window;
    });
}
