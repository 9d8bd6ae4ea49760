// The keyboard on a control that a click gave the focus, where each browser has its own ways.
import { test } from 'node:test';
import { controlSelector, eachBrowser, waitInPage } from './browsers.js';

const timeout = 30000;

// Waits until the program holds Conceal's check box `checked` and shows the meaning only when it
// is clear.
function concealed(page, checked) {
    return waitInPage(page, (box, meaning, wanted) =>
        document.querySelector(`${box} input`).checked === wanted
            && document.querySelector(meaning).checkVisibility() !== wanted,
    `Conceal ${checked ? 'set' : 'cleared'}`, controlSelector('Check1'), controlSelector('Label4'), checked);
}

// Where a click on a check box lands: a browser may focus the box itself and not its caption.
const clickedParts = [{ what: 'box', part: 'input' }, { what: 'caption', part: 'span' }];

eachBrowser((session) => {
    for (const { what, part } of clickedParts) {
        test(`Space sets and clears a check box after a click on its ${what}`, { timeout }, async () => {
            const { page } = session.quillory;
            const box = await (await page.$(`${controlSelector('Check1')} ${part}`)).boundingBox();
            await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            await concealed(page, true);
            await page.keyboard.press(' ');
            await concealed(page, false);
            await page.keyboard.press(' ');
            await concealed(page, true);
        });
    }
});
