// The main window as a person uses it: the real program in Debian's Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, openQuilloryForEachTest, waitFor } from './program.js';

const KYU = '\u4F11'; // 休, the first kanji of the card

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

const caption = (name) => quillory.control(name).evaluate((element) => element.textContent);
const cardText = () =>
    quillory.page.frameLocator('[data-window="Form1"] iframe[data-control="WebBrowser1"]')
        .locator('body').innerText();

// The number of pixels drawn on a picture box's canvas.
const inkOn = (name) => quillory.control(name).locator('canvas').evaluate((canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let count = 0;
    for (let i = 3; i < data.length; i += 4) {
        count += data[i] > 0 ? 1 : 0;
    }
    return count;
});

async function expectCaption(name, expected) {
    await quillory.page.waitForFunction(
        ([selector, text]) => document.querySelector(selector)?.textContent === text,
        [`[data-window="Form1"] [data-control="${name}"]`, expected]);
}

const timeout = 30000;

test('start-up shows the card of the first kanji with its labels', { timeout }, async () => {
    await quillory.page.waitForFunction(() => document.fonts.status === 'loaded');
    assert.match(await cardText(), new RegExp(KYU));
    assert.equal(await caption('Label4'), ' rest , vacation ');
    assert.equal(await caption('Label5'), ' kyu ');
    assert.equal(await caption('Label6'), ' yasumi , yasumu ');
    assert.equal(await caption('Label10'), '142');
    assert.equal(await caption('Label12'), '6');
    assert.equal(await caption('Label14'), '1');
    await quillory.page.locator('[data-window="Form1"]').screenshot({ path: `${artifacts}main-window.png` });
});

test('Increment and Decrement move the card', { timeout }, async () => {
    await quillory.control('Command1').click();
    await expectCaption('Label14', '2');
    await waitFor(async () => !(await cardText()).includes(KYU), 'the card to move on');
    await quillory.control('Command2').click();
    await expectCaption('Label14', '1');
    await expectCaption('Label4', ' rest , vacation ');
    await waitFor(async () => (await cardText()).includes(KYU), 'the card to come back');
});

test('Conceal hides a part of the card and shows it again', { timeout }, async () => {
    const meaning = quillory.control('Label4');
    await quillory.control('Check1').click();
    await meaning.waitFor({ state: 'hidden' });
    assert.equal(await quillory.control('Check1').locator('input').isChecked(), true);
    await quillory.control('Check1').click();
    await meaning.waitFor({ state: 'visible' });
    assert.equal(await quillory.control('Check1').locator('input').isChecked(), false);
});

test('Kanji Draw shows the pad, pen strokes leave dots and Clear erases them', { timeout }, async () => {
    const pad = quillory.control('Picture5');
    await quillory.control('Command7').click();
    await pad.waitFor({ state: 'visible' });
    await quillory.control('Label28').waitFor({ state: 'visible' });

    const box = await pad.locator('canvas').boundingBox();
    const mouse = quillory.page.mouse;
    await mouse.move(box.x + 10, box.y + 10);
    await mouse.down();
    for (let step = 1; step <= 20; step += 1) {
        await mouse.move(box.x + 10 + step * 3, box.y + 10 + step * 2);
    }
    await mouse.up();
    await waitFor(async () => (await inkOn('Picture5')) > 20, 'the stroke to show');

    // Moving without a button held draws nothing.
    const inked = await inkOn('Picture5');
    await mouse.move(box.x + 60, box.y + 60);
    await mouse.move(box.x + 70, box.y + 70);
    await quillory.page.waitForTimeout(200);
    assert.equal(await inkOn('Picture5'), inked);

    await quillory.control('Label26').click();
    await waitFor(async () => (await inkOn('Picture5')) === 0, 'Clear to erase the pad');

    await quillory.control('Label27').click();
    await pad.waitFor({ state: 'hidden' });
});

test('the tabs switch', { timeout }, async () => {
    const tabs = quillory.control('SSTab1').locator('.headers button');
    await tabs.nth(1).click();
    await quillory.control('Command4').waitFor({ state: 'visible' });
    await quillory.control('Command1').waitFor({ state: 'hidden' });
    await tabs.nth(2).click();
    await quillory.control('WebBrowser5').waitFor({ state: 'visible' });
    await quillory.control('Command4').waitFor({ state: 'hidden' });
    await tabs.nth(0).click();
    await quillory.control('Command1').waitFor({ state: 'visible' });
});

test('Exit ends the program and the page says so', { timeout }, async () => {
    await quillory.control('Command8').click();
    await quillory.page.locator('#ended').waitFor({ state: 'visible' });
    const [code] = await quillory.program.exited;
    assert.equal(code, 0);
});

test('the close box of the main window ends the program', { timeout }, async () => {
    await quillory.page.locator('[data-window="Form1"] .titlebar .close').click();
    await quillory.page.locator('#ended').waitFor({ state: 'visible' });
    const [code] = await quillory.program.exited;
    assert.equal(code, 0);
});

test('Ctrl-C in the terminal closes the main window and ends the program', { timeout }, async () => {
    quillory.program.child.kill('SIGINT');
    const [code] = await quillory.program.exited;
    assert.equal(code, 0);
    await quillory.page.locator('#ended').waitFor({ state: 'visible' });
});

