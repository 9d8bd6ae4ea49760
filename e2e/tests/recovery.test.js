// The page's link to the program when it fails: a lost connection, a program that does not
// answer, answers that cannot be read or drawn, a refusal, a failure, and a page that goes away
// with the pen down.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, errorsLoggedBy, openQuilloryForEachTest, rewriteAnswers, waitFor } from './program.js';

const timeout = 30000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

const stopped = () => quillory.page.locator('#stopped');
const failure = () => quillory.page.locator('#failure');
const kanjiNumber = () => quillory.control('Label14').evaluate((element) => element.textContent);

// The number of pixels drawn on a picture box's canvas in `page`.
const inkOn = (page, name) => page.locator(`[data-window="Form1"] [data-control="${name}"] canvas`)
    .evaluate((canvas) => {
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let count = 0;
        for (let i = 3; i < data.length; i += 4) {
            count += data[i] > 0 ? 1 : 0;
        }
        return count;
    });

test('a lost connection is tried again, the clicks made meanwhile are kept and carried out once', { timeout }, async () => {
    const { page } = quillory;
    let lost = true;
    const clicksSent = [];
    await page.route('**/api/**', async (route) => {
        if (lost) {
            await route.abort('connectionreset');
            return;
        }
        const body = route.request().postDataJSON();
        clicksSent.push(...(body?.events || []).filter((event) => event.type === 'click'));
        await route.continue();
    });
    for (let click = 0; click < 3; click += 1) {
        await quillory.control('Command1').click();
    }
    assert.equal(await stopped().isHidden(), true, 'a short loss is not told');
    await stopped().waitFor({ state: 'visible' });
    assert.match(await stopped().innerText(), /^Quillory cannot be reached\. /);
    await page.screenshot({ path: `${artifacts}unreachable.png` });

    lost = false;
    await stopped().waitFor({ state: 'hidden' });
    await waitFor(async () => (await kanjiNumber()) === '4', 'the three clicks');
    await page.waitForTimeout(1500);
    assert.equal(await kanjiNumber(), '4');
    assert.equal(clicksSent.length, 3);
});

test('a program that leaves a request unanswered for 3 s is told so until the answer comes', { timeout }, async () => {
    const { page, program } = quillory;
    const waiting = page.locator('#waiting');
    program.child.kill('SIGSTOP');
    try {
        await quillory.control('Command1').click();
        await page.waitForTimeout(2000);
        assert.equal(await waiting.isHidden(), true, 'a short wait is not told');
        await waiting.waitFor({ state: 'visible', timeout: 3000 });
        assert.equal(await waiting.innerText(), 'Quillory is not answering\u2026');
        await page.screenshot({ path: `${artifacts}not-answering.png` });
    } finally {
        program.child.kill('SIGCONT');
    }
    await waiting.waitFor({ state: 'hidden' });
    await waitFor(async () => (await kanjiNumber()) === '2', 'the click');
});

