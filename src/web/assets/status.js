// What the page itself says about its link to the program: that the program has ended, that it
// cannot be reached, or that it refused or failed a request, in the program's own words.

const UNREACHABLE = 'Quillory cannot be reached. If it was started again, open the address it printed.';

const ended = document.getElementById('ended');
const stopped = document.getElementById('stopped');
const failure = document.getElementById('failure');

function show(panel, text) {
    panel.querySelector('p').textContent = text;
    panel.hidden = false;
}

// The program's sentence, or one of the page's own where an answer carries none.
function sentenceOf(status, text) {
    return text.trim() || `Quillory refused a request of this page (HTTP ${status}).`;
}

export function showEnded() {
    stopped.hidden = true;
    ended.hidden = false;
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
    stopped.hidden = true;
}

export function listenToStatus() {
    failure.querySelector('button').addEventListener('click', () => {
        failure.hidden = true;
    });
}
