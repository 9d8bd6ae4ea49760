// The tests of what browsers do their own way (the README names them) run once in each browser
// people use the program in (launchers.js). A test is written once, inside eachBrowser.
//
// They run in every Firefox ESR Debian 12 installs, 140 among them. Puppeteer's own waits
// (waitForFunction, and those of a locator before it acts) make their check in the page with
// Function(), which the page's Content-Security-Policy forbids and Firefox ESR 140 holds them to
// (waitForSelector checks in a realm of its own, which the policy does not bind): a test waits
// with waitInPage instead, clicks with page.click and types with typeInto.
import { mkdir } from 'node:fs/promises';
import { after, afterEach, before, beforeEach, describe } from 'node:test';
import { launchers } from './launchers.js';
import { artifacts, controlSelector, endProgram, startProgram, waitFor } from './program.js';

export { controlSelector };

// Starts the program and opens its address in a tab of `browser`; `prepare` gets each tab before
// it opens the address, e.g. to hear its requests from the first.
export async function openQuillory(browser, { prepare = async () => {} } = {}) {
    const program = startProgram();
    const address = await program.address;
    const tabs = [];
    const newTab = async () => {
        const tab = await browser.newPage();
        tabs.push(tab);
        await prepare(tab);
        await tab.goto(address);
        await tab.waitForSelector('[data-window="Form1"]');
        return tab;
    };
    const page = await newTab();
    return {
        program,
        page,
        address,
        // Another tab on the same program, as a person opens one from the printed address, left
        // behind the first: a browser hands the mouse and the keys to the tab in front only. A
        // tab behind draws no frames, so waitForSelector for a shown or hidden element never
        // ends there: a test asks such a tab from Node instead, as waitInPage does.
        async openTab() {
            const tab = await newTab();
            await page.bringToFront();
            return tab;
        },
        // Closes every tab the test opened on the program and left open, then ends it.
        async close() {
            await Promise.all(tabs.filter((tab) => !tab.isClosed()).map((tab) => tab.close()));
            await endProgram(program);
        },
    };
}

// Runs `tests` once in each browser, in a suite named after it. The suite's tests share one
// browser, `session.browser` (named `session.browserName`), and each gets a program of its own
// opened in a tab of it, `session.quillory` while the test runs; with `program: false`, each test
// starts its own program instead, as a test of how the program starts must.
export function eachBrowser(tests, { program = true } = {}) {
    for (const [browserName, launch] of Object.entries(launchers)) {
        describe(browserName, () => {
            const session = { browserName, browser: undefined, quillory: undefined };
            before(async () => {
                session.browser = await launch();
                await mkdir(artifacts, { recursive: true });
            });
            after(async () => {
                await session.browser?.close();
            });
            beforeEach(async () => {
                if (program) {
                    session.quillory = await openQuillory(session.browser);
                }
            });
            afterEach(async () => {
                await session.quillory?.close();
                session.quillory = undefined;
            });
            tests(session);
        });
    }
}

// The document of the page a window's view (a web browser control) shows, as it is reloaded.
export async function viewOf(page, window, view = 'WebBrowser1') {
    const frame = await page.waitForSelector(controlSelector(view, window));
    return frame.contentFrame();
}

// Picks the item at `index` of a list as a person does, with the list's change event.
export async function chooseItem(page, selector, index) {
    const value = await page.$eval(selector, (list, wanted) => list.options[wanted].value, index);
    await page.select(selector, value);
}

// Waits until `predicate`, given `args`, holds in `target` (a tab or one of its frames), asked from
// here, for at most `milliseconds`. A predicate that throws has not held: a frame between two
// pages has nothing to ask, and an element not drawn yet has nothing to read. Such failures count
// as not yet, and the last one is told if the wait ends in vain.
export function waitingInPage(milliseconds) {
    return async (target, predicate, what, ...args) => {
        let failure;
        const check = () => target.evaluate(predicate, ...args).catch((error) => {
            failure = error;
            return false;
        });
        await waitFor(check, what, milliseconds).catch((error) => {
            throw new Error(error.message, { cause: failure });
        });
    };
}

// waitInPage(target, predicate, what, ...args): a wait in the page as above, for ten seconds.
export const waitInPage = waitingInPage(10000);

// Types `text` into a text box in place of what it holds, as a person does: a click into it, all
// of it selected, and the keys.
export async function typeInto(page, selector, text) {
    await page.click(selector);
    await page.$eval(selector, (box) => box.select());
    await page.keyboard.type(text);
}

// Gives `page` a viewport of `size`. Over WebDriver BiDi, puppeteer sets the screen's orientation
// along with it, a command Firefox ESR 140 does not know; the viewport is set all the same, as
// puppeteer itself allows for when it opens a tab.
export async function resizeViewport(page, size) {
    await page.setViewport(size).catch((error) => {
        if (!error.message.includes('unknown command emulation.setScreenOrientationOverride')) {
            throw error;
        }
    });
    await waitInPage(page, ({ width, height }) => innerWidth === width && innerHeight === height,
        `a viewport of ${size.width} by ${size.height}`, size);
}
