// The browsers the tests of what browsers do their own way run in, both driven through
// puppeteer-core: Debian's Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import { chromiumFlags, chromiumPath, viewport } from './program.js';

export const firefoxPath = process.env.QUILLORY_FIREFOX || '/usr/bin/firefox-esr';

export const launchers = {
    chromium: () => puppeteer.launch({
        browser: 'chrome', executablePath: chromiumPath, headless: true, args: chromiumFlags,
        defaultViewport: viewport,
    }),
    firefox: () => puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefoxPath, headless: true,
        defaultViewport: viewport,
    }),
};
