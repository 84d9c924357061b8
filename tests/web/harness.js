// What the browser tests share: a web server on 127.0.0.1 for a copy of the
// package's folder, one of Debian's browsers driven through puppeteer-core
// (Chromium over the DevTools protocol, Firefox ESR over WebDriver BiDi) or
// selenium-webdriver (WebKitGTK over classic WebDriver, webkit.js), and
// the program's window on the page: found, worked with the mouse and the
// keyboard, and compared to the pixel with the Linux build's grabs.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';
import {kConsoleRecorder, launchWebKit} from './webkit.js';

// The picture files the program reads, as the list that the build and the
// package scripts read names them (VERLANOR_PICTURE_LIST: pictures/picture-files.txt).
export function pictureFiles()
{
    const list = process.env.VERLANOR_PICTURE_LIST || fail('VERLANOR_PICTURE_LIST names no list of pictures');
    return fs.readFileSync(list, 'utf8').split('\n').filter(Boolean);
}

// The window's frame as the desktop has it: placed at 217,124, its client
// area 912 wide, 56 high with no page shown and 638 with one.
export const kWindowPlace = {x: 217, y: 124};
export const kBarOnly = {width: 912, height: 56};
export const kWithPage = {width: 912, height: 638};
// The page's own colour, around the window.
const kBackground = [0x33, 0x33, 0x33];

const kTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
    '.bmp': 'image/bmp', '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.txt': 'text/plain',
    '.json': 'application/json', '.gz': 'application/gzip',
};

export function fail(message)
{
    throw new Error(message);
}

// A copy of the package's folder, in a folder of its own one level down, so
// that the page is served from a sub-folder as a school's server would.
export function copyPackage(packageDir)
{
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'verlanor-web-'));
    fs.cpSync(packageDir, path.join(root, 'verlanor'), {recursive: true});
    return {root, dir: path.join(root, 'verlanor'), remove: () => fs.rmSync(root, {recursive: true, force: true, maxRetries: 10, retryDelay: 200})};
}

// How the servers a school may have answer:
//   tests      every answer "Cache-Control: no-cache", nothing compressed;
//   plain      as python's http.server: Last-Modified and 304 answers, no
//              Cache-Control, nothing compressed;
//   compressing as a server set up to gzip text and wasm (nginx's gzip on),
//              which leaves what is already compressed as it is;
//   encoding   as a server that sends each .gz file as the file inside it,
//              gzip-encoded (Apache's AddEncoding), for the browser to inflate.
export const kServers = ['tests', 'plain', 'compressing', 'encoding'];

function answer(request, response, file, data, stat, kind)
{
    let type = kTypes[path.extname(file)] || 'application/octet-stream';
    const headers = {};
    if (kind === 'tests') {
        headers['Cache-Control'] = 'no-cache';
    } else {
        const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
        headers['Last-Modified'] = modified.toUTCString();
        const since = Date.parse(request.headers['if-modified-since'] || '');
        if (!Number.isNaN(since) && modified.getTime() <= since) {
            response.writeHead(304, headers).end();
            return 0;
        }
    }
    if (kind === 'encoding' && file.endsWith('.gz')) {
        type = kTypes[path.extname(file.slice(0, -3))] || 'application/octet-stream';
        headers['Content-Encoding'] = 'gzip';
    } else if (kind === 'compressing' && /^(text\/|application\/(wasm|json|manifest))/.test(type)
               && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        data = zlib.gzipSync(data, {level: 6});
        headers['Content-Encoding'] = 'gzip';
        headers['Vary'] = 'Accept-Encoding';
    }
    headers['Content-Type'] = type;
    headers['Content-Length'] = data.length;
    response.writeHead(200, headers).end(data);
    return data.length;
}

