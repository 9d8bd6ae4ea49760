// The compounds window as a person uses it: the real program in Debian's Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, openQuilloryForEachTest } from './program.js';

const KYUJITSU = '\u4F11\u65E5'; // 休日, the first compound of the first kanji
const timeout = 30000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

test('View Compounds shows the compounds of the card\'s kanji until Close Search Window', { timeout }, async () => {
    await quillory.control('Command11').click();
    const window = quillory.page.locator('[data-window="Form2"]');
    await window.waitFor({ state: 'visible' });
    assert.equal(await window.locator('.titlebar').isHidden(), true, 'a window without a frame');
    const title = quillory.control('Label2', 'Form2');
    assert.equal(await title.textContent(), 'Kanji Compounds for Kanji No. 1');
    const titleBox = await title.boundingBox();
    assert.ok(titleBox.height < 24, `the title is one line high, not ${titleBox.height}px`);
    const view = quillory.page.frameLocator('[data-window="Form2"] iframe[data-control="WebBrowser1"]');
    await view.locator('td', { hasText: KYUJITSU }).first().waitFor();
    await quillory.page.waitForFunction(() => document.fonts.status === 'loaded');
    await window.screenshot({ path: `${artifacts}compounds-window.png` });

    await quillory.control('Command1', 'Form2').click();
    await window.waitFor({ state: 'hidden' });
});
