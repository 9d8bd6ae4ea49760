// The browser the program opens: on a one-time launch address that any browser can open, confined
// ones among them (a snap's or a flatpak's sees neither the temporary folder nor the runtime
// folder of the user), and that is worth nothing once used. The key is on no command line and in
// no environment of the programs it starts, and nothing is written to disk to open the browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmod, mkdir, mkdtemp, readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { eachBrowser } from './browsers.js';
import { artifacts, startProgram, waitFor } from './program.js';

const timeout = 60000;

// A stand-in browser: xdg-open that notes its arguments, its environment and its limits of open
// files, then ends.
const recordingOpener = [
    '#!/bin/sh',
    'here=${0%/*}',
    'printf \'%s\\n\' "$#" "$@" > "$here/arguments"',
    'env > "$here/environment"',
    '{ ulimit -Sn; ulimit -Hn; } > "$here/limits"',
    'touch "$here/done"',
].join('\n');

const REFUSAL = 'Open Quillory with the address it printed in the terminal where it was started.';
const REUSED = 'Quillory\'s one-time address for your browser was opened a second time, so another '
    + 'program may have opened it first and may be using Quillory: end Quillory with Ctrl-C here and '
    + 'start it again.\n';

const exists = (file) => stat(file).then(() => true, () => false);

eachBrowser((session) => {
    test('the browser is opened on a one-time address that leads to the screen once, with the limits the program was started with and nothing on disk', { timeout }, async () => {
        const scratch = await mkdtemp(path.join(os.tmpdir(), 'quillory-opener-'));
        const [bin, runtime, temporary] = ['bin', 'runtime', 'tmp'].map((name) => path.join(scratch, name));
        let program;
        const tabs = [];
        try {
            await Promise.all([bin, runtime, temporary].map((folder) => mkdir(folder)));
            await chmod(runtime, 0o700);
            await writeFile(path.join(bin, 'xdg-open'), `${recordingOpener}\n`, { mode: 0o755 });
            program = startProgram(undefined, {
                env: { DISPLAY: ':99', PATH: `${bin}:${process.env.PATH}`, XDG_RUNTIME_DIR: runtime, TMPDIR: temporary },
                launcher: ['prlimit', '--nofile=256:4096'],
            });
            const address = new URL(await program.address);
            const key = address.pathname.split('/')[1];
            await waitFor(() => exists(path.join(bin, 'done')), 'the browser');
            const record = (name) => readFile(path.join(bin, name), 'utf8');

            const [count, launch] = (await record('arguments')).split('\n');
            assert.equal(count, '1');
            assert.match(launch, new RegExp(`^http://127\\.0\\.0\\.1:${address.port}/launch/[0-9a-f]{32}$`));
            assert.ok(!(await record('arguments')).includes(key), 'the key is on the browser\'s command line');
            for (let at = 0; at + 8 <= key.length; at += 1) {
                assert.ok(!launch.includes(key.slice(at, at + 8)), `the launch address holds the key's digits ${key.slice(at, at + 8)}`);
            }
            const environment = await record('environment');
            assert.match(environment, /^DISPLAY=:99$/m);
            assert.ok(!environment.includes(key), 'the key is in the browser\'s environment');
            assert.equal(await record('limits'), '256\n4096\n');
            const nothingWritten = async () => {
                // The socket where a second start asks the program to open the browser is no file.
                const files = (await readdir(runtime, { withFileTypes: true })).filter((entry) => !entry.isSocket());
                assert.deepEqual(files.map((entry) => entry.name), [], 'a file in $XDG_RUNTIME_DIR');
                assert.deepEqual(await readdir(temporary), [], 'a file in the temporary folder');
            };
            await nothingWritten();

            // A real browser opened on what the stand-in was given comes to the program's screen.
            const tab = await session.browser.newPage();
            tabs.push(tab);
            await tab.goto(launch);
            await tab.waitForSelector('[data-window="Form1"]');
            assert.equal(tab.url(), address.href);
            assert.ok(!program.output().includes(REUSED), 'the browser asked for the address twice');

            // The same address opened again, as by whatever else may have read the browser's command
            // line: refused, and the terminal tells the person what to do.
            const again = await session.browser.newPage();
            tabs.push(again);
            const refused = await again.goto(launch);
            assert.equal(refused.status(), 403);
            assert.ok((await again.content()).includes(REFUSAL), await again.content());
            await again.screenshot({ path: path.join(artifacts, `launch-used-${session.browserName}.png`) });
            await waitFor(() => program.output().includes(REUSED), 'the terminal\'s sentence');
            assert.ok(!program.output().includes(launch), 'the launch address is printed');

            program.child.kill('SIGTERM');
            assert.deepEqual((await program.exited).slice(0, 2), [0, null]);
            await nothingWritten();
        } finally {
            await Promise.all(tabs.map((tab) => tab.close()));
            if (program?.child.exitCode === null && program.child.signalCode === null) {
                program.child.kill('SIGKILL');
            }
            await rm(scratch, { recursive: true, force: true });
        }
    });
}, { program: false });