// Serves `root` on 127.0.0.1 at a port the system chooses, answering as the
// server `kind` of kServers; `stop()` closes it and every connection, as a
// server that went away. `requests` lists each request answered, with its
// status and the bytes of its body; `host` names the server in its URL. With
// `recordConsole`, each page it sends records its console's errors for the
// test to read back (see webkit.js).
export async function serve(root, {kind = 'tests', host = '127.0.0.1', recordConsole = false} = {})
{
    const sockets = new Set();
    const requests = [];
    const server = http.createServer((request, response) => {
        const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
        let file = path.join(root, name);
        if (!file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        if (name.endsWith('/'))
            file = path.join(file, 'index.html');
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
                requests.push({path: name, status: 404, bytes: 0});
                return;
            }
            if (recordConsole && file.endsWith('.html'))
                data = Buffer.from(data.toString('utf8').replace('<head>', '<head>\n' + kConsoleRecorder));
            const bytes = answer(request, response, file, data, fs.statSync(file), kind);
            requests.push({path: name, status: response.statusCode, bytes});
        });
    });
    server.on('connection', socket => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://${host}:${server.address().port}/verlanor/`,
        requests,
        stop: () => new Promise(resolve => {
            server.close(resolve);
            for (const socket of sockets)
                socket.destroy();
        }),
    };
}

// A private X server, on a display it chooses itself. -noreset: a server
// that resets as its last client leaves refuses a client that connects
// meanwhile (a program starting while xdotool looks for its windows).
export async function startXvfb(screen = '1280x1024x24')
{
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp', '-noreset'],
                         {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    const display = await new Promise((resolve, reject) => {
        let text = '';
        server.stdio[3].on('data', chunk => {
            text += chunk;
            if (text.includes('\n'))
                resolve(text.trim());
        });
        server.on('exit', () => reject(new Error('Xvfb did not start')));
    });
    return {display: `:${display}`, stop: () => server.kill()};
}

// Debian's Chromium, headless, with WebGL drawn by SwiftShader (`hostAlias`,
// when given, names 127.0.0.1 there); or Debian's
// Firefox ESR, which draws WebGL in software (Mesa's llvmpipe) only in a
// window, in a private Xvfb; or Debian's WebKitGTK, likewise, with room for
// its browser's bar (webkit.js). Chromium and Firefox ask for `languages`
// (navigator.languages), French unless told, as the grabs are; WebKitGTK for
// the system's. Returns the browser; its close() ends the X server too.
export async function launch(browser, profileDir, languages = ['fr-FR', 'fr'], {hostAlias} = {})
{
    if (browser === 'chromium') {
        const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
                      '--no-default-browser-check', '--force-device-scale-factor=1',
                      `--lang=${languages[0]}`, `--accept-lang=${languages.join(',')}`];
        // A name of the loopback address that is not "localhost": its pages
        // are no secure context, as a school's server over plain HTTP.
        if (hostAlias)
            args.push(`--host-resolver-rules=MAP ${hostAlias} 127.0.0.1`);
        // Chromium's sandbox refuses to start for root.
        if (process.getuid && process.getuid() === 0)
            args.push('--no-sandbox');
        return puppeteer.launch({executablePath: process.env.VERLANOR_CHROMIUM || '/usr/bin/chromium',
                                 headless: true, args, userDataDir: profileDir, protocolTimeout: 120000});
    }
    if (browser === 'firefox') {
        const x = await startXvfb();
        try {
            const firefox = await puppeteer.launch({
                browser: 'firefox', protocol: 'webDriverBiDi',
                executablePath: process.env.VERLANOR_FIREFOX || '/usr/bin/firefox-esr', headless: false,
                userDataDir: profileDir, protocolTimeout: 120000,
                env: {...process.env, DISPLAY: x.display}, args: ['--width=1280', '--height=1024'],
                extraPrefsFirefox: {'layout.css.devPixelsPerPx': '1.0', 'intl.accept_languages': languages.join(', ')},
            });
            firefox.on('disconnected', x.stop);
            return firefox;
        } catch (error) {
            x.stop();
            throw error;
        }
    }
    if (browser === 'webkit') {
        const x = await startXvfb('1600x1200x24');
        try {
            const webkit = await launchWebKit(x.display, profileDir);
            return {...webkit, close: () => webkit.close().finally(x.stop)};
        } catch (error) {
            x.stop();
            throw error;
        }
    }
    fail(`unknown browser ${browser}`);
}

