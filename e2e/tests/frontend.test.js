// What the front end does for any program's windows, on a few test windows of its own
// (QUILLORY_WEB_DEMO, built as web_demo): messages, printing, secondary windows, lists, typing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, errorsLoggedBy, openQuilloryForEachTest, rewriteAnswers, waitFor } from './program.js';

const demo = process.env.QUILLORY_WEB_DEMO;
const skip = demo ? false : 'set QUILLORY_WEB_DEMO to the web_demo executable';
const timeout = 30000;

let program;
openQuilloryForEachTest((opened) => {
    program = opened;
}, { executable: demo, mainWindow: 'Desk', skip });

const echo = () => program.control('Echo').evaluate((element) => element.textContent);

test('a message box is a modal dialog', { skip, timeout }, async () => {
    await program.control('Message').click();
    const dialog = program.page.locator('#message');
    await dialog.waitFor({ state: 'visible' });
    assert.equal(await program.page.locator('#message-text').textContent(), 'Range \u2013 check');
    assert.equal(await program.page.locator('#message-title').textContent(), 'Desk');
    await dialog.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'hidden' });
});

// The longest one round of a page's asking takes while the program runs: its pause before it asks
// again and the longest the program lets a request wait for the windows before it answers, busy
// or not. A notice is carried by every answer until the page has carried it out, so a wait for
// the program to tell the page something is a bound number of these rounds, whatever the machine.
async function askingRound(page) {
    return page.evaluate(async () => {
        const { pollMilliseconds, patienceMilliseconds } = await import('./assets/settings.js');
        return pollMilliseconds + patienceMilliseconds;
    });
}

test('a message goes to the tab whose click raised it, and an answer lost on its way loses it not', { skip, timeout: 90000 }, async () => {
    const first = program.page;
    const round = await askingRound(first);
    const second = await program.openTab();
    let secondAsked = 0;
    second.on('requestfinished', (request) => {
        secondAsked += request.url().includes('/api/state') ? 1 : 0;
    });
    let firstHeard = 0;
    first.on('requestfinished', (request) => {
        firstHeard += request.url().includes('/api/') ? 1 : 0;
    });
    // The answer to the click is cut on its way, and the tab's next requests wait until the other
    // tab has asked twice.
    await first.route('**/api/events', async (route) => {
        await route.fulfill({ response: await route.fetch(), body: '{"refused": 0, "ver' });
    }, { times: 1 });
    let held = true;
    await first.route('**/api/state*', async (route) => {
        await waitFor(() => !held, 'the other tab to ask', 3 * round);
        await route.continue();
    });
    await program.control('Message').click();
    const asked = secondAsked;
    await waitFor(() => secondAsked >= asked + 2, 'the other tab to ask twice', 2 * round);
    held = false;
    // The held request's answer carries it, or, should the windows be busy, the next one's.
    await first.locator('#message').waitFor({ state: 'visible', timeout: 2 * round });
    assert.equal(await first.locator('#message-text').textContent(), 'Range \u2013 check');
    assert.equal(await second.locator('#message').isVisible(), false);
    await first.locator('#message').getByRole('button', { name: 'OK' }).click();
    // Two answers after the OK: the second at least was asked for after the page had carried the
    // message out, and would carry it again had the program not heard so.
    const heard = firstHeard;
    await waitFor(() => firstHeard >= heard + 2, 'two answers after the OK', 2 * round);
    assert.equal(await first.locator('#message').isVisible(), false, 'carried out once');
    await second.close();
});

test('printing opens the browser\'s print dialog for the page', { skip, timeout }, async () => {
    // Headless Chromium has no print dialog to dismiss: each frame notes the call instead.
    await program.page.addInitScript(() => {
        window.print = () => {
            window.top.postMessage({ printed: document.body.innerText }, '*');
        };
    });
    const printed = program.page.evaluate(() => new Promise((resolve) => {
        window.addEventListener('message', (event) => resolve(event.data.printed));
    }));
    await program.control('Print').click();
    assert.equal(await printed, 'A page to print');
});

test('a secondary window floats above the main window, borderless, until hidden', { skip, timeout }, async () => {
    await program.control('Open').click();
    const note = program.page.locator('[data-window="Note"]');
    await note.waitFor({ state: 'visible' });
    assert.equal(await note.locator('.titlebar').isHidden(), true);
    const text = program.control('Text', 'Note');
    assert.equal(await text.textContent(), '\u3042 floats');
    // It sizes itself: one line as wide as its text, centred where the program centred it.
    const box = await text.boundingBox();
    const client = await note.locator('.client').boundingBox();
    const [lineHeight, textWidth] = await text.evaluate((element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        return [parseFloat(getComputedStyle(element).fontSize) * 1.6, range.getBoundingClientRect().width];
    });
    assert.ok(box.height < lineHeight, `one line high, not ${box.height}px`);
    assert.ok(Math.abs(box.width - textWidth) < 1, `${box.width}px wide for ${textWidth}px of text`);
    assert.ok(Math.abs(box.x + box.width / 2 - client.x - 1500 / 15) < 1, 'centred where it was placed');
    const zIndex = (name) => program.page.locator(`[data-window="${name}"]`)
        .evaluate((element) => Number(element.style.zIndex));
    assert.ok(await zIndex('Note') > await zIndex('Desk'));
    await program.control('Close', 'Note').click();
    await note.waitFor({ state: 'detached' });
});

test('a list choice and typed text reach the program', { skip, timeout }, async () => {
    await program.control('List').selectOption({ index: 1 });
    await program.page.waitForFunction(
        () => document.querySelector('[data-control="Echo"]').textContent === 'chose second \u00E9');
    await program.control('Typed').pressSequentially('ab\u4F11');
    await program.page.waitForFunction(
        () => document.querySelector('[data-control="Echo"]').textContent === 'typed ab?');
    assert.equal(await echo(), 'typed ab?');
});

test('a control of a kind the page does not know is logged and shown as a marked box', { skip, timeout }, async () => {
    const { page } = program;
    const logged = errorsLoggedBy(page);
    // As from a newer program: a kind this page was not written for.
    await rewriteAnswers(page, '**/api/state*', (changes) => {
        if (changes.full && changes.windows.Desk) {
            const echo = changes.windows.Desk.controls.find((control) => control.name === 'Echo');
            changes.windows.Desk.controls.push({ ...echo, name: 'Dial', kind: 'dial', top: echo.top + 450 });
        }
    });
    await page.reload();
    const dial = program.control('Dial');
    await dial.waitFor({ state: 'visible' });
    assert.equal(await dial.evaluate((element) => element.classList.contains('unknown')), true);
    assert.equal(await dial.textContent(), 'dial');
    assert.ok(logged.some((text) => text.includes('Desk.Dial, a control of the kind "dial"')), logged.join('\n'));
    await page.locator('[data-window="Desk"]').screenshot({ path: `${artifacts}unknown-kind.png` });
});
