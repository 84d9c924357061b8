#include "pages/Gates.h"

#include <QStringList>

namespace pages {

namespace {

// The number in words, as a French sentence says it of "fonctions"; in
// figures past the words listed.
QString inWords(std::size_t n)
{
    static const char* const kWords[] = {"zéro", "une", "deux", "trois", "quatre", "cinq", "six",
                                         "sept", "huit", "neuf", "dix", "onze", "douze"};
    return n < std::size(kWords) ? QString::fromUtf8(kWords[n]) : QString::number(n);
}

} // namespace

QString programDescription()
{
    QStringList names;
    for (const Kind& kind : kKinds)
        names << QString::fromUtf8(kind.table().name);
    const QString last = names.takeLast();
    const QString list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
    return QStringLiteral("Programme d'apprentissage des %1 fonctions logiques de base : %2")
        .arg(inWords(kKindCount), list);
}

} // namespace pages
