// Verlanor's browser build in a real browser: node web_test.js <case> <browser>
// [<browser's languages> <the pages' language>] with the package's folder in
// VERLANOR_WEB_DIR and the Linux build's grabs in VERLANOR_LOOK_DIR. Each
// case serves a copy of the folder from a sub-folder of a server on
// 127.0.0.1, opens it in a fresh profile of a browser that asks for the
// languages given (comma-separated; French unless told) and prints one line
// per check; it exits 0 when all hold. On a failure the windows seen and the
// page's console are kept and named.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {desktopBoxes} from './desktop.js';
import {Program, copyPackage, fail, launch, pictureFiles, serve, sleep} from './harness.js';

// Each kind as the selector bar has it: its selector's centre, its place in
// the Tab order, the centres of its switches and of its first answer field,
// and its right answers in row order.
const kKinds = [
    {kind: 'OUI', selector: [52, 28], tab: 0, switches: [[369, 197]], field: [733, 372], answers: '01'},
    {kind: 'NON', selector: [132, 28], tab: 1, switches: [[369, 193]], field: [733, 368], answers: '10'},
    {kind: 'ET', selector: [212, 28], tab: 2, switches: [[505, 193], [505, 353]], field: [845, 368], answers: '0001'},
    {kind: 'OU', selector: [292, 28], tab: 3, switches: [[249, 193], [505, 193]], field: [845, 368], answers: '0111'},
    {kind: 'NAND', selector: [380, 28], tab: 6, switches: [[249, 193], [505, 193]], field: [845, 368], answers: '1110'},
    {kind: 'NOR', selector: [476, 28], tab: 7, switches: [[505, 193], [505, 353]], field: [845, 368], answers: '1000'},
    {kind: 'OUX', selector: [564, 28], tab: 4, switches: [[517, 193], [517, 353]], field: [845, 368], answers: '0110'},
];
// Tab from "OUI" to a page's first answer field: the seven other selector
// buttons, "Quitter" among them, then the page's "Annuler".
const kTabsToFirstField = 9;
const kQuitter = [844, 28];
const kViewport = {width: 1280, height: 1024, deviceScaleFactor: 1};

const [testCase, browserName, browserLanguages, pageLanguage] = process.argv.slice(2);
const packageDir = process.env.VERLANOR_WEB_DIR || fail('VERLANOR_WEB_DIR names no folder');
const lookDir = process.env.VERLANOR_LOOK_DIR || fail('VERLANOR_LOOK_DIR names no folder');

function note(text)
{
    console.log(`web ${testCase}${browserName ? "@" + browserName : ""}: ${text}`);
}

// Every page in every state, as tests/look has it: pages chosen by the mouse
// (OUI by Enter), switches clicked, answers typed into the table and checked
// by Enter. The grabs have the focus on "OUI", where the keyboard brings it
// back each time: Tab runs through the selector bar in its own order, then
// the page's "Annuler", its answers and its buttons, and back to "OUI".
async function look(program, run)
{
    await run.open();
    // Screen readers, which get nothing from the canvas, find a line that
    // sends them to the desktop versions; it draws nothing.
    const line = await program.page.evaluate(() => {
        const p = document.querySelector('.lecteurs');
        const box = p.getBoundingClientRect();
        return {text: p.textContent, lang: document.documentElement.lang, width: box.width, height: box.height,
                first: document.body.firstElementChild === p};
    });
    if (line.lang !== 'fr' || !line.first || !/Orca/.test(line.text) || !/Windows/.test(line.text)
        || line.width > 1 || line.height > 1)
        fail(`no hidden French line for screen readers first in the page: ${JSON.stringify(line)}`);
    note('the page opens with a French line for screen readers, drawn nowhere');
    await program.findWindow();
    await program.expect('none-rest');
    note(`the window with no page shown equals none-rest.png, its client area at ${program.client.x},${program.client.y}`);
    for (const k of kKinds) {
        if (k.kind === 'OUI') {
            await program.press('Enter');
        } else {
            await program.click(...k.selector);
            await program.pressShifted('Tab', k.tab);
        }
        await program.expect(`${k.kind}-rest`);
        const [s1, s2] = k.switches;
        await program.click(...s1);
        await program.expect(`${k.kind}-s1`);
        if (s2) {
            await program.click(...s2);
            await program.expect(`${k.kind}-s1s2`);
            await program.click(...s1);
            await program.expect(`${k.kind}-s2`);
            await program.click(...s2);
        } else {
            await program.click(...s1);
        }
        await program.expect(`${k.kind}-rest`);
        // The answers typed from the first field on, then the focus taken
        // back to "OUI" the way it came: through "Vérification" it would
        // leave that button no longer the page's default one.
        const rows = k.answers.length;
        await program.click(...k.field);
        for (let i = 0; i < rows; ++i) {
            const right = k.answers[i];
            await program.type(i % 2 === 0 ? right : (right === '0' ? '1' : '0'));
            if (i + 1 < rows)
                await program.press('Tab');
        }
        await program.pressShifted('Tab', rows - 1 + kTabsToFirstField);
        await program.expect(`${k.kind}-typed`);
        // Enter in a field checks the answers.
        await program.press('Tab', kTabsToFirstField);
        await program.press('Enter');
        await program.pressShifted('Tab', kTabsToFirstField);
        await program.expect(`${k.kind}-marked`);
        note(`${k.kind}: at rest, each switch state, typed and marked answers equal the grabs`);
    }
    // Escape closes the page shown.
    await program.press('Escape');
    await program.expect('none-rest');
    note('Escape closes the page: the window equals none-rest.png');
}

