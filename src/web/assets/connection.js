// Talks to the program: sends what the person does and hears what changed on screen. Any number
// of tabs may show the program at once; each asks for the changes since the screen it last drew,
// so nothing is drawn again while nothing changes.
//
// A connection that is lost is tried again, with a growing pause, and the person's events wait
// for it in order; a request the program refuses or fails is told in the program's words, one
// left long unanswered or answers that cannot be read in the page's own.
import { maxEventsPerRequest, pollMilliseconds } from './settings.js';
import { state } from './state.js';
import {
    showAnswering, showEnded, showNotAnswering, showReachable, showRefused, showUnreachable, showUnreadable,
} from './status.js';

const BUSY_RETRY_MILLISECONDS = 500;
// How long a request waits for its answer, tries again included, before the page says so.
const NOT_ANSWERING_MILLISECONDS = 3000;
// One answer that cannot be read is made good by the next; this many in a row are told.
const UNREADABLE_TOLD_AFTER = 2;
// The pauses before each new try of a lost connection; after the last the page says the program
// cannot be reached, and goes on trying at that pace.
const RECONNECT_MILLISECONDS = [200, 400, 800, 1600];

const outbox = [];
let sending = false;
let retryTimer = null;
let lostTries = 0;
let unansweredTimer = null;
let unreadableInARow = 0;
let hearChanges = () => {};

// Events as the program takes them, with what this page has seen and carried out.
function eventsBody(events) {
    return JSON.stringify({ version: state.version, page: state.page, noticed: state.noticed, events });
}

// What became of one request: its answer, "busy" or "lost" (the program carried nothing of it
// out), "refused" with the program's sentence, or "unreadable".
async function exchange(events) {
    const options = { cache: 'no-store' };
    let url = `api/state?version=${state.version}&page=${state.page}&noticed=${state.noticed}`;
    if (events.length > 0) {
        url = 'api/events';
        Object.assign(options, {
            method: 'POST',
            headers: { 'Content-Type': 'application/json' },
            body: eventsBody(events),
        });
    }
    let response;
    try {
        response = await fetch(url, options);
    } catch {
        return { kind: 'lost' };
    }
    if (response.status === 503) {
        return { kind: 'busy' };
    }
    if (!response.ok) {
        return { kind: 'refused', status: response.status, text: await response.text().catch(() => '') };
    }
    try {
        return { kind: 'answer', changes: await response.json() };
    } catch {
        // The program carried the request out but its answer was cut: the next asks again.
        return { kind: 'unreadable' };
    }
}

function tryAgainAfter(milliseconds) {
    retryTimer = setTimeout(() => {
        retryTimer = null;
        pump();
    }, milliseconds);
}

function reconnectPause() {
    lostTries += 1;
    if (lostTries > RECONNECT_MILLISECONDS.length) {
        showUnreachable();
    }
    return RECONNECT_MILLISECONDS[Math.min(lostTries, RECONNECT_MILLISECONDS.length) - 1];
}

// The typing a request carried is answered: its boxes may show the program's text again.
function settle(events) {
    for (const event of events) {
        if (event.type === 'type') {
            const key = `${event.form}/${event.control}`;
            state.unsettledTexts.set(key, state.unsettledTexts.get(key) - 1);
        }
    }
}

function awaitAnswer() {
    if (unansweredTimer === null) {
        unansweredTimer = setTimeout(showNotAnswering, NOT_ANSWERING_MILLISECONDS);
    }
}

function answered() {
    clearTimeout(unansweredTimer);
    unansweredTimer = null;
    showAnswering();
}

function endOfProgram() {
    state.ended = true;
    outbox.length = 0;
    showEnded();
}

async function pump() {
    if (sending || retryTimer !== null || state.ended) {
        return;
    }
    sending = true;
    const events = outbox.splice(0, maxEventsPerRequest);
    awaitAnswer();
    const reply = await exchange(events);
    sending = false;
    if (reply.kind === 'busy' || reply.kind === 'lost') {
        // Nothing of it was carried out: its events go first, once, in the next request.
        outbox.unshift(...events);
        tryAgainAfter(reply.kind === 'busy' ? BUSY_RETRY_MILLISECONDS : reconnectPause());
        return;
    }
    lostTries = 0;
    answered();
    showReachable();
    settle(events);
    unreadableInARow = reply.kind === 'unreadable' ? unreadableInARow + 1 : 0;
    if (reply.kind === 'refused') {
        showRefused(reply.status, reply.text);
    } else if (reply.kind === 'unreadable') {
        if (unreadableInARow === UNREADABLE_TOLD_AFTER) {
            showUnreadable();
        }
    } else if (reply.changes.ended) {
        endOfProgram();
        return;
    } else {
        hearChanges(reply.changes, events.length > 0 && outbox.length === 0);
    }
    if (outbox.length > 0) {
        pump();
    }
}

export function send(event) {
    if (state.ended) {
        return;
    }
    if (event.type === 'type') {
        const key = `${event.form}/${event.control}`;
        state.unsettledTexts.set(key, (state.unsettledTexts.get(key) || 0) + 1);
    }
    outbox.push(event);
    pump();
}

// For a page that is going away: the events leave at once, on a request that outlives the page,
// ahead of anything still waiting.
export function sendBeforeLeaving(events) {
    fetch('api/events', {
        method: 'POST',
        keepalive: true,
        headers: { 'Content-Type': 'application/json' },
        body: eventsBody(events),
    }).catch(() => {});
}

// Starts talking to the program: `onChanges(changes, ownEvents)` hears every answer that brings
// the screen's changes, `ownEvents` true when it answers this page's own events and none of them
// is still waiting: until then the page may be ahead of the program, as when the arrow keys move
// the focus from option to option faster than the program answers.
export function connect(onChanges) {
    hearChanges = onChanges;
    setInterval(() => {
        if (!sending && outbox.length === 0) {
            pump();
        }
    }, pollMilliseconds);
    pump();
}
