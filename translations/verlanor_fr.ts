<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>Gates</name>
    <message numerus="yes">
        <source>Programme d&apos;apprentissage des %1 fonctions logiques de base : %2</source>
        <extracomment>What the program is, as screen readers are told: %1 is the number of functions in words, %2 the list of their names; the number, in %n, chooses the singular or the plural.</extracomment>
        <translation>
            <numerusform>Programme d&apos;apprentissage d&apos;%1 fonction logique de base : %2</numerusform>
            <numerusform>Programme d&apos;apprentissage des %1 fonctions logiques de base : %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pages::TGatePage</name>
    <message numerus="yes">
        <source>%n réponses justes</source>
        <extracomment>Spoken after a check: how many answers are right (&quot;3 réponses justes&quot;).</extracomment>
        <translation>
            <numerusform>%n réponse juste</numerusform>
            <numerusform>%n réponses justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n à refaire</source>
        <extracomment>Spoken after a check: how many answers are to be done again (&quot;1 à refaire&quot;).</extracomment>
        <translation>
            <numerusform>%n à refaire</numerusform>
            <numerusform>%n à refaire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table de vérité effacée, interrupteurs au repos</source>
        <extracomment>Spoken once &quot;Effacer tout&quot; has reset the page; %n, which the text leaves out, is the number of switches, one or two.</extracomment>
        <translation>
            <numerusform>Table de vérité effacée, interrupteur au repos</numerusform>
            <numerusform>Table de vérité effacée, interrupteurs au repos</numerusform>
        </translation>
    </message>
</context>
</TS>