// Chromium's network emulation at `bitsPerSecond` both ways with `latency`
// ms each way, for the page and for the service workers, whose own fetches
// the page's emulation leaves alone: those running, and those to come.
export async function throttle(browser, page, bitsPerSecond, latency = 20)
{
    const conditions = {offline: false, latency, downloadThroughput: bitsPerSecond / 8,
                        uploadThroughput: bitsPerSecond / 8};
    const apply = async session => {
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions', conditions);
    };
    const worker = async target => {
        if (target.type() === 'service_worker')
            await apply(await target.createCDPSession()).catch(() => {});
    };
    browser.on('targetcreated', worker);
    await Promise.all(browser.targets().map(worker));
    await apply(await page.createCDPSession());
}

export function readPng(file)
{
    return PNG.sync.read(fs.readFileSync(file));
}

// The number of pixels whose colour differs, and the first of them.
export function difference(a, b)
{
    if (a.width !== b.width || a.height !== b.height)
        return {count: Infinity, first: `size ${a.width}x${a.height}, not ${b.width}x${b.height}`};
    let count = 0, first = null;
    for (let y = 0; y < a.height; ++y)
        for (let x = 0; x < a.width; ++x) {
            const i = (y * a.width + x) * 4;
            if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2])
                if (count++ === 0)
                    first = `${x},${y}`;
        }
    return {count, first};
}

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The program on one page of a browser.
export class Program {
    constructor(page, viewport, lookDir, keepDir)
    {
        this.page = page;
        this.viewport = viewport;
        this.lookDir = lookDir;
        this.keepDir = keepDir;
        this.client = null; // the client area's top left corner on the page
        this.log = [];
        page.on('console', message => this.log.push(`${message.type()}: ${message.text()}`));
        page.on('pageerror', error => this.log.push(`page error: ${error.message}`));
    }

    async shot(width, height, at = this.client)
    {
        // Within the viewport as it is: a capture beyond it would resize the
        // page, and with it the program's screen, for the time it takes.
        const bytes = await this.page.screenshot({type: 'png', clip: {x: at.x, y: at.y, width, height},
                                                  captureBeyondViewport: false});
        return PNG.sync.read(Buffer.from(bytes));
    }

    // Waits for the window with no page shown, and finds its client area:
    // inside the frame Qt's browser platform draws around the place the
    // program gives its window.
    async findWindow(timeout = 30000)
    {
        const expected = readPng(path.join(this.lookDir, 'none-rest.png'));
        const deadline = Date.now() + timeout;
        const margin = 40;
        while (Date.now() < deadline) {
            const area = await this.shot(kBarOnly.width + margin, kBarOnly.height + margin, kWindowPlace);
            for (let dy = 0; dy < margin; ++dy)
                for (let dx = 0; dx < margin; ++dx)
                    if (matchesAt(area, expected, dx, dy)) {
                        this.client = {x: kWindowPlace.x + dx, y: kWindowPlace.y + dy};
                        return this.client;
                    }
            await sleep(50);
        }
        fail('the window with no page shown did not appear in its place');
    }

    // Waits for the window's frame, at its place, whatever its client area
    // shows.
    async waitForFrame(timeout = 30000)
    {
        const deadline = Date.now() + timeout;
        while (Date.now() < deadline) {
            const corner = await this.shot(1, 1, {x: kWindowPlace.x + 20, y: kWindowPlace.y + 10});
            if (!kBackground.every((c, i) => corner.data[i] === c)) {
                await sleep(300);
                return;
            }
            await sleep(50);
        }
        fail('the window\'s frame did not appear in its place');
    }

    // Waits for `image` to show anywhere on the page, and returns its top
    // left corner.
    async findImage(image, what, timeout = 15000)
    {
        const deadline = Date.now() + timeout;
        do {
            const page = await this.shot(this.viewport.width, this.viewport.height, {x: 0, y: 0});
            const at = search(page, image);
            if (at)
                return at;
            await sleep(100);
        } while (Date.now() < deadline);
        const kept = path.join(this.keepDir, `${what}.png`);
        fs.writeFileSync(kept, PNG.sync.write(image));
        fail(`${what} did not show on the page; it is kept in ${kept}`);
    }

