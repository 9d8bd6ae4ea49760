// Starts the real Quillory (or the front end's test windows) and opens its address in Debian's
// Chromium through playwright-core; browsers.js runs a test in Chromium and Firefox ESR alike.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdir } from 'node:fs/promises';
import { after, afterEach, before, beforeEach } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.QUILLORY_BROWSER || '/usr/bin/chromium';

// Debian's Chromium headless as a container runs it: no sandbox, no GPU, nothing fetched or
// added of its own.
export const chromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-dev-shm-usage', '--no-first-run', '--disable-extensions'];

// The size of every tab the tests open.
export const viewport = { width: 1024, height: 768 };

// The CSS selector of a control of a window.
export const controlSelector = (name, window = 'Form1') => `[data-window="${window}"] [data-control="${name}"]`;

// Where the browser tests keep their screenshots.
export const artifacts = fileURLToPath(new URL('../artifacts/', import.meta.url));

export const ADDRESS_LINE = /Quillory is running at (http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]+\/)\n/;

// Starts the program without a display, so that it opens no browser of its own, unless `env`
// gives it one. A `launcher` (a command and its arguments, e.g. prlimit with its limits) starts
// it in its stead, given the program's path as its last argument.
export function startProgram(executable = process.env.QUILLORY_EXE, { env: extra = {}, launcher = [] } = {}) {
    if (!executable) {
        throw new Error('Set QUILLORY_EXE to the quillory executable to test.');
    }
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    Object.assign(env, extra);
    const [command, ...args] = [...launcher, executable];
    const child = spawn(command, args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
    const exited = once(child, 'exit');
    let output = '';
    const address = new Promise((resolve, reject) => {
        child.stdout.setEncoding('utf8');
        child.stdout.on('data', (text) => {
            output += text;
            const found = output.match(ADDRESS_LINE);
            if (found) {
                resolve(found[1]);
            }
        });
        child.stderr.setEncoding('utf8');
        child.stderr.on('data', (text) => { output += text; });
        exited.then(([code]) => reject(new Error(`${executable} ended (${code}) before printing its address:\n${output}`)));
    });
    return { child, address, exited, output: () => output };
}

// Ends a program startProgram started, by Ctrl-C as a person ends it; fails if it outlives that.
export async function endProgram(program) {
    if (program.child.exitCode === null && program.child.signalCode === null) {
        program.child.kill('SIGINT');
        const ended = await Promise.race([
            program.exited.then(() => true),
            new Promise((resolve) => setTimeout(() => resolve(false), 10000)),
        ]);
        if (!ended) {
            program.child.kill('SIGKILL');
            throw new Error('the program did not end on Ctrl-C');
        }
    }
}

export async function launchBrowser() {
    return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumFlags });
}

// The program, a browser page on it, and the way to end both. Options: `executable` (the real
// program unless named), `mainWindow` (the window whose drawing says the page is ready) and
// `prepare`, which gets each page before it opens the program's address, e.g. to add scripts
// that run ahead of the page's own, and `launcher` as for startProgram.
export async function openQuillory(browser, {
    executable = process.env.QUILLORY_EXE,
    mainWindow = 'Form1',
    prepare = async () => {},
    launcher = [],
} = {}) {
    const program = startProgram(executable, { launcher });
    const address = await program.address;
    // Another tab on the same program, as a person opens one from the printed address.
    const openTab = async () => {
        const tab = await browser.newPage({ viewport });
        await prepare(tab);
        await tab.goto(address);
        await tab.locator(`[data-window="${mainWindow}"]`).waitFor();
        return tab;
    };
    const page = await openTab();
    return {
        program,
        page,
        address,
        openTab,
        control: (name, window = mainWindow) =>
            page.locator(controlSelector(name, window)),
        async close() {
            await page.close();
            await endProgram(program);
        },
    };
}

// Gives each test of a file its own program, opened with openQuillory's `options`, in one browser
// that the file's tests share, and makes the screenshots' folder. `opened` hears each test's
// program as it opens. With `options.skip` set, it starts nothing.
export function openQuilloryForEachTest(opened, options = {}) {
    let browser;
    let quillory;
    before(async () => {
        if (!options.skip) {
            browser = await launchBrowser();
            await mkdir(artifacts, { recursive: true });
        }
    });
    after(async () => {
        await browser?.close();
    });
    beforeEach(async () => {
        if (!options.skip) {
            quillory = await openQuillory(browser, options);
            opened(quillory);
        }
    });
    afterEach(async () => {
        await quillory?.close();
        quillory = undefined;
    });
}

// The errors `page` logs to its console from now on, as they come.
export function errorsLoggedBy(page) {
    const logged = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            logged.push(message.text());
        }
    });
    return logged;
}

// Answers `page`'s requests to addresses that match `pattern` with the program's own answers as
// `rewrite` changes them; `options` as for page.route.
export function rewriteAnswers(page, pattern, rewrite, options) {
    return page.route(pattern, async (route) => {
        const response = await route.fetch();
        const changes = await response.json();
        rewrite(changes);
        await route.fulfill({ response, json: changes });
    }, options);
}

// Presses the mouse at the middle of `box` and releases it `dx`, `dy` pixels away, moving it there
// in steps as a hand does; playwright's and puppeteer's mouse alike.
export async function drag(mouse, box, dx, dy) {
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    await mouse.move(x, y);
    await mouse.down();
    await mouse.move(x + dx, y + dy, { steps: 8 });
    await mouse.up();
    return { x: x + dx, y: y + dy };
}

// Polls `check` until it holds; fails naming `what` once `milliseconds` have passed.
export async function waitFor(check, what, milliseconds = 10000) {
    const until = Date.now() + milliseconds;
    while (!(await check())) {
        if (Date.now() > until) {
            throw new Error(`waited in vain for ${what}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}
