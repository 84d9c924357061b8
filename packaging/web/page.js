// Starts Verlanor in this page: the ten picture files, fetched beside the
// program, go into its working folder in the browser's file system, where
// the program reads them as it reads them on the desktop; then the program
// runs in the page's screen element, where Qt draws its windows. "Quitter"
// ends it, and the page leaves for the closing page. Every path is relative,
// so that the folder works from any place on a web server. The page's texts
// are texts.js's, in the browser's language.
'use strict';

const text = showTexts(kPageTexts);

const kPictures = [/* @PICTURE_FILES@: written in from pictures/picture-files.txt by scripts/package-web.sh */];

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

// The share of the program downloaded, beside the progress bar, written as
// the page's language writes a percentage.
const kShare = new Intl.NumberFormat(document.documentElement.lang, {style: 'percent'});

// The name this script was given in the folder, which names it by its
// content (page.<hash>.js): the release's list says which one its page is.
const kPageScript = document.currentScript ? new URL(document.currentScript.src).pathname.replace(/.*\//, '') : '';

// Over HTTPS a service worker keeps the files for a start with no network.
// At a first visit it is not serving the page yet: the page waits for it
// before it fetches anything more, so that the worker keeps what the page
// downloads instead of downloading it a second time. One that fails, or
// does not come, is not waited for long.
const served = new Promise(resolve => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext || navigator.serviceWorker.controller) {
        resolve();
        if ('serviceWorker' in navigator && window.isSecureContext)
            navigator.serviceWorker.register('service-worker.js').catch(() => {});
        return;
    }
    navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true});
    setTimeout(resolve, 10000);
    navigator.serviceWorker.register('service-worker.js').then(registration => {
        const worker = registration.installing || registration.waiting || registration.active;
        // A worker that is active and yet not serving the page: a reload
        // that bypassed it.
        if (!worker || worker.state === 'activated')
            resolve();
        else
            worker.addEventListener('statechange', () => { if (worker.state === 'redundant') resolve(); });
    }, resolve);
});

// Asked for while the program itself downloads, just after it. A picture
// that the server does not have is left out of the folder, so that the
// program says it is missing, as on the desktop. "no-cache" asks the server
// again each time, so that a picture the school changed shows at the next
// start.
function fetchPictures()
{
    return kPictures.map(name =>
        fetch(name, {cache: 'no-cache'})
            .then(response => (response.ok ? response.arrayBuffer() : null))
            .catch(() => null));
}

// The release the server has: the names of its program's files, which name
// them by their content, and their sizes. Asked of the server each time, so
// that a new release starts at the next visit, whatever the browser's HTTP
// cache keeps of the one before.
const release = served.then(() => fetch('release.json', {cache: 'no-cache'}))
    .then(response => (response.ok ? response.json() : Promise.reject(new Error(`release.json: ${response.status}`))));

function say(text)
{
    const status = document.getElementById('etat');
    status.textContent = text;
    status.hidden = false;
    document.getElementById('chargement').hidden = true;
}

