// Debian's WebKitGTK, Safari's engine, as the tests drive the other browsers:
// its MiniBrowser in a private Xvfb, worked over classic WebDriver by
// WebKitWebDriver through selenium-webdriver, behind the part of
// puppeteer's page that the tests use (the page's screenshot, the mouse, the
// keyboard, scripts run in the page, navigation). WebKitGTK's WebDriver
// gives no access to the page's console: the test server writes a recorder
// of its errors into each page it serves (see kConsoleRecorder), which this
// page reads back.
import {spawn} from 'node:child_process';
import net from 'node:net';
import {PNG} from 'pngjs';
import {Builder, By, Key} from 'selenium-webdriver';

const kMiniBrowser = process.env.VERLANOR_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kKeys = {Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Shift: Key.SHIFT, Backspace: Key.BACK_SPACE};

// Written first into each page the server sends, before the page's own
// scripts: the page's errors as its console shows them, uncaught errors,
// failed loads and promise rejections nothing handled among them.
// Kept in the tab's session storage, so that what one page saw stays once
// the tab has left it for the next.
export const kConsoleRecorder = `<script>
(() => {
    const see = text => sessionStorage.setItem('verlanorConsole',
        JSON.stringify(JSON.parse(sessionStorage.getItem('verlanorConsole') || '[]').concat([text])));
    const error = console.error;
    console.error = (...args) => { see('error: ' + args.join(' ')); error.apply(console, args); };
    // Once the page's own handlers have seen it: one that takes an error as
    // none keeps it off the console.
    addEventListener('error', event => setTimeout(() => event.defaultPrevented || see('page error: '
        + (event.message || 'cannot load ' + (event.target.src || event.target.href)))), true);
    addEventListener('unhandledrejection', event => setTimeout(() => event.defaultPrevented
        || see('unhandled promise rejection: ' + event.reason)));
})();
</script>
`;

async function freePort()
{
    const server = net.createServer();
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    const {port} = server.address();
    await new Promise(resolve => server.close(resolve));
    return port;
}

