// Peers on this machine that never show the run's key cannot crowd the person's page out: the
// program makes room for the page's connections by closing the peers that have waited longest.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import net from 'node:net';
import { artifacts, openQuilloryForEachTest, waitFor } from './program.js';

const timeout = 60000;

let quillory;
openQuilloryForEachTest((opened) => {
    quillory = opened;
});

// Idle connections without the key, each opened again as soon as the program closes it.
function crowd(port, count) {
    const sockets = new Set();
    let crowding = true;
    const open = () => {
        const socket = net.connect(port, '127.0.0.1');
        sockets.add(socket);
        socket.on('error', () => {});
        socket.on('close', () => {
            sockets.delete(socket);
            if (crowding) {
                setTimeout(open, 10);
            }
        });
    };
    for (let i = 0; i < count; i += 1) {
        open();
    }
    return {
        held: () => sockets.size,
        end: () => {
            crowding = false;
            for (const socket of sockets) {
                socket.destroy();
            }
        },
    };
}

test('a page reloaded while 800 peers without the key hold connections opens whole and takes clicks', { timeout }, async () => {
    const { page, address } = quillory;
    const peers = crowd(Number(new URL(address).port), 800);
    try {
        await waitFor(() => peers.held() >= 790, 'the peers connected');
        await page.reload();
        await page.locator('[data-window="Form1"]').waitFor();
        const kanjiNumber = () => quillory.control('Label14').evaluate((element) => element.textContent);
        for (const expected of ['2', '3']) {
            await quillory.control('Command1').click();
            await waitFor(async () => (await kanjiNumber()) === expected, `the click to kanji ${expected}`);
        }
        await page.screenshot({ path: `${artifacts}crowded.png` });
        assert.ok(peers.held() >= 700, 'the peers kept connecting');
    } finally {
        peers.end();
    }
});
