// The files of the program's folder "html" run no script in the screen's origin, whatever they
// hold: a page another program left there, shown in a view or opened by its address, reads
// nothing of the screen. The links of the pages open and the pages the program prints are printed
// all the same. The real program in Chromium and in Firefox.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { controlSelector, eachBrowser, openQuillory, typeInto, waitInPage } from './browsers.js';
import { artifacts, waitFor } from './program.js';

const timeout = 30000;

// The page the main window shows at every start.
const shownAtStart = () => path.join(path.dirname(process.env.QUILLORY_EXE), 'html', 'info.html');

// What another program could put in its place: a script that marks the page (in its title and its
// text), asks for the screen's state and reaches into the page that frames it, and a handler that
// tries again. Every mark it
// would leave is made before the picture after it is asked for.
const planted = `<!DOCTYPE html>
<html><head><title>Planted</title></head><body>
<p>A page planted in the folder.</p>
<script>
document.title = 'its script ran';
document.querySelector('p').textContent = 'Its script ran.';
fetch('../api/state?from=planted');
parent.document.body.dataset.planted = 'its script reached the screen';
</script>
<img src="img/icon.svg" alt="" onload="document.title = 'its handler ran'; fetch('../api/state?from=planted')">
<img src="img/icon.svg?after-the-script" alt="">
</body></html>
`;

// The addresses `tab` asks for, from the first.
function requestsOf(tab) {
    const asked = [];
    tab.on('request', (request) => asked.push(request.url()));
    return asked;
}

// Waits until the planted page has been read to its end, and fails if anything of it ran.
async function assertNothingRan(asked, markOf, what) {
    await waitFor(() => asked.some((url) => url.includes('after-the-script')),
        `the planted page ${what} to be read to its end`);
    await waitFor(async () => (await markOf()).loaded, `the planted page ${what} to load`);
    const { title } = await markOf();
    assert.equal(title, 'Planted', `the planted page ${what}: ${title}`);
    assert.deepEqual(asked.filter((url) => url.includes('from=planted')), [],
        `the planted page ${what} asked for the screen's state`);
}

eachBrowser((session) => {
    test('a page planted in the folder runs no script, shown in a view or opened by its address', { timeout }, async () => {
        const original = await readFile(shownAtStart());
        await writeFile(shownAtStart(), planted);
        let quillory;
        try {
            let asked;
            quillory = await openQuillory(session.browser, {
                prepare: async (tab) => {
                    asked = requestsOf(tab);
                },
            });
            const { page, address } = quillory;
            const view = controlSelector('WebBrowser5');
            await assertNothingRan(asked, () => page.$eval(view, (frame) => ({
                loaded: frame.contentDocument?.readyState === 'complete'
                    && frame.contentDocument.body.textContent.includes('planted'),
                title: frame.contentDocument?.title,
            })), 'in the view');
            assert.equal(await page.evaluate(() => document.body.dataset.planted), undefined);
            // The view stands on the main window's third tab.
            await page.click(`${controlSelector('SSTab1')} .headers button:nth-child(3)`);
            await page.waitForSelector(view, { visible: true });
            await page.screenshot({ path: `${artifacts}planted-in-view-${session.browserName}.png` });

            const tab = await session.browser.newPage();
            try {
                const askedByTab = requestsOf(tab);
                await tab.goto(`${address}html/info.html`);
                await assertNothingRan(askedByTab, () => tab.evaluate(() => ({
                    loaded: document.readyState === 'complete',
                    title: document.title,
                })), 'opened by its address');
                await tab.screenshot({ path: `${artifacts}planted-by-address-${session.browserName}.png` });
            } finally {
                await tab.close();
            }
        } finally {
            await quillory?.close();
            await writeFile(shownAtStart(), original);
        }
    });

    test('a link of a page in a view opens in a tab of its own', { timeout }, async () => {
        const quillory = await openQuillory(session.browser);
        try {
            const { page, address } = quillory;
            await page.click(`${controlSelector('SSTab1')} .headers button:nth-child(4)`);
            const view = await page.waitForSelector(controlSelector('WebBrowser6'), { visible: true });
            const links = await view.contentFrame();
            // The page's first link as it is, but for a site of the program's own in place of
            // one that may be out of reach.
            const site = `${address}html/greek.html`;
            await links.$eval('a', (link, href) => {
                link.href = href;
            }, site);
            const opened = session.browser.waitForTarget((target) => target.url() === site, { timeout: 10000 })
                .catch(() => assert.fail('the link opened no tab of its own within 10 s'));
            await links.click('a');
            await (await (await opened).page()).close();
        } finally {
            await quillory.close();
        }
    });

    test('a page printed in its sandbox is printed', { timeout }, async () => {
        const quillory = await openQuillory(session.browser);
        try {
            await printsTheCopy(quillory.page);
        } finally {
            await quillory.close();
        }
    });
}, { program: false });

// Asks for a print of a few kanji and waits for the browser to print its copy.
async function printsTheCopy(page) {
    // The copy's print is the browser's own; it tells the copy's window as it begins.
    await page.evaluate(() => {
        document.addEventListener('load', ({ target }) => {
            if (target.id === 'printer') {
                target.contentWindow.addEventListener('beforeprint', () => {
                    window.printing = target.contentDocument.body.textContent;
                });
            }
        }, true);
    });
    await typeInto(page, controlSelector('Text2'), '5');
    await typeInto(page, controlSelector('Text4'), '3');
    await page.click(controlSelector('Command5'));
    await waitInPage(page, () => window.printing !== undefined, 'the print of the copy to begin');
    assert.match(await page.evaluate(() => window.printing), /bottom , under , beneath , lower/);
}
