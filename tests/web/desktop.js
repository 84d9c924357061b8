// The desktop's own boxes, to hold the browser's against: the Linux program,
// started in a private Xvfb in a folder of pictures, worked by xdotool, with
// each message box it shows grabbed (with no window manager a window is its
// client area) and then closed by Enter, in the order they come.
import {execFile, spawn} from 'node:child_process';
import {promisify} from 'node:util';
import {PNG} from 'pngjs';
import {difference, fail, sleep, startXvfb} from './harness.js';

const run = promisify(execFile);
const kBoxTitle = 'verlanor';
// The title ends with the program's version (PROJECT_VERSION), which the
// test gets from its runner.
const kVersion = process.env.VERLANOR_VERSION || fail('VERLANOR_VERSION names no version');
const kMainTitle = `Verlanor - Un programme de Tavro V${kVersion}`;
// The browser's key names that X names otherwise.
const kKeysyms = {Enter: 'Return'};

async function windowsNamed(display, title)
{
    try {
        const {stdout} = await run('xdotool', ['search', '--onlyvisible', '--maxdepth', '1', '--name', `^${title}$`],
                                   {env: {...process.env, DISPLAY: display}});
        return stdout.split('\n').filter(Boolean);
    } catch {
        return []; // xdotool says 1 when nothing matches
    }
}

async function grab(display, id)
{
    const {stdout} = await run('import', ['-window', id, 'png:-'],
                               {env: {...process.env, DISPLAY: display}, encoding: 'buffer', maxBuffer: 1 << 26});
    return PNG.sync.read(stdout);
}

// The window once two grabs in a row agree: drawn, not half drawn.
async function settledGrab(display, id)
{
    let previous = await grab(display, id);
    for (let i = 0; i < 50; ++i) {
        await sleep(100);
        const next = await grab(display, id);
        if (difference(previous, next).count === 0)
            return next;
        previous = next;
    }
    return previous;
}

async function xdotool(display, ...args)
{
    await run('xdotool', args, {env: {...process.env, DISPLAY: display}});
}

// Grabs and closes the boxes that show within `patience` ms, until none is
// left.
async function collectBoxes(display, boxes, patience)
{
    let quietSince = Date.now();
    while (Date.now() - quietSince < patience) {
        const [box] = await windowsNamed(display, kBoxTitle);
        if (!box) {
            await sleep(100);
            continue;
        }
        boxes.push(await settledGrab(display, box));
        await xdotool(display, 'windowfocus', '--sync', box);
        await xdotool(display, 'key', 'Return');
        for (let i = 0; i < 100 && (await windowsNamed(display, kBoxTitle)).includes(box); ++i)
            await sleep(100);
        quietSince = Date.now();
    }
}

// Runs `program` in `folder`; returns the boxes it shows while it starts, and
// then those after each of `steps` on its main window ({click: [x, y]} in
// the client area, or {key: name}): one list for the start and one for each
// step.
export async function desktopBoxes(program, folder, steps = [])
{
    const x = await startXvfb();
    const child = spawn(program, [], {cwd: folder, stdio: ['ignore', 'ignore', 'pipe'],
                                      env: {...process.env, DISPLAY: x.display, QT_QPA_PLATFORM: 'xcb'}});
    // What it said and how it ended, for a start that fails.
    let said = '';
    child.stderr.on('data', data => { said = (said + data).slice(-2000); });
    let exited = false;
    child.on('exit', (code, signal) => { exited = `status ${code}, signal ${signal}`; });
    try {
        const boxes = [[]];
        const deadline = Date.now() + 30000;
        let main;
        while (!main) {
            if (exited)
                fail(`the Linux program ended while it started (${exited}); it said: ${said.trim() || 'nothing'}`);
            if (Date.now() > deadline)
                fail('the Linux program showed no window within 30 s');
            await collectBoxes(x.display, boxes[0], 300);
            [main] = await windowsNamed(x.display, kMainTitle);
        }
        const {stdout} = await run('xwininfo', ['-id', main], {env: {...process.env, DISPLAY: x.display}});
        const left = Number(/Absolute upper-left X:\s+(-?\d+)/.exec(stdout)[1]);
        const top = Number(/Absolute upper-left Y:\s+(-?\d+)/.exec(stdout)[1]);
        for (const step of steps) {
            await xdotool(x.display, 'windowfocus', '--sync', main);
            if (step.click)
                await xdotool(x.display, 'mousemove', String(left + step.click[0]), String(top + step.click[1]),
                              'click', '1');
            else
                await xdotool(x.display, 'key', kKeysyms[step.key] || step.key);
            boxes.push([]);
            await collectBoxes(x.display, boxes[boxes.length - 1], 1500);
        }
        return boxes;
    } finally {
        child.kill();
        x.stop();
    }
}
