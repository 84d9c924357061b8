// Verlanor's browser build in a real browser: node web_test.js <case> <browser>
// [<browser's languages> <the pages' language>] with the package's folder in
// VERLANOR_WEB_DIR and the Linux build's grabs in VERLANOR_LOOK_DIR. Each
// case serves a copy of the folder from a sub-folder of a server on
// 127.0.0.1, opens it in a fresh profile of a browser that asks for the
// languages given (comma-separated; French unless told) and prints one line
// per check; it exits 0 when all hold. On a failure the windows seen and the
// page's console are kept and named.
import fs from 'node:fs';
import crypto from 'node:crypto';
import path from 'node:path';
import zlib from 'node:zlib';
import {desktopBoxes} from './desktop.js';
import {PNG} from 'pngjs';
import {Program, copyPackage, difference, fail, kWindowPlace, launch, pictureFiles, serve, sleep, throttle} from './harness.js';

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
// The truth table's rows, one under the other; OUI's "Vérification".
const kRowPitch = 32;
const kVerification = [700, 504];
const kViewport = {width: 1280, height: 1024, deviceScaleFactor: 1};

// Devices with on-screen keyboards as they tell themselves to the page (an
// iPad's Safari passes for a Mac, with a touch screen), each with the
// backspace its keyboard sends: a key, or the input method's erasing in the
// page's field with a key event that names no key (Android's keyboards).
const kTablets = [
    {name: 'iPad', platform: 'MacIntel', backspace: 'key',
     userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) '
                + 'Version/17.4 Safari/605.1.15'},
    {name: 'Chromebook', platform: 'Linux x86_64', backspace: 'key',
     userAgent: 'Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) '
                + 'Chrome/120.0.0.0 Safari/537.36'},
    {name: 'Android', platform: 'Linux armv8l', backspace: 'input method',
     userAgent: 'Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) '
                + 'Chrome/120.0.0.0 Safari/537.36'},
];
const kPhone = {width: 360, height: 740, platform: 'Linux armv8l',
                userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
                           + 'Chrome/120.0.0.0 Mobile Safari/537.36'};
const kPortraitTablet = {width: 768, height: 1024};
// On a phone the window is built at its smallest legible scale, that of
// 6-px captions: 8/13 of the desktop's.
const kSmallestScale = 8 / 13;

// The browser's zoom (the ratio and the page's size in CSS pixels change
// together) and a screen of another density, while the program runs; each
// step from the one before, in an order in which the window takes the place
// a fresh start gives it.
const kRatioSteps = [{zoom: 0.8}, {ratio: 2}, {zoom: 1.1}, {zoom: 1.25}, {zoom: 1.33}];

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
    // A build that screen readers can read says so; one that they cannot
    // sends them to the desktop versions.
    const truth = readable() ? /se lit avec un lecteur d'écran/.test(line.text)
                             : /Orca/.test(line.text) && /Windows/.test(line.text);
    if (line.lang !== 'fr' || !line.first || !truth || line.width > 1 || line.height > 1)
        fail(`no hidden French line for screen readers first in the page, telling whether this build can be read: `
             + JSON.stringify(line));
    note(`the page opens with a French line for screen readers, drawn nowhere: ${readable() ? 'it' : 'it cannot'} `
         + 'be read');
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
// while it starts and after each of `steps` ({click: [x, y]} or {key}, with
// `look`, the grab the window then equals before any box); each is closed
// by Enter, and the program carries on. Each box shown is handed to `seen`
// with its client area's place. Returns the count in each phase, and the
// desktop's boxes.
async function sameBoxes(program, run, what, change, steps = [], seen = async () => {})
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
            if (step.look)
                await program.expect(step.look);
        }
        // Two boxes alike in a row look like one that stays: the next is
        // taken to have come when the one closed stays in sight for a second,
        // and the last one must be gone.
        for (const [i, box] of expected[phase].entries()) {
            const name = `${what}-box${++n}`;
            const at = await program.findImage(box, `the desktop's ${name}`);
            await seen(at, name);
            await program.press('Enter');
            const last = i + 1 === expected[phase].length;
            if (!(await program.leaves(box, at, last ? 15000 : 1000)) && last)
                fail(`${name}, the desktop's last, did not close: the browser showed more boxes`);
        }
        if (phase === 0)
            await program.findWindow();
    }
    return {count: expected.map(phase => phase.length).join(' + '), boxes: expected};
}

async function boxes(program, run)
{
    // Missing: the boxes come while the pages are built, before the window
    // shows. Their title bars, and the window's, show the program's icon.
    const windows = [];
    const keep = async (client, name) => windows.push({name, client, page: await program.shot(
        program.viewport.width, program.viewport.height, {x: 0, y: 0})});
    let {count} = await sameBoxes(program, run, 'missing', dir => fs.rmSync(path.join(dir, 'image1.bmp')), [], keep);
    await program.expect('none-rest');
    await keep(program.client, 'the main window');
    const frame = program.frameIn(windows[windows.length - 1].page);
    const withoutIcon = windows.filter(w => !program.showsProgramIcon(w.page, w.client, frame)).map(w => w.name);
    if (withoutIcon.length)
        fail(`Qt's logo, or no icon of the program's, in the title bars of ${withoutIcon.join(', ')}`);
    note(`image1.bmp missing: the desktop's boxes in its order (${count}), then the window as ever; `
         + 'the program\'s icon in their title bars');
    // Damaged, and missing where a click reads it: the lamp's pictures.
    const cut = dir => {
        const file = path.join(dir, 'Lampe0.bmp');
        fs.writeFileSync(file, fs.readFileSync(file).subarray(0, 1000));
        fs.rmSync(path.join(dir, 'Lampe1.bmp'));
    };
    ({count} = await sameBoxes(program, run, 'damaged', cut, [{key: 'Enter'}, {click: kKinds[0].switches[0]}]));
    note(`Lampe0.bmp cut short and Lampe1.bmp missing: the desktop's boxes in its order, at start, `
         + `on the OUI page and at S1 (${count})`);
    // Only the lit lamp's picture missing, which S1 reads: once its box has
    // closed the keyboard is the window's again, as on the desktop, with no
    // click to bring it back. Escape then closes the OUI page, whose reset
    // reads only pictures that are there.
    ({count} = await sameBoxes(program, run, 'lit-missing', dir => fs.rmSync(path.join(dir, 'Lampe1.bmp')),
                               [{key: 'Enter'}, {click: kKinds[0].switches[0]}]));
    await program.press('Escape');
    await program.expect('none-rest');
    note(`Lampe1.bmp missing: the desktop's boxes (${count}), then Escape alone closes the OUI page: `
         + 'the window equals none-rest.png');
    const closing = program.page.waitForNavigation({timeout: 15000});
    await program.click(...kQuitter);
    await closing;
    note('the program carries on: "Quitter" by the mouse leaves for the closing page');
}

