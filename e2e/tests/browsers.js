// The tests of what browsers do their own way (the README names them) run once in each browser
// people use the program in: Debian's Chromium and Firefox ESR, both driven through
// puppeteer-core, Chromium over the DevTools protocol and Firefox over WebDriver BiDi. A test is
// written once, inside eachBrowser.
import { mkdir } from 'node:fs/promises';
import { after, afterEach, before, beforeEach, describe } from 'node:test';
import puppeteer from 'puppeteer-core';
import {
    artifacts, chromiumFlags, chromiumPath, controlSelector, endProgram, startProgram, viewport,
} from './program.js';

export { controlSelector };

const firefoxPath = process.env.QUILLORY_FIREFOX || '/usr/bin/firefox-esr';

const launchers = {
    chromium: () => puppeteer.launch({
        browser: 'chrome', executablePath: chromiumPath, headless: true, args: chromiumFlags,
        defaultViewport: viewport,
    }),
    firefox: () => puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefoxPath, headless: true,
        defaultViewport: viewport,
    }),
};

// Starts the program and opens its address in a tab of `browser`.
async function openQuillory(browser) {
    const program = startProgram();
    const address = await program.address;
    const tabs = [];
    const newTab = async () => {
        const tab = await browser.newPage();
        tabs.push(tab);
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
        // tab behind draws no frames, so what waits on them there (a locator, waitForSelector
        // for a shown or hidden element, waitForFunction as it polls by default) never ends:
        // a test asks such a tab from Node instead.
        async openTab() {
            const tab = await newTab();
            await page.bringToFront();
            return tab;
        },
        control: (name, window) => page.locator(controlSelector(name, window)),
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