// The program speaks English where the browser asks for it before French
// (browserLanguages: German first, which it has no translation in, then
// English). The window is the Linux build's in English (tests/look-en), page
// by page.
async function english(program, run)
{
    await run.open();
    const languages = await program.page.evaluate(() => navigator.languages);
    if (languages.join(',') !== browserLanguages)
        fail(`the browser asks for ${JSON.stringify(languages)}, not ${browserLanguages}`);
    await program.findWindow();
    await program.expect('none-rest');
    note(`navigator.languages ${languages}: the window with no page shown equals look-en/none-rest.png`);
    // The focus taken back to "OUI" from the button clicked, as the grabs have it.
    for (const k of kKinds) {
        await program.click(...k.selector);
        await program.pressShifted('Tab', k.tab);
        await program.expect(`${k.kind}-rest`);
    }
    await program.press('Escape');
    await program.expect('none-rest');
    note('each page in English equals its grab in look-en');
}

// With the folder's pictures as `change` leaves them, the browser shows the
// boxes that the Linux program shows with such pictures, in the same order,
// while it starts and after each of `steps` ({click: [x, y]} or {key});
// each is closed by Enter, and the program carries on.
async function sameBoxes(program, run, what, change, steps = [])
{
    const desktop = path.join(run.copy.root, `desktop-${what}`);
    fs.mkdirSync(desktop);
    for (const name of pictureFiles()) {
        fs.copyFileSync(path.join(packageDir, name), path.join(run.copy.dir, name));
        fs.copyFileSync(path.join(packageDir, name), path.join(desktop, name));
    }
    change(run.copy.dir);
    change(desktop);
    const linux = process.env.VERLANOR_LINUX_PROGRAM || fail('VERLANOR_LINUX_PROGRAM names no Linux program');
    const expected = await desktopBoxes(linux, desktop, steps);
    if (expected.flat().length === 0)
        fail(`${what}: the Linux program showed no box`);

    await run.open();
    let n = 0;
    for (let phase = 0; phase < expected.length; ++phase) {
        if (phase > 0) {
            const step = steps[phase - 1];
            if (step.click)
                await program.click(...step.click);
            else
                await program.press(step.key);
        }
        // Two boxes alike in a row look like one that stays: the next is
        // taken to have come when the one closed stays in sight for a second,
        // and the last one must be gone.
        for (const [i, box] of expected[phase].entries()) {
            const name = `${what}-box${++n}`;
            const at = await program.findImage(box, `the desktop's ${name}`);
            await program.press('Enter');
            const last = i + 1 === expected[phase].length;
            if (!(await program.leaves(box, at, last ? 15000 : 1000)) && last)
                fail(`${name}, the desktop's last, did not close: the browser showed more boxes`);
        }
        if (phase === 0)
            await program.findWindow();
    }
    return expected.map(phase => phase.length).join(' + ');
}

async function boxes(program, run)
{
    // Missing: the boxes come while the pages are built, before the window
    // shows.
    let count = await sameBoxes(program, run, 'missing', dir => fs.rmSync(path.join(dir, 'image1.bmp')));
    await program.expect('none-rest');
    note(`image1.bmp missing: the desktop's boxes in its order (${count}), then the window as ever`);
    // Damaged, and missing where a click reads it: the lamp's pictures.
    const cut = dir => {
        const file = path.join(dir, 'Lampe0.bmp');
        fs.writeFileSync(file, fs.readFileSync(file).subarray(0, 1000));
        fs.rmSync(path.join(dir, 'Lampe1.bmp'));
    };
    count = await sameBoxes(program, run, 'damaged', cut, [{key: 'Enter'}, {click: kKinds[0].switches[0]}]);
    note(`Lampe0.bmp cut short and Lampe1.bmp missing: the desktop's boxes in its order, at start, `
         + `on the OUI page and at S1 (${count})`);
    // Only the lit lamp's picture missing, which S1 reads: once its box has
    // closed the keyboard is the window's again, as on the desktop, with no
    // click to bring it back. Escape then closes the OUI page, whose reset
    // reads only pictures that are there.
    count = await sameBoxes(program, run, 'lit-missing', dir => fs.rmSync(path.join(dir, 'Lampe1.bmp')),
                            [{key: 'Enter'}, {click: kKinds[0].switches[0]}]);
    await program.press('Escape');
    await program.expect('none-rest');
    note(`Lampe1.bmp missing: the desktop's boxes (${count}), then Escape alone closes the OUI page: `
         + 'the window equals none-rest.png');
    const closing = program.page.waitForNavigation({timeout: 15000});
    await program.click(...kQuitter);
    await closing;
    note('the program carries on: "Quitter" by the mouse leaves for the closing page');
}

