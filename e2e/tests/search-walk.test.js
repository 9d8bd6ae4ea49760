// A search from the main window to its results, as a person makes it, in each browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { controlSelector, eachBrowser, viewOf } from './browsers.js';
import { artifacts } from './program.js';

const timeout = 30000;

eachBrowser((session) => {
    test('an English search shows its rows and their count in the results window', { timeout }, async () => {
        const { page, control } = session.quillory;
        await control('Option4').click();
        await control('Text1').click();
        await page.keyboard.type('rest');
        await control('Command9').click();
        const results = await page.waitForSelector('[data-window="frmSearch"]', { visible: true });
        const message = controlSelector('Label1', 'frmSearch');
        await page.waitForFunction((label) => document.querySelector(label)?.textContent.startsWith('3 records'), {}, message);
        assert.equal(await page.$eval(message, (label) => label.textContent), "3 records matched search parameter 'rest'");
        const rows = await viewOf(page, 'frmSearch');
        await rows.waitForSelector('tr:has(td)');
        assert.equal((await rows.$$('tr:has(td)')).length, 3);
        await results.screenshot({ path: `${artifacts}search-results-${session.browserName}.png` });
    });
});
