// Runs the browser tests (node --test with the arguments given here) on a copy of the program in a
// folder of this run's own. The program keeps its pages, its lock and its hand-over socket in the
// folder "html" beside its executable: on the build's own copy, a second run on the same build or
// a program a killed run left behind would hold that folder, and every program the tests start
// would hand over to it instead of starting. The copy's folder is removed when the run ends,
// by its end, a failure or a signal (SIGKILL alone leaves it, in the system's temporary folder).
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { copyFile, cp, mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

const signals = ['SIGINT', 'SIGTERM', 'SIGHUP'];
// How long the programs and browsers a run left may take to end on SIGTERM, as long as a test lets
// a program take over its Ctrl-C (program.js).
const leftoversPatience = 10000;

// A copy of the executable beside a copy of its folder "html", in `folder`: the program tells its
// folder by where its executable is, links followed, and a copy is the run's alone, whatever the
// build does meanwhile.
async function copyProgram(executable, folder) {
    const copy = path.join(folder, path.basename(executable));
    await copyFile(executable, copy);
    await cp(path.join(path.dirname(executable), 'html'), path.join(folder, 'html'), { recursive: true });
    return copy;
}

// Whether any process of the process group `group` is still there.
function groupAlive(group) {
    try {
        process.kill(-group, 0);
        return true;
    } catch {
        return false;
    }
}

// Waits until no process of the group `group` is left, for at most `milliseconds`; true if none is.
async function groupEnded(group, milliseconds) {
    const until = Date.now() + milliseconds;
    while (groupAlive(group) && Date.now() < until) {
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return !groupAlive(group);
}

// Ends what the run started and left (a program started as the run was stopped hears no Ctrl-C),
// as a service manager does, by SIGTERM and, after the patience, SIGKILL: none may go on writing
// in the folder about to go.
async function endLeftovers(group) {
    if (await groupEnded(group, 1000)) {
        return;
    }
    signalGroup(group, 'SIGTERM');
    if (!(await groupEnded(group, leftoversPatience))) {
        console.error(`run-tests: processes of the run were still there ${leftoversPatience / 1000} s after SIGTERM, and were killed.`);
        signalGroup(group, 'SIGKILL');
    }
}

// Sends `signal` to the processes of the run, those there still.
function signalGroup(group, signal) {
    try {
        process.kill(-group, signal);
    } catch {
        // They have all ended.
    }
}

async function main() {
    const executable = process.env.QUILLORY_EXE;
    let runner;
    let signalled;
    // Heard from the first, so that a run stopped while it copies still removes its folder.
    for (const signal of signals) {
        process.on(signal, () => {
            signalled = signal;
            if (runner) {
                signalGroup(runner.pid, signal);
            }
        });
    }
    const folder = await mkdtemp(path.join(os.tmpdir(), 'quillory-e2e-'));
    try {
        const env = { ...process.env };
        if (executable) {
            env.QUILLORY_EXE = await copyProgram(path.resolve(executable), folder);
        }
        let code = 1;
        if (!signalled) {
            // In a process group of its own, so that a signal to this run reaches every process
            // of it once, whether it came from a terminal or from another program.
            runner = spawn(process.execPath, ['--test', ...process.argv.slice(2)],
                { env, stdio: 'inherit', detached: true });
            [code] = await once(runner, 'exit');
            await endLeftovers(runner.pid);
        }
        process.exitCode = signalled ? 128 + os.constants.signals[signalled] : code ?? 1;
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

await main();
