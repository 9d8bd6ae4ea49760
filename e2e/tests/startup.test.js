// Quillory started from a terminal, as a person does: what it prints, and when.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFile, mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { ADDRESS_LINE, startProgram } from './program.js';

const timeout = 60000;

test('a program that cannot write its pages says why and never prints its address', { timeout }, async () => {
    const folder = await mkdtemp(path.join(tmpdir(), 'quillory-start-'));
    try {
        const executable = path.join(folder, 'quillory');
        await copyFile(process.env.QUILLORY_EXE, executable);
        // A folder where the card's page must go: no one can write that page, root included.
        await mkdir(path.join(folder, 'html', 'kandic.html'), { recursive: true });
        const program = startProgram(executable);
        program.address.catch(() => {});
        const [code] = await program.exited;
        assert.equal(code, 1);
        assert.match(program.output(), /Quillory cannot start: The page ".*kandic\.html" could not be written/);
        assert.doesNotMatch(program.output(), ADDRESS_LINE);
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
});