// A browser without DecompressionStream (Safari before 16.4, as on the iPads
// kept on iPadOS 15, Firefox before 113), taken away before the page's
// scripts run: the page loads the inflater the release's list names, and
// with it inflates the same files. The program's page and its box are the
// desktop's, and the service worker keeps the inflater for a start with no
// network.
async function older(program, run)
{
    await program.page.evaluateOnNewDocument(() => { delete globalThis.DecompressionStream; });
    const {inflater} = releaseOf(run.copy.dir);
    const {count, boxes} = await sameBoxes(program, run, 'lit-missing', dir => fs.rmSync(path.join(dir, 'Lampe1.bmp')),
                                           [{key: 'Enter', look: 'OUI-rest'}, {click: kKinds[0].switches[0]}]);
    const without = await program.page.evaluate(() => typeof DecompressionStream === 'undefined');
    const fetched = run.server.requests.filter(request => request.path === `/verlanor/${inflater}`).length;
    if (!without || fetched !== 1)
        fail(`the page ran ${without ? 'without' : 'with'} DecompressionStream and fetched ${inflater} `
             + `${fetched} times`);
    note(`without DecompressionStream the page fetches ${inflater} once: OUI equals OUI-rest.png, `
         + `and Lampe1.bmp missing gives the desktop's box (${count})`);
    // The missing picture's first box, which the program shows once it runs.
    await program.page.evaluate(() => navigator.serviceWorker.ready);
    await run.server.stop();
    await program.page.reload();
    await program.findImage(boxes[0][0], "the desktop's first box with no network");
    note('with the server stopped the program starts again, inflated by the inflater the service worker kept');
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
// worker keeps the folder's files, pictures included, from the first visit
// on.
async function offline(program, run)
{
    await run.open();
    await program.findWindow();
    const {scope, controlled} = await program.page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        return {scope: registration.scope, controlled: !!navigator.serviceWorker.controller};
    });
    // The page waited for the worker before it fetched the program.
    if (!controlled)
        fail('the first visit is not under the service worker');
    note(`the service worker keeps the folder (scope ${new URL(scope).pathname}) from the first visit on`);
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

// Whether the build hands the program's accessible objects to the page:
// with Qt 6.8 and later, whose package has the page's reader (screen-reader.<hash>.js).
function readable()
{
    return fs.readdirSync(packageDir).some(name => /^screen-reader\..*js$/.test(name));
}

class Skipped extends Error {}

// Chromium's accessibility tree, as a screen reader gets it: the objects
// that are not ignored, each {role, name, description, value, focused,
// children}; a paragraph is named by its text.
async function accessibleTree(session)
{
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(node => [node.nodeId, node]));
    const shape = node => {
        const children = [];
        for (const id of node.childIds || []) {
            const child = byId.get(id);
            if (!child)
                continue;
            const shaped = shape(child);
            if (child.ignored || ['generic', 'none', 'InlineTextBox'].includes(shaped.role))
                children.push(...shaped.children);
            else
                children.push(shaped);
        }
        const property = name => node.properties?.find(p => p.name === name)?.value.value;
        const shaped = {role: node.role?.value, name: node.name?.value || '', description: node.description?.value || '',
                        value: node.value?.value, focused: !!property('focused'), children};
        // What a leaf holds is its text, already its name.
        if (shaped.role === 'paragraph')
            shaped.name = children.map(child => child.name).join('');
        if (['paragraph', 'heading', 'button', 'textbox', 'image', 'StaticText'].includes(shaped.role))
            shaped.children = [];
        return shaped;
    };
    return shape(nodes[0]);
}

function* descendants(node)
{
    for (const child of node.children) {
        yield child;
        yield* descendants(child);
    }
}

function find(tree, role, name)
{
    return [...descendants(tree)].find(node => node.role === role && (name === undefined || node.name === name));
}

// A node as a line: its role, name, "description" and [value].
function line(node)
{
    return `${node.role} ${node.name}${node.description ? ` "${node.description.trim()}"` : ''}`
           + `${node.role === 'textbox' ? ` [${node.value ?? ''}]` : ''}`;
}

// A page's region as lines, each indented by its depth.
function outline(node, depth = 0)
{
    return [' '.repeat(2 * depth) + line(node), ...node.children.flatMap(child => outline(child, depth + 1))];
}

// What each page reads: its lamp at rest, its title, a description of its
// circuit, its fields by their rows and its symbol box's texts (equations
// in words).
const kRows = {1: ['L pour S1 = 0', 'L pour S1 = 1'],
               2: ['L pour S1 = 0 et S2 = 0', 'L pour S1 = 0 et S2 = 1', 'L pour S1 = 1 et S2 = 0',
                   'L pour S1 = 1 et S2 = 1']};
const kPagesRead = {
    OUI: {lamp: 'éteinte', title: 'Fonction OUI ou fonction YES', inputs: 1, symbol: ['S1', 'L', 'L égale S1']},
    NON: {lamp: 'allumée', title: 'Fonction NON ou fonction NOT', inputs: 1, symbol: ['S1', 'L', 'L égale non S1']},
    ET: {lamp: 'éteinte', title: 'Fonction ET ou fonction AND', inputs: 2, symbol: ['S1', 'L', 'L égale S1 et S2', 'S2']},
    OU: {lamp: 'éteinte', title: 'Fonction OU ou fonction OR', inputs: 2, symbol: ['S1', 'L', 'L égale S1 ou S2', 'S2']},
    NAND: {lamp: 'allumée', title: 'Fonction NON-ET ou fonction NAND', inputs: 2,
           symbol: ['S1', 'L', 'L égale non (S1 et S2)', 'S2', 'L égale non S1 ou non S2']},
    NOR: {lamp: 'allumée', title: 'Fonction NON-OU ou fonction NOR', inputs: 2,
          symbol: ['S1', 'L', 'L égale non (S1 ou S2)', 'S2', 'L égale non S1 et non S2']},
    OUX: {lamp: 'éteinte', title: 'Fonction OUX ou fonction XOR', inputs: 2,
          symbol: ['S1', 'L', 'L égale S1 ou exclusif S2', 'S2', 'L égale S1 et non S2, ou non S1 et S2']},
};
const kTitle = `Verlanor - Un programme de Tavro V${process.env.VERLANOR_VERSION}`;
const kHint = 'Indiquer la valeur logique "1" ou "0" de la lampe L';

