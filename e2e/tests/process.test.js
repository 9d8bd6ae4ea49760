// Quillory as a process among others: the signals that end it, one program per page folder, the
// browser it opens outliving it and the limits it runs under.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdir, mkdtemp, readFile, rename, rm, stat, writeFile } from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { ADDRESS_LINE, launchBrowser, openQuillory, startProgram, waitFor } from './program.js';

const timeout = 60000;
const htmlPath = () => path.join(path.dirname(process.env.QUILLORY_EXE), 'html');
const cardPath = () => path.join(htmlPath(), 'kandic.html');
const cardPage = () => readFile(cardPath());

async function started(options) {
    const program = startProgram(undefined, options);
    const address = new URL(await program.address);
    const post = (events) => fetch(new URL('api/events', address), {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ version: -1, events }),
    });
    const fetched = async (relative) => Buffer.from(await (await fetch(new URL(relative, address))).arrayBuffer());
    const served = (name) => fetched(`html/${name}`);
    return { program, address, post, fetched, served };
}

for (const signal of ['SIGTERM', 'SIGHUP']) {
    test(`${signal} ends the program as its close box does, with slow connections open`, { timeout }, async () => {
        const { program, address, post } = await started();
        const atStart = await cardPage();
        const increment = await post([{ type: 'click', form: 'Form1', control: 'Command1' }]);
        assert.equal(increment.status, 200);
        assert.notDeepEqual(await cardPage(), atStart);
        // Connections that never finish their requests hold nothing up.
        const slow = [];
        for (let i = 0; i < 50; i++) {
            const socket = net.connect(Number(address.port), '127.0.0.1');
            socket.on('error', () => {});
            socket.write('GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n');
            slow.push(socket);
        }
        const asked = Date.now();
        program.child.kill(signal);
        const [code, killedBy] = await program.exited;
        slow.forEach((socket) => socket.destroy());
        assert.equal(killedBy, null);
        assert.equal(code, 0);
        assert.ok(Date.now() - asked < 2000, `it took ${Date.now() - asked} ms to end`);
        // The shut-down puts the card back at its first kanji.
        assert.deepEqual(await cardPage(), atStart);
    });
}

test('a service manager\'s SIGTERM and SIGHUP at once still end the program through its shut-down', { timeout }, async () => {
    for (let attempt = 0; attempt < 20; attempt++) {
        const { program } = await started();
        const before = await stat(cardPath());
        program.child.kill('SIGTERM');
        program.child.kill('SIGHUP');
        const [code, killedBy] = await program.exited;
        assert.deepEqual({ code, killedBy }, { code: 0, killedBy: null }, `attempt ${attempt}`);
        // The shut-down wrote the card afresh, and a page is written to a new file.
        assert.notEqual((await stat(cardPath())).ino, before.ino, `attempt ${attempt}`);
    }
});

test('a shut-down that cannot write the card says so and fails its exit code', { timeout }, async () => {
    const { program } = await started();
    const atStart = await cardPage();
    // A folder where the card belongs stops its writing, as a full disk would, even for root.
    await rm(cardPath());
    await mkdir(cardPath());
    try {
        program.child.kill('SIGINT');
        const [code, killedBy] = await program.exited;
        assert.deepEqual({ code, killedBy }, { code: 1, killedBy: null });
        assert.match(program.output(),
            /Quillory could not finish closing: The page ".*kandic\.html" could not be written: .+\.\n/);
    } finally {
        await rm(cardPath(), { recursive: true });
        await writeFile(cardPath(), atStart);
    }
});

test('a program started with Ctrl-C ignored, as a script\'s background job is, lives on through Ctrl-C and ends on SIGTERM', { timeout }, async () => {
    // The shell's way to start a program with a signal ignored, as it does for `quillory &`.
    const { program, address } = await started({ launcher: ['sh', '-c', 'trap "" INT; exec "$0"'] });
    program.child.kill('SIGINT');
    program.child.kill('SIGINT');
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal((await fetch(address)).status, 200);
    assert.deepEqual([program.child.exitCode, program.child.signalCode], [null, null]);
    program.child.kill('SIGTERM');
    assert.deepEqual((await program.exited).slice(0, 2), [0, null]);
});

test('a second program in the same folder hands over to the running one, and a killed one leaves it free', { timeout }, async () => {
    const first = await started();
    // Without a display the running one opens no browser: the second start prints the one-time
    // address it made.
    const second = startProgram();
    second.address.catch(() => {});
    const [code] = await second.exited;
    assert.equal(code, 0);
    const handedOver = second.output().match(
        /^Quillory is already running with its pages in ".*", which could not open a web browser itself\. .*\n(http:\/\/127\.0\.0\.1:\d+\/launch\/[0-9a-f]+)\n$/);
    assert.ok(handedOver, second.output());
    assert.doesNotMatch(second.output(), ADDRESS_LINE);
    assert.equal((await fetch(handedOver[1], { redirect: 'manual' })).status, 303);

    first.program.child.kill('SIGKILL');
    await first.program.exited;
    const third = await started();
    third.program.child.kill('SIGINT');
    const [thirdCode] = await third.program.exited;
    assert.equal(thirdCode, 0);
});

// Whether a connection to `port` on 127.0.0.1 is refused: nothing listens there.
const refused = (port) => new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.on('connect', () => {
        socket.destroy();
        resolve(false);
    });
    socket.on('error', (error) => resolve(error.code === 'ECONNREFUSED'));
});

