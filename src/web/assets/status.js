// What the page itself says about its link to the program: that the program has ended, that it
// cannot be reached or is not answering, that its answers cannot be read, or that it refused or
// failed a request, in the program's own words.

const UNREACHABLE = 'Quillory cannot be reached. If it was started again, open the address it printed.';
const NOT_ANSWERING = 'Quillory is not answering\u2026';
const UNREADABLE = 'Quillory\'s last answers could not be read, so this page may be out of date. '
    + 'Reload the page if its windows do not follow what you do.';

const ended = document.getElementById('ended');
const stopped = document.getElementById('stopped');
const failure = document.getElementById('failure');
const waiting = document.getElementById('waiting');

function show(panel, text) {
    panel.querySelector('p').textContent = text;
    panel.hidden = false;
}

// Every answer hides what a lost or slow one showed: a panel already hidden is left untouched.
function hide(panel) {
    if (!panel.hidden) {
        panel.hidden = true;
    }
}

// The program's sentence, or one of the page's own where an answer carries none.
function sentenceOf(status, text) {
    return text.trim() || `Quillory refused a request of this page (HTTP ${status}).`;
}

export function showEnded() {
    stopped.hidden = true;
    ended.hidden = false;
}

// A request has waited long for its answer; it is told until the answer comes.
export function showNotAnswering() {
    show(waiting, NOT_ANSWERING);
}

export function showAnswering() {
    hide(waiting);
}

export function showUnreadable() {
    show(failure, UNREADABLE);
}

export function showUnreachable() {
    show(stopped, UNREACHABLE);
}

// A refused request. Without this run's key the page cannot go on, and says so over the screen;
// after any other refusal or failure the page goes on, and the notice stays until it is read.
export function showRefused(status, text) {
    if (status === 403) {
        show(stopped, sentenceOf(status, text));
    } else {
        show(failure, sentenceOf(status, text));
    }
}

// The program answered again: what stopped the page is over.
export function showReachable() {
    hide(stopped);
}

export function listenToStatus() {
    failure.querySelector('button').addEventListener('click', () => {
        failure.hidden = true;
    });
}
