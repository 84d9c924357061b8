#pragma once
// The application object and its one default error handler: every error the
// program raises is a pic::Exception that leaves the running handler and is
// shown here in a modal message box, after which the program carries on; an
// error that leaves the main window unbuilt ends the program after its box.

#include "picture/Errors.h"
#include "platform/Scale.h"

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

namespace plat {

class TApplication : public QApplication {
    Q_OBJECT
public:
    // Sets the look up and installs the controls' accessible interfaces, so
    // that screen readers read every window the same in the program and in
    // its tests.
    TApplication(int& argc, char** argv);

    // Sets up what every window expects: the shipped face for every text,
    // the classic 3-D style, the user's language (French unless the user
    // reads first a language the program has a translation in) for its own
    // texts and Qt's.
    static void setUpLook();

    // Builds the controls made from now on at `s` (see plat::Scale), Qt's
    // own dialogs and menus included.
    static void useScale(Scale s);

    // Event delivery with the default error handler around it (std::bad_alloc
    // included, as EOutOfMemory).
    bool notify(QObject* receiver, QEvent* event) override;

    // Builds the main window with `build` and runs the event loop until it
    // ends. An error that stops the window being built is shown like any
    // other, but leaves nothing to carry on with: the program then ends with
    // a failure status, in every build type, rather than die uncaught.
    static int run(const std::function<std::unique_ptr<QWidget>()>& build);
};

// The application's title as an error box's caption: the program's file name
// cut at its first full stop, every letter after the first in lower case.
QString applicationTitle();

// The default error handler: shows the error's text with a full stop added.
void handleException(const pic::Exception& error);

// Runs `handler`; an error it raises goes to the default error handler, and so
// does a std::bad_alloc, as EOutOfMemory.
void guarded(const std::function<void()>& handler);

// What shows the error box; tests replace it to see what would be shown.
using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;
void setErrorPresenter(ErrorPresenter presenter);
void showErrorBox(const QString& caption, const QString& text); // the modal box itself

} // namespace plat