// What a screen reader finds in the page, in Chromium's accessibility tree:
// the program read as the desktop's screen readers read it, the page's
// focus where the program's is, and its announcements in the live region,
// while the program is worked by the keyboard and by a screen reader's own
// actions (activating a control, moving the focus to one).
async function reading(program, run)
{
    await run.open();
    await program.findWindow();
    const session = await program.page.createCDPSession();
    // Every text the live region is given, in order.
    const heard = () => program.page.evaluate(() => window.heardForTest.slice());
    await program.page.evaluate(() => {
        window.heardForTest = [];
        const live = document.querySelector('[aria-live="polite"]');
        new MutationObserver(() => window.heardForTest.push(live.textContent))
            .observe(live, {childList: true, subtree: true, characterData: true});
    });
    // Waits until `probe(tree)` holds; fails with what the tree showed.
    const until = async (what, probe, timeout = 10000) => {
        const deadline = Date.now() + timeout;
        let tree;
        do {
            tree = await accessibleTree(session);
            const found = probe(tree);
            if (found)
                return found;
            await sleep(100);
        } while (Date.now() < deadline);
        const on = [...descendants(tree)].find(node => node.focused);
        fail(`${what}; the focus is on ${on ? line(on) : 'nothing'}, and the page reads:\n${outline(tree).join('\n')}`);
    };
    const focused = tree => [...descendants(tree)].find(node => node.focused);
    const said = async (what, text) => {
        const deadline = Date.now() + 10000;
        let texts;
        do {
            texts = await heard();
            if (texts.at(-1) === text)
                return;
            await sleep(100);
        } while (Date.now() < deadline);
        fail(`the live region did not say "${text}" after ${what}: it said ${JSON.stringify(texts.slice(-4))}`);
    };

    const window = await until('no main part named by the window', tree => find(tree, 'main', kTitle));
    const bar = find(window, 'group', 'Fonctions disponibles');
    const captions = bar?.children.map(node => `${node.role} ${node.name}`);
    const expected = ['OUI', 'NON', 'ET', 'OU', 'NON-ET', 'NON-OU', 'OUX', 'Quitter'].map(name => `button ${name}`);
    if (JSON.stringify(captions) !== JSON.stringify(expected))
        fail(`the selector bar reads ${JSON.stringify(captions)}`);
    await until('the focus is not on OUI', tree => focused(tree)?.name === 'OUI');
    const english = [...descendants(await accessibleTree(session))].filter(node => /Enable|Screen Reader/.test(node.name));
    if (english.length)
        fail(`the page reads English: ${english.map(line).join('; ')}`);
    note('the window reads as the main part, its selector bar as a group of its buttons, OUI focused, no English');

    // Every page by the keyboard, from OUI where the focus comes back.
    for (const k of kKinds) {
        const page = kPagesRead[k.kind];
        await program.press('Tab', k.tab);
        await program.press('Space');
        await said(`Space on ${k.kind}`, `Page ${page.title}`);
        const region = await until(`no region named ${page.title}`, tree => find(tree, 'region', page.title));
        const lines = outline(region);
        const fields = [...descendants(region)].filter(node => node.role === 'textbox');
        const symbol = [...descendants(region)].find(node => node.role === 'group' && /^Symbole/.test(node.name));
        const texts = symbol?.children.filter(node => node.role !== 'image').map(node => node.name);
        const problems = [
            region.children[0] && line(region.children[0]) !== `heading ${page.title}` && 'its title is not its first heading',
            JSON.stringify(fields.map(line)) !== JSON.stringify(kRows[page.inputs].map(row => `textbox ${row} "${kHint}" []`))
                && 'its fields are not named by their rows, with the hint, empty',
            !lines.some(l => l.trim() === 'button Interrupteur S1 "au repos"') && 'S1 does not read at rest',
            !lines.some(l => l.trim() === `image Lampe L "${page.lamp}"`) && `the lamp does not read ${page.lamp}`,
            JSON.stringify(texts) !== JSON.stringify(page.symbol) && 'its symbol box does not read its equations',
            lines.some(l => /_|○/.test(l)) && 'a negation bar or a ring is read',
            !region.description && 'its circuit is not described',
        ].filter(Boolean);
        if (problems.length)
            fail(`the ${k.kind} page: ${problems.join('; ')}; it reads:\n${lines.join('\n')}`);
        await program.press('Escape');
        await said(`Escape on the ${k.kind} page`, `Page ${page.title} fermée`);
        await program.pressShifted('Tab', k.tab);
        await until(`the focus is not back on OUI after the ${k.kind} page`, tree => focused(tree)?.name === 'OUI'
                    && !find(tree, 'region', page.title));
        note(`${k.kind}: opened by Tab and Space, read as a region "${page.title}", its title first, `
             + `${fields.length} fields by their rows, its equations in words; closed by Escape`);
    }

    // The ET page worked as a screen reader works it.
    const et = kKinds.find(k => k.kind === 'ET');
    await program.press('Tab', et.tab);
    await program.press('Enter');
    await said('Enter on ET', 'Page Fonction ET ou fonction AND');
    // The focus back on OUI, where the grabs have it.
    await program.pressShifted('Tab', et.tab);
    // A screen reader's activation of a switch, which never has the focus,
    // presses it once: the circuit shows S1 alone actuated.
    const activate = name => program.page.evaluate(caption => {
        [...document.querySelectorAll('#programme button')].find(b => b.textContent === caption).click();
    }, name);
    await activate('Interrupteur S1');
    await said('activating S1', 'Interrupteur S1 actionné, lampe éteinte');
    await program.expect('ET-s1');
    await activate('Interrupteur S2');
    await said('activating S2', 'Interrupteur S2 actionné, lampe allumée');
    await program.expect('ET-s1s2');
    await until('S1, S2 and the lamp do not read actuated and lit', tree =>
        find(tree, 'button', 'Interrupteur S1')?.description === 'actionné'
        && find(tree, 'button', 'Interrupteur S2')?.description === 'actionné'
        && find(tree, 'image', 'Lampe L')?.description === 'allumée');
    if (focused(await accessibleTree(session))?.name !== 'OUI')
        fail('activating the switches moved the focus off OUI');
    note('activating S1 then S2 presses each once: the lamp lights, both announced, the window equals ET-s1s2.png');

    // Tab from the selector bar through "Annuler" to the first field,
    // focused by its name. A screen reader that moves the focus to the third
    // field moves the program's: a digit typed lands there, and Shift+Tab
    // goes back from there. The answers typed, one wrong, and checked.
    const values = tree => [...descendants(tree)].filter(node => node.role === 'textbox').map(node => node.value ?? '');
    await program.press('Tab', kTabsToFirstField);
    await until('the focus is not on the first field', tree => focused(tree)?.name === kRows[2][0]);
    await program.page.evaluate(name => {
        [...document.querySelectorAll('#programme input')].find(i => i.getAttribute('aria-label') === name).focus();
    }, kRows[2][2]);
    await program.type('0');
    await until('the digit did not land in the third field', tree => values(tree).join(',') === ',,0,');
    await program.pressShifted('Tab', 2);
    await until('Shift+Tab twice from the third field is not on the first', tree => focused(tree)?.name === kRows[2][0]);
    for (const typed of ['0', 'Tab', '0', 'Tab', 'Tab', '0'])
        await (typed === 'Tab' ? program.press('Tab') : program.type(typed));
    await until('the fields do not show what was typed', tree => values(tree).join('') === '0000');
    await program.press('Enter');
    await said('Enter in a field', '3 réponses justes, 1 à refaire');
    await until('the fields do not read their marks', tree => JSON.stringify([...descendants(tree)]
        .filter(node => node.role === 'textbox').map(node => [node.description, node.value ?? '']))
        === JSON.stringify([['juste', '0'], ['juste', '0'], ['juste', '0'], ['à refaire', '']]));
    const before = (await heard()).length;
    await program.press('Enter');
    await said('Enter again', '3 réponses justes, 1 à refaire');
    if ((await heard()).length <= before)
        fail('the same summary was not given to the live region again');
    note('Tab from OUI lands on "L pour S1 = 0 et S2 = 0"; a digit typed where a screen reader moved the focus '
         + 'lands in that field; Enter checks: marks read, the summary announced, again at the next check');

    // A touch screen's keyboard types into the field's element itself, as
    // into any entry of a page: the program takes its text, and checks it.
    await program.page.evaluate(name => {
        const field = [...document.querySelectorAll('#programme input')].find(i => i.getAttribute('aria-label') === name);
        field.value = '1';
        field.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText', data: '1'}));
    }, kRows[2][3]);
    await program.press('Enter');
    await said('a digit typed by a touch screen\'s keyboard, then Enter', '4 réponses justes, aucune à refaire');
    note('a digit typed into the last field by a touch screen\'s keyboard is the program\'s: all four are right');

    // "Effacer tout", two Tabs on, then Escape closes the page.
    await program.press('Tab', 2);
    await until('the focus is not on "Effacer tout"', tree => focused(tree)?.name === 'Effacer tout');
    await program.press('Space');
    await said('Space on "Effacer tout"', 'Table de vérité effacée, interrupteurs au repos, lampe éteinte');
    await program.press('Escape');
    await said('Escape', 'Page Fonction ET ou fonction AND fermée');
    await program.expect('none-rest');
    note('"Effacer tout" and Escape announced; the window equals none-rest.png');

    // The boxes of a missing and a damaged picture, as the desktop's screen
    // readers read them: a dialog named by its title, its text, its OK button
    // focused; OK gives the focus back where it was. Lampe0.bmp cut short and
    // Lampe1.bmp missing give boxes while the pages are built, and on the OUI
    // page at a screen reader's press of "Effacer tout" (which Qt's button
    // clicks a moment later, from a timer) and of S1 (done at once).
    const kDamaged = 'Erreur de lecture du flux.', kMissing = "Impossible d'ouvrir le fichier Lampe1.bmp.";
    const lamp0 = path.join(run.copy.dir, 'Lampe0.bmp');
    fs.writeFileSync(lamp0, fs.readFileSync(lamp0).subarray(0, 1000));
    fs.rmSync(path.join(run.copy.dir, 'Lampe1.bmp'));
    await run.open();
    const box = tree => {
        const dialog = find(tree, 'alertdialog');
        return dialog && focused(dialog)?.role === 'button' ? dialog : null;
    };
    const boxRead = dialog => [line(dialog),
                               ...dialog.children.map(node => line(node) + (node.focused ? ' (focused)' : ''))];
    const reads = (dialog, text) => JSON.stringify(boxRead(dialog))
        === JSON.stringify(['alertdialog verlanor', `paragraph ${text}`, 'button OK (focused)']);
    // Each box is an object of its own, with an element of its own.
    const boxShown = () => program.page.evaluate(() => document.querySelector('#programme [data-role="dialog"]')
                                                 ?.dataset.id);
    // Reads and closes by Enter the boxes that come, one after the other,
    // until `done(tree, ms)` holds with none shown for ms; returns how many.
    const closeBoxes = async (what, done) => {
        let count = 0;
        for (let closed = null, since = Date.now(); ; await sleep(100)) {
            const tree = await accessibleTree(session);
            const dialog = box(tree);
            const shown = dialog ? await boxShown() : null;
            if (dialog && shown !== closed) {
                if (!reads(dialog, kDamaged) && !reads(dialog, kMissing))
                    fail(`a box ${what} reads:\n${boxRead(dialog).join('\n')}`);
                if (++count > 20)
                    fail(`the boxes ${what} do not end`);
                await program.press('Enter');
                closed = shown;
                since = Date.now();
            } else if (!dialog && count > 0 && done(tree, Date.now() - since)) {
                return count;
            } else if (Date.now() - since > 30000) {
                fail(`no box ${what} read as a dialog with OK focused, or one that does not close; the page `
                     + `reads:\n${outline(tree).join('\n')}`);
            }
        }
    };
    // Those at the start come before the window shows.
    const atStart = await closeBoxes('at the start', tree => find(tree, 'main', kTitle));
    await until('the focus is not on OUI once the boxes at the start are closed', tree => focused(tree)?.name === 'OUI');
    await program.press('Enter');
    await until('no region named by the OUI page', tree => find(tree, 'region', kPagesRead.OUI.title));
    const pressed = [];
    for (const control of ['Effacer tout', 'Interrupteur S1']) {
        await activate(control);
        pressed.push(await closeBoxes(`at a press of "${control}"`, (tree, quiet) => quiet > 1000));
        await until(`OK of the last box at "${control}" did not give the focus back to OUI`,
                    tree => focused(tree)?.name === 'OUI');
    }
    note(`Lampe0.bmp cut short, Lampe1.bmp missing: ${atStart} boxes at the start, ${pressed.join(' and ')} at a `
         + 'screen reader\'s press of "Effacer tout" and of S1, each read as a dialog "verlanor" with its text '
         + 'and OK focused; OK gives the focus back to OUI');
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

// The program's files as the folder's release list names them.
function releaseOf(dir)
{
    return JSON.parse(fs.readFileSync(path.join(dir, 'release.json'), 'utf8'));
}

// A visit: the page opened in a new tab of `browser`, up to its window.
async function visit(run, browser, url)
{
    const page = await browser.newPage();
    await page.setViewport(kViewport);
    const program = run.track(new Program(page, kViewport, lookDir, run.keepDir));
    await page.goto(url);
    // Once the program runs: a page that loads itself again first (one kept
    // from a release before) leaves a screenshot taken meanwhile unanswered.
    await page.waitForFunction(() => document.getElementById('chargement')?.hidden, {timeout: 60000});
    await program.findWindow();
    return program;
}

// What the server sent from its request `from` on: the bytes of the bodies,
// the paths sent, and those sent more than once.
function sent(server, from = 0)
{
    const bodies = server.requests.slice(from).filter(request => request.status === 200);
    const times = new Map();
    for (const {path: name} of bodies)
        times.set(name, (times.get(name) || 0) + 1);
    return {bytes: bodies.reduce((sum, request) => sum + request.bytes, 0), paths: new Set(times.keys()),
            twice: [...times].filter(([, n]) => n > 1).map(([name, n]) => `${name} (${n} times)`)};
}

// The bytes a first and a later visit move, from a server that compresses
// nothing (as python's http.server, which the README gives), one that
// compresses, and one that hands the compressed files to the browser to
// inflate: each file crosses once, the program compressed whatever the
// server does, and a later visit sends no program file again.
async function transfer(run)
{
    const limit = 6000000, later = 64 * 1024;
    const release = releaseOf(run.copy.dir);
    const program = [release.page, release.script.name, release.wasm.name].map(name => `/verlanor/${name}`);
    for (const kind of ['plain', 'compressing', 'encoding']) {
        const server = await run.serve({kind});
        const browser = await run.launch();
        try {
            // The folder's own address, as a learner is given it.
            let shown = await visit(run, browser, server.url);
            await shown.page.evaluate(() => navigator.serviceWorker.ready);
            const first = sent(server);
            if (first.twice.length)
                fail(`${kind}: the first visit moved files more than once: ${first.twice.join(', ')}`);
            const missing = program.filter(name => !first.paths.has(name));
            if (missing.length)
                fail(`${kind}: the first visit did not fetch ${missing.join(', ')}`);
            if (first.paths.has(`/verlanor/${release.inflater}`))
                fail(`${kind}: a browser with DecompressionStream fetched the inflater ${release.inflater}`);
            const wasm = server.requests.find(request => request.path === program[2]);
            if (wasm.bytes > release.wasm.bytes)
                fail(`${kind}: the program crossed as ${wasm.bytes} bytes, `
                     + `more than its ${release.wasm.bytes} compressed`);
            if (first.bytes > limit)
                fail(`${kind}: the first visit moved ${first.bytes} bytes, more than ${limit}`);
            const mark = server.requests.length;
            await shown.page.close();
            shown = await visit(run, browser, server.url);
            const again = sent(server, mark);
            const resent = program.filter(name => again.paths.has(name));
            if (resent.length || again.bytes > later)
                fail(`${kind}: a later visit moved ${again.bytes} bytes: ${[...again.paths].join(', ')}`);
            note(`${kind}: a first visit moves each file once, ${first.bytes} bytes in all (the program `
                 + `${wasm.bytes}), a later one ${again.bytes} bytes, never the inflater`);
        } finally {
            await browser.close().catch(() => {});
            await server.stop();
        }
    }
}

// While the program downloads over a slow network (10 Mbit/s), the page shows
// a French progress bar that screen readers read, with the share that has
// arrived, and the bar goes before the window shows.
async function progress(run)
{
    const server = await run.serve({kind: 'plain'});
    const browser = await run.launch();
    try {
        const page = await browser.newPage();
        await page.setViewport(kViewport);
        const program = run.track(new Program(page, kViewport, lookDir, run.keepDir));
        await throttle(browser, page, 10e6);
        await page.goto(server.url + 'index.html', {waitUntil: 'domcontentloaded'});
        const seen = [];
        let read = null;
        for (const deadline = Date.now() + 90000; ; await sleep(100)) {
            if (Date.now() > deadline)
                fail(`the program had not loaded after 90 s; the bar showed ${seen.map(s => s.value).join(', ')}`);
            const state = await page.evaluate(() => {
                const bar = document.getElementById('avancement');
                return {value: bar.value, max: bar.max, gone: !!bar.closest('[hidden]'),
                        share: document.getElementById('part').textContent};
            });
            if (state.gone)
                break;
            seen.push(state);
            if (!read && state.value > 0) {
                const find = node => (node.role === 'progressbar' ? node
                                      : (node.children || []).map(find).find(Boolean));
                read = find(await page.accessibility.snapshot());
            }
        }
        await program.findWindow();
        const between = [...new Set(seen.map(state => state.value))].filter(value => value > 0 && value < 100);
        if (between.length < 3)
            fail(`the bar did not advance: it showed ${seen.map(state => state.value).join(', ')}`);
        const backwards = seen.findIndex((state, i) => i > 0 && state.value < seen[i - 1].value);
        if (backwards > 0)
            fail(`the bar went back from ${seen[backwards - 1].value} to ${seen[backwards].value}`);
        // French writes a non-breaking space before the percent sign.
        const french = state => new RegExp(`^${state.value}[\u00a0\u202f]%$`).test(state.share);
        const wrong = seen.find(state => state.value > 0 && !french(state));
        if (wrong || seen.some(state => state.max !== 100))
            fail(`the share beside the bar is not the bar's in French: ${JSON.stringify(wrong)}`);
        if (!read || read.name !== 'Chargement de Verlanor…')
            fail(`screen readers find no progress bar named "Chargement de Verlanor…": ${JSON.stringify(read)}`);
        note(`at 10 Mbit/s the bar "${read.name}" showed ${between.length} shares between 0 and 100 `
             + `(${between[0]} % to ${between[between.length - 1]} %), then the window`);
    } finally {
        await browser.close().catch(() => {});
        await server.stop();
    }
}

function contentHash(bytes)
{
    return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16);
}

