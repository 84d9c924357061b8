#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace plat {

namespace {

// Where the build puts the program's translations among its resources.
const char* const kTranslations = ":/translations";

struct Translators {
    QTranslator french; // the source language's plural forms
    QTranslator program;
    QTranslator qt;
};

Translators& translators()
{
    static Translators loaded;
    return loaded;
}

} // namespace

QLocale useLanguage(const QStringList& wanted)
{
    Translators& t = translators();
    for (QTranslator* old : {&t.qt, &t.program, &t.french})
        QCoreApplication::removeTranslator(old);

    // The texts are French, but those that count ("%n réponses justes")
    // have their singular in French's own translation; under any other
    // language it stands for whatever a translation lacks.
    if (t.french.load(QStringLiteral("verlanor_fr"), QLatin1String(kTranslations)))
        QCoreApplication::installTranslator(&t.french);

    QLocale chosen(QLocale::French, QLocale::France);
    for (const QString& name : wanted) {
        const QLocale locale(name);
        if (locale.language() == QLocale::French) {
            chosen = locale;
            break;
        }
        // A translation only begun, with no text yet, leaves the program
        // in French, Qt's own texts and the locale too.
        if (locale.language() != QLocale::C
            && t.program.load(locale, QStringLiteral("verlanor"), QStringLiteral("_"), QLatin1String(kTranslations))
            && !t.program.isEmpty()) {
            QCoreApplication::installTranslator(&t.program);
            chosen = locale;
            break;
        }
    }
    if (chosen.language() != QLocale::English
        && t.qt.load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&t.qt);
    QLocale::setDefault(chosen);
    return chosen;
}

} // namespace plat
