// Every text of Verlanor's pages in the browser, in each language they have:
// the program's page (index.html and page.js) in kPageTexts, the closing
// page (closed.html) in kClosedTexts. A page speaks the first of the
// browser's languages (navigator.languages) that it has texts in, and
// French, the program's own, where it has none of them. A language is added
// as one more entry in each table, with every key.
'use strict';

const kPageTexts = {
    fr: {
        readers: "Cette version de Verlanor pour le navigateur n'est pas lisible par un lecteur d'écran : le navigateur "
            + "n'en reçoit qu'une image. Pour suivre Verlanor avec un lecteur d'écran, installez la version pour Debian "
            + "ou pour Windows, qu'Orca et les lecteurs d'écran de Windows lisent page par page.",
        // Said instead where the page's reader runs (screen-reader.js).
        readable: "Verlanor se lit avec un lecteur d'écran, comme sur le bureau. La touche Tab passe d'une commande à "
            + "l'autre dans l'ordre du programme, Espace actionne un bouton, et le programme annonce ce qu'il fait. Les "
            + 'interrupteurs S1 et S2 ne prennent pas le focus : atteignez-les en mode navigation, puis activez-les.',
        loading: 'Chargement de Verlanor…',
        cannotLoad: "Verlanor n'a pas pu être chargé. Vérifiez la connexion, puis rechargez la page.",
        cannotRun: 'Verlanor ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly, WebGL et '
            + 'DecompressionStream.',
        stopped: "Verlanor s'est arrêté sur une erreur. Rechargez la page pour le relancer.",
    },
    en: {
        readers: 'This browser version of Verlanor cannot be read by a screen reader: the browser only gets a picture '
            + 'of it. To follow Verlanor with a screen reader, install the version for Debian or for Windows, which '
            + "Orca and Windows' screen readers read page by page.",
        readable: 'Verlanor can be read with a screen reader, as on the desktop. The Tab key goes from one control to '
            + "the next in the program's order, Space works a button, and the program announces what it does. The "
            + 'switches S1 and S2 do not take the focus: reach them in browse mode, then activate them.',
        loading: 'Loading Verlanor…',
        cannotLoad: 'Verlanor could not be loaded. Check the connection, then reload the page.',
        cannotRun: 'Verlanor cannot run in this browser: it needs WebAssembly, WebGL and DecompressionStream.',
        stopped: 'Verlanor stopped on an error. Reload the page to start it again.',
    },
};

const kClosedTexts = {
    fr: {
        title: 'Verlanor est fermé',
        heading: 'Verlanor est fermé',
        text: 'Vous avez quitté Verlanor. Vous pouvez fermer cette page, ou relancer le programme.',
        again: 'Relancer Verlanor',
    },
    en: {
        title: 'Verlanor is closed',
        heading: 'Verlanor is closed',
        text: 'You have quit Verlanor. You can close this page, or start the program again.',
        again: 'Start Verlanor again',
    },
};

// The language of `table` that the browser asks for first, by its primary
// subtag (fr-CA takes fr), or French.
function pageLanguage(table)
{
    for (const tag of navigator.languages || [navigator.language]) {
        const language = String(tag).toLowerCase().split('-')[0];
        if (Object.hasOwn(table, language))
            return language;
    }
    return 'fr';
}

// Gives the page its language: <html lang>, the title where the table has
// one, and each element's text named by its data-text. Returns the texts.
function showTexts(table)
{
    const language = pageLanguage(table);
    const texts = table[language];
    document.documentElement.lang = language;
    if (texts.title)
        document.title = texts.title;
    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = texts[element.dataset.text];
    return texts;
}
