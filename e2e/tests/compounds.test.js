// The compounds window as a person uses it: the real program in Debian's Chromium.
import { after, afterEach, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openQuillory } from './program.js';

const artifacts = fileURLToPath(new URL('../artifacts/', import.meta.url));
const KYUJITSU = '\u4F11\u65E5'; // 休日, the first compound of the first kanji
const timeout = 30000;

let browser;
let quillory;

before(async () => {
    browser = await launchBrowser();
    await mkdir(artifacts, { recursive: true });
});
after(async () => {
    await browser.close();
});
beforeEach(async () => {
    quillory = await openQuillory(browser);
});
afterEach(async () => {
    await quillory.close();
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
