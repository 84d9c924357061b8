#pragma once
// The language the program speaks. Its texts are written in French, and
// French is what it speaks unless the user reads first a language that it
// has a translation in (translations/verlanor_<language>.ts, built into the
// program as Qt resources): a language without one, or C and POSIX, which
// name none, leave it in French. Qt's own texts (the entry fields' menu, the
// message box buttons) and the default locale follow the language chosen.

#include <QLocale>
#include <QStringList>

namespace plat {

// Chooses the language of the windows built from now on: the first of
// `wanted` (BCP 47 names, the most wanted first, such as
// session::uiLanguages() gives) that is French or has a translation, else
// French. Loads the program's translation and Qt's own texts in it (none for
// English, Qt's own language) and makes its locale the default, as the
// system names it ("en-GB" stays British, "fr" is French of France).
// Returns that locale. Called again, it replaces what it loaded before.
QLocale useLanguage(const QStringList& wanted);

} // namespace plat
