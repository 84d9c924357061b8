// Starts Verlanor in this page: the ten picture files, fetched beside the
// program, go into its working folder in the browser's file system, where
// the program reads them as it reads them on the desktop; then the program
// runs in the page's screen element, where Qt draws its windows. "Quitter"
// ends it, and the page leaves for the closing page. Every path is relative,
// so that the folder works from any place on a web server.
'use strict';

const kPictures = ['image1.bmp', 'image2.bmp', 'image3.bmp', 'image4.bmp', 'image5.bmp', 'image6.bmp',
                   'image7.bmp', 'image8.bmp', 'Lampe0.bmp', 'Lampe1.bmp'];

// Asked for at once, while the program itself downloads. A picture that the
// server does not have is left out of the folder, so that the program says
// it is missing, as on the desktop. "no-cache" asks the server again each
// time, so that a picture the school changed shows at the next start.
const picturesFetched = kPictures.map(name =>
    fetch(name, {cache: 'no-cache'})
        .then(response => (response.ok ? response.arrayBuffer() : null))
        .catch(() => null));

// Emscripten unwinds the stack with a thrown 'unwind' where a call never
// returns, such as the event loop's; one that starts after a message box
// waited at start (the program's main() resumed) reaches the page, as an
// error or a promise's rejection, where it is none.
addEventListener('error', event => {
    if (event.error === 'unwind')
        event.preventDefault();
});
addEventListener('unhandledrejection', event => {
    if (event.reason === 'unwind')
        event.preventDefault();
});

if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('service-worker.js').catch(() => {});

function say(text)
{
    const status = document.getElementById('etat');
    status.textContent = text;
    status.hidden = false;
}

function cannotLoad(error)
{
    if (error)
        console.error(error);
    say("Verlanor n'a pas pu être chargé. Vérifiez la connexion, puis rechargez la page.");
}

// Asked of the browser, not tried: making a WebGL context to see takes as
// long as the program's own start where WebGL is drawn in software. A
// browser that has WebGL but cannot give it stops the program, which then
// says so below.
function browserCanRun()
{
    return typeof WebAssembly === 'object'
        && (typeof WebGL2RenderingContext === 'function' || typeof WebGLRenderingContext === 'function');
}

function startVerlanor()
{
    if (!browserCanRun()) {
        say('Verlanor ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly et WebGL.');
        return;
    }
    // A container, not a canvas: Qt 6.4 draws into a canvas it puts there,
    // Qt 6.5 and later give each window elements of its own inside it.
    const screen = document.getElementById('ecran');
    let ended = false;
    // The module's factory: Qt 6.4 names it createQtAppInstance, later Qts
    // after the program (verlanor_entry).
    const createInstance = typeof verlanor_entry === 'function' ? verlanor_entry : createQtAppInstance;
    createInstance({
        qtContainerElements: [screen],
        qtFontDpi: 96,
        preRun: [module => {
            module.addRunDependency('pictures');
            Promise.all(picturesFetched).then(files => {
                files.forEach((bytes, i) => {
                    if (bytes)
                        module.FS.writeFile('/' + kPictures[i], new Uint8Array(bytes));
                });
                module.removeRunDependency('pictures');
            });
        }],
        onRuntimeInitialized: () => { document.getElementById('etat').hidden = true; },
        print: text => console.log(text),
        printErr: text => console.warn(text),
        // The program ended by itself: "Quitter".
        onExit: () => {
            ended = true;
            location.replace('closed.html');
        },
        onAbort: () => {
            if (!ended)
                say("Verlanor s'est arrêté sur une erreur. Rechargez la page pour le relancer.");
        },
    }).catch(cannotLoad);
}
