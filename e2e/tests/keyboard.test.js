// The keyboard on a control that a click gave the focus, where each browser has its own ways.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { controlSelector, eachBrowser, waitInPage } from './browsers.js';

const timeout = 30000;

const concealBox = controlSelector('Check1');
const meaningLabel = controlSelector('Label4');

// Conceal as the page shows it: whether its check box is set, and whether the meaning shows.
const conceal = (page) => page.evaluate((box, meaning) => ({
    checked: document.querySelector(`${box} input`).checked,
    meaningShown: document.querySelector(meaning).checkVisibility(),
}), concealBox, meaningLabel);

// Waits until the program holds Conceal's check box `checked` and shows the meaning only when it
// is clear, and sees that the page shows it so.
async function concealed(page, checked) {
    await waitInPage(page, (box, meaning, wanted) =>
        document.querySelector(`${box} input`).checked === wanted
            && document.querySelector(meaning).checkVisibility() !== wanted,
    `Conceal ${checked ? 'set' : 'cleared'}`, concealBox, meaningLabel, checked);
    assert.deepEqual(await conceal(page), { checked, meaningShown: !checked });
}

// Where a click on a check box lands: a browser may focus the box itself and not its caption.
const clickedParts = [{ what: 'box', part: 'input' }, { what: 'caption', part: 'span' }];

eachBrowser((session) => {
    for (const { what, part } of clickedParts) {
        test(`Space sets and clears a check box after a click on its ${what}`, { timeout }, async () => {
            const { page } = session.quillory;
            const clicked = await (await page.$(`${concealBox} ${part}`)).boundingBox();
            await page.mouse.click(clicked.x + clicked.width / 2, clicked.y + clicked.height / 2);
            await concealed(page, true);
            await page.keyboard.press(' ');
            await concealed(page, false);
            await page.keyboard.press(' ');
            await concealed(page, true);
        });
    }
});