// A new release put in the folder over the old one, as a school does: the
// program's script and the page script changed (each sets a mark a test can
// read), under new names, with the release list, the page and the service
// worker naming them, and the old files gone.
function newRelease(dir)
{
    const release = releaseOf(dir);
    const renamed = [];
    const replace = (name, bytes) => {
        const named = name.replace(/\.[0-9a-f]{16}\./, `.${contentHash(bytes)}.`);
        fs.rmSync(path.join(dir, name));
        fs.writeFileSync(path.join(dir, named), bytes);
        renamed.push([name, named]);
        return named;
    };
    const script = Buffer.concat([Buffer.from('globalThis.verlanorRelease = 2;\n'),
                                  zlib.gunzipSync(fs.readFileSync(path.join(dir, release.script.name)))]);
    const compressed = zlib.gzipSync(script, {level: 9});
    release.script = {name: replace(release.script.name, compressed), bytes: compressed.length,
                      inflated: script.length};
    release.page = replace(release.page, Buffer.concat([fs.readFileSync(path.join(dir, release.page)),
                                                        Buffer.from('\nwindow.verlanorPageRelease = 2;\n')]));
    release.release += '-2';
    fs.writeFileSync(path.join(dir, 'release.json'), JSON.stringify(release));
    for (const name of ['index.html', 'service-worker.js']) {
        let text = fs.readFileSync(path.join(dir, name), 'utf8');
        for (const [before, after] of renamed)
            text = text.replaceAll(before, after);
        fs.writeFileSync(path.join(dir, name), text);
    }
}