test('answers that cannot be read are told after two in a row', { timeout }, async () => {
    const { page } = quillory;
    let cut = 0;
    await page.route('**/api/state*', async (route) => {
        if (cut < 2) {
            cut += 1;
            await route.fulfill({ status: 200, contentType: 'application/json', body: '{"version": 7, "windo' });
        } else {
            await route.continue();
        }
    });
    await waitFor(() => cut === 1, 'one cut answer');
    await page.waitForTimeout(300);
    assert.equal(await failure().isHidden(), true, 'one cut answer is made good by the next');
    await failure().waitFor({ state: 'visible', timeout: 5000 });
    assert.equal(cut, 2);
    assert.match(await failure().locator('p').textContent(), /^Quillory's last answers could not be read, .*\.$/);
    await page.screenshot({ path: `${artifacts}unreadable.png` });
});

test('changes the page cannot draw are logged, and the whole screen is asked for again', { timeout }, async () => {
    const logged = errorsLoggedBy(quillory.page);
    await rewriteAnswers(quillory.page, '**/api/events', (changes) => {
        // A description the page cannot draw, ahead of the card's own changes.
        changes.windows.Form1.controls.unshift({ name: 'Label14', font: null });
    }, { times: 1 });
    await quillory.control('Command1').click();
    await waitFor(async () => (await kanjiNumber()) === '2', 'the card drawn from the whole screen');
    assert.ok(logged.some((text) => text.includes('could not draw')), logged.join('\n'));
});

test('an address without this run\'s key is refused in the program\'s words, and so is a page whose key is not this run\'s', { timeout }, async () => {
    const { page, address } = quillory;
    const key = new URL(address).pathname.split('/')[1];
    const otherKey = key.replace(/^./, (digit) => (digit === '0' ? '1' : '0'));
    const sentence = /Open Quillory with the address it printed in the terminal where it was started\./;
    for (const refused of [new URL('/', address), new URL(`/${otherKey}/`, address)]) {
        const answer = await page.goto(refused.href);
        assert.equal(answer.status(), 403, refused.href);
        assert.match(await page.locator('body').innerText(), sentence);
    }
    await page.goto(address);
    await quillory.control('Command1').click();
    await waitFor(async () => (await kanjiNumber()) === '2', 'the click');

    // As after the program was started again on the same port: the key the page holds is no
    // longer the one the program answers to.
    await page.route('**/api/**', (route) => route.continue({ url: route.request().url().replace(key, otherKey) }));
    await stopped().waitFor({ state: 'visible' });
    assert.match(await stopped().innerText(), /address it printed/);
    await page.screenshot({ path: `${artifacts}refused.png` });
    await page.unroute('**/api/**');
    await page.goto(address);
    await quillory.control('Command1').click();
    await waitFor(async () => (await kanjiNumber()) === '3', 'the click');
    assert.equal(await stopped().isHidden(), true);
});

test('a request the program fails is told in its words, and the page goes on', { timeout }, async () => {
    const { page } = quillory;
    const sentence = 'Quillory could not carry out what was asked: the card could not be shown.';
    await page.route('**/api/events', (route) => route.fulfill({
        status: 500, contentType: 'text/plain; charset=utf-8', body: `${sentence}\n`,
    }), { times: 1 });
    await quillory.control('Command1').click();
    await failure().waitFor({ state: 'visible' });
    assert.equal(await failure().locator('p').textContent(), sentence);
    await page.screenshot({ path: `${artifacts}failed-request.png` });
    await failure().getByRole('button', { name: 'OK' }).click();
    await failure().waitFor({ state: 'hidden' });
    await quillory.control('Command1').click();
    await waitFor(async () => (await kanjiNumber()) === '2', 'the next click');
});

test('a page reloaded with its button down on the drawing pad lets the pen go', { timeout }, async () => {
    const first = quillory.page;
    const second = await quillory.openTab();
    await quillory.control('Command7').click();
    const pad = first.locator('[data-window="Form1"] [data-control="Picture5"] canvas');
    await pad.waitFor();
    const box = await pad.boundingBox();
    await first.mouse.move(box.x + 10, box.y + 10);
    await first.mouse.down();
    await first.mouse.move(box.x + 40, box.y + 30, { steps: 10 });
    await waitFor(async () => (await inkOn(second, 'Picture5')) > 0, 'the stroke in the other tab');
    await first.reload();
    await first.locator('[data-window="Form1"]').waitFor();
    // The stroke's last dots may still be on their way to the other tab: its ink is taken once it
    // has held still, so that only what the hover does is measured.
    let inked = -1;
    await waitFor(async () => {
        const before = inked;
        await second.waitForTimeout(300);
        inked = await inkOn(second, 'Picture5');
        return inked === before;
    }, 'the stroke to settle in the other tab');
    const otherPad = await second.locator('[data-window="Form1"] [data-control="Picture5"] canvas').boundingBox();
    for (let step = 0; step < 10; step += 1) {
        await second.mouse.move(otherPad.x + 20 + step * 5, otherPad.y + 40 + step * 3);
        await second.waitForTimeout(40);
    }
    await second.waitForTimeout(1500);
    assert.equal(await inkOn(second, 'Picture5'), inked, 'a hover draws nothing');
    await first.mouse.up();
    await second.close();
});
