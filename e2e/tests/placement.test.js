// A window dropped by its title bar is moved in the program, so that every tab and a reload show
// it where it was put, until the program loads it anew.
import { test } from 'node:test';
import { chooseItem, controlSelector, eachBrowser, waitInPage } from './browsers.js';
import { drag, waitFor } from './program.js';

const timeout = 30000;

const windowSelector = (name) => `[data-window="${name}"]`;
const near = (a, b) => Math.abs(a - b) <= 1;

// Where `tab` shows a window, to a pixel, or null while it shows none. Asked from here rather than
// waited for in the tab: a tab behind another draws no frames, and so runs no waits on them.
async function placeIn(tab, name) {
    const box = await (await tab.$(windowSelector(name)))?.boundingBox();
    return box ? { x: Math.round(box.x), y: Math.round(box.y) } : null;
}

async function showsAt(tab, name, place) {
    await waitFor(async () => {
        const shown = await placeIn(tab, name);
        return shown && near(shown.x, place.x) && near(shown.y, place.y);
    }, `${name} at ${place.x},${place.y}`, 5000);
}

eachBrowser((session) => {
    test('a window dropped somewhere stands there in every tab, after a reload and hidden, until it is loaded anew', { timeout }, async () => {
        const { page } = session.quillory;
        const other = await session.quillory.openTab();
        const dropBy = async (name, dx, dy) => {
            const from = await placeIn(page, name);
            const titlebar = await page.$(`${windowSelector(name)} .titlebar`);
            await drag(page.mouse, await titlebar.boundingBox(), dx, dy);
            return { x: from.x + dx, y: from.y + dy };
        };

        const dropped = await dropBy('Form1', 70, 45);
        await showsAt(other, 'Form1', dropped);
        await page.reload();
        await showsAt(page, 'Form1', dropped);
        const third = await session.quillory.openTab();
        await showsAt(third, 'Form1', dropped);
        await third.close();

        // The hiragana pad, hidden by its own button and shown again, and then loaded anew.
        const showPad = () => page.click(controlSelector('optHira'));
        await chooseItem(page, controlSelector('Combo3'), 1);
        await showPad();
        await page.waitForSelector(windowSelector('frmKana'), { visible: true });
        const designed = await placeIn(page, 'frmKana');
        const pad = await dropBy('frmKana', -90, 60);
        await showsAt(other, 'frmKana', pad);
        await page.click(controlSelector('Command4', 'frmKana'));
        await waitFor(async () => (await placeIn(other, 'frmKana')) === null, 'the pad hidden in the other tab', 5000);
        await showPad();
        await showsAt(page, 'frmKana', pad);
        await showsAt(other, 'frmKana', pad);
        await page.click(`${windowSelector('frmKana')} .titlebar .close`);
        await waitInPage(page, (selector) => !document.querySelector(selector), 'the pad unloaded', windowSelector('frmKana'));
        await showPad();
        await showsAt(page, 'frmKana', designed);
        await showsAt(other, 'frmKana', designed);
        await other.close();
    });
});