// Every file as the server had it for a month: a server that sends
// Last-Modified and no Cache-Control (python's http.server) lets the HTTP
// cache take such files for fresh for three days.
function ageFiles(dir)
{
    const then = new Date(Date.now() - 30 * 24 * 3600 * 1000);
    for (const entry of fs.readdirSync(dir, {withFileTypes: true, recursive: true}))
        if (entry.isFile())
            fs.utimesSync(path.join(entry.parentPath ?? entry.path, entry.name), then, then);
}

// A new release reaches a learner at the next visit: over HTTPS (here
// 127.0.0.1, a secure context) with the service worker, which then still
// starts it with no network, and over plain HTTP, with no service worker,
// from a server that lets the browser's HTTP cache keep the release before.
async function update(run)
{
    const ways = [
        {what: 'over HTTPS with the service worker', hostAlias: null},
        {what: 'over plain HTTP', hostAlias: 'ecole.test'},
    ];
    for (const {what, hostAlias} of ways) {
        const copy = copyPackage(packageDir);
        ageFiles(copy.dir);
        const server = await serve(copy.root, {kind: 'plain', ...(hostAlias ? {host: hostAlias} : {})});
        const browser = await run.launch({hostAlias});
        try {
            let shown = await visit(run, browser, server.url + 'index.html');
            const secure = await shown.page.evaluate(async () => {
                if (!window.isSecureContext)
                    return false;
                await navigator.serviceWorker.ready;
                return true;
            });
            if (secure !== !hostAlias)
                fail(`${what}: the page is ${secure ? '' : 'not '}a secure context`);
            await shown.page.close();
            newRelease(copy.dir);
            shown = await visit(run, browser, server.url + 'index.html');
            const marks = () => shown.page.evaluate(() => [globalThis.verlanorRelease, window.verlanorPageRelease]);
            let [program, page] = await marks();
            if (program !== 2 || page !== 2)
                fail(`${what}: the next visit started the release before (program ${program}, page ${page})`);
            await shown.expect('none-rest');
            if (hostAlias) {
                note(`${what}: the next visit starts the new release, its page and its program`);
                continue;
            }
            await shown.page.evaluate(() => navigator.serviceWorker.ready);
            await shown.page.close();
            await server.stop();
            shown = await visit(run, browser, server.url + 'index.html');
            [program, page] = await marks();
            if (program !== 2 || page !== 2)
                fail(`${what}: with no network the release before started (program ${program}, page ${page})`);
            note(`${what}: the next visit starts the new release, and the one after it with no network`);
        } finally {
            await browser.close().catch(() => {});
            await server.stop();
            copy.remove();
        }
    }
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
    const script = releaseOf(run.copy.dir).script.name;
    fs.rmSync(path.join(run.copy.dir, script));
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
    fs.copyFileSync(path.join(packageDir, script), path.join(run.copy.dir, script));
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

// A page with touch emulated, worked by taps and an on-screen keyboard's
// input (Chromium's DevTools protocol).
async function touchScreen(program, maxTouchPoints = 5)
{
    const session = await program.page.createCDPSession();
    await session.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints});
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    return {
        session,
        tap: async (x, y) => {
            await touch('touchStart', [{x, y}]);
            await touch('touchEnd', []);
        },
        // A finger moved by dx, as a swipe that scrolls.
        swipe: async (x, y, dx) => {
            await touch('touchStart', [{x, y}]);
            for (let i = 1; i <= 10; ++i) {
                await touch('touchMove', [{x: x + dx * i / 10, y}]);
                await sleep(16);
            }
            await touch('touchEnd', []);
        },
        type: text => session.send('Input.insertText', {text}),
        backspace: {
            key: () => program.press('Backspace'),
            'input method': async () => {
                const unnamed = {key: 'Unidentified', code: '', windowsVirtualKeyCode: 229};
                await session.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...unnamed, commands: ['deleteBackward']});
                await session.send('Input.dispatchKeyEvent', {type: 'keyUp', ...unnamed});
            },
        },
    };
}