const alive = (pid) => {
    try {
        process.kill(pid, 0);
        return true;
    } catch {
        return false;
    }
};

for (const [how, end] of [
    ['Exit', (quillory) => quillory.post([{ type: 'click', form: 'Form1', control: 'Command8' }])],
    ['kill -9', (quillory) => quillory.program.child.kill('SIGKILL')],
]) {
    test(`after ${how} the port is closed, though the browser the program opened lives on`, { timeout }, async () => {
        // A session with a display, where xdg-open is a stand-in browser that notes its process
        // and stays.
        const bin = await mkdtemp(path.join(os.tmpdir(), 'quillory-browser-'));
        const pidFile = path.join(bin, 'pid');
        await writeFile(path.join(bin, 'xdg-open'), '#!/bin/sh\necho $$ > "${0%/*}/pid"\nexec sleep 300\n', { mode: 0o755 });
        let browser;
        try {
            const quillory = await started({ env: { DISPLAY: ':99', PATH: `${bin}:${process.env.PATH}` } });
            await waitFor(async () => (await readFile(pidFile, 'utf8').catch(() => '')).endsWith('\n'), 'the browser');
            browser = Number(await readFile(pidFile, 'utf8'));
            await end(quillory);
            await quillory.program.exited;
            assert.equal(alive(browser), true, 'the browser lives on');
            assert.equal(await refused(Number(quillory.address.port)), true, 'the port still listens');
        } finally {
            if (browser) {
                process.kill(browser, 'SIGKILL');
            }
            await rm(bin, { recursive: true, force: true });
        }
    });
}

test('a program goes on with the folder it holds when that folder is renamed and a copy put in its place', { timeout }, async () => {
    const first = await started();
    const held = `${htmlPath()}-held`;
    await rename(htmlPath(), held);
    let second;
    try {
        await cp(held, htmlPath(), { recursive: true });
        // The copy is another folder: a second program may take it.
        second = await started();
        const heldCard = () => readFile(path.join(held, 'kandic.html'));
        const atStart = await heldCard();
        const secondCard = await cardPage();
        assert.equal((await first.post([{ type: 'click', form: 'Form1', control: 'Command1' }])).status, 200);
        const moved = await heldCard();
        assert.notDeepEqual(moved, atStart, 'the first program\'s card moved on in the folder it holds');
        assert.deepEqual(await first.served('kandic.html'), moved);
        assert.deepEqual(await cardPage(), secondCard, 'the second program\'s card is its own');

        // Each shows a grade's table in its own folder, and the first prints its own.
        const showGrade = (quillory, index) => quillory.post([
            { type: 'choose', form: 'Form1', control: 'Combo1', index },
            { type: 'click', form: 'Form1', control: 'Command10' },
        ]);
        assert.equal((await showGrade(first, 5)).status, 200);
        assert.equal((await showGrade(second, 0)).status, 200);
        const print = await (await first.post([{ type: 'click', form: 'frmview', control: 'Command1' }])).json();
        const printed = print.notices.find((notice) => notice.kind === 'print');
        assert.ok(printed, JSON.stringify(print.notices));
        const copy = (await first.fetched(printed.page)).toString('latin1');
        const kanjiNumbers = [...copy.matchAll(/<tr>\s*<td[^>]*>\s*(\d+)\s*<\/td>/gi)].map((row) => row[1]);
        assert.equal(kanjiNumbers[0], '826', 'the first program prints the sixth grade it shows');
        assert.equal(kanjiNumbers.at(-1), '1006');
        for (const { program } of [first, second]) {
            program.child.kill('SIGINT');
            assert.deepEqual((await program.exited).slice(0, 2), [0, null]);
        }
    } finally {
        for (const { program } of [first, second].filter(Boolean)) {
            program.child.kill('SIGKILL');
        }
        await rm(htmlPath(), { recursive: true, force: true });
        await rename(held, htmlPath());
    }
});

test('under a hard limit of 64 open files the page opens whole and takes clicks', { timeout }, async () => {
    const browser = await launchBrowser();
    let quillory;
    try {
        quillory = await openQuillory(browser, { launcher: ['prlimit', '--nofile=64:64'] });
        const counterShows = (text) => quillory.page.waitForFunction(
            (expected) => document.querySelector('[data-window="Form1"] [data-control="Label14"]')?.textContent === expected,
            text);
        const card = quillory.page.frameLocator('[data-window="Form1"] iframe[data-control="WebBrowser1"]').locator('body');
        await counterShows('1');
        await card.getByText('\u4F11').waitFor(); // 休, the first kanji's card
        for (const expected of ['2', '3']) {
            await quillory.control('Command1').click();
            await counterShows(expected);
        }
        await waitFor(async () => !(await card.innerText()).includes('\u4F11'), 'the card to move on');
        // And a second tab beside the first.
        const second = await quillory.openTab();
        await second.locator('[data-window="Form1"] [data-control="Label14"]', { hasText: '3' }).waitFor();
        await second.close();
    } finally {
        await quillory?.close();
        await browser.close();
    }
});

test('under a hard limit too low for a page the program refuses to start, naming the limit', { timeout }, async () => {
    const program = startProgram(undefined, { launcher: ['prlimit', '--nofile=40:40'] });
    program.address.catch(() => {});
    const [code] = await program.exited;
    assert.equal(code, 1);
    assert.match(program.output(), /^Quillory needs to open at least 48 files at once, but this system allows it only 40 \(the hard limit of open files, ulimit -Hn\)\.\n$/);
});
