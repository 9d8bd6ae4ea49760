// The picture box: its dots, and the mouse over it. While a button pressed on a picture box is
// held, the box gets every mouse event, wherever the pointer is; without one, it gets the moves
// over it. A page that goes away, or loses the mouse, while its button is down lets the pen go,
// as the hand that held it did.
import { send, sendBeforeLeaving } from './connection.js';
import { px, state, twips } from './state.js';

export function drawDots(win, boxName, drawing) {
    const entry = win.controls.get(boxName);
    if (!entry || !entry.canvas) {
        return;
    }
    if (drawing.reset) {
        entry.dots = [];
        entry.canvas.getContext('2d').clearRect(0, 0, entry.canvas.width, entry.canvas.height);
    }
    entry.dots.push(...drawing.dots);
    paintDots(entry, drawing.dots);
}

export function paintDots(entry, dots) {
    const context = entry.canvas.getContext('2d');
    for (const [x, y, width, colour] of dots) {
        context.fillStyle = colour;
        context.beginPath();
        context.arc(px(x), px(y), Math.max(width, 1) / 2, 0, 2 * Math.PI);
        context.fill();
    }
}

const buttonOfEvent = { 0: 1, 1: 4, 2: 2 };

function shiftOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

function mouseEvent(type, target, event, button) {
    const rect = target.entry.canvas.getBoundingClientRect();
    return {
        type,
        page: state.page,
        form: target.window,
        control: target.entry.data.name,
        button,
        shift: shiftOf(event),
        x: twips(event.clientX - rect.left),
        y: twips(event.clientY - rect.top),
    };
}

function takeCapture(capture) {
    state.capture = capture;
    document.body.classList.toggle('capturing', capture !== null);
}

function mayTakeThePen(entry) {
    return !state.capture && entry.data && entry.data.enabled;
}

// The browser keeps the mouse for the box from the press on, so the page hears when it loses it.
export function pointerDown(entry, event) {
    if (mayTakeThePen(entry)) {
        entry.canvas.setPointerCapture(event.pointerId);
    }
}

export function pictureDown(win, entry, event) {
    event.preventDefault();
    if (!mayTakeThePen(entry)) {
        return;
    }
    const button = buttonOfEvent[event.button] || 1;
    takeCapture({ window: win.name, entry, button, last: event });
    send(mouseEvent('mousedown', state.capture, event, button));
}

// The program took the window away: its box holds the mouse no more.
export function releaseCaptureOf(windowName) {
    if (state.capture && state.capture.window === windowName) {
        takeCapture(null);
    }
}

// The release of the held button where the mouse was last seen, for a hand that left unseen.
function letGo(deliver) {
    const held = state.capture;
    if (held) {
        takeCapture(null);
        deliver([mouseEvent('mouseup', held, held.last, held.button)]);
    }
}

export function followThePen() {
    document.addEventListener('mousedown', (event) => {
        // A further button: the press that took the pen is the box's own.
        const held = state.capture;
        if (held) {
            event.preventDefault();
            held.last = event;
            send(mouseEvent('mousedown', held, event, buttonOfEvent[event.button] || 1));
        }
    }, true);

    document.addEventListener('mousemove', (event) => {
        const held = state.capture;
        if (held) {
            held.last = event;
            send(mouseEvent('mousemove', held, event, event.buttons & 7));
            return;
        }
        const canvas = event.target instanceof HTMLCanvasElement ? event.target : null;
        const section = canvas && canvas.closest('[data-window]');
        if (!section) {
            return;
        }
        const win = state.windows.get(section.dataset.window);
        const entry = win && win.controls.get(canvas.parentElement.dataset.control);
        if (entry && entry.data && entry.data.enabled) {
            send(mouseEvent('mousemove', { window: win.name, entry }, event, event.buttons & 7));
        }
    });

    document.addEventListener('mouseup', (event) => {
        const held = state.capture;
        if (!held) {
            return;
        }
        if ((event.buttons & 7) === 0) {
            takeCapture(null);
        }
        send(mouseEvent('mouseup', held, event, buttonOfEvent[event.button] || 1));
    });

    // The browser took the mouse from the page (another window came up, the pointer was
    // cancelled) before its button came up here.
    document.addEventListener('lostpointercapture', () => letGo((events) => events.forEach(send)));
    window.addEventListener('pagehide', () => letGo(sendBeforeLeaving));
}