    // Whether `image` stops lying at `at` within `timeout` ms.
    async leaves(image, at, timeout)
    {
        const deadline = Date.now() + timeout;
        do {
            const seen = await this.shot(image.width, image.height, at);
            if (difference(seen, image).count !== 0)
                return true;
            await sleep(50);
        } while (Date.now() < deadline);
        return false;
    }

    // Waits until the client area equals the grab `name` of tests/look; on a
    // time-out, keeps what was seen and fails with the count of differing
    // pixels.
    async expect(name, timeout = 15000)
    {
        const expected = readPng(path.join(this.lookDir, `${name}.png`));
        const deadline = Date.now() + timeout;
        let seen, diff;
        do {
            seen = await this.shot(expected.width, expected.height);
            diff = difference(seen, expected);
            if (diff.count === 0)
                return;
            await sleep(100);
        } while (Date.now() < deadline);
        const kept = path.join(this.keepDir, `${name}.png`);
        fs.writeFileSync(kept, PNG.sync.write(seen));
        fail(`${name}: ${diff.count} pixels differ, the first at ${diff.first}; the window is kept in ${kept}`);
    }

    // How far Qt's frame reaches left of and above the main window's client
    // area, in `page`, a picture of the viewport: up to the page's
    // background.
    frameIn(page)
    {
        const background = (x, y) => kBackground.every((c, i) => page.data[(y * page.width + x) * 4 + i] === c);
        let left = 1, top = 1;
        while (left < this.client.x && !background(this.client.x - left, this.client.y + 8))
            ++left;
        while (top < this.client.y && !background(this.client.x + 8, this.client.y - top))
            ++top;
        return {left: left - 1, top: top - 1};
    }

    // Whether the title bar of the window whose client area stands at
    // `client` in `page` (a picture of the viewport) shows the program's icon
    // at its left (Qt draws the title bars in a browser): the icon's red, and
    // none of the green of Qt's logo. Its frame is taken as the main
    // window's, in `frame`.
    showsProgramIcon(page, client, frame)
    {
        const side = frame.top;
        let red = false;
        for (let y = client.y - side; y < client.y; ++y)
            for (let x = client.x - frame.left; x < client.x - frame.left + side; ++x) {
                const [r, g, b] = page.data.subarray((y * page.width + x) * 4, (y * page.width + x) * 4 + 3);
                if (g > r + 40 && g > b + 40)
                    return false;
                red = red || (r > 200 && g < 80 && b < 80);
            }
        return red;
    }

    async click(x, y)
    {
        await this.page.mouse.click(this.client.x + x, this.client.y + y);
    }

    async press(key, times = 1)
    {
        for (let i = 0; i < times; ++i)
            await this.page.keyboard.press(key);
    }

    async pressShifted(key, times = 1)
    {
        await this.page.keyboard.down('Shift');
        await this.press(key, times);
        await this.page.keyboard.up('Shift');
    }

    async type(text)
    {
        await this.page.keyboard.type(text);
    }
}

// Where `image` lies in `page`, to the pixel, or null.
function search(page, image)
{
    for (let top = 0; top + image.height <= page.height; ++top)
        for (let left = 0; left + image.width <= page.width; ++left)
            if (matchesAt(page, image, left, top))
                return {x: left, y: top};
    return null;
}

function matchesAt(area, expected, dx, dy)
{
    for (let y = 0; y < expected.height; y += 7)
        for (let x = 0; x < expected.width; x += 3) {
            const i = (y * expected.width + x) * 4, j = ((y + dy) * area.width + x + dx) * 4;
            if (area.data[j] !== expected.data[i] || area.data[j + 1] !== expected.data[i + 1]
                || area.data[j + 2] !== expected.data[i + 2])
                return false;
        }
    return difference(cut(area, dx, dy, expected.width, expected.height), expected).count === 0;
}

function cut(image, left, top, width, height)
{
    const out = new PNG({width, height});
    for (let y = 0; y < height; ++y)
        image.data.copy(out.data, y * width * 4, ((top + y) * image.width + left) * 4,
                        ((top + y) * image.width + left + width) * 4);
    return out;
}
