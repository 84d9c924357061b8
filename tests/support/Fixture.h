#pragma once
// What the widget tests share: a main() that sets the program's look up as the
// program does, a working directory made for one test, and logs of the
// picture files read and of the error boxes the program would show.

#include "app/Unit0.h"
#include "pages/GatePage.h"
#include "platform/Application.h"
#include "support/Bitmaps.h"
#include "support/Paths.h"
#include "support/Screen.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <source_location>

#define VERLANOR_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        plat::TApplication app(argc, argv);                                                                            \
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && !fixture::useScreen(fixture::namedScreen())) { \
            qCritical("The offscreen platform did not take the test screen");                                         \
            return 1;                                                                                                  \
        }                                                                                                              \
        TestClass test;                                                                                                \
        try {                                                                                                          \
            return QTest::qExec(&test, argc, argv);                                                                    \
        } catch (const pic::Exception& error) {                                                                        \
            /* QtTest fails the function that raised it and passes it on, unnamed: name it and end as a failed run. */ \
            std::fprintf(stderr, "error: %s\n", error.what());                                                         \
            return 1;                                                                                                  \
        }                                                                                                              \
    }

namespace fixture {

// The offscreen platform warns about every window size it cannot pass on;
// call from initTestCase(), after the test library has set its own handler.
inline void quietenOffscreenPlatform()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            previous(type, context, message);
    });
}

// The picture files the program reads, as the list beside them names them
// for the build and the scripts.
inline const QStringList& pictureFiles()
{
    static const QStringList names = [] {
        QFile list(picturePath(QStringLiteral("picture-files.txt")));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(list.fileName()));
        return QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    return names;
}

// A fresh working directory for one test, holding the picture files (or not),
// left again when the test ends.
class WorkingDir {
public:
    explicit WorkingDir(bool withPictures = true) : previous_(QDir::currentPath())
    {
        if (withPictures)
            for (const QString& name : pictureFiles())
                QFile::copy(picturesDir() + QLatin1Char('/') + name, dir_.filePath(name));
        QDir::setCurrent(dir_.path());
    }
    ~WorkingDir() { QDir::setCurrent(previous_); }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }
    void remove(const QString& name) const { QFile::remove(path(name)); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(picturesDir() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// Every error box the program shows while it lives, as "caption|text".
class ErrorLog {
public:
    ErrorLog()
    {
        plat::setErrorPresenter(
            [this](const QString& caption, const QString& text) { boxes << caption + QLatin1Char('|') + text; });
    }
    ~ErrorLog() { plat::setErrorPresenter(nullptr); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    QStringList boxes;
};

// Every picture file the pages read while it lives, in order.
class ReadLog {
public:
    ReadLog()
    {
        pages::TGatePage::setReadObserver([this](const QString& name) { files << name; });
    }
    ~ReadLog() { pages::TGatePage::setReadObserver(nullptr); }
    ReadLog(const ReadLog&) = delete;
    ReadLog& operator=(const ReadLog&) = delete;

    QStringList take()
    {
        QStringList taken = files;
        files.clear();
        return taken;
    }
    QStringList files;
};

// The gate kinds' names ("OUI" ... "OUX") in the order of pages/Kinds.h.
inline QStringList kinds()
{
    QStringList names;
    for (const pages::Kind& kind : pages::kKinds)
        names << QString::fromLatin1(kind.name);
    return names;
}

// A table of cases that has to hold each gate kind of pages/Kinds.h, its
// first column the kind. When the table is done, the test it feeds fails if
// a kind has no row, naming the kind and what its row says, so that a new
// kind cannot pass untested.
class KindRows {
public:
    explicit KindRows(const char* says, std::source_location where = std::source_location::current())
        : says_(says), where_(where)
    {
    }
    ~KindRows()
    {
        QStringList missing;
        for (const QString& kind : kinds())
            if (!covered_.contains(kind))
                missing << kind;
        if (!missing.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("no row for %1 in %2: %3")
                                        .arg(missing.join(QStringLiteral(", ")), QLatin1String(where_.function_name()),
                                             QLatin1String(says_))),
                         where_.file_name(), int(where_.line()));
    }
    KindRows(const KindRows&) = delete;
    KindRows& operator=(const KindRows&) = delete;

    // A row of `kind`, tagged `tag` (the kind's name when none is given).
    QTestData& add(const QString& kind, const char* tag = nullptr)
    {
        cover(kind);
        return QTest::newRow(tag ? tag : qPrintable(kind)) << kind;
    }
    // Counts `kind` as having its rows, made some other way.
    void cover(const QString& kind) { covered_ << kind; }

private:
    const char* says_;
    std::source_location where_;
    QStringList covered_;
};

// A page of the named kind, built alone, hidden; null for a name that is no kind.
inline std::unique_ptr<pages::TGatePage> makePage(const QString& kind)
{
#define VERLANOR_MAKE_PAGE(name, ...)                                                                                  \
    if (kind == QLatin1String(#name))                                                                                  \
        return std::make_unique<TFonc_##name>();
    VERLANOR_GATE_KINDS(VERLANOR_MAKE_PAGE)
#undef VERLANOR_MAKE_PAGE
    return nullptr;
}

// Answers typed in row order: right on even rows, wrong on odd ones, so that
// marking turns some green and empties the others.
inline void typeAnswers(pages::TGatePage& page)
{
    for (std::size_t i = 0; i < page.Edits.size(); ++i) {
        const QString right = QString::fromLatin1(page.table().expected[i]);
        page.Edits[i]->setText(i % 2 == 0 ? right : (right == QLatin1String("0") ? "1" : "0"));
    }
}

// The program's main window with its seven pages, shown and active.
struct MainWindow {
    MainWindow()
    {
        Main = &window;
        window.show();
        active = QTest::qWaitForWindowActive(&window);
    }
    TMain window;
    bool active = false;
};

} // namespace fixture