// On tablets, where the page's own field stands in for the focused answer
// field, what their keyboards type reaches the answers: an answer typed, one
// typed, erased and typed again, then Enter, which checks them; the window
// as the grabs have it after the same work with a mouse and keyboard. A tap
// on a button brings up no keyboard.
async function keyboards(program, run)
{
    const screen = await touchScreen(program);
    const oui = kKinds[0];
    const at = ([x, y]) => [program.client.x + x, program.client.y + y];
    for (const tablet of kTablets) {
        await screen.session.send('Emulation.setUserAgentOverride',
                                  {userAgent: tablet.userAgent, platform: tablet.platform});
        await run.open();
        // Qt hides the keyboard's cues, such as the focus's dotted frame,
        // where the page says it is a Mac's, until the keyboard is used: once
        // the window is there (its frame on the page), the focus goes round
        // and back.
        await program.waitForFrame();
        await program.press('Tab');
        await program.pressShifted('Tab');
        await program.findWindow();
        await screen.tap(...at(oui.selector));
        // A button's focus is no text field's: no on-screen keyboard comes up.
        if (await program.page.evaluate(() => document.activeElement.tagName === 'INPUT'))
            fail(`${tablet.name}: a tap on "OUI" gives the page's focus to a text field, for an on-screen keyboard`);
        // A learner types once the keyboard is up: on the page's field that
        // stands in for the answer field tapped, which lies over it.
        const tapField = async field => {
            await screen.tap(...at(field));
            await program.page.waitForFunction(([x, y]) => {
                const r = document.activeElement.getBoundingClientRect();
                return document.activeElement.tagName === 'INPUT' && r.left <= x && x <= r.right && r.top <= y
                       && y <= r.bottom;
            }, {timeout: 10000}, at(field)).catch(() => fail(`${tablet.name}: a tap on an answer field gave the `
                                                                  + 'page\'s focus to no text field over it'));
        };
        await tapField(oui.field);
        await screen.type(oui.answers[0]);
        await tapField([oui.field[0], oui.field[1] + kRowPitch]);
        await screen.type(oui.answers[1]);
        await screen.backspace[tablet.backspace]();
        await screen.type(oui.answers[0]);
        // The focus back on "OUI" by a keyboard's keys, as the grabs have it.
        await program.pressShifted('Tab', 1 + kTabsToFirstField);
        await program.expect('OUI-typed');
        await tapField(oui.field);
        await program.press('Enter');
        await program.pressShifted('Tab', kTabsToFirstField);
        await program.expect('OUI-marked');
        note(`${tablet.name}: taps and its keyboard's typing, backspace (${tablet.backspace}) and Enter `
             + 'give OUI-typed.png and OUI-marked.png');
    }
}

