// Every caption of every window fits the box it was designed for, as on the program's first
// platform, whose narrow 8-point sans serif the page's stand-in fonts must match.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openQuillory } from './program.js';

const timeout = 120000;
let browser;

before(async () => {
    browser = await launchBrowser();
});
after(async () => {
    await browser.close();
});

// Dictionary values too long for their label on the first platform too stay clipped there.
const CLIPPED_BY_DESIGN = new Set(['Form1/Label4', 'Form1/Label5', 'Form1/Label6']);

// The captions of every visible control of every window on screen that overflow their box.
function overflowingCaptions(clippedByDesign) {
    const found = [];
    const overflows = (outer, inner) => {
        const a = outer.getBoundingClientRect();
        const b = inner.getBoundingClientRect();
        return b.right > a.right + 1 || b.bottom > a.bottom + 1 || b.left < a.left - 1;
    };
    // The extent of a text's own glyphs, wherever its element lets it run.
    const textExtent = (element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        return range;
    };
    for (const win of document.querySelectorAll('[data-window]')) {
        for (const element of win.querySelectorAll('[data-control]')) {
            if (element.offsetParent === null || element.getClientRects().length === 0) {
                continue;
            }
            const name = `${win.dataset.window}/${element.dataset.control}`;
            if (clippedByDesign.includes(name)) {
                continue;
            }
            let text = null;
            const box = element;
            if (element.classList.contains('label') || element.classList.contains('button')) {
                text = element;
            } else if (element.classList.contains('checkbox') || element.classList.contains('option')) {
                text = element.querySelector('span');
            } else if (element.classList.contains('frame') && element.classList.contains('bordered')) {
                text = element.querySelector(':scope > .caption');
            } else if (element.classList.contains('tabs')) {
                for (const tab of element.querySelectorAll('.headers button')) {
                    if (tab.scrollWidth > tab.clientWidth + 1) {
                        found.push(`${name} tab "${tab.textContent}"`);
                    }
                }
                continue;
            }
            if (!text || text.textContent.trim() === '' || text.hidden) {
                continue;
            }
            const extent = textExtent(text);
            // A frame's caption sits on its top border; what the frame holds is no caption.
            const frame = element.classList.contains('frame');
            const cut = frame
                ? extent.getBoundingClientRect().right > box.getBoundingClientRect().right + 1
                : overflows(box, extent) || element.scrollWidth > element.clientWidth + 1 ||
                    element.scrollHeight > element.clientHeight + 1;
            if (cut) {
                found.push(`${name} "${text.textContent}"`);
            }
        }
    }
    return found;
}

// The ways to bring each secondary window on screen; a way whose control is not there, or not
// usable yet, is passed over, so that windows added later join the walk by a line here.
const OPENERS = [
    { window: 'Form1', control: 'Command11' },
];

async function walkTabs(quillory, seen) {
    const { page } = quillory;
    const tabs = page.locator('[data-window="Form1"] [data-control="SSTab1"] .headers button');
    for (let index = 0; index < await tabs.count(); index += 1) {
        await tabs.nth(index).click();
        await page.waitForTimeout(400);
        seen.push(...await page.evaluate(overflowingCaptions, [...CLIPPED_BY_DESIGN]));
    }
    await tabs.nth(0).click();
}

test('every caption of every window fits its box', { timeout }, async () => {
    const quillory = await openQuillory(browser);
    try {
        const { page } = quillory;
        await page.waitForFunction(() => document.fonts.status === 'loaded');
        const seen = [];
        await walkTabs(quillory, seen);
        for (const { window, control } of OPENERS) {
            const opener = page.locator(`[data-window="${window}"] [data-control="${control}"]`);
            if (await opener.count() === 0 || !(await opener.isVisible()) || !(await opener.isEnabled())) {
                continue;
            }
            await opener.click();
            await page.waitForTimeout(600);
            seen.push(...await page.evaluate(overflowingCaptions, [...CLIPPED_BY_DESIGN]));
        }
        await page.screenshot({ path: new URL('../artifacts/captions.png', import.meta.url).pathname });
        assert.deepEqual([...new Set(seen)], []);
    } finally {
        await quillory.close();
    }
});
