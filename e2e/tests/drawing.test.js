// What each browser draws its own way where the page leaves it to the browser: the font of the
// pages that views show and print, and the shades of a raised edge. The real program in Chromium
// and in Firefox.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { controlSelector, eachBrowser, typeInto, viewOf, waitInPage } from './browsers.js';
import { artifacts } from './program.js';

const timeout = 30000;

// The colours of the pixels of `page` at `points` ({x, y} in the page), as [red, green, blue], read
// from a screenshot of what the browser drew: the page decodes the picture itself.
async function pixelsAt(page, points) {
    const picture = await page.screenshot({ encoding: 'base64' });
    return page.evaluate(async (data, wanted) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return wanted.map(({ x, y }) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)]);
    }, picture, points);
}

const brightness = ([red, green, blue]) => red + green + blue;

eachBrowser((session) => {
    // The window was made for its rows as Times New Roman sets them (Liberation Serif stands in
    // with its widths): the meanings of kanji 1's four compounds on one, two, one and three lines.
    // A font of wider letters wraps them onto more, even where the page still fits.
    test('the compounds of kanji 1 fit their view, down to the last row, their meanings wrapped as the window was made for', { timeout }, async () => {
        const { page } = session.quillory;
        await page.click(controlSelector('Command11'));
        const view = await viewOf(page, 'Form2');
        await waitInPage(view, () => document.readyState === 'complete'
            && document.body?.textContent.includes('recuperation'), 'the compounds of kanji 1');
        const shown = await view.evaluate(() => {
            const rows = [...document.querySelectorAll('tr')].filter((row) => row.cells.length > 0);
            const linesOf = (cell) => {
                const text = document.createRange();
                text.selectNodeContents(cell);
                return new Set([...text.getClientRects()].map((line) => Math.round(line.bottom))).size;
            };
            return {
                height: document.documentElement.scrollHeight,
                bottom: rows.at(-1).getBoundingClientRect().bottom,
                view: innerHeight,
                meaningLines: rows.map((row) => linesOf(row.cells[row.cells.length - 1])),
            };
        });
        await page.screenshot({ path: `${artifacts}compounds-${session.browserName}.png` });
        assert.ok(shown.height <= shown.view, `the page is ${shown.height}px tall in its ${shown.view}px view`);
        assert.ok(shown.bottom <= shown.view, `the last row ends at ${shown.bottom}px, below the ${shown.view}px view`);
        assert.deepEqual(shown.meaningLines, [1, 2, 1, 3]);
    });

    test('a print copy is set in the font Chromium gives the pages', { timeout }, async () => {
        const { page } = session.quillory;
        // Headless browsers have no print dialog: as the copy loads, its print is replaced by a
        // measure of how far the words of its first meaning run, each on its own as the narrow
        // copy may wrap them, and how far they run in Liberation Serif, the font Chromium sets a
        // page in that names none. Words, not a number: digits are half an em wide in most fonts,
        // IPAMincho's among them. The page set the copy's font from its own listener, which came
        // first. (A script added to every new document is no way in: Firefox ESR 140 runs the
        // print it puts in place, now and then, before the copy has any content.)
        await page.evaluate(() => {
            document.addEventListener('load', ({ target }) => {
                if (target.id !== 'printer') {
                    return;
                }
                const copy = target.contentWindow;
                copy.print = () => {
                    const cell = [...copy.document.querySelectorAll('td')].find((td) => /[a-z]/.test(td.textContent));
                    const context = document.createElement('canvas').getContext('2d');
                    context.font = `${copy.getComputedStyle(cell).fontSize} "Liberation Serif"`;
                    const words = [...cell.firstChild.data.matchAll(/\S+/g)];
                    const drawn = words.map((word) => {
                        const text = copy.document.createRange();
                        text.setStart(cell.firstChild, word.index);
                        text.setEnd(cell.firstChild, word.index + word[0].length);
                        return text.getBoundingClientRect().width;
                    });
                    window.printed = {
                        text: cell.textContent.trim(),
                        drawn: drawn.reduce((sum, width) => sum + width, 0),
                        liberationSerif: words.reduce((sum, [word]) => sum + context.measureText(word).width, 0),
                    };
                };
            }, true);
        });
        await typeInto(page, controlSelector('Text2'), '5');
        await typeInto(page, controlSelector('Text4'), '3');
        await page.click(controlSelector('Command5'));
        await waitInPage(page, () => window.printed !== undefined, 'the print copy');
        const printed = await page.evaluate(() => window.printed);
        assert.equal(printed.text, 'bottom , under , beneath , lower');
        assert.ok(Math.abs(printed.drawn - printed.liberationSerif) < 0.5,
            `its words run ${printed.drawn}px, in Liberation Serif ${printed.liberationSerif}px`);
    });

    test('a button is drawn raised: its top and left edges lighter than its face, its bottom and right darker', { timeout }, async () => {
        const { page } = session.quillory;
        const box = await (await page.$(controlSelector('Command1'))).boundingBox();
        const left = Math.round(box.x);
        const top = Math.round(box.y);
        const right = Math.round(box.x + box.width) - 1;
        const bottom = Math.round(box.y + box.height) - 1;
        const middle = Math.round(box.y + box.height / 2);
        // Inside the two-pixel border, and clear of the caption, which stands in the middle.
        const [face, topEdge, leftEdge, bottomEdge, rightEdge] = await pixelsAt(page, [
            { x: left + 6, y: middle }, { x: left + 6, y: top + 1 }, { x: left + 1, y: middle },
            { x: left + 6, y: bottom - 1 }, { x: right - 1, y: middle },
        ]);
        const shades = JSON.stringify({ face, topEdge, leftEdge, bottomEdge, rightEdge });
        assert.ok(brightness(topEdge) > brightness(face), `top edge: ${shades}`);
        assert.ok(brightness(leftEdge) > brightness(face), `left edge: ${shades}`);
        assert.ok(brightness(bottomEdge) < brightness(face), `bottom edge: ${shades}`);
        assert.ok(brightness(rightEdge) < brightness(face), `right edge: ${shades}`);
    });
});