// "Quitter" ends the program, and the page leaves for the closing page,
// whose link starts Verlanor again.
async function quit(program, run)
{
    await run.open();
    await program.findWindow();
    const closing = program.page.waitForNavigation({timeout: 15000});
    await program.click(...kQuitter);
    await closing;
    const shown = await program.page.evaluate(() => ({
        url: location.pathname, lang: document.documentElement.lang, title: document.title,
        heading: document.querySelector('h1')?.textContent, link: document.querySelector('a')?.textContent,
    }));
    if (!shown.url.endsWith('/verlanor/closed.html') || shown.lang !== 'fr' || shown.heading !== 'Verlanor est fermé'
        || shown.link !== 'Relancer Verlanor')
        fail(`"Quitter" did not leave for the closing page: ${JSON.stringify(shown)}`);
    note('"Quitter" leaves for the closing page, "Verlanor est fermé", with "Relancer Verlanor"');
    const again = program.page.waitForNavigation({timeout: 15000});
    await program.page.click('a');
    await again;
    await program.findWindow();
    await program.expect('none-rest');
    note('"Relancer Verlanor" starts the program again: the window as at first');
}

// Once opened, the program opens again with the server gone: its service
// worker keeps the folder's files, pictures included.
async function offline(program, run)
{
    await run.open();
    await program.findWindow();
    const scope = await program.page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        return registration.scope;
    });
    // The first visit is not yet the worker's; it is once the page reloads.
    await program.page.reload();
    await program.findWindow();
    const controlled = await program.page.evaluate(() => !!navigator.serviceWorker.controller);
    if (!controlled)
        fail('the page is not under the service worker after a reload');
    note(`the service worker keeps the folder (scope ${new URL(scope).pathname})`);
    await run.server.stop();
    await program.page.reload();
    await program.findWindow();
    await program.press('Enter');
    await program.expect('OUI-rest');
    await program.click(...kKinds[0].switches[0]);
    await program.expect('OUI-s1');
    note('with the server stopped the program opens again, its pictures with it: OUI at rest and with S1');
}

// What Chromium asks of an installable web application: a manifest with a
// name, a start page, an icon of 144 pixels or more, and a service worker.
async function installable(program, run)
{
    await run.open();
    await program.findWindow();
    await program.page.evaluate(() => navigator.serviceWorker.ready);
    await program.page.reload();
    await program.findWindow();
    const session = await program.page.createCDPSession();
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length)
        fail(`Chromium finds the page not installable: ${JSON.stringify(installabilityErrors)}`);
    const {url, errors, data} = await session.send('Page.getAppManifest');
    const manifest = JSON.parse(data);
    if (errors.length || manifest.name !== 'Verlanor' || manifest.lang !== 'fr')
        fail(`the manifest at ${url}: ${JSON.stringify(errors)} ${data}`);
    note(`installable, by its manifest ${new URL(url).pathname} with ${manifest.icons.length} icons`);
}

// The whole folder as a browser fetches it, compressed: gzip -9 of each file.
async function size()
{
    const limit = 6000000;
    let raw = 0, compressed = 0;
    const walk = dir => {
        for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
            const file = path.join(dir, entry.name);
            if (entry.isDirectory()) {
                walk(file);
                continue;
            }
            const bytes = fs.readFileSync(file);
            raw += bytes.length;
            compressed += zlib.gzipSync(bytes, {level: 9}).length;
        }
    };
    walk(packageDir);
    note(`the folder is ${raw} bytes, ${compressed} compressed (gzip -9 of each file), at most ${limit}`);
    if (compressed > limit)
        fail(`${compressed} bytes compressed, more than ${limit}`);
}

// What the pages say in each language, in part: enough to tell which.
const kSaid = {
    fr: {readers: /lecteur d'écran/, loading: 'Chargement de Verlanor…', cannotLoad: /n'a pas pu être chargé/,
         heading: 'Verlanor est fermé', again: 'Relancer Verlanor'},
    en: {readers: /screen reader/, loading: 'Loading Verlanor…', cannotLoad: /could not be loaded/,
         heading: 'Verlanor is closed', again: 'Start Verlanor again'},
};

