// The browsers the tests of what browsers do their own way run in, both driven through
// puppeteer-core: Debian's Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import { artifacts, chromiumFlags, chromiumPath, viewport } from './program.js';

export const firefoxPath = process.env.QUILLORY_FIREFOX || '/usr/bin/firefox-esr';

export const launchers = {
    chromium: () => puppeteer.launch({
        browser: 'chrome', executablePath: chromiumPath, headless: true, args: chromiumFlags,
        defaultViewport: viewport,
    }),
    // A print is carried out, to a file and without a dialog, as Chromium's headless print is;
    // the print dialog a headless Firefox would open ends the session instead.
    firefox: () => puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefoxPath, headless: true,
        defaultViewport: viewport,
        extraPrefsFirefox: {
            'print.always_print_silent': true,
            'print.show_print_progress': false,
            print_printer: 'Mozilla Save to PDF',
            'print.printer_Mozilla_Save_to_PDF.print_to_file': true,
            'print.printer_Mozilla_Save_to_PDF.print_to_filename': `${artifacts}printed-firefox.pdf`,
        },
    }),
};
