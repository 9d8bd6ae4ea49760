// The grade tables and printing as a person uses them: the real program in Debian's Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, openQuilloryForEachTest } from './program.js';

const timeout = 30000;

// Headless Chromium has no print dialog: each printed frame hands its rows' first cells to the
// test instead, and the test keeps every print it is told of.
function catchPrints() {
    window.print = () => {
        const numbers = [...document.querySelectorAll('tr')]
            .map((row) => row.cells[0]?.textContent.trim())
            .filter((text) => text);
        window.top.postMessage({ printed: numbers }, '*');
    };
    window.top.prints = window.top.prints || [];
    window.addEventListener('message', (event) => {
        if (event.data && event.data.printed) {
            window.top.prints.push(event.data.printed);
        }
    });
}

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
}, { prepare: (page) => page.addInitScript(catchPrints) });

const prints = () => quillory.page.evaluate(() => window.prints);
const waitForPrints = (count) =>
    quillory.page.waitForFunction((wanted) => window.prints.length >= wanted, count);

test('View Kanji shows a grade in its window, and its Print prints that table', { timeout }, async () => {
    await quillory.control('Combo1').selectOption({ index: 5 });
    await quillory.control('Command10').click();
    const view = quillory.page.locator('[data-window="frmview"]');
    await view.waitFor({ state: 'visible' });
    const table = quillory.page.frameLocator('[data-window="frmview"] iframe[data-control="WebBrowser1"]');
    await table.locator('tr').first().waitFor();
    assert.equal((await table.locator('td').first().textContent()).trim(), '826');
    await quillory.page.screenshot({ path: `${artifacts}grade-table.png` });

    await quillory.control('Command1', 'frmview').click();
    await waitForPrints(1);
    const [printed] = await prints();
    assert.equal(printed.length, 181);
    assert.equal(printed[0], '826');
    assert.equal(printed[180], '1006');

    await quillory.control('Command2', 'frmview').click();
    await view.waitFor({ state: 'detached' });
});

test('Print Range prints the kanji from the first number to the last', { timeout }, async () => {
    await quillory.control('Text2').fill('5');
    await quillory.control('Text4').fill('3');
    await quillory.control('Command5').click();
    await waitForPrints(1);
    assert.deepEqual((await prints())[0], ['5', '4', '3']);
});

test('a wrong entry gets the modal message and prints nothing', { timeout }, async () => {
    await quillory.control('Text2').fill('abc');
    await quillory.control('Command5').click();
    const dialog = quillory.page.locator('#message');
    await dialog.waitFor({ state: 'visible' });
    assert.equal(await quillory.page.locator('#message-text').textContent(),
        'Please enter integer values from 1 to 1,945 inclusive.');
    assert.equal(await quillory.page.locator('#message-title').textContent(), 'Quillory');
    await quillory.page.screenshot({ path: `${artifacts}print-range-message.png` });
    await dialog.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'hidden' });
    assert.deepEqual(await prints(), []);
});
