// Whether puppeteer-core can drive the Firefox the browser tests run in (tests/launchers.js): it
// opens a tab on a page and runs a script in it, as every test in Firefox does first.
// scripts/install.sh --tests runs it, so that a Firefox it cannot drive is told in one sentence
// rather than by each browser test timing out in it.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { firefoxPath, launchers } from './tests/launchers.js';

// The name and version the browser gives, or its path where it gives none.
async function named() {
    try {
        const { stdout } = await promisify(execFile)(firefoxPath, ['--version'], { timeout: 10000 });
        return `${stdout.trim()} (${firefoxPath})`;
    } catch {
        return firefoxPath;
    }
}

let browser;
try {
    browser = await launchers.firefox();
    const page = await browser.newPage();
    await page.goto('data:text/html,<p>Quillory</p>');
    const read = await page.evaluate(() => document.body.textContent);
    if (read !== 'Quillory') {
        throw new Error(`a script in its page read "${read}"`);
    }
} catch (error) {
    console.error(`install: puppeteer-core cannot drive ${await named()} over WebDriver BiDi`
        + ` (${error.message.split('\n')[0]}), so the browser tests cannot run in it;`
        + ' QUILLORY_FIREFOX names the Firefox they use.');
    process.exitCode = 1;
} finally {
    await browser?.close();
}
