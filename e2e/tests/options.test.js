// The keyboard on the main window's option buttons: the arrow keys move the choice round the
// options of one frame that the person can see, each option running its procedure as a click on
// it does, and Space clicks the focused option, the same in every browser: the page does it all
// itself. The real program in Chromium and in Firefox.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { chooseItem, controlSelector as control, eachBrowser, resizeViewport } from './browsers.js';
import { artifacts } from './program.js';

const timeout = 30000;

// What a page shows of the search frame: the chosen options, the control holding the focus, the
// search term and whether the hiragana pad is up.
function searchFrameOf(page) {
    return page.evaluate(() => {
        const main = document.querySelector('[data-window="Form1"]');
        const pad = document.querySelector('[data-window="frmKana"]');
        return {
            chosen: [...main.querySelectorAll('[data-control="Frame7"] .option')]
                .filter((option) => option.querySelector('input').checked)
                .map((option) => option.dataset.control),
            focused: document.activeElement.closest('[data-control]')?.dataset.control ?? null,
            term: main.querySelector('[data-control="Text1"]').value,
            pad: pad !== null && pad.checkVisibility(),
        };
    });
}

// Waits until the page shows the search frame as `expected` has it, and says how it differs if it
// never does.
async function expectSearchFrame(page, expected) {
    const until = Date.now() + 10000;
    let shown = await searchFrameOf(page);
    while (Object.entries(expected).some(([key, value]) => !isDeepStrictEqual(shown[key], value))) {
        if (Date.now() > until) {
            assert.deepEqual(shown, { ...shown, ...expected });
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
        shown = await searchFrameOf(page);
    }
}

const searchIn = (page, index) => chooseItem(page, control('Combo3'), index);

async function typeTerm(page, term) {
    await page.click(control('Text1'));
    await page.keyboard.type(term);
    await expectSearchFrame(page, { term });
}

// How much of a control the viewport shows: 'whole', 'part' or 'none'.
function inView(page, name) {
    return page.$eval(control(name), (element) => {
        const box = element.getBoundingClientRect();
        const { clientWidth, clientHeight } = document.documentElement;
        if (box.top >= 0 && box.left >= 0 && box.bottom <= clientHeight && box.right <= clientWidth) {
            return 'whole';
        }
        return box.bottom <= 0 || box.right <= 0 || box.top >= clientHeight || box.left >= clientWidth ? 'none' : 'part';
    });
}

// A viewport so much shorter than the main window that the page scrolls far enough to set "On
// Reading" at its `edge`, 'top' or 'bottom': the option beside it on that side ("English
// Reading" above, "Kun Reading" below) lies just beyond the edge.
async function scrollOnReadingTo(page, edge) {
    await resizeViewport(page, { width: 1024, height: 120 });
    await page.$eval(control('Option5'), (option, toTop) => {
        const box = option.getBoundingClientRect();
        const below = box.bottom - document.documentElement.clientHeight;
        window.scrollBy(0, toTop ? Math.floor(box.top) : Math.ceil(below));
    }, edge === 'top');
    assert.equal(await inView(page, 'Option5'), 'whole');
}

// Kanji Compounds searched by English, "rest" typed, and its option given the focus by a click.
async function focusCompoundEnglish(page) {
    await searchIn(page, 1);
    await page.waitForSelector(control('optHira'), { visible: true });
    await typeTerm(page, 'rest');
    await page.click(control('optEng'));
    await expectSearchFrame(page, { chosen: ['Option4', 'optEng'], focused: 'optEng' });
}

const scrolledDown = (page) => page.evaluate(() => window.scrollY);

// Holds the page's requests of events back from the program until the test lets each go, so that
// the page waits on its answers as long as the test likes, the same in both browsers.
async function holdEvents(page) {
    const held = [];
    const waiting = [];
    let holding = true;
    const hold = (request) => {
        if (holding && request.method() === 'POST' && new URL(request.url()).pathname.endsWith('/api/events')) {
            const waiter = waiting.shift();
            if (waiter) {
                waiter(request);
            } else {
                held.push(request);
            }
        } else {
            request.continue();
        }
    };
    await page.setRequestInterception(true);
    page.on('request', hold);
    return {
        // The next request of events the page sends, held.
        next: () => (held.length > 0 ? Promise.resolve(held.shift()) : new Promise((resolve) => waiting.push(resolve))),
        // Lets every request go, those held and those to come, and the page's requests go
        // straight to the program again.
        async release() {
            holding = false;
            await Promise.all(held.splice(0).map((request) => request.continue()));
            page.off('request', hold);
            await page.setRequestInterception(false);
        },
    };
}

// Presses a key and waits until the page has moved the focus to `focused`.
async function pressTo(page, key, focused) {
    await page.keyboard.press(key);
    await expectSearchFrame(page, { focused });
}

eachBrowser((session) => {
    test('the arrow keys move the choice round the kanji options, each running its procedure', { timeout }, async () => {
        const { page } = session.quillory;
        await typeTerm(page, 'rest');
        await page.click(control('Option5'));
        await expectSearchFrame(page, { chosen: ['Option5', 'optEng'], focused: 'Option5' });
        await page.keyboard.press('ArrowUp');
        await expectSearchFrame(page, { chosen: ['Option4', 'optEng'], focused: 'Option4', term: 'rest' });
        await page.keyboard.press('ArrowDown');
        await expectSearchFrame(page, { chosen: ['Option5', 'optEng'], focused: 'Option5', term: 'rest' });
        await (await page.$(control('Frame7'))).screenshot({ path: `${artifacts}options-arrow-keys-${session.browserName}.png` });
        await page.keyboard.press('ArrowLeft');
        await page.keyboard.press('ArrowLeft');
        // Round from the first to the last, "Number", whose procedure empties the term for a number
        // and puts the caret into it.
        await expectSearchFrame(page, { chosen: ['Option8', 'optEng'], focused: 'Text1', term: '' });
    });

    // As a desktop toolkit does, the arrows go on to an option the page has scrolled out of view, and
    // scroll it into view.
    for (const { where, edge, key, reached } of [
        // "Kun Reading", whose procedure empties the term and puts the caret into it.
        { where: 'below', edge: 'bottom', key: 'ArrowDown', reached: { chosen: ['Option6', 'optEng'], focused: 'Text1', term: '' } },
        // "English Reading", which has no procedure.
        { where: 'above', edge: 'top', key: 'ArrowUp', reached: { chosen: ['Option4', 'optEng'], focused: 'Option4', term: 'rest' } },
    ]) {
        test(`the arrow keys reach an option out of view ${where} and scroll it into view`, { timeout }, async () => {
            const { page } = session.quillory;
            const [option] = reached.chosen;
            await typeTerm(page, 'rest');
            await scrollOnReadingTo(page, edge);
            assert.equal(await inView(page, option), 'none');
            await page.click(control('Option5'));
            await expectSearchFrame(page, { chosen: ['Option5', 'optEng'], focused: 'Option5', term: 'rest' });
            await page.keyboard.press(key);
            await expectSearchFrame(page, reached);
            assert.equal(await inView(page, option), 'whole');
            await page.screenshot({ path: `${artifacts}options-scrolled-into-view-${where}-${session.browserName}.png` });
        });
    }

    // The compound options' frame stands in front of the kanji options, in the same place: the arrows
    // keep to the compound options, and the kanji search and its term stay as they were.
    test('in Kanji Compounds the arrow keys keep to the compound options', { timeout }, async () => {
        const { page } = session.quillory;
        await focusCompoundEnglish(page);
        // Round from the first to the last, "Hiragana", whose procedure shows the pad.
        await page.keyboard.press('ArrowUp');
        await expectSearchFrame(page, { chosen: ['Option4', 'optHira'], focused: 'optHira', term: 'rest', pad: true });
        await page.keyboard.press('ArrowRight');
        await expectSearchFrame(page, { chosen: ['Option4', 'optEng'], focused: 'optEng', term: 'rest' });
        await page.keyboard.press('ArrowDown');
        await expectSearchFrame(page, { chosen: ['Option4', 'optJap'], focused: 'optJap', term: 'rest' });
    });

    // Arrows pressed while the program has not yet answered the first: its answer, once it comes, must
    // not take the focus back to the option that arrow reached, or the next arrow goes on from there.
    test('arrow keys pressed faster than the program answers go on from where the page put the focus', { timeout }, async () => {
        const { page } = session.quillory;
        await focusCompoundEnglish(page);
        const events = await holdEvents(page);
        await pressTo(page, 'ArrowDown', 'optJap');
        const first = await events.next();
        await pressTo(page, 'ArrowDown', 'optHira');
        await pressTo(page, 'ArrowDown', 'optEng');
        await first.continue();
        // The page sends the other two arrows' events only once it has drawn the first's answer.
        await events.next();
        await pressTo(page, 'ArrowDown', 'optJap');
        await events.release();
        await expectSearchFrame(page, { chosen: ['Option4', 'optJap'], focused: 'optJap', term: 'rest' });
    });

    test('Space clicks the focused option even when it is chosen', { timeout }, async () => {
        const { page } = session.quillory;
        await searchIn(page, 1);
        await page.waitForSelector(control('optHira'), { visible: true });
        await page.click(control('optHira'));
        await expectSearchFrame(page, { chosen: ['Option4', 'optHira'], pad: true });
        await page.click('[data-window="frmKana"] .titlebar .close');
        await expectSearchFrame(page, { focused: 'optHira', pad: false });
        await page.keyboard.press(' ');
        await expectSearchFrame(page, { chosen: ['Option4', 'optHira'], pad: true });
    });

    // Another tab brings the compound options in front of the kanji option that has the focus here:
    // the options behind the frame cannot be seen, so the arrows find none to move to, and leave the
    // page where it was, whether those options are in view or scrolled out of it.
    for (const { where, scrollOut } of [
        { where: 'in view', scrollOut: false },
        { where: 'out of view', scrollOut: true },
    ]) {
        test(`the arrow keys pass over options that a frame covers, ${where}`, { timeout }, async () => {
            const { page } = session.quillory;
            await typeTerm(page, 'rest');
            if (scrollOut) {
                await scrollOnReadingTo(page, 'bottom');
                assert.equal(await inView(page, 'Option6'), 'none');
            }
            const scrolled = await scrolledDown(page);
            await page.click(control('Option5'));
            await expectSearchFrame(page, { chosen: ['Option5', 'optEng'], focused: 'Option5' });
            const other = await session.quillory.openTab();
            await searchIn(other, 1);
            await page.bringToFront();
            await page.waitForSelector(control('optHira'), { visible: true });
            // Up, so that the last option tried is the lowest, "Kun Reading".
            await page.keyboard.press('ArrowUp');
            assert.equal(await scrolledDown(page), scrolled);
            // The program takes events in order: once it has this click, it has had any the arrow sent.
            await page.click(control('optJap'));
            await expectSearchFrame(page, { chosen: ['Option5', 'optJap'], focused: 'optJap', term: 'rest' });
        });
    }
});
