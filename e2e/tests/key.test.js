// Where the run's key goes: only into the program's own addresses. No other server on this
// machine, nor a site a page links to, hears it from the browser: no cookie carries it, and no
// Referer names a page of the program. The printed address opens the screen even without its
// last "/"; an address without the key tells a person where to find the right one, and nothing
// of the key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { errorsLoggedBy, openQuilloryForEachTest, waitFor } from './program.js';

const timeout = 30000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

const keyOf = (address) => new URL(address).pathname.split('/')[1];

// Another server on 127.0.0.1, on a port of its own, noting every request it gets. Its page
// asks it for a picture, a script and data, as any local web application's page does.
async function otherLocalServer() {
    const requests = [];
    const server = http.createServer((request, response) => {
        requests.push({ url: request.url, headers: request.headers });
        if (request.url === '/') {
            response.writeHead(200, { 'Content-Type': 'text/html' });
            response.end('<!DOCTYPE html><title>Another server</title><img src="/picture.png">'
                + '<script src="/script.js"></script>'
                + '<script>fetch("/data", { credentials: "include" });</script>');
        } else {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('Not here.');
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const asked = (url) => requests.some((request) => request.url === url);
    return { server, requests, asked, address: `http://127.0.0.1:${server.address().port}/` };
}

test('a page of another local server, opened after the program\'s, receives no key', { timeout }, async () => {
    const other = await otherLocalServer();
    // One browser context with two tabs: the program's page, then the other server's.
    const context = await quillory.page.context().browser().newContext();
    try {
        const page = await context.newPage();
        await page.goto(quillory.address);
        await page.locator('[data-window="Form1"]').waitFor();
        const tab = await context.newPage();
        await tab.goto(other.address);
        await waitFor(async () => other.asked('/data'), 'the other page\'s own requests');
        // The program's page sent on to it, as by a link.
        const followed = `${other.address}followed`;
        await page.evaluate((href) => {
            const link = document.createElement('a');
            link.href = href;
            document.body.append(link);
            link.click();
        }, followed);
        await page.waitForURL(followed);

        for (const request of other.requests) {
            assert.equal(request.headers.cookie, undefined, `a cookie with ${request.url}`);
        }
        const link = other.requests.find((request) => request.url === '/followed');
        assert.equal(link.headers.referer, undefined, 'the program\'s page named');
        assert.ok(!JSON.stringify(other.requests).includes(keyOf(quillory.address)), 'the key heard');
    } finally {
        await context.close();
        other.server.closeAllConnections();
        other.server.close();
    }
});

test('a site linked from the program\'s pages hears no Referer naming them', { timeout }, async () => {
    const { page } = quillory;
    const context = page.context();
    const referers = new Map();
    await context.route('https://**/*', async (route) => {
        const headers = await route.request().allHeaders();
        referers.set(route.request().url(), headers.referer);
        await route.fulfill({ status: 200, contentType: 'text/html', body: '<title>Elsewhere</title>' });
    });
    const tabs = quillory.control('SSTab1').locator('.headers button');
    await tabs.nth(3).click();
    const links = page.frameLocator('[data-window="Form1"] iframe[data-control="WebBrowser6"]');
    // A link of the shipped page, and one without its "noreferrer", as any page might hold.
    await links.getByRole('link', { name: 'Jisho' }).click();
    await links.locator('body').evaluate((body) => {
        const link = document.createElement('a');
        link.href = 'https://tatoeba.org/plain';
        link.target = '_blank';
        link.textContent = 'plain';
        body.append(link);
    });
    await links.getByRole('link', { name: 'plain' }).click();
    await waitFor(async () => referers.has('https://jisho.org/') && referers.has('https://tatoeba.org/plain'), 'both sites');
    for (const [site, referer] of referers) {
        assert.equal(referer, undefined, `${site} heard ${referer}`);
    }
    await context.unroute('https://**/*');
});

test('the printed address without its last "/" opens the working screen', { timeout }, async () => {
    const { page, address } = quillory;
    await page.goto(address.replace(/\/$/, ''));
    assert.equal(page.url(), address);
    const kanjiNumber = () => quillory.control('Label14').evaluate((element) => element.textContent);
    const before = Number(await kanjiNumber());
    await quillory.control('Command1').click();
    await waitFor(async () => Number(await kanjiNumber()) === before + 1, 'the click');
});

test('an address without the key or with another shows a titled page saying where to open Quillory, and nothing of the key', { timeout }, async () => {
    const { page, address } = quillory;
    const key = keyOf(address);
    const otherKey = key.replace(/^./, (digit) => (digit === '0' ? '1' : '0'));
    const logged = errorsLoggedBy(page);
    const seen = new Set();
    for (const path of ['/', `/${otherKey}/`, `/${key.slice(0, 8)}/`, `/${otherKey}`, `/${otherKey}/api/state`]) {
        const answer = await page.goto(new URL(path, address).href);
        assert.equal(answer.status(), 403, path);
        assert.match(await page.title(), /Quillory/, path);
        assert.match(await page.locator('body').innerText(),
            /Open Quillory with the address it printed in the terminal where it was started\./, path);
        const html = await page.content();
        assert.ok(!html.includes(key.slice(0, 8)), `${path}: the key's beginning shown`);
        assert.equal(await page.locator('script').count(), 0, path);
        // Its own style applies under the answer's policy.
        assert.equal(await page.locator('main').evaluate((main) => getComputedStyle(main).borderTopWidth), '1px', path);
        seen.add(html);
    }
    assert.equal(seen.size, 1, 'the same page for every wrong address');
    assert.deepEqual(logged.filter((text) => !text.includes('403')), [], 'nothing refused by the page\'s policy');
});