// The page and the closing page in the language the browser asks for, which
// is `pageLanguage`: <html lang>, the screen readers' line, the status line
// while the program cannot load and while it loads, and the closing page
// whose link starts it again. Each language of texts.js has every text.
async function language(program, run)
{
    const said = kSaid[pageLanguage] || fail(`no texts to expect in "${pageLanguage}"`);
    const page = program.page;
    const status = () => page.evaluate(() => document.getElementById('etat').textContent);
    // Without the program the page says so, in its language.
    fs.rmSync(path.join(run.copy.dir, 'verlanor.js'));
    await run.open();
    await page.waitForFunction(() => document.getElementById('etat').textContent !== kPageTexts[document.documentElement.lang].loading,
                               {timeout: 15000}).catch(() => {});
    const shown = await page.evaluate(() => ({
        lang: document.documentElement.lang, readers: document.getElementById('lecteurs').textContent,
        languages: navigator.languages,
        missing: [kPageTexts, kClosedTexts].flatMap(table => Object.keys(table).flatMap(
            language => Object.keys(table.fr).filter(key => !table[language][key]).map(key => `${language}.${key}`))),
    }));
    const cannotLoad = await status();
    if (shown.lang !== pageLanguage || !said.readers.test(shown.readers) || !said.cannotLoad.test(cannotLoad))
        fail(`the page does not speak ${pageLanguage} to a browser asking for ${shown.languages}: `
             + JSON.stringify({...shown, status: cannotLoad}));
    if (shown.missing.length)
        fail(`texts.js lacks ${shown.missing.join(', ')}`);
    note(`to a browser asking for ${shown.languages} the page speaks ${shown.lang}: the screen readers' line, `
         + `and "${cannotLoad}"`);
    // With the program, the status line is the loading one until it starts.
    fs.copyFileSync(path.join(packageDir, 'verlanor.js'), path.join(run.copy.dir, 'verlanor.js'));
    await run.open();
    await page.waitForFunction(() => document.getElementById('etat').hidden, {timeout: 60000});
    const loading = await status();
    if (loading !== said.loading)
        fail(`the status line said "${loading}" while the program loaded, not "${said.loading}"`);
    note(`the program starts, the status line having said "${loading}"`);
    await page.goto(run.server.url + 'closed.html');
    const closed = await page.evaluate(() => ({
        lang: document.documentElement.lang, title: document.title,
        heading: document.querySelector('h1').textContent, link: document.querySelector('a').textContent,
    }));
    if (closed.lang !== pageLanguage || closed.heading !== said.heading || closed.title !== said.heading
        || closed.link !== said.again)
        fail(`the closing page does not speak ${pageLanguage}: ${JSON.stringify(closed)}`);
    const again = page.waitForNavigation({timeout: 15000});
    await page.click('a');
    await again;
    if (!page.url().endsWith('/verlanor/index.html'))
        fail(`"${closed.link}" leads to ${page.url()}`);
    note(`the closing page speaks ${closed.lang}: "${closed.heading}", and "${closed.link}" opens the program's page`);
}

const cases = {look, boxes, quit, offline, installable, language, english};

async function main()
{
    if (testCase === 'size')
        return size();
    if (!cases[testCase])
        fail(`no case ${testCase}; cases: ${Object.keys(cases).join(', ')}`);
    const copy = copyPackage(packageDir);
    const keepDir = fs.mkdtempSync(path.join(copy.root, 'kept-'));
    const server = await serve(copy.root);
    const browser = await launch(browserName, fs.mkdtempSync(path.join(copy.root, 'profile-')),
                                 browserLanguages ? browserLanguages.split(',') : undefined);
    let program;
    let ok = false;
    try {
        const page = await browser.newPage();
        await page.setViewport(kViewport);
        // The English case's window equals the English grabs.
        program = new Program(page, kViewport, testCase === 'english' ? `${lookDir}-en` : lookDir, keepDir);
        const open = () => page.goto(server.url + 'index.html');
        await cases[testCase](program, {server, copy, browser, open});
        ok = true;
    } finally {
        if (!ok) {
            if (program) {
                await program.page.screenshot({path: path.join(keepDir, 'page-at-failure.png'),
                                               captureBeyondViewport: false}).catch(() => {});
                fs.writeFileSync(path.join(keepDir, 'console.txt'), program.log.join('\n') + '\n');
                console.log(`web ${testCase}@${browserName}: the page's console and the windows seen are kept in ${keepDir}`);
            }
        }
        await browser.close().catch(() => {});
        await server.stop();
        if (ok)
            copy.remove();
    }
}

main().then(() => note('passed'), error => {
    note(`FAILED: ${error.message}`);
    process.exitCode = 1;
});
