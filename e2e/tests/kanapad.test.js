// The hiragana pad as a person uses it: the real program in Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, openQuilloryForEachTest, waitFor } from './program.js';

const timeout = 30000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

const pad = () => quillory.page.locator('[data-window="frmKana"]');
const padButton = (name) => quillory.control(name, 'frmKana');
const strip = () => quillory.page
    .frameLocator('[data-window="frmKana"] iframe[data-control="WebBrowser1"]')
    .locator('body');
const resultRows = () => quillory.page
    .frameLocator('[data-window="frmSearch"] iframe[data-control="WebBrowser1"]')
    .locator('tr:has(td)');

// "Kanji Compounds", then "Hiragana": the user's way to the pad.
async function openPad() {
    await quillory.control('Combo3').selectOption({ index: 1 });
    await quillory.control('optHira').waitFor({ state: 'visible' });
    await quillory.control('optHira').click();
    await pad().waitFor({ state: 'visible' });
}

async function press(...names) {
    for (const name of names) {
        await padButton(name).click();
    }
}

test('Hiragana shows the pad in the middle of the screen', { timeout }, async () => {
    await openPad();
    const box = await pad().boundingBox();
    const viewport = quillory.page.viewportSize();
    assert.ok(Math.abs(box.x + box.width / 2 - viewport.width / 2) <= 2, `left ${box.x}`);
    assert.ok(Math.abs(box.y + box.height / 2 - viewport.height / 2) <= 2, `top ${box.y}`);
    assert.equal(await pad().locator('.titlebar .caption').innerText(), 'Hiragana input pad.');
    await press('Command9', 'Command74', 'Command25');
    await waitFor(async () => (await strip().innerText()).includes('\u304B\u3093\u3058'), 'the term');
    await pad().screenshot({ path: `${artifacts}hiragana-pad.png` });
});

test('the pad has a minimise box but no maximise box, and folds to its title bar', { timeout }, async () => {
    await openPad();
    const client = pad().locator('.client');
    assert.equal(await pad().locator('.titlebar .maximize').isVisible(), false);
    await pad().locator('.titlebar .minimize').click();
    await client.waitFor({ state: 'hidden' });
    await pad().locator('.titlebar .caption').click();
    await client.waitFor({ state: 'visible' });
});

test('kana pressed show in the strip, and Clear empties it', { timeout }, async () => {
    await openPad();
    await press('Command9', 'Command74', 'Command25');
    await waitFor(async () => (await strip().innerText()).trim() === '\u304B\u3093\u3058', 'かんじ');
    await padButton('Command2').click();
    await waitFor(async () => (await strip().innerText()).trim() === '', 'an empty strip');
});

test('Search lists the compounds read inside the term, with their count', { timeout }, async () => {
    await openPad();
    await press('Command10', 'Command77', 'Command6', 'Command25', 'Command31');
    await padButton('Command5').click();
    await quillory.page.locator('[data-window="frmSearch"]').waitFor({ state: 'visible' });
    await quillory.page.waitForFunction(() => document.querySelector(
        '[data-window="frmSearch"] [data-control="Label1"]')?.textContent.startsWith('2 records'));
    assert.equal(await quillory.control('Label1', 'frmSearch').textContent(),
        "2 records matched search parameter '");
    await waitFor(async () => (await resultRows().count()) === 2, 'two rows');
    assert.match(await resultRows().first().innerText(), /\u4F11\u65E5/);
});

test('Close input pad hides the pad and selects "English "', { timeout }, async () => {
    await openPad();
    await press('Command9');
    await padButton('Command4').click();
    await pad().waitFor({ state: 'hidden' });
    await quillory.page.waitForFunction(() => document.querySelector(
        '[data-window="Form1"] [data-control="optEng"] input')?.checked === true);
    assert.equal(await quillory.control('optHira').locator('input').isChecked(), false);
});

test('after the close box, Hiragana brings the pad back empty', { timeout }, async () => {
    await openPad();
    await press('Command9', 'Command74');
    await waitFor(async () => (await strip().innerText()).trim() !== '', 'the term');
    await pad().locator('.titlebar .close').click();
    await pad().waitFor({ state: 'detached' });
    assert.equal(await quillory.control('optHira').locator('input').isChecked(), true);
    await quillory.control('optHira').click();
    await pad().waitFor({ state: 'visible' });
    await waitFor(async () => (await strip().innerText()).trim() === '', 'an empty strip');
});

const near = (a, b) => Math.abs(a - b) <= 1;

// Drags the pad by its title bar; returns where its top-left stands then.
async function dragPad(dx, dy) {
    const { mouse } = quillory.page;
    const bar = await pad().locator('.titlebar .caption').boundingBox();
    await mouse.move(bar.x + 20, bar.y + bar.height / 2);
    await mouse.down();
    await mouse.move(bar.x + 20 + dx, bar.y + bar.height / 2 + dy, { steps: 8 });
    await mouse.up();
    return pad().boundingBox();
}

const centred = async () => {
    const box = await pad().boundingBox();
    const viewport = quillory.page.viewportSize();
    return Math.abs(box.x + box.width / 2 - viewport.width / 2) <= 2
        && Math.abs(box.y + box.height / 2 - viewport.height / 2) <= 2;
};

// Hiding the pad keeps it loaded, and it comes back where the person left it; the close box
// unloads it, and the pad loaded again is centred as at first.
const padGoneAndBack = [
    {
        how: 'Close input pad',
        hide: () => padButton('Command4').click(),
        async check(left) {
            const box = await pad().boundingBox();
            assert.ok(near(box.x, left.x) && near(box.y, left.y), `at ${box.x},${box.y}, left at ${left.x},${left.y}`);
        },
    },
    {
        how: 'the close box',
        hide: () => pad().locator('.titlebar .close').click(),
        async check() {
            assert.ok(await centred(), 'centred again');
        },
    },
];

for (const { how, hide, check } of padGoneAndBack) {
    test(`a pad moved and gone by ${how} comes back ${how === 'the close box' ? 'centred' : 'where it was left'}`, { timeout }, async () => {
        await openPad();
        const left = await dragPad(-180, -110);
        assert.equal(await centred(), false);
        await hide();
        await pad().waitFor({ state: 'hidden' });
        await quillory.control('optHira').click();
        await pad().waitFor({ state: 'visible' });
        await check(left);
    });
}

for (const moved of [false, true]) {
    test(`a minimised pad${moved ? ' moved by the person' : ''} folds where it stood and opens there again`, { timeout }, async () => {
        await openPad();
        const stood = moved ? await dragPad(150, 90) : await pad().boundingBox();
        await pad().locator('.titlebar .minimize').click();
        await pad().locator('.client').waitFor({ state: 'hidden' });
        const folded = await pad().boundingBox();
        assert.ok(near(folded.x, stood.x) && near(folded.y, stood.y), `folded at ${folded.x},${folded.y}, stood at ${stood.x},${stood.y}`);
        await pad().locator('.titlebar .caption').click();
        await pad().locator('.client').waitFor({ state: 'visible' });
        const opened = await pad().boundingBox();
        assert.ok(near(opened.x, stood.x) && near(opened.y, stood.y), `opened at ${opened.x},${opened.y}`);
    });
}
