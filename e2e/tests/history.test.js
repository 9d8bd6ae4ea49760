// The browser's Back button on the program's screen: the views and the print copies load their
// pages without adding to the tab's history, so one Back leaves the screen however much was done.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseItem, controlSelector, eachBrowser, typeInto, viewOf, waitInPage } from './browsers.js';

const timeout = 60000;

eachBrowser((session) => {
    test('views reloaded by clicks, searches, windows and prints add nothing to the history, and one Back leaves', { timeout }, async (t) => {
        // A tab that came to the program from another page, as a person's tab does: here the
        // page the program shows at its address without the key.
        const before = new URL('/', session.quillory.address).href;
        const tab = await session.browser.newPage();
        t.after(() => tab.close());
        // Headless browsers have no print dialog: each printed copy counts itself instead.
        await tab.evaluateOnNewDocument(() => {
            window.print = () => {
                window.top.printed = (window.top.printed || 0) + 1;
            };
        });
        await tab.goto(before);
        await tab.goto(session.quillory.address);
        const click = (name, window) => tab.click(controlSelector(name, window));
        const card = await viewOf(tab, 'Form1');
        await card.waitForSelector('body *');
        const opened = await tab.evaluate(() => history.length);

        // Views reloaded in place by clicks, and windows opened with their pages.
        for (let number = 2; number <= 4; number += 1) {
            const shown = await card.evaluate(() => document.body.innerText);
            await click('Command1');
            await waitInPage(tab, (selector, wanted) => document.querySelector(selector)?.textContent === wanted,
                `kanji ${number}`, controlSelector('Label14'), String(number));
            await waitInPage(card, (before) => document.body && document.body.innerText !== before,
                `the card of kanji ${number}`, shown);
        }
        await typeInto(tab, controlSelector('Text1'), 'rest');
        await click('Command9');
        const results = await viewOf(tab, 'frmSearch');
        await results.waitForSelector('tr:has(td)');
        await typeInto(tab, controlSelector('Text1'), 'gold');
        await click('Command9');
        await results.waitForSelector('td::-p-text(gold)');
        await click('Command2', 'frmSearch');
        await click('Command11');
        await (await viewOf(tab, 'Form2')).waitForSelector('td');
        await click('Command1', 'Form2');
        await chooseItem(tab, controlSelector('Combo1'), 5);
        await click('Command10');
        const table = await viewOf(tab, 'frmview');
        await table.waitForSelector('td::-p-text(826)');
        await chooseItem(tab, controlSelector('Combo1'), 4);
        await click('Command10');
        await table.waitForSelector('td::-p-text(641)');
        for (let copies = 1; copies <= 2; copies += 1) {
            await click('Command1', 'frmview');
            await waitInPage(tab, (wanted) => window.printed === wanted, `print copy ${copies}`, copies);
        }

        assert.equal(await tab.evaluate(() => history.length), opened);
        await tab.goBack();
        assert.equal(tab.url(), before);
    });
});