function cannotLoad(error)
{
    if (error)
        console.error(error);
    say(text.cannotLoad);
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

// Runs the script at `src` in the page.
function runScript(src, name = src)
{
    return new Promise((resolve, reject) => {
        const element = document.createElement('script');
        element.src = src;
        element.onload = resolve;
        element.onerror = () => reject(new Error(`${name} did not run`));
        document.body.appendChild(element);
    });
}

// A browser without DecompressionStream (Safari before 16.4, Firefox before
// 113) inflates the program's files with pako, which the release's list
// names; only such a browser loads it.
function inflaterReady(current)
{
    return typeof DecompressionStream === 'function' ? Promise.resolve() : runScript(current.inflater);
}

// The progress bar: the bytes of the program's files that have arrived, of
// all of them.
class Progress {
    constructor(total)
    {
        this.total = total;
        this.received = 0;
        this.bar = document.getElementById('avancement');
        this.share = document.getElementById('part');
    }

    add(bytes)
    {
        this.received += bytes;
        const fraction = Math.min(1, this.received / this.total);
        const value = Math.floor(fraction * 100);
        if (this.bar.value !== value || !this.share.textContent) {
            this.bar.value = value;
            this.share.textContent = kShare.format(value / 100);
        }
    }
}

// A program file as it is downloaded: `file` is its entry in the release's
// list ({name, bytes, inflated}). The folder keeps it compressed (gzip),
// for servers that compress nothing, and the page inflates it (with
// DecompressionStream, or pako where the browser has none); a server that
// sends it as a gzip encoding has the browser inflate it, and one that
// compresses it again has the browser take that off: the first byte tells
// which (gzip's is 0x1f, a module's 0, a script's text). The body is read as
// it arrives, whoever reads the stream and whenever, so that the download
// never waits for the program to be ready for it. Returns a promise of the
// stream of the file's own bytes.
function download(file, progress)
{
    return fetch(file.name).then(response => {
        if (!response.ok)
            throw new Error(`${file.name}: ${response.status}`);
        const reader = response.body.getReader();
        let compressed, inflater;
        return new Promise((resolve, reject) => {
            const stream = new ReadableStream({
                start(controller) {
                    (async () => {
                        for (;;) {
                            const {done, value} = await reader.read();
                            if (done)
                                break;
                            if (compressed === undefined && value.byteLength > 0) {
                                compressed = value[0] === 0x1f;
                                if (compressed && typeof DecompressionStream !== 'function') {
                                    inflater = new pako.Inflate();
                                    inflater.onData = chunk => controller.enqueue(chunk);
                                }
                                resolve(compressed && !inflater ? stream.pipeThrough(new DecompressionStream('gzip'))
                                                                : stream);
                            }
                            // Inflated by the browser, the file is larger
                            // than the folder keeps it.
                            progress.add(compressed ? value.byteLength : value.byteLength * file.bytes / file.inflated);
                            if (!inflater)
                                controller.enqueue(value);
                            else if (!inflater.push(value) && inflater.err)
                                throw new Error(`${file.name}: ${inflater.msg}`);
                        }
                        if (compressed === undefined || (inflater && !inflater.ended))
                            reject(new Error(`${file.name}: ${compressed === undefined ? 'empty' : 'cut short'}`));
                        controller.close();
                    })().catch(error => {
                        controller.error(error);
                        reject(error);
                    });
                },
            });
        });
    });
}

// A page kept by the browser's HTTP cache from a release before names the
// page script of that release: the page is loaded again from the server,
// once for each release.
function pageIsStale(current)
{
    if (!current.page || current.page === kPageScript)
        return false;
    try {
        if (sessionStorage.getItem('verlanor-page-reloaded') === current.release)
            return false;
        sessionStorage.setItem('verlanor-page-reloaded', current.release);
    } catch (unavailable) {
        return false;
    }
    location.reload();
    return true;
}

function startVerlanor(current)
{
    if (!browserCanRun()) {
        say(text.cannotRun);
        return;
    }
    if (pageIsStale(current))
        return;
    inflaterReady(current).then(() => {
        const progress = new Progress(current.script.bytes + current.wasm.bytes);
        const wasm = download(current.wasm, progress);
        const pictures = fetchPictures();
        return download(current.script, progress)
            .then(stream => new Response(stream, {headers: {'Content-Type': 'text/javascript'}}).blob())
            .then(script => {
                const src = URL.createObjectURL(script);
                return runScript(src, current.script.name).finally(() => URL.revokeObjectURL(src));
            })
            .then(() => run(wasm, pictures));
    }).catch(cannotLoad);
}

function run(wasm, picturesFetched)
{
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
        // Compiled as it arrives, from the stream the page downloads.
        instantiateWasm: (imports, receive) => {
            wasm.then(stream => WebAssembly.instantiateStreaming(
                          new Response(stream, {headers: {'Content-Type': 'application/wasm'}}), imports))
                .then(({instance, module}) => receive(instance, module), cannotLoad);
            return {};
        },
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
        onRuntimeInitialized: () => {
            document.getElementById('etat').hidden = true;
            document.getElementById('chargement').hidden = true;
        },
        print: text => console.log(text),
        printErr: text => console.warn(text),
        // The program ended by itself: "Quitter".
        onExit: () => {
            ended = true;
            location.replace('closed.html');
        },
        onAbort: () => {
            if (!ended)
                say(text.stopped);
        },
    }).catch(cannotLoad);
}

release.then(startVerlanor, cannotLoad);