// The viewport's picture, or the part `clip` names of it, at the device
// pixel ratio that `session` emulates: the session that set the page's
// metrics, which puppeteer's own screenshot would set again.
async function devicePixels(session, clip)
{
    const {data} = await session.send('Page.captureScreenshot', {format: 'png', ...(clip && {clip: {...clip, scale: 1}})});
    return PNG.sync.read(Buffer.from(data, 'base64'));
}

// The page's picture once two in a row agree.
async function settled(session)
{
    let previous = await devicePixels(session);
    for (let i = 0; i < 50; ++i) {
        await sleep(100);
        const next = await devicePixels(session);
        if (difference(previous, next).count === 0)
            return next;
        previous = next;
    }
    return previous;
}

// Where Qt draws on the page, in its device pixels: the whole page with
// Qt 6.4, which draws the windows' frames and title bars too; the windows'
// canvases with later Qts, whose frames and title bars are the page's own
// elements, drawn by the browser, whose text the browser rasterizes after a
// change of ratio with what it had chosen for the first one.
async function qtDrawn(page)
{
    return page.evaluate(() => {
        const round = r => ['x', 'y', 'width', 'height'].map(k => Math.round(r[k] * devicePixelRatio));
        const screen = document.querySelector('#qt-shadow-container')?.shadowRoot;
        if (!screen)
            return [round({x: 0, y: 0, width: innerWidth, height: innerHeight})];
        return [...screen.querySelectorAll('canvas')].filter(c => c.offsetParent)
            .map(c => round(c.getBoundingClientRect()));
    });
}

// difference() within the places `areas` names.
function differenceIn(a, b, areas)
{
    let count = 0, first = null;
    for (const [left, top, width, height] of areas) {
        const d = difference(cut(a, left, top, width, height), cut(b, left, top, width, height));
        if (d.count && !first) {
            const [x, y] = d.first.split(',').map(Number);
            first = `${Math.max(0, left) + x},${Math.max(0, top) + y}`;
        }
        count += d.count;
    }
    return {count, first};
}

function cut(image, x, y, width, height)
{
    const left = Math.max(0, x), top = Math.max(0, y);
    const right = Math.min(image.width, x + width), bottom = Math.min(image.height, y + height);
    const part = new PNG({width: right - left, height: bottom - top});
    PNG.bitblt(image, part, left, top, right - left, bottom - top, 0, 0);
    return part;
}

function metricsOf(step)
{
    return step.ratio ? {...kViewport, deviceScaleFactor: step.ratio, mobile: false}
                      : {width: Math.round(kViewport.width / step.zoom), height: Math.round(kViewport.height / step.zoom),
                         deviceScaleFactor: step.zoom, mobile: false};
}

// The ET page with two answers typed, by the keyboard alone, as it works at
// any ratio: the focus on "ET", which chose the page.
async function typedEt(page)
{
    const press = async (key, times = 1) => {
        for (let i = 0; i < times; ++i)
            await page.keyboard.press(key);
    };
    await press('Tab', kKinds[2].tab);
    await press('Enter');
    await press('Tab', kTabsToFirstField - kKinds[2].tab);
    await page.keyboard.type('0');
    await press('Tab');
    await page.keyboard.type('1');
    await page.keyboard.down('Shift');
    await press('Tab', 1 + kTabsToFirstField - kKinds[2].tab);
    await page.keyboard.up('Shift');
}

// A change of the page's device pixel ratio while the program runs draws the
// window again as a page opened at that ratio draws it, and so does choosing
// the page shown again.
async function zoom(program, run)
{
    const live = program.page;
    await run.open();
    await program.findWindow();
    await typedEt(live);
    const fresh = await run.browser.newPage();
    const liveSession = await live.createCDPSession();
    const freshSession = await fresh.createCDPSession();
    for (const step of kRatioSteps) {
        const what = step.ratio ? `ratio ${step.ratio}` : `zoom ${step.zoom * 100} %`;
        await live.bringToFront();
        await liveSession.send('Emulation.setDeviceMetricsOverride', metricsOf(step));
        const changed = await settled(liveSession);
        await live.keyboard.press('Enter');
        const chosenAgain = await settled(liveSession);

        await fresh.bringToFront();
        await freshSession.send('Emulation.setDeviceMetricsOverride', metricsOf(step));
        await fresh.goto(run.server.url + 'index.html');
        await fresh.waitForFunction(() => document.getElementById('etat').hidden, {timeout: 30000});
        await sleep(500);
        await typedEt(fresh);
        const opened = await settled(freshSession);
        const drawn = await qtDrawn(fresh);
        if (JSON.stringify(await qtDrawn(live)) !== JSON.stringify(drawn))
            fail(`${what}: the window stands elsewhere than on a page opened at it: `
                 + `${JSON.stringify(await qtDrawn(live))}, not ${JSON.stringify(drawn)}`);
        for (const [name, seen] of [['changed', changed], ['chosen-again', chosenAgain]]) {
            const diff = differenceIn(seen, opened, drawn);
            if (diff.count !== 0) {
                const tag = what.replace(/\W+/g, '-');
                fs.writeFileSync(path.join(program.keepDir, `${tag}-${name}.png`), PNG.sync.write(seen));
                fs.writeFileSync(path.join(program.keepDir, `${tag}-opened.png`), PNG.sync.write(opened));
                fail(`${what}: the window ${name} differs in ${diff.count} pixels from a page opened at it, `
                     + `the first at ${diff.first}; both are kept in ${program.keepDir}`);
            }
        }
        note(`${what}: the window drawn again as a page opened at it, and so once its page is chosen again`);
    }
}