async function until(what, test, timeout)
{
    const deadline = Date.now() + timeout;
    while (!(await test())) {
        if (Date.now() > deadline)
            throw new Error(`${what} within ${timeout} ms`);
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}

class Mouse {
    constructor(driver) { this.driver = driver; }

    async click(x, y)
    {
        await this.driver.actions().move({x: Math.round(x), y: Math.round(y), duration: 0}).press().release().perform();
    }
}

class Keyboard {
    constructor(driver) { this.driver = driver; }

    key(name) { return kKeys[name] || name; }
    async down(name) { await this.driver.actions().keyDown(this.key(name)).perform(); }
    async up(name) { await this.driver.actions().keyUp(this.key(name)).perform(); }
    async press(name) { await this.driver.actions().keyDown(this.key(name)).keyUp(this.key(name)).perform(); }

    async type(text)
    {
        for (const c of text)
            await this.press(c);
    }
}

// The page of the one window WebKitWebDriver opens.
class Page {
    constructor(driver)
    {
        this.driver = driver;
        this.mouse = new Mouse(driver);
        this.keyboard = new Keyboard(driver);
    }

    // Sized as the other browsers' viewport: the window is as much larger
    // as MiniBrowser's own bar takes.
    async setViewport({width, height})
    {
        const window = this.driver.manage().window();
        await window.setRect({x: 0, y: 0, width, height});
        const inner = await this.evaluate(() => ({width: innerWidth, height: innerHeight}));
        await window.setRect({x: 0, y: 0, width: 2 * width - inner.width, height: 2 * height - inner.height});
    }

    async evaluate(fn)
    {
        return this.driver.executeScript(`return (${fn})();`);
    }

    // The viewport's picture, or the part `clip` names of it.
    async screenshot({clip} = {})
    {
        const whole = Buffer.from(await this.driver.takeScreenshot(), 'base64');
        if (!clip)
            return whole;
        const image = PNG.sync.read(whole);
        const part = new PNG({width: clip.width, height: clip.height});
        PNG.bitblt(image, part, clip.x, clip.y, clip.width, clip.height, 0, 0);
        return PNG.sync.write(part);
    }

    async goto(url) { await this.driver.get(url); }
    async reload() { await this.driver.navigate().refresh(); }
    async click(selector) { await (await this.driver.findElement(By.css(selector))).click(); }

    async waitForNavigation({timeout = 30000} = {})
    {
        const from = await this.driver.getCurrentUrl();
        await until('no navigation', async () => (await this.driver.getCurrentUrl()) !== from
                    && (await this.evaluate(() => document.readyState)) === 'complete', timeout);
    }

    // What the recorder has seen of the pages' console in this tab.
    async console()
    {
        return this.evaluate(() => JSON.parse(sessionStorage.getItem('verlanorConsole') || '[]'));
    }

    on() {} // the console is read back, not followed
}

// Whether a process of the group `group` still exists.
function groupLives(group)
{
    try {
        process.kill(-group, 0);
        return true;
    } catch (error) {
        return error.code === 'EPERM';
    }
}

// Ends the driver (its session `driver`, if any) and every process it
// started: MiniBrowser and its web and network processes outlive the driver
// for a while, writing into the profile (its shader cache) until they go, so
// the profile may be removed only once the whole group is gone. A driver
// that does not end its session within bounds is ended; what refuses to go
// is killed, and waited for.
async function endGroup(driver, server)
{
    const group = server.pid;
    const bounded = (promise, ms) => {
        let timer;
        return Promise.race([promise.catch(() => {}), new Promise(resolve => { timer = setTimeout(resolve, ms); })])
            .finally(() => clearTimeout(timer));
    };
    if (driver)
        await bounded(driver.quit(), 60000);
    for (const [signal, ms] of [['SIGTERM', 60000], ['SIGKILL', 30000]]) {
        try {
            process.kill(-group, signal);
        } catch {
            return; // gone already
        }
        if (await until('the browser did not end', async () => !groupLives(group), ms).then(() => true, () => false))
            return;
    }
}

// Starts WebKitWebDriver in the private X server `display`, and MiniBrowser
// through it; close() ends both. WebKitGTK asks for the languages of the
// system's locale, which the tests leave as it is: the page and the program
// speak French to a browser that asks for none of their languages.
export async function launchWebKit(display, profileDir)
{
    const port = await freePort();
    // MiniBrowser keeps its caches and data where the profile is.
    const env = {...process.env, DISPLAY: display, XDG_CACHE_HOME: profileDir, XDG_DATA_HOME: profileDir,
                 XDG_CONFIG_HOME: profileDir};
    // A process group of its own, which the browser's processes join.
    const server = spawn('WebKitWebDriver', [`--port=${port}`], {env, stdio: 'ignore', detached: true});
    const url = `http://127.0.0.1:${port}`;
    try {
        await until('WebKitWebDriver did not answer', async () => {
            try {
                return (await fetch(`${url}/status`)).ok;
            } catch {
                return false;
            }
        }, 15000);
        const driver = await new Builder().usingServer(url).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
        }).build();
        // One command at a time, as a WebDriver session expects its client
        // to send them: given another command while an element's click
        // waits for the navigation the click started (a test waiting for
        // that navigation asks where the page is), WebKitWebDriver at times
        // never ends the click.
        const execute = driver.execute.bind(driver);
        let last = Promise.resolve();
        driver.execute = (...args) => {
            const mine = last.then(() => execute(...args));
            last = mine.catch(() => {});
            return mine;
        };
        await driver.manage().setTimeouts({script: 120000, pageLoad: 120000});
        return {
            newPage: async () => new Page(driver),
            close: () => endGroup(driver, server),
        };
    } catch (error) {
        await endGroup(null, server);
        throw error;
    }
}
