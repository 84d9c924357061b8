// How soon the window shows: node bench_web.js [runs], with the package's
// folder in VERLANOR_WEB_DIR and the Linux build's grabs in
// VERLANOR_LOOK_DIR. Each run opens the page in a fresh headless Chromium
// profile (nothing cached, no service worker yet: a first visit), from a
// server on 127.0.0.1, then reloads it (a later visit, from the service
// worker's cache and the browser's compiled code), and takes each time from
// the navigation's start to the first screenshot in which the window equals
// none-rest.png: an upper bound, late by at most one screenshot. Prints each
// run, then the medians and the extremes. A measurement, not a test: it
// fails only when the window never shows.
import fs from 'node:fs';
import path from 'node:path';
import {Program, copyPackage, fail, launch, serve} from './harness.js';

const runs = Number(process.argv[2] || 7);
const packageDir = process.env.VERLANOR_WEB_DIR || fail('VERLANOR_WEB_DIR names no folder');
const lookDir = process.env.VERLANOR_LOOK_DIR || fail('VERLANOR_LOOK_DIR names no folder');
const viewport = {width: 1280, height: 1024, deviceScaleFactor: 1};

const copy = copyPackage(packageDir);
const server = await serve(copy.root);
const first = [], later = [];
try {
    for (let i = 0; i < runs; ++i) {
        const browser = await launch('chromium', fs.mkdtempSync(path.join(copy.root, 'profile-')));
        try {
            const page = await browser.newPage();
            await page.setViewport(viewport);
            const program = new Program(page, viewport, lookDir, copy.root);
            await page.goto(server.url + 'index.html', {waitUntil: 'domcontentloaded'});
            await program.findWindow();
            first.push(await page.evaluate(() => performance.now()));
            await page.evaluate(() => navigator.serviceWorker.ready);
            await page.reload({waitUntil: 'domcontentloaded'});
            await program.findWindow();
            later.push(await page.evaluate(() => performance.now()));
            console.log(`run ${i + 1}: the window shows ${first[i].toFixed(0)} ms after the navigation's start, `
                        + `${later[i].toFixed(0)} ms at a later visit`);
        } finally {
            await browser.close();
        }
    }
} finally {
    await server.stop();
    copy.remove();
}
for (const [what, times] of [['first visit', first], ['later visit', later]]) {
    times.sort((a, b) => a - b);
    const median = times.length % 2 ? times[(times.length - 1) / 2]
                                    : (times[times.length / 2 - 1] + times[times.length / 2]) / 2;
    console.log(`window shown after the navigation's start, ${what}, ${runs} runs: median ${median.toFixed(0)} ms, `
                + `${times[0].toFixed(0)} to ${times[times.length - 1].toFixed(0)} ms`);
}
