#include "pages/Gates.h"

#include <QCoreApplication>
#include <QStringList>

namespace pages {

QString nameOf(const GateTable& table) { return QCoreApplication::translate(table.kind, table.name); }

QString programDescription()
{
    // The words and the joining of the list are the language's: French
    // says "sept fonctions" and "NON-OU et OUX".
    //: The numbers from zero to twelve in words, as they count the functions in the program's
    //: description ("sept fonctions"), separated by spaces; a larger number is written in figures.
    const QStringList words =
        QCoreApplication::translate("Gates", "zéro une deux trois quatre cinq six sept huit neuf dix onze douze")
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int count = int(kKindCount);
    const QString number = count < words.size() ? words.at(count) : QString::number(count);

    QStringList names;
    for (const Kind& kind : kKinds)
        names << nameOf(kind.table());
    QString list = names.takeLast();
    if (!names.isEmpty())
        //: The end of a list of the functions' names: %1 is the one before the last, %2 the last
        //: ("NON-OU et OUX").
        list = QCoreApplication::translate("Gates", "%1 et %2").arg(names.takeLast(), list);
    while (!names.isEmpty())
        //: A list of the functions' names, one name after another: %1 is a name, %2 the rest of the
        //: list after it ("OUI, NON, ET ...").
        list = QCoreApplication::translate("Gates", "%1, %2").arg(names.takeLast(), list);
    //: What the program is, as screen readers are told: %1 is the number of functions in words, %2
    //: the list of their names; the number, in %n, chooses the singular or the plural.
    return QCoreApplication::translate("Gates", "Programme d'apprentissage des %1 fonctions logiques de base : %2",
                                       nullptr, count)
        .arg(number, list);
}

} // namespace pages
