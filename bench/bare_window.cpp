// The floor that the program's start-up is measured against: the smallest
// Qt Widgets window of the main window's first size (client area 912×56) in
// the same "Windows" style, holding one push button.
//   bare_window                     runs until closed
//   bare_window --quit-after-paint  ends after the first paint (for profiling)

#include "FirstPaint.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    auto* button = new QPushButton(QStringLiteral("OUI"), &window);
    button->setGeometry(16, 16, 73, 25);
    window.move(217, 124);
    window.setFixedSize(912, 56);
    if (argc > 1 && std::strcmp(argv[1], "--quit-after-paint") == 0)
        new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
