// The program's windows handled as a person handles windows on a desktop: maximise and restore,
// moving by the title bar, resizing by the grip, lists, and a results page that cannot be written.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, rm, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { artifacts, drag, openQuilloryForEachTest, waitFor } from './program.js';

const timeout = 30000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

const windowOf = (name) => quillory.page.locator(`[data-window="${name}"]`);
const titleBox = (name, kind) => windowOf(name).locator(`.titlebar .${kind}`);
const clientBox = (name) => windowOf(name).locator('.client').boundingBox();
// The client area's size as the program gave it, folded or not.
const clientSize = () => windowOf('Form1').locator('.client')
    .evaluate((client) => ({ width: client.style.width, height: client.style.height }));
const near = (a, b) => Math.abs(a - b) <= 1;

const dragBy = (box, dx, dy) => drag(quillory.page.mouse, box, dx, dy);

const fillsViewport = async () => {
    const shown = await windowOf('Form1').boundingBox();
    const viewport = quillory.page.viewportSize();
    return shown.x === 0 && shown.y === 0 && near(shown.width, viewport.width) && near(shown.height, viewport.height);
};

// Each way a window gets to a size whose frame is not simply the client area's.
const beforeMaximising = [
    {
        what: 'made very small',
        async make() {
            await dragBy(await windowOf('Form1').locator('.grip').boundingBox(), -2000, -2000);
            await waitFor(async () => (await clientBox('Form1')).width < 100, 'the window to shrink');
        },
    },
    {
        what: 'minimised',
        async make() {
            await titleBox('Form1', 'minimize').click();
            await windowOf('Form1').locator('.client').waitFor({ state: 'hidden' });
        },
    },
];

for (const { what, make } of beforeMaximising) {
    test(`a main window ${what} maximises to fill the viewport and restores to its size`, { timeout }, async () => {
        await make();
        const restoredSize = await clientSize();
        await titleBox('Form1', 'maximize').click();
        await waitFor(fillsViewport, 'the window to fill the viewport');
        await titleBox('Form1', 'maximize').click();
        await waitFor(async () => !(await windowOf('Form1').evaluate((element) => element.classList.contains('maximized'))),
            'the window to be restored');
        assert.deepEqual(await clientSize(), restoredSize);
    });
}

test('a window dragged off the page keeps part of its title bar inside it, to be grabbed again', { timeout }, async () => {
    const viewport = quillory.page.viewportSize();
    const titlebar = windowOf('Form1').locator('.titlebar');
    for (const [dx, dy] of [[0, -600], [-2000, 0], [2000, 2000]]) {
        await dragBy(await titlebar.boundingBox(), dx, dy);
        const bar = await titlebar.boundingBox();
        const visibleWidth = Math.min(bar.x + bar.width, viewport.width) - Math.max(bar.x, 0);
        assert.ok(bar.y >= 0 && bar.y + bar.height <= viewport.height, `title bar at y ${bar.y}`);
        assert.ok(visibleWidth >= 20, `${visibleWidth}px of the title bar in view after ${dx}, ${dy}`);
        // The caption's end of what is left in view takes the mouse again.
        const grabbed = { x: Math.max(bar.x, 0), y: bar.y, width: 10, height: bar.height };
        await dragBy(grabbed, -10, 10);
        const moved = await titlebar.boundingBox();
        assert.ok(moved.y > bar.y || moved.x !== bar.x, 'the window moved again');
    }
});

test('every list shows its items with their blanks as the program holds them', { timeout }, async () => {
    const { page } = quillory;
    const state = await page.evaluate(async () => (await fetch('api/state?version=-1')).json());
    const lists = Object.entries(state.windows)
        .flatMap(([form, { controls }]) => controls.filter((control) => control.kind === 'combo')
            .map((control) => ({ form, name: control.name, items: control.items })));
    assert.ok(lists.length >= 3, 'Kanji View, Test Range and Search in are on screen');
    assert.ok(lists.some(({ items }) => items.includes('Grade 1   1~80     ')));
    assert.ok(lists.some(({ items }) => items.includes('    -------------   ')));
    for (const { form, name, items } of lists) {
        // An option's text gives runs of ordinary blanks as one: only blanks that show stay.
        const shown = await quillory.control(name, form).evaluate((list) =>
            [...list.options].map((option) => option.text.replace(/\u00A0/g, ' ')));
        assert.deepEqual(shown, items, `${form}.${name}`);
    }
    await quillory.control('Combo1').screenshot({ path: `${artifacts}kanji-view-list.png` });
});

test('resizing the hiragana pad by its grip keeps its top-left and the grip under the mouse', { timeout }, async () => {
    await quillory.control('Combo3').selectOption({ index: 1 });
    await quillory.control('optHira').click();
    await windowOf('frmKana').waitFor({ state: 'visible' });
    const before = await windowOf('frmKana').boundingBox();
    const grip = windowOf('frmKana').locator('.grip');
    const released = await dragBy(await grip.boundingBox(), 60, 40);
    await waitFor(async () => near((await windowOf('frmKana').boundingBox()).width, before.width + 60), 'the new size');
    // After the program has taken the new size, nothing moves.
    await quillory.page.waitForTimeout(300);
    const after = await windowOf('frmKana').boundingBox();
    assert.ok(near(after.x, before.x) && near(after.y, before.y), `top-left ${before.x},${before.y} -> ${after.x},${after.y}`);
    const gripAfter = await grip.boundingBox();
    assert.ok(Math.abs(gripAfter.x + gripAfter.width / 2 - released.x) <= 6, 'the grip under the mouse');
    assert.ok(Math.abs(gripAfter.y + gripAfter.height / 2 - released.y) <= 6, 'the grip under the mouse');
});

