// Brings the drawn windows up to the changes the program sends. A full answer describes every
// window on screen; the windows already drawn are brought up to it in place rather than drawn
// anew, so that nothing flashes and no typing or stroke is lost. The page counts a screen as
// seen only once it is drawn: changes it failed to draw are asked for again, whole.
import { drawControl } from './controls.js';
import { carryOut } from './notices.js';
import { drawDots, releaseCaptureOf } from './pen.js';
import { state } from './state.js';
import { createWindow, drawWindow } from './windows.js';

export function applyChanges(changes, ownEvents) {
    try {
        drawChanges(changes);
        state.version = changes.version;
    } catch (error) {
        console.error('Quillory\'s page could not draw the screen\'s changes; it asks for the whole screen again.', error);
        state.version = -1;
    }
    // An answer carries every notice this page has not said it carried out: the next one may
    // carry again those this one did.
    for (const notice of changes.notices) {
        if (notice.number > state.noticed) {
            state.noticed = notice.number;
            carryOut(notice);
        }
    }
    if (ownEvents) {
        followFocus();
    }
}

function drawChanges(changes) {
    for (const [name, change] of Object.entries(changes.windows)) {
        let win = state.windows.get(name);
        if (!win) {
            win = createWindow(name, change.window, change.controls);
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
    for (const name of [...state.windows.keys()]) {
        if (!changes.order.includes(name)) {
            removeWindow(name);
        }
    }
    changes.order.forEach((name, index) => {
        state.windows.get(name).element.style.zIndex = String(10 + index);
    });
    state.activeWindow = changes.active;
    for (const [name, win] of state.windows) {
        win.element.classList.toggle('active', name === state.activeWindow);
    }
}

// After this page's own events, the caret goes where the program put the focus, as when a
// procedure focuses a text box. Other pages' events leave this page's caret alone.
function followFocus() {
    const win = state.windows.get(state.activeWindow);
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
    const win = state.windows.get(name);
    if (win) {
        win.element.remove();
        state.windows.delete(name);
    }
    releaseCaptureOf(name);
}
