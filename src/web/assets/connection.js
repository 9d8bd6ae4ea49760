// Talks to the program: sends what the person does and hears what changed on screen. Any number
// of tabs may show the program at once; each asks for the changes since the screen it last drew,
// so nothing is drawn again while nothing changes.
//
// A connection that is lost is tried again, with a growing pause, and the person's events wait
// for it in order; a request the program refuses or fails is told in the program's words.
import { maxEventsPerRequest, pollMilliseconds } from './settings.js';
import { state } from './state.js';
import { showEnded, showReachable, showRefused, showUnreachable } from './status.js';

const BUSY_RETRY_MILLISECONDS = 500;
// The pauses before each new try of a lost connection; after the last the page says the program
// cannot be reached, and goes on trying at that pace.
const RECONNECT_MILLISECONDS = [200, 400, 800, 1600];

const outbox = [];
let sending = false;
let retryTimer = null;
let lostTries = 0;
let hearChanges = () => {};

// What became of one request: its answer, "busy" or "lost" (the program carried nothing of it
// out), or "refused" with the program's sentence.
async function exchange(events) {
    const options = { cache: 'no-store' };
    let url = `api/state?version=${state.version}`;
    if (events.length > 0) {
        url = 'api/events';
        Object.assign(options, {
            method: 'POST',
            headers: { 'Content-Type': 'application/json' },
            body: JSON.stringify({ version: state.version, events }),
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
        return { kind: 'answer', changes: null };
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
    const reply = await exchange(events);
    sending = false;
    if (reply.kind === 'busy' || reply.kind === 'lost') {
        // Nothing of it was carried out: its events go first, once, in the next request.
        outbox.unshift(...events);
        tryAgainAfter(reply.kind === 'busy' ? BUSY_RETRY_MILLISECONDS : reconnectPause());
        return;
    }
    lostTries = 0;
    showReachable();
    settle(events);
    if (reply.kind === 'refused') {
        showRefused(reply.status, reply.text);
    } else if (reply.changes && reply.changes.ended) {
        endOfProgram();
        return;
    } else if (reply.changes) {
        hearChanges(reply.changes, events.length > 0);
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
        body: JSON.stringify({ version: state.version, events }),
    }).catch(() => {});
}

// Starts talking to the program: `onChanges(changes, ownEvents)` hears every answer that brings
// the screen's changes, `ownEvents` true when it answers this page's own events.
export function connect(onChanges) {
    hearChanges = onChanges;
    setInterval(() => {
        if (!sending && outbox.length === 0) {
            pump();
        }
    }, pollMilliseconds);
    pump();
}
