// The browser's Back button on the program's screen: the views and the print copies load their
// pages without adding to the tab's history, so one Back leaves the screen however much was done.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openQuilloryForEachTest, waitFor } from './program.js';

const timeout = 60000;
const BEFORE = 'data:text/html,<title>Before Quillory</title>';

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

test('views reloaded by clicks, searches, windows and prints add nothing to the history, and one Back leaves', { timeout }, async () => {
    // A tab that came to the program from another page, as a person's tab does.
    const tab = await quillory.page.context().browser().newPage({ viewport: quillory.page.viewportSize() });
    // Headless Chromium has no print dialog: each printed copy counts itself instead.
    await tab.addInitScript(() => {
        window.print = () => {
            window.top.printed = (window.top.printed || 0) + 1;
        };
    });
    await tab.goto(BEFORE);
    await tab.goto(quillory.address);
    const control = (name, window = 'Form1') => tab.locator(`[data-window="${window}"] [data-control="${name}"]`);
    const view = (window) => tab.frameLocator(`[data-window="${window}"] iframe[data-control="WebBrowser1"]`);
    const card = () => view('Form1').locator('body').innerText();
    await view('Form1').locator('body *').first().waitFor();
    const opened = await tab.evaluate(() => history.length);

    // Views reloaded in place by clicks, and windows opened with their pages.
    for (let number = 2; number <= 4; number += 1) {
        const shown = await card();
        await control('Command1').click();
        await tab.waitForFunction((wanted) => document.querySelector(
            '[data-window="Form1"] [data-control="Label14"]')?.textContent === wanted, String(number));
        await waitFor(async () => (await card()) !== shown, `the card of kanji ${number}`);
    }
    await control('Text1').fill('rest');
    await control('Command9').click();
    await view('frmSearch').locator('tr:has(td)').first().waitFor();
    await control('Text1').fill('gold');
    await control('Command9').click();
    await view('frmSearch').locator('td', { hasText: 'gold' }).first().waitFor();
    await control('Command2', 'frmSearch').click();
    await control('Command11').click();
    await view('Form2').locator('td').first().waitFor();
    await control('Command1', 'Form2').click();
    await control('Combo1').selectOption({ index: 5 });
    await control('Command10').click();
    await view('frmview').locator('td', { hasText: '826' }).first().waitFor();
    await control('Combo1').selectOption({ index: 4 });
    await control('Command10').click();
    await view('frmview').locator('td', { hasText: '641' }).first().waitFor();
    for (let copies = 1; copies <= 2; copies += 1) {
        await control('Command1', 'frmview').click();
        await tab.waitForFunction((wanted) => window.printed === wanted, copies);
    }

    assert.equal(await tab.evaluate(() => history.length), opened);
    await tab.goBack();
    assert.equal(tab.url(), BEFORE);
    await tab.close();
});
