// The program as a new user meets it in the browser: several tabs on one program, the main
// window's frame, and the page's own icon.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openQuilloryForEachTest, waitFor } from './program.js';

const timeout = 60000;
let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

// Counts every change to the drawn windows from now on.
const watchChanges = (page) => page.evaluate(() => {
    window.changesSeen = 0;
    new MutationObserver((records) => { window.changesSeen += records.length; })
        .observe(document.getElementById('screen'), { subtree: true, childList: true, attributes: true, characterData: true });
});
const changesSeen = (page) => page.evaluate(() => window.changesSeen);

const inkOn = (page, name) => page.locator(`[data-window="Form1"] [data-control="${name}"] canvas`).evaluate((canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let count = 0;
    for (let i = 3; i < data.length; i += 4) {
        count += data[i] > 0 ? 1 : 0;
    }
    return count;
});

test('two tabs show one program calmly: nothing is redrawn while nothing changes, and neither overwrites the other', { timeout }, async () => {
    const first = quillory.page;
    const second = await quillory.openTab();
    await Promise.all([first, second].map(watchChanges));
    await first.waitForTimeout(3500);
    assert.deepEqual(await Promise.all([first, second].map(changesSeen)), [0, 0], 'idle tabs redraw nothing');

    const term = (page) => page.locator('[data-window="Form1"] [data-control="Text1"]');
    await term(first).click();
    await first.keyboard.type('hello world', { delay: 60 });
    await waitFor(async () => (await term(second).inputValue()) === 'hello world', 'the other tab to show the typing');
    assert.equal(await term(first).inputValue(), 'hello world');

    await first.locator('[data-window="Form1"] [data-control="Command7"]').click();
    const canvas = first.locator('[data-window="Form1"] [data-control="Picture5"] canvas');
    await canvas.waitFor();
    const box = await canvas.boundingBox();
    await first.mouse.move(box.x + 10, box.y + 10);
    await first.mouse.down();
    for (let step = 1; step <= 30; step += 1) {
        await first.mouse.move(box.x + 10 + step * 2, box.y + 10 + step);
        await first.waitForTimeout(40);
    }
    await first.mouse.up();
    await waitFor(async () => (await inkOn(second, 'Picture5')) > 20, 'the stroke in the other tab');
    const inked = await inkOn(first, 'Picture5');
    await first.mouse.move(box.x + 70, box.y + 60);
    await first.mouse.move(box.x + 80, box.y + 70);
    await first.waitForTimeout(1500);
    assert.equal(await inkOn(first, 'Picture5'), inked, 'the pen is up after the release');
    assert.equal(await inkOn(second, 'Picture5'), inked);
    await second.close();
});

const mainWindow = () => quillory.page.locator('[data-window="Form1"]');
const titleBox = (kind) => mainWindow().locator(`.titlebar .${kind}`);
const clientBox = () => mainWindow().locator('.client').boundingBox();

test('the main window is sizable, maximises, minimises and keeps its size and state', { timeout }, async () => {
    const { page } = quillory;
    await mainWindow().locator('.titlebar .icon').waitFor({ state: 'visible' });
    await titleBox('minimize').waitFor({ state: 'visible' });
    await titleBox('maximize').waitFor({ state: 'visible' });

    // The picture beyond the design width shows only once the window is wider.
    const image12Shows = () => quillory.control('Image12').evaluate((image) => {
        const shown = image.getBoundingClientRect();
        const x = shown.left + shown.width / 2;
        const y = shown.top + shown.height / 2;
        return document.elementFromPoint(x, y) === image;
    });
    assert.equal(await image12Shows(), false);
    const before = await clientBox();
    const grip = await mainWindow().locator('.grip').boundingBox();
    await page.mouse.move(grip.x + 6, grip.y + 6);
    await page.mouse.down();
    await page.mouse.move(grip.x + 100, grip.y + 6, { steps: 5 });
    await page.mouse.move(grip.x + 200, grip.y + 6, { steps: 5 });
    await page.mouse.up();
    await waitFor(image12Shows, 'Image12 to come into view');
    const wider = await clientBox();
    assert.ok(Math.abs(wider.width - before.width - 194) <= 2, `${before.width} -> ${wider.width}`);

    await titleBox('maximize').click();
    await waitFor(async () => {
        const shown = await mainWindow().boundingBox();
        return shown.x === 0 && shown.y === 0 && Math.abs(shown.width - 1024) <= 1 && Math.abs(shown.height - 768) <= 1;
    }, 'the window to fill the viewport');
    // The program keeps the state: a reload shows the window maximised still.
    await page.reload();
    await mainWindow().waitFor();
    await waitFor(async () => (await mainWindow().boundingBox()).width > 1000, 'the window to stay maximised');
    await titleBox('maximize').click();
    await waitFor(async () => Math.abs((await clientBox()).width - wider.width) <= 1, 'the size it had');

    await titleBox('minimize').click();
    await mainWindow().locator('.client').waitFor({ state: 'hidden' });
    await mainWindow().locator('.titlebar .caption').click();
    await mainWindow().locator('.client').waitFor({ state: 'visible' });
    assert.ok(Math.abs((await clientBox()).width - wider.width) <= 1);
});

test('the test range list has the button face colour and the page its own icon', { timeout }, async () => {
    const colour = await quillory.control('Combo2').evaluate((element) => getComputedStyle(element).backgroundColor);
    assert.equal(colour, 'rgb(192, 192, 192)');
    const missing = [];
    quillory.page.on('response', (response) => {
        if (response.status() === 404) {
            missing.push(response.url());
        }
    });
    await quillory.page.reload();
    await quillory.page.locator('[data-window="Form1"]').waitFor();
    const icon = await quillory.page.evaluate(() => document.querySelector('link[rel="icon"]').href);
    const answer = await quillory.page.request.get(icon);
    assert.equal(answer.status(), 200);
    assert.equal(answer.headers()['content-type'], 'image/svg+xml');
    await quillory.page.waitForTimeout(500);
    assert.deepEqual(missing, []);
});
