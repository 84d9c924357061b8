#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "platform/Session.h"
#include "platform/Style.h"
#include "platform/Typeface.h"

#include <QMessageBox>
#include <QStringList>

#include <cstdlib>
#include <new>

namespace plat {

namespace {

ErrorPresenter& presenter()
{
    static ErrorPresenter current = showErrorBox;
    return current;
}

// Runs before QApplication's constructor, as the argument it is passed.
int& preparingTypeface(int& argc)
{
    disableToolkitScaling();
    prepareTypeface();
    return argc;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(preparingTypeface(argc), argv)
{
    // Names the installed desktop entry, whose name and icon the desktop
    // then shows for the window.
    setDesktopFileName(QStringLiteral(VERLANOR_DESKTOP_ID));
    setUpLook();
    installAccessibility();
    session::setUp();
}

void TApplication::setUpLook()
{
    // First of all, before any text is measured: the shipped face, which
    // Qt's own message boxes and menus use too.
    installTypeface();
    QApplication::setFont(makeFont(11));
    QApplication::setStyle(new TClassicStyle);
#ifdef Q_OS_WIN
    // On Windows the style brings the theme's fonts back for message boxes,
    // menus and tool tips ("MS Shell Dlg"); they are the shipped face too.
    QApplication::setFont(makeFont(11));
#endif
    useLanguage(session::uiLanguages());
}

void TApplication::useScale(Scale s)
{
    setScale(s);
    // Qt's own message boxes, menus and tool tips at the same scale.
    QApplication::setFont(makeFont(11));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const pic::Exception& error) {
        handleException(error);
        return true;
    } catch (const std::bad_alloc&) {
        handleException(pic::EOutOfMemory());
        return true;
    }
}

int TApplication::run(const std::function<std::unique_ptr<QWidget>()>& build)
{
    std::unique_ptr<QWidget> window;
    guarded([&] { window = build(); });
    if (!window)
        return EXIT_FAILURE;
    return exec();
}

QString applicationTitle()
{
    QString name = session::programFileName();
    name = name.left(name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

void handleException(const pic::Exception& error)
{
    QString text = error.message();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    presenter()(applicationTitle(), text);
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const pic::Exception& error) {
        handleException(error);
    } catch (const std::bad_alloc&) {
        // Whatever ran out of memory is reported like the program's own errors.
        handleException(pic::EOutOfMemory());
    }
}

void setErrorPresenter(ErrorPresenter replacement)
{
    presenter() = replacement ? std::move(replacement) : ErrorPresenter(showErrorBox);
}

void showErrorBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace plat