test('a results page that cannot be written leaves no other search\'s rows on screen', { timeout }, async () => {
    const { page } = quillory;
    const results = windowOf('frmSearch');
    const search = async (term) => {
        const box = quillory.control('Text1');
        await box.fill('');
        await box.pressSequentially(term);
        await quillory.control('Command9').click();
    };
    await search('rest');
    await results.waitFor({ state: 'visible' });
    // A folder in the page's place: the page can no longer be put there.
    const blocked = join(dirname(process.env.QUILLORY_EXE), 'html', 'search.html');
    await rm(blocked);
    await mkdir(blocked);
    await writeFile(join(blocked, 'in the way'), '');
    try {
        await search('gold');
        await page.locator('#message').waitFor({ state: 'visible' });
        assert.match(await page.locator('#message-text').textContent(), /search\.html/);
        await page.locator('#message').getByRole('button', { name: 'OK' }).click();
        await results.waitFor({ state: 'detached', timeout: 5000 });
    } finally {
        await rm(blocked, { recursive: true, force: true });
    }
    await search('gold');
    await results.waitFor({ state: 'visible' });
});

// A point of the element `locator` finds, in its window, that no other window covers, as the
// browser's own hit test finds it; with `view` false, a point of the window off its views.
const uncoveredPoint = (locator, view = true) => locator.evaluate((target, inView) => {
    const section = target.closest('[data-window]');
    const box = target.getBoundingClientRect();
    for (let y = box.top + 3; y < box.bottom - 3; y += 6) {
        for (let x = box.left + 3; x < box.right - 3; x += 6) {
            const hit = document.elementFromPoint(x, y);
            const ours = inView ? hit === target : hit?.closest('[data-window]') === section && !(hit instanceof HTMLIFrameElement);
            if (ours) {
                return { x, y };
            }
        }
    }
    return null;
}, view);

const isInFront = (name) => quillory.page.evaluate((wanted) => {
    const windows = [...document.querySelectorAll('[data-window]')];
    const top = windows.reduce((a, b) => (Number(a.style.zIndex) > Number(b.style.zIndex) ? a : b));
    return top.dataset.window === wanted && top.classList.contains('active');
}, name);

async function pressAt(point, what) {
    assert.ok(point, `${what} shows somewhere`);
    await quillory.page.mouse.click(point.x, point.y);
}

async function searchFor(term) {
    await quillory.control('Text1').fill(term);
    await quillory.control('Command9').click();
    await windowOf('frmSearch').waitFor({ state: 'visible' });
}

// The main window moved aside by its title bar, which brings it to the front, so that the
// window it covered shows in part.
async function mainWindowAside() {
    await dragBy(await windowOf('Form1').locator('.titlebar .caption').boundingBox(), 350, 0);
    await waitFor(() => isInFront('Form1'), 'the main window in front');
}

async function resultsInFront() {
    await pressAt(await uncoveredPoint(windowOf('frmSearch'), false), 'the results window');
    await waitFor(() => isInFront('frmSearch'), 'the results window in front');
}

// Each window with a page in it, how to show it and how to put another window in front of it.
const pagesInWindows = [
    {
        what: 'the results table', window: 'frmSearch', view: 'WebBrowser1',
        show: () => searchFor('rest'), cover: mainWindowAside,
    },
    {
        what: 'the compounds', window: 'Form2', view: 'WebBrowser1',
        show: () => quillory.control('Command11').click(), cover: mainWindowAside,
    },
    {
        what: 'a grade table', window: 'frmview', view: 'WebBrowser1',
        async show() {
            await quillory.control('Combo1').selectOption({ index: 5 });
            await quillory.control('Command10').click();
        },
        cover: mainWindowAside,
    },
    {
        what: 'the card', window: 'Form1', view: 'WebBrowser1',
        show: () => searchFor('rest'), cover: resultsInFront,
    },
    {
        what: 'an information page', window: 'Form1', view: 'WebBrowser5',
        async show() {
            await searchFor('rest');
            await mainWindowAside();
            await quillory.page.locator('[data-window="Form1"] [data-control="SSTab1"] [role="tab"]', { hasText: 'Kanji Info' }).click();
        },
        cover: resultsInFront,
    },
];

for (const { what, window, view, show, cover } of pagesInWindows) {
    test(`a press on ${what} brings its window to the front`, { timeout }, async () => {
        await show();
        const frame = quillory.control(view, window);
        await frame.waitFor({ state: 'visible' });
        await quillory.page.frameLocator(`[data-window="${window}"] iframe[data-control="${view}"]`)
            .locator('body *').first().waitFor();
        await cover();
        assert.equal(await isInFront(window), false);
        await pressAt(await uncoveredPoint(frame), what);
        await waitFor(() => isInFront(window), `${window} in front`, 3000);
    });
}