// On a phone the page scrolls, by the wheel and by touch, to every part of
// the window, which can be worked there: the table and "Vérification" at
// the right, "Quitter" at the top right. A swipe that starts on a button
// chooses nothing. A portrait tablet's page holds the whole window, smaller,
// and does not scroll.
async function smallScreens(program, run)
{
    // Qt's frame around the client area, as on the desktop's screen.
    await run.open();
    await program.findWindow();
    const frame = {x: program.client.x - kWindowPlace.x, y: program.client.y - kWindowPlace.y};

    const screen = await touchScreen(program);
    const page = program.page;
    await screen.session.send('Emulation.setUserAgentOverride', {userAgent: kPhone.userAgent, platform: kPhone.platform});
    await screen.session.send('Emulation.setDeviceMetricsOverride',
                              {width: kPhone.width, height: kPhone.height, deviceScaleFactor: 1, mobile: true});
    await run.open();
    const extent = () => page.evaluate(() => ({x: scrollX, y: scrollY, width: document.scrollingElement.scrollWidth,
                                               height: document.scrollingElement.scrollHeight}));
    await page.waitForFunction(width => document.scrollingElement.scrollWidth > width, {timeout: 30000}, kPhone.width);
    // The window at the screen's left edge and at its own height.
    const scale = v => Math.round(v * kSmallestScale);
    const at = async ([x, y]) => {
        const {x: left, y: top} = await extent();
        return [frame.x + scale(x) - left, kWindowPlace.y + frame.y + scale(y) - top];
    };
    const oui = kKinds[0];
    await screen.tap(...(await at(oui.selector)));
    await sleep(500);
    let {width} = await extent();
    const farRight = width - kPhone.width;

    await page.mouse.move(kPhone.width / 2, kPhone.height / 2);
    await page.mouse.wheel({deltaX: 2 * farRight});
    await page.waitForFunction(x => scrollX === x, {timeout: 5000}, farRight)
        .catch(async () => fail(`the wheel did not scroll the page to its right edge: ${JSON.stringify(await extent())}`));
    const field = await at(oui.field);
    await screen.tap(...field);
    // The page's focus on a field of the page's that lies over the one
    // tapped, which a browser brings into view above its keyboard, and the
    // page where it was.
    await page.waitForFunction(([x, y]) => {
        const r = document.activeElement.getBoundingClientRect();
        return document.activeElement.tagName === 'INPUT' && r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
    }, {timeout: 5000}, field).catch(async () => fail('the page\'s focus is on no field over the answer field tapped: '
        + await page.evaluate(() => `${document.activeElement.tagName} at ${JSON.stringify(document.activeElement.getBoundingClientRect())}`)));
    if ((await extent()).x !== farRight)
        fail(`a tap on the answer field scrolled the page: ${JSON.stringify(await extent())}`);
    await screen.type(oui.answers[0]);
    await screen.tap(...(await at(kVerification)));
    // The field's text green, in a picture of the field where it lies on the
    // page (a clip is in the page's coordinates, the touches in the browser
    // window's).
    const checked = async () => {
        const {x: left, y: top} = await extent();
        const [x, y] = await at(oui.field);
        const seen = await devicePixels(screen.session, {x: left + x - scale(12), y: top + y - scale(16),
                                                         width: scale(24), height: scale(32)});
        for (let i = 0; i < seen.data.length; i += 4)
            if (seen.data[i] === 0 && seen.data[i + 1] === 0x80 && seen.data[i + 2] === 0)
                return true;
        return false;
    };
    for (let i = 0; !(await checked()); ++i) {
        if (i === 50)
            fail('"Vérification", worked by a tap at the right of the page, did not mark the answer right (green)');
        await sleep(100);
    }
    note(`the phone's page (${kPhone.width}x${kPhone.height}) is ${width} px wide; the wheel brings its right edge, `
         + 'where the answer typed and "Vérification" tapped turn it green');

    await page.mouse.wheel({deltaX: -2 * farRight});
    await page.waitForFunction(() => scrollX === 0, {timeout: 5000});
    const [ouxX, ouxY] = await at(kKinds[6].selector);
    await screen.swipe(ouxX, ouxY, -(farRight + 40));
    await page.waitForFunction(x => scrollX === x, {timeout: 5000}, farRight)
        .catch(async () => fail(`a swipe did not scroll the page to its right edge: ${JSON.stringify(await extent())}`));
    if (!(await checked()))
        fail('the swipe that started on "OUX" chose it: the OUI page has gone');
    note('a swipe from "OUX" scrolls the page back to its right edge and chooses nothing');
    const closing = page.waitForNavigation({timeout: 15000});
    await screen.tap(...(await at(kQuitter)));
    await closing;
    note('"Quitter", at the top right, tapped: the closing page');

    await screen.session.send('Emulation.setDeviceMetricsOverride',
                              {...kPortraitTablet, deviceScaleFactor: 1, mobile: true});
    await run.open();
    await page.waitForFunction(() => document.getElementById('etat').hidden, {timeout: 30000});
    await settled(screen.session);
    // A window larger than the page would make it scroll.
    const tablet = await extent();
    if (tablet.width !== kPortraitTablet.width || tablet.height !== kPortraitTablet.height)
        fail(`a portrait tablet's page scrolls: ${JSON.stringify(tablet)}`);
    note(`a portrait tablet's page (${kPortraitTablet.width}x${kPortraitTablet.height}) holds the whole window and `
         + 'does not scroll');
}

const cases = {look, boxes, older, quit, offline, installable, language, english, reading, keyboards, zoom,
               'small-screens': smallScreens};
// Those that start their own servers and browsers.
const networkCases = {transfer, progress, update};

async function main()
{
    if (testCase === 'size')
        return size();
    if (!cases[testCase] && !networkCases[testCase])
        fail(`no case ${testCase}; cases: ${[...Object.keys(cases), ...Object.keys(networkCases)].join(', ')}`);
    if (testCase === 'reading' && !readable())
        throw new Skipped("this build's Qt (before 6.8) hands the page nothing to read, which the page says");
    const copy = copyPackage(packageDir);
    const keepDir = fs.mkdtempSync(path.join(copy.root, 'kept-'));
    // WebKitGTK's driver shows nothing of the page's console: the pages
    // record it themselves.
    const recordConsole = browserName === 'webkit';
    let program;
    const run = {
        copy, keepDir,
        track: shown => (program = shown),
        serve: options => serve(copy.root, options),
        launch: options => launch(browserName, fs.mkdtempSync(path.join(copy.root, 'profile-')),
                                  browserLanguages ? browserLanguages.split(',') : undefined, options),
    };
    let server, browser;
    let ok = false;
    try {
        if (networkCases[testCase]) {
            await networkCases[testCase](run);
        } else {
            server = await serve(copy.root, {recordConsole});
            browser = await run.launch();
            const page = await browser.newPage();
            await page.setViewport(kViewport);
            // The English case's window equals the English grabs.
            program = new Program(page, kViewport, testCase === 'english' ? `${lookDir}-en` : lookDir, keepDir);
            const open = () => page.goto(server.url + 'index.html');
            await cases[testCase](program, {...run, server, browser, open});
            if (recordConsole) {
                program.log = await page.console();
                if (program.log.length)
                    fail(`the page's console shows errors: ${program.log.join('; ')}`);
                note('no error in the page\'s console');
            }
        }
        ok = true;
    } finally {
        if (!ok && program) {
            const shot = await program.page.screenshot({captureBeyondViewport: false}).catch(() => null);
            if (shot)
                fs.writeFileSync(path.join(keepDir, 'page-at-failure.png'), shot);
            fs.writeFileSync(path.join(keepDir, 'console.txt'), program.log.join('\n') + '\n');
            console.log(`web ${testCase}@${browserName}: the page's console and the windows seen are kept in ${keepDir}`);
        }
        if (browser)
            await browser.close().catch(() => {});
        if (server)
            await server.stop();
        if (ok)
            copy.remove();
    }
}

main().then(() => note('passed'), error => {
    if (error instanceof Skipped) {
        note(`skipped: ${error.message}`);
        process.exitCode = 77;
        return;
    }
    note(`FAILED: ${error.message}`);
    process.exitCode = 1;
});
