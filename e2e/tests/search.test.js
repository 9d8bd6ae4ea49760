// The kanji search and its results window as a person uses them: the real program in Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, openQuilloryForEachTest } from './program.js';

const timeout = 30000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

const results = () => quillory.page.locator('[data-window="frmSearch"]');
const resultRows = () => quillory.page
    .frameLocator('[data-window="frmSearch"] iframe[data-control="WebBrowser1"]')
    .locator('tr:has(td)');

async function searchFor(term, option = 'Option4') {
    await quillory.control(option).click();
    const box = quillory.control('Text1');
    await box.fill('');
    await box.pressSequentially(term);
    await quillory.control('Command9').click();
    await results().waitFor({ state: 'visible' });
}

test('Print opens the print dialog and Close Window hides the window', { timeout }, async () => {
    // Headless Chromium has no print dialog to dismiss: each frame notes the call instead.
    await quillory.page.addInitScript(() => {
        window.print = () => {
            window.top.postMessage({ printed: document.body.innerText }, '*');
        };
    });
    await quillory.page.reload();
    await searchFor('9', 'Option7');
    const printed = quillory.page.evaluate(() => new Promise((resolve) => {
        window.addEventListener('message', (event) => resolve(event.data.printed));
    }));
    await quillory.control('Command1', 'frmSearch').click();
    assert.match(await printed, /^5\t.*\n59\t/s);
    await quillory.control('Command2', 'frmSearch').click();
    await results().waitFor({ state: 'hidden' });
});

test('typed text reaches the program as it can hold it', { timeout }, async () => {
    await searchFor('sak\u00E9 measure');
    await resultRows().first().waitFor();
    assert.match(await resultRows().first().innerText(), /^\s*1400\b/);
    await quillory.control('Command2', 'frmSearch').click();

    // A character the program cannot hold shows as "?" once the program has the text.
    const box = quillory.control('Text1');
    await box.fill('');
    await box.pressSequentially('\u4F11');
    await quillory.page.waitForFunction(() =>
        document.querySelector('[data-window="Form1"] [data-control="Text1"]').value === '?');
});

test('a number option empties the term and puts the caret into it', { timeout }, async () => {
    const box = quillory.control('Text1');
    await box.pressSequentially('rest');
    await quillory.control('Option7').click();
    await quillory.page.waitForFunction(() => {
        const text = document.querySelector('[data-window="Form1"] [data-control="Text1"]');
        return text.value === '' && document.activeElement === text;
    });
});

test('Kanji Compounds shows the compound options, and Hiragana opens the pad', { timeout }, async () => {
    await quillory.control('Combo3').selectOption({ index: 1 });
    await quillory.control('optHira').waitFor({ state: 'visible' });
    // The compound options' frame stands in front of the kanji options and covers them.
    const covered = await quillory.control('Option7').evaluate((element) => {
        const box = element.getBoundingClientRect();
        const front = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
        return front.closest('[data-control="Frame19"]') !== null;
    });
    assert.equal(covered, true);
    await quillory.control('optHira').click();
    await quillory.page.locator('[data-window="frmKana"]').waitFor({ state: 'visible' });
    await quillory.page.screenshot({ path: `${artifacts}search-frame-hiragana.png` });
});

test('an input method\'s composition reaches the program only when it ends', { timeout }, async () => {
    const box = quillory.control('Text1');
    await box.click();
    const cdp = await quillory.page.context().newCDPSession(quillory.page);
    await cdp.send('Input.imeSetComposition', { text: '\u3084\u3059', selectionStart: 2, selectionEnd: 2 });
    // Were the composition sent, the program's "??" would come back over it.
    await quillory.page.waitForTimeout(1000);
    assert.equal(await box.inputValue(), '\u3084\u3059');
    await cdp.send('Input.insertText', { text: '\u4F11' });
    await quillory.page.waitForFunction(() =>
        document.querySelector('[data-window="Form1"] [data-control="Text1"]').value === '?');
});
