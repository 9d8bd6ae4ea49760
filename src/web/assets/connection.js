// Talks to the program: sends what the person does and applies what changed on screen. Any
// number of tabs may show the program at once; each asks for the changes since the screen it
// last drew and redraws only those, so nothing is drawn again while nothing changes.
'use strict';

const TWIPS_PER_PIXEL = 15;
const MAX_EVENTS_PER_REQUEST = 200;
const POLL_MILLISECONDS = 1000;
const BUSY_RETRY_MILLISECONDS = 500;

const screenElement = document.getElementById('screen');
const windows = new Map(); // name -> { data, element, client, controls: Map(name -> entry) }
const outbox = [];
const unsettledTexts = new Map(); // "window/control" -> events not yet answered
let version = -1;
let busy = false;
let ended = false;
let activeWindow = null;
let capture = null; // the picture box that holds the mouse while a button is down on it

const px = (twips) => twips / TWIPS_PER_PIXEL;
const BUSY = Symbol('busy');

function endOfProgram() {
    ended = true;
    outbox.length = 0;
    document.getElementById('ended').hidden = false;
}

async function exchange(url, options) {
    try {
        const response = await fetch(url, { credentials: 'same-origin', cache: 'no-store', ...options });
        if (response.status === 503) {
            // The program was too busy to take the request up; nothing of it was carried out.
            return BUSY;
        }
        if (!response.ok) {
            console.warn('Quillory refused a request:', response.status, await response.text());
            return null;
        }
        return await response.json();
    } catch (error) {
        // The program has stopped serving: it has ended.
        endOfProgram();
        return null;
    }
}

async function pump() {
    if (busy || ended) {
        return;
    }
    busy = true;
    let answer;
    let sent = [];
    if (outbox.length > 0) {
        sent = outbox.splice(0, MAX_EVENTS_PER_REQUEST);
        answer = await exchange('/api/events', {
            method: 'POST',
            headers: { 'Content-Type': 'application/json' },
            body: JSON.stringify({ version, events: sent }),
        });
    } else {
        answer = await exchange(`/api/state?version=${version}`);
    }
    if (answer === BUSY) {
        outbox.unshift(...sent);
        setTimeout(() => {
            busy = false;
            pump();
        }, BUSY_RETRY_MILLISECONDS);
        return;
    }
    for (const event of sent) {
        if (event.type === 'type') {
            const key = `${event.form}/${event.control}`;
            unsettledTexts.set(key, unsettledTexts.get(key) - 1);
        }
    }
    busy = false;
    if (answer) {
        applyChanges(answer);
        if (sent.length > 0) {
            followFocus();
        }
    }
    if (outbox.length > 0) {
        pump();
    }
}

function send(event) {
    if (ended) {
        return;
    }
    if (event.type === 'type') {
        const key = `${event.form}/${event.control}`;
        unsettledTexts.set(key, (unsettledTexts.get(key) || 0) + 1);
    }
    outbox.push(event);
    pump();
}

// A full answer describes every window on screen; the windows already drawn are brought up to
// it in place rather than drawn anew, so that nothing flashes and no typing or stroke is lost.
function applyChanges(changes) {
    if (changes.ended) {
        endOfProgram();
        return;
    }
    version = changes.version;
    for (const [name, change] of Object.entries(changes.windows)) {
        let win = windows.get(name);
        if (!win) {
            win = createWindow(name, change.window, change.controls);
            windows.set(name, win);
        } else {
            if (change.window) {
                win.data = change.window;
                drawWindow(win);
            }
            for (const control of change.controls || []) {
                drawControl(win, control);
            }
        }
        for (const [box, drawing] of Object.entries(change.drawings || {})) {
            drawDots(win, box, drawing);
        }
    }
    for (const name of [...windows.keys()]) {
        if (!changes.order.includes(name)) {
            removeWindow(name);
        }
    }
    changes.order.forEach((name, index) => {
        windows.get(name).element.style.zIndex = String(10 + index);
    });
    activeWindow = changes.active;
    for (const [name, win] of windows) {
        win.element.classList.toggle('active', name === activeWindow);
    }
    for (const notice of changes.notices || []) {
        carryOut(notice);
    }
}

// After this page's own events, the caret goes where the program put the focus, as when a
// procedure focuses a text box. Other pages' events leave this page's caret alone.
function followFocus() {
    const win = windows.get(activeWindow);
    if (!win) {
        return;
    }
    for (const entry of win.controls.values()) {
        if (entry.data && entry.data.focused && entry.data.visible && entry.data.enabled) {
            const target = entry.input || entry.element;
            if (document.activeElement !== target) {
                target.focus({ preventScroll: true });
            }
            return;
        }
    }
}

function removeWindow(name) {
    const win = windows.get(name);
    if (win) {
        win.element.remove();
        windows.delete(name);
    }
    if (capture && capture.window === name) {
        capture = null;
        document.body.classList.remove('capturing');
    }
}
