// The recognition test on the "Kanji Test " tab as a person takes it: the real program in Debian's
// Chromium, its beeps caught by a stand-in for the browser's audio.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { artifacts, openQuilloryForEachTest } from './program.js';

// Records every tone with its start and stop on an audio clock that runs with the page's own.
function recordTones() {
    window.tones = [];
    const connect = (node) => node;
    window.AudioContext = class {
        constructor() {
            this.origin = performance.now();
            this.destination = {};
        }
        get currentTime() {
            return (performance.now() - this.origin) / 1000;
        }
        createGain() {
            return { gain: { value: 1 }, connect };
        }
        createOscillator() {
            const tone = {};
            window.tones.push(tone);
            return {
                frequency: { value: 440 },
                connect,
                start: (when) => { tone.start = when; },
                stop: (when) => { tone.stop = when; },
            };
        }
    };
}

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
}, { prepare: (page) => page.addInitScript(recordTones) });

const timeout = 30000;
// Per slot: its prompt, its "This One", its smile, its frown, its reveal label, its view.
const slots = [
    { prompt: 'Label20', answer: 'Command12', smile: 'Image7', frown: 'Image4', reveal: 'Label25', view: 'WebBrowser2' },
    { prompt: 'Label21', answer: 'Command13', smile: 'Image2', frown: 'Image5', reveal: 'Label23', view: 'WebBrowser3' },
    { prompt: 'Label22', answer: 'Command14', smile: 'Image3', frown: 'Image6', reveal: 'Label24', view: 'WebBrowser4' },
];

async function expectCaption(name, expected) {
    await quillory.page.waitForFunction(
        ([selector, text]) => document.querySelector(selector)?.textContent === text,
        [`[data-window="Form1"] [data-control="${name}"]`, expected]);
}

// The slot whose prompt shows once the question is on the screen.
async function rightSlot() {
    await quillory.page.waitForFunction(
        (names) => names.filter((name) => {
            const label = document.querySelector(`[data-window="Form1"] [data-control="${name}"]`);
            return label && label.checkVisibility();
        }).length === 1,
        slots.map((slot) => slot.prompt));
    for (const [index, slot] of slots.entries()) {
        if (await quillory.control(slot.prompt).isVisible()) {
            return index;
        }
    }
    throw new Error('no prompt shows');
}

async function nextQuestion() {
    await quillory.control('Command4').click();
    await expectCaption('Command4', 'Next Kanji');
    await quillory.control(slots[0].answer).and(quillory.page.locator(':enabled')).waitFor();
    return rightSlot();
}

test('a right answer smiles and counts; a wrong one turns the right kanji red and beeps twice apart', { timeout }, async () => {
    await quillory.control('SSTab1').locator('.headers button').nth(1).click();
    await quillory.control('Command4').waitFor({ state: 'visible' });
    await expectCaption('Label8', 'Testing the 80 Elementary School 1st Grade Kanji.');

    const right = await nextQuestion();
    await quillory.control(slots[right].answer).click();
    await expectCaption('Label18', '1');
    await quillory.control(slots[right].smile).waitFor({ state: 'visible' });

    const next = await nextQuestion();
    await quillory.control(slots[next].smile).waitFor({ state: 'hidden' });
    const wrong = (next + 1) % 3;
    await quillory.control(slots[wrong].answer).click();
    await expectCaption('Label19', '1');
    await quillory.control(slots[wrong].frown).waitFor({ state: 'visible' });
    await quillory.control(slots[next].reveal).waitFor({ state: 'visible' });
    assert.match(await quillory.control(slots[next].reveal).textContent(), /^No, [Tt]his one$/);
    const view = quillory.page.frameLocator(`[data-window="Form1"] iframe[data-control="${slots[next].view}"]`);
    await quillory.page.waitForFunction(
        (name) => {
            const frame = document.querySelector(`[data-window="Form1"] iframe[data-control="${name}"]`);
            const body = frame?.contentDocument?.body;
            return body && getComputedStyle(body).backgroundColor === 'rgb(255, 0, 0)';
        },
        slots[next].view);
    assert.ok((await view.locator('body').innerText()).trim().length > 0, 'the right kanji shows on red');

    // One tone for the right answer, two for the wrong one: the second after the first and the
    // pause between them.
    await quillory.page.waitForFunction(() => window.tones.length === 3);
    const [, first, second] = await quillory.page.evaluate(() => window.tones);
    assert.ok(first.stop > first.start, 'a tone lasts');
    assert.ok(second.start >= first.stop + 0.1 - 1e-9,
        `the second beep starts at ${second.start}, 100 ms after the first ends at ${first.stop}`);
    await quillory.page.locator('[data-window="Form1"]').screenshot({ path: `${artifacts}kanji-test.png` });
});
