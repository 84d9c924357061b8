// How soon the window shows, and what crosses the network for it: node
// bench_web.js [runs], with the package's folder in VERLANOR_WEB_DIR and the
// Linux build's grabs in VERLANOR_LOOK_DIR. The folder is served on 127.0.0.1
// as python's http.server serves it (nothing compressed, Last-Modified, no
// Cache-Control), and the server counts the bytes of the bodies it sends.
// Each run opens the page in a fresh headless Chromium profile (nothing
// cached, no service worker yet: a first visit), then again in a new tab (a
// later visit: the service worker's cache, the browser's compiled code), and
// takes each time from the navigation's start to the first screenshot in
// which the window equals none-rest.png: an upper bound, late by at most one
// screenshot. It does so on the loopback as it is, and through Chromium's
// network emulation at 10 and at 2 Mbit/s with 20 ms of latency, [runs]
// times each (5 by default). Prints each run, then the medians and the
// extremes. A measurement, not a test: it fails only when the window never
// shows.
import fs from 'node:fs';
import path from 'node:path';
import {Program, copyPackage, fail, launch, serve, throttle} from './harness.js';

const runs = Number(process.argv[2] || 5);
const packageDir = process.env.VERLANOR_WEB_DIR || fail('VERLANOR_WEB_DIR names no folder');
const lookDir = process.env.VERLANOR_LOOK_DIR || fail('VERLANOR_LOOK_DIR names no folder');
const viewport = {width: 1280, height: 1024, deviceScaleFactor: 1};
const networks = [{name: 'loopback', rate: 0}, {name: '10 Mbit/s', rate: 10e6}, {name: '2 Mbit/s', rate: 2e6}];

const copy = copyPackage(packageDir);
const server = await serve(copy.root, {kind: 'plain'});
const sentSince = from => server.requests.slice(from).reduce((sum, request) => sum + request.bytes, 0);

// One visit in a new tab: the time to the window, in ms, and the bytes sent.
async function visit(browser, rate)
{
    const page = await browser.newPage();
    await page.setViewport(viewport);
    if (rate)
        await throttle(browser, page, rate);
    const program = new Program(page, viewport, lookDir, copy.root);
    const from = server.requests.length;
    await page.goto(server.url + 'index.html', {waitUntil: 'domcontentloaded'});
    await program.findWindow(300000);
    const ms = await page.evaluate(() => performance.now());
    // What the page goes on fetching once the window shows counts too.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    await page.close();
    return {ms, bytes: sentSince(from)};
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length / 2;
    return sorted.length % 2 ? sorted[Math.floor(middle)] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kilobytes = bytes => `${(bytes / 1e3).toFixed(0)} kB`;

const results = [];
try {
    for (const network of networks) {
        const first = [], later = [];
        for (let i = 0; i < runs; ++i) {
            const browser = await launch('chromium', fs.mkdtempSync(path.join(copy.root, 'profile-')));
            try {
                first.push(await visit(browser, network.rate));
                later.push(await visit(browser, network.rate));
            } finally {
                await browser.close();
            }
            console.log(`${network.name}, run ${i + 1}: first visit ${first[i].ms.toFixed(0)} ms, `
                        + `${kilobytes(first[i].bytes)}; later visit ${later[i].ms.toFixed(0)} ms, `
                        + `${kilobytes(later[i].bytes)}`);
        }
        results.push({network, first, later});
    }
} finally {
    await server.stop();
    copy.remove();
}
for (const {network, first, later} of results)
    for (const [what, visits] of [['first visit', first], ['later visit', later]]) {
        const times = visits.map(v => v.ms), bytes = visits.map(v => v.bytes);
        console.log(`${network.name}, ${what}, ${runs} runs: window after ${median(times).toFixed(0)} ms `
                    + `(${Math.min(...times).toFixed(0)} to ${Math.max(...times).toFixed(0)}), `
                    + `${kilobytes(median(bytes))} moved (${kilobytes(Math.min(...bytes))} to `
                    + `${kilobytes(Math.max(...bytes))})`);
    }
