// The browser's Back button on the program's screen: the views and the print copies load their
// pages without adding to the tab's history, so one Back leaves the screen however much was done.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseItem, controlSelector, eachBrowser, viewOf } from './browsers.js';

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
        const control = (name, window) => tab.locator(controlSelector(name, window));
        const card = await viewOf(tab, 'Form1');
        await card.waitForSelector('body *');
        const opened = await tab.evaluate(() => history.length);

        // Views reloaded in place by clicks, and windows opened with their pages.
        for (let number = 2; number <= 4; number += 1) {
            const shown = await card.evaluate(() => document.body.innerText);
            await control('Command1').click();
            await tab.waitForFunction((selector, wanted) => document.querySelector(selector)?.textContent === wanted,
                {}, controlSelector('Label14'), String(number));
            await card.waitForFunction((before) => document.body && document.body.innerText !== before, {}, shown);
        }
        await control('Text1').fill('rest');
        await control('Command9').click();
        const results = await viewOf(tab, 'frmSearch');
        await results.waitForSelector('tr:has(td)');
        await control('Text1').fill('gold');
        await control('Command9').click();
        await results.waitForSelector('td::-p-text(gold)');
        await control('Command2', 'frmSearch').click();
        await control('Command11').click();
        await (await viewOf(tab, 'Form2')).waitForSelector('td');
        await control('Command1', 'Form2').click();
        await chooseItem(tab, controlSelector('Combo1'), 5);
        await control('Command10').click();
        const table = await viewOf(tab, 'frmview');
        await table.waitForSelector('td::-p-text(826)');
        await chooseItem(tab, controlSelector('Combo1'), 4);
        await control('Command10').click();
        await table.waitForSelector('td::-p-text(641)');
        for (let copies = 1; copies <= 2; copies += 1) {
            await control('Command1', 'frmview').click();
            await tab.waitForFunction((wanted) => window.printed === wanted, {}, copies);
        }

        assert.equal(await tab.evaluate(() => history.length), opened);
        await tab.goBack();
        assert.equal(tab.url(), before);
    });
});
