<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Appuyer</source>
        <extracomment>The switches&apos; one action, as a screen reader names it.</extracomment>
        <translation>Press</translation>
    </message>
    <message>
        <source>Appuie sur l&apos;interrupteur</source>
        <extracomment>What the switches&apos; one action does, as a screen reader describes it.</extracomment>
        <translation>Presses the switch</translation>
    </message>
</context>
<context>
    <name>ET</name>
    <message>
        <source>ET</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 65 px wide (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.</extracomment>
        <translation>AND</translation>
    </message>
    <message>
        <source>Fonction ET ou fonction AND :</source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,4; at 96 dpi it must end before the page&apos;s right edge, 864 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>AND function:</translation>
    </message>
    <message>
        <source>Interrupteurs S1 et S2 à contact à fermeture, en série</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switches S1 and S2 with normally-open contacts, in series</translation>
    </message>
    <message>
        <source>Symbole graphique :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Graphic symbol:</translation>
    </message>
    <message>
        <source>signe &amp;</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign &amp;</translation>
    </message>
    <message>
        <source>L égale S1 et S2</source>
        <extracomment>The equation line &quot;L = S1 . S2&quot;, as screen readers read it.</extracomment>
        <translation>L equals S1 and S2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1</source>
        <extracomment>An error box&apos;s text: %1 is the picture file&apos;s name as the program asks for it (image2.bmp).</extracomment>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <extracomment>An error box&apos;s text: a picture file that is no Windows bitmap the program reads.</extracomment>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>Erreur de lecture du flux</source>
        <extracomment>An error box&apos;s text: a picture file that ends before its pixels.</extracomment>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <extracomment>An error box&apos;s text: no memory for a picture.</extracomment>
        <translation>Out of memory</translation>
    </message>
</context>
<context>
    <name>Gates</name>
    <message>
        <source>zéro une deux trois quatre cinq six sept huit neuf dix onze douze</source>
        <extracomment>The numbers from zero to twelve in words, as they count the functions in the program&apos;s description (&quot;sept fonctions&quot;), separated by spaces; a larger number is written in figures.</extracomment>
        <translation>zero one two three four five six seven eight nine ten eleven twelve</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <extracomment>The end of a list of the functions&apos; names: %1 is the one before the last, %2 the last (&quot;NON-OU et OUX&quot;).</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of the functions&apos; names, one name after another: %1 is a name, %2 the rest of the list after it (&quot;OUI, NON, ET ...&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Programme d&apos;apprentissage des %1 fonctions logiques de base : %2</source>
        <extracomment>What the program is, as screen readers are told: %1 is the number of functions in words, %2 the list of their names; the number, in %n, chooses the singular or the plural.</extracomment>
        <translation>
            <numerusform>Program for learning %1 basic logic function: %2</numerusform>
            <numerusform>Program for learning the %1 basic logic functions: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NAND</name>
    <message>
        <source>NON-ET</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 81 px wide (4 px clear of each edge of the 89-px button); screen readers name the symbol by it too.</extracomment>
        <translation>NAND</translation>
    </message>
    <message>
        <source>Fonction NON-ET  ou fonction NAND : </source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,4; at 96 dpi it must end before the symbol box, 643 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>NAND function:</translation>
    </message>
    <message>
        <source>Interrupteurs S1 et S2 à contact à ouverture, en parallèle</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switches S1 and S2 with normally-closed contacts, in parallel</translation>
    </message>
    <message>
        <source>Symbole graphique :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Graphic symbol:</translation>
    </message>
    <message>
        <source>signe &amp;, négation en sortie</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign &amp;, negated output</translation>
    </message>
    <message>
        <source>L égale non (S1 et S2)</source>
        <extracomment>The equation line &quot;L = S1 . S2&quot; under one bar over &quot;S1 . S2&quot;, as screen readers read it.</extracomment>
        <translation>L equals not (S1 and S2)</translation>
    </message>
    <message>
        <source>L égale non S1 ou non S2</source>
        <extracomment>The equation line &quot;L = S1 + S2&quot; with a bar over each of S1 and S2, as screen readers read it.</extracomment>
        <translation>L equals not S1 or not S2</translation>
    </message>
</context>
<context>
    <name>NON</name>
    <message>
        <source>NON</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 65 px wide (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.</extracomment>
        <translation>NOT</translation>
    </message>
    <message>
        <source>Fonction NON ou fonction NOT :</source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,4; at 96 dpi it must end before the page&apos;s right edge, 864 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>NOT function:</translation>
    </message>
    <message>
        <source>Interrupteur S1 à contact à ouverture, en série avec la lampe</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switch S1 with a normally-closed contact, in series with the lamp</translation>
    </message>
    <message>
        <source>Symbole graphique :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Graphic symbol:</translation>
    </message>
    <message>
        <source>signe 1, négation en sortie</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign 1, negated output</translation>
    </message>
    <message>
        <source>L égale non S1</source>
        <extracomment>The equation line &quot;L = S1&quot; with a bar over S1, as screen readers read it.</extracomment>
        <translation>L equals not S1</translation>
    </message>
</context>
<context>
    <name>NOR</name>
    <message>
        <source>NON-OU</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 81 px wide (4 px clear of each edge of the 89-px button); screen readers name the symbol by it too.</extracomment>
        <translation>NOR</translation>
    </message>
    <message>
        <source>Fonction NON-OU ou fonction NOR :</source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,4; at 96 dpi it must end before the symbol box, 643 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>NOR function:</translation>
    </message>
    <message>
        <source>Interrupteurs S1 et S2 à contact à ouverture, en série</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switches S1 and S2 with normally-closed contacts, in series</translation>
    </message>
    <message>
        <source>Symbole graphique :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Graphic symbol:</translation>
    </message>
    <message>
        <source>signe ≥1, négation en sortie</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign ≥1, negated output</translation>
    </message>
    <message>
        <source>L égale non (S1 ou S2)</source>
        <extracomment>The equation line &quot;L = S1 + S2&quot; under one bar over &quot;S1 + S2&quot;, as screen readers read it.</extracomment>
        <translation>L equals not (S1 or S2)</translation>
    </message>
    <message>
        <source>L égale non S1 et non S2</source>
        <extracomment>The equation line &quot;L = S1 . S2&quot; with a bar over each of S1 and S2, as screen readers read it.</extracomment>
        <translation>L equals not S1 and not S2</translation>
    </message>
</context>
<context>
    <name>OU</name>
    <message>
        <source>OU</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 65 px wide (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.</extracomment>
        <translation>OR</translation>
    </message>
    <message>
        <source>Fonction OU ou fonction OR :</source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,4; at 96 dpi it must end before the page&apos;s right edge, 864 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>OR function:</translation>
    </message>
    <message>
        <source>Interrupteurs S1 et S2 à contact à fermeture, en parallèle</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switches S1 and S2 with normally-open contacts, in parallel</translation>
    </message>
    <message>
        <source>Symbole graphique :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Graphic symbol:</translation>
    </message>
    <message>
        <source>signe ≥1</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign ≥1</translation>
    </message>
    <message>
        <source>L égale S1 ou S2</source>
        <extracomment>The equation line &quot;L = S1 + S2&quot;, as screen readers read it.</extracomment>
        <translation>L equals S1 or S2</translation>
    </message>
</context>
<context>
    <name>OUI</name>
    <message>
        <source>OUI</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 65 px wide (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.</extracomment>
        <translation>YES</translation>
    </message>
    <message>
        <source>Fonction OUI ou fonction YES :</source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,8; at 96 dpi it must end before the page&apos;s right edge, 864 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>YES function:</translation>
    </message>
    <message>
        <source>Interrupteur S1 à contact à fermeture, en série avec la lampe</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switch S1 with a normally-open contact, in series with the lamp</translation>
    </message>
    <message>
        <source>Symbole graphique :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Graphic symbol:</translation>
    </message>
    <message>
        <source>signe 1</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign 1</translation>
    </message>
    <message>
        <source>L égale S1</source>
        <extracomment>The equation line &quot;L = S1&quot;, as screen readers read it.</extracomment>
        <translation>L equals S1</translation>
    </message>
</context>
<context>
    <name>OUX</name>
    <message>
        <source>OUX</source>
        <extracomment>The function&apos;s name: the selector button&apos;s caption, 19-px bold, at 96 dpi at most 65 px wide (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.</extracomment>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Fonction OUX ou fonction XOR :</source>
        <extracomment>The page&apos;s title, 16-px bold, at 45,4; at 96 dpi it must end before the symbol box, 643 px further right. Screen readers name the page by it, without its colon.</extracomment>
        <translation>XOR function:</translation>
    </message>
    <message>
        <source>Interrupteurs S1 et S2 à double contact, en deux branches en parallèle : contact à fermeture de S1 et à ouverture de S2, contact à ouverture de S1 et à fermeture de S2</source>
        <extracomment>What screen readers say of the page&apos;s circuit: its contacts and their wiring.</extracomment>
        <translation>Switches S1 and S2 with double contacts, in two branches in parallel: the normally-open contact of S1 with the normally-closed contact of S2, the normally-closed contact of S1 with the normally-open contact of S2</translation>
    </message>
    <message>
        <source>Symbole et équation :</source>
        <extracomment>The symbol box&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Symbol and equation:</translation>
    </message>
    <message>
        <source>signe =1</source>
        <extracomment>What screen readers say of the symbol: its qualifying sign and any negation.</extracomment>
        <translation>sign =1</translation>
    </message>
    <message>
        <source>L égale S1 ou exclusif S2</source>
        <extracomment>The equation line &quot;L = S1 + S2&quot; with its plus in a ring, as screen readers read it.</extracomment>
        <translation>L equals S1 exclusive-or S2</translation>
    </message>
    <message>
        <source>L égale S1 et non S2, ou non S1 et S2</source>
        <extracomment>The equation line &quot;L = S1.S2 + S1.S2&quot; with a bar over the first S2 and the second S1, as screen readers read it.</extracomment>
        <translation>L equals S1 and not S2, or not S1 and S2</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Verlanor - Un programme de Tavro V%1</source>
        <extracomment>The main window&apos;s title; %1 is the program&apos;s version.</extracomment>
        <translation>Verlanor - A program by Tavro V%1</translation>
    </message>
    <message>
        <source>Fonctions disponibles :</source>
        <extracomment>The selector bar&apos;s caption, 11-px regular, 8 px into the bar: at 96 dpi at most 896 px wide, so that it ends 8 px before the bar&apos;s right edge.</extracomment>
        <translation>Available functions:</translation>
    </message>
    <message>
        <source>Quitter</source>
        <extracomment>The button that ends the program, 19-px bold: at 96 dpi at most 65 px wide (4 px clear of each edge of the 73-px button).</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Page de la fonction</source>
        <extracomment>The name screen readers give the panel that holds the page shown.</extracomment>
        <translation>Function page</translation>
    </message>
    <message>
        <source>Page %1 fermée</source>
        <extracomment>Spoken when a page is closed: %1 is its title, without its colon.</extracomment>
        <translation>%1 page closed</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>Spoken when a page is chosen: %1 is its title, without its colon.</extracomment>
        <translation>%1 page</translation>
    </message>
</context>
<context>
    <name>pages::TGatePage</name>
    <message>
        <source>Lampe L</source>
        <extracomment>The lamp&apos;s label, 19-px regular, at 288,432 beside the lamp; at 96 dpi it must end before the wire at x 384, at most 96 px wide. Screen readers name the lamp by it.</extracomment>
        <translation>Lamp L</translation>
    </message>
    <message>
        <source>Source U</source>
        <extracomment>The source&apos;s label, 19-px regular, at 56,248 beside the battery; at 96 dpi it must end before the wire at x 384, at most 328 px wide.</extracomment>
        <translation>Source U</translation>
    </message>
    <message>
        <source>Un programme de Tavro</source>
        <extracomment>The author line at the foot of the page, 16-px bold, at 405,548; at 96 dpi it must end within the page, at most 504 px wide.</extracomment>
        <translation>A program by Tavro</translation>
    </message>
    <message>
        <source>allumée</source>
        <extracomment>What screen readers say of the lamp, lit or off.</extracomment>
        <translation>lit</translation>
    </message>
    <message>
        <source>éteinte</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Interrupteur %1</source>
        <extracomment>A switch&apos;s name, as screen readers say it: %1 is S1 or S2.</extracomment>
        <translation>Switch %1</translation>
    </message>
    <message>
        <source>Annuler</source>
        <extracomment>The cancel button&apos;s caption, 11-px regular beside the cross, in a button 81 px wide at 96 dpi: at most 51 px, so that the pair stays 4 px inside the button&apos;s edges.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Table de vérité :</source>
        <extracomment>The truth table&apos;s caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide, so that it ends 8 px before the box&apos;s right edge.</extracomment>
        <translation>Truth table:</translation>
    </message>
    <message>
        <source>Indiquer la valeur logique &quot;1&quot; ou &quot;0&quot; de la lampe L </source>
        <extracomment>The entry fields&apos; tool tip, which screen readers say of them until the answers are checked.</extracomment>
        <translation>Enter the logic value &quot;1&quot; or &quot;0&quot; of lamp L</translation>
    </message>
    <message>
        <source>L pour S1 = %1</source>
        <extracomment>An entry field&apos;s name, as screen readers say it: the lamp&apos;s value for S1 = 0 or 1.</extracomment>
        <translation>L for S1 = %1</translation>
    </message>
    <message>
        <source>L pour S1 = %1 et S2 = %2</source>
        <extracomment>An entry field&apos;s name, as screen readers say it: the lamp&apos;s value for S1 = 0 or 1 and S2 = 0 or 1.</extracomment>
        <translation>L for S1 = %1 and S2 = %2</translation>
    </message>
    <message>
        <source>Vérification</source>
        <extracomment>The check button&apos;s caption, 11-px regular beside the check mark, in a button 129 px wide at 96 dpi: at most 99 px, so that the pair stays 4 px inside the button&apos;s edges.</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <extracomment>The clearing button&apos;s caption, 11-px regular beside the cross, in a button 129 px wide at 96 dpi: at most 99 px, so that the pair stays 4 px inside the button&apos;s edges.</extracomment>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Symbole de la fonction %1</source>
        <extracomment>The symbol&apos;s name, as screen readers say it: %1 is the function&apos;s name (ET ...).</extracomment>
        <translation>Symbol of the %1 function</translation>
    </message>
    <message>
        <source>au repos</source>
        <extracomment>What screen readers say of a switch: at rest, or actuated (pressed, its contacts moved).</extracomment>
        <translation>at rest</translation>
    </message>
    <message>
        <source>actionné</source>
        <translation>actuated</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Spoken when a switch is worked: %1 is the switch&apos;s name, %2 what it now is (&quot;Interrupteur S1 actionné&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, lampe %2</source>
        <extracomment>Spoken when the circuit changes: %1 is what happened, %2 what the lamp now is (&quot;…, lampe allumée&quot;).</extracomment>
        <translation>%1, lamp %2</translation>
    </message>
    <message>
        <source>juste</source>
        <extracomment>What screen readers say of a checked entry field whose answer is right.</extracomment>
        <translation>right</translation>
    </message>
    <message>
        <source>à refaire</source>
        <extracomment>What screen readers say of a checked entry field whose answer was wrong, and emptied.</extracomment>
        <translation>to redo</translation>
    </message>
    <message numerus="yes">
        <source>%n réponses justes</source>
        <extracomment>Spoken after a check: how many answers are right (&quot;3 réponses justes&quot;).</extracomment>
        <translation>
            <numerusform>%n right answer</numerusform>
            <numerusform>%n right answers</numerusform>
        </translation>
    </message>
    <message>
        <source>aucune réponse juste</source>
        <extracomment>Spoken after a check when no answer is right.</extracomment>
        <translation>no right answer</translation>
    </message>
    <message numerus="yes">
        <source>%n à refaire</source>
        <extracomment>Spoken after a check: how many answers are to be done again (&quot;1 à refaire&quot;).</extracomment>
        <translation>
            <numerusform>%n to redo</numerusform>
            <numerusform>%n to redo</numerusform>
        </translation>
    </message>
    <message>
        <source>aucune à refaire</source>
        <extracomment>Spoken after a check when every answer is right.</extracomment>
        <translation>none to redo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The check&apos;s summary, as spoken: the right answers, then those to redo (&quot;3 réponses justes, 1 à refaire&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Table de vérité effacée, interrupteurs au repos</source>
        <extracomment>Spoken once &quot;Effacer tout&quot; has reset the page; %n, which the text leaves out, is the number of switches, one or two.</extracomment>
        <translation>
            <numerusform>Truth table cleared, switch at rest</numerusform>
            <numerusform>Truth table cleared, switches at rest</numerusform>
        </translation>
    </message>
</context>
</TS>
