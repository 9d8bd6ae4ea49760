// A search from the main window to its results, as a person makes it, in each browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { controlSelector, eachBrowser, viewOf, waitInPage } from './browsers.js';
import { artifacts } from './program.js';

const timeout = 30000;

eachBrowser((session) => {
    test('an English search shows its rows and their count in the results window', { timeout }, async () => {
        const { page } = session.quillory;
        await page.click(controlSelector('Option4'));
        await page.click(controlSelector('Text1'));
        await page.keyboard.type('rest');
        await page.click(controlSelector('Command9'));
        // The results window is drawn with its count: until it is, there is no label to read.
        const message = controlSelector('Label1', 'frmSearch');
        await waitInPage(page, (label) => document.querySelector(label).textContent.startsWith('3 records'), 'the count', message);
        assert.equal(await page.$eval(message, (label) => label.textContent), "3 records matched search parameter 'rest'");
        const results = await page.waitForSelector('[data-window="frmSearch"]', { visible: true });
        const rows = await viewOf(page, 'frmSearch');
        await rows.waitForSelector('tr:has(td)');
        assert.equal((await rows.$$('tr:has(td)')).length, 3);
        await results.screenshot({ path: `${artifacts}search-results-${session.browserName}.png` });
    });
});
