// The program's windows in the page: each with its frame (title bar, icon, the boxes its window
// has, and a grip on a sizable window's corner) around its client area, where its controls lie.
// What the person does to a frame goes to the program, which keeps each window's place, size and
// state, so that every tab shows the window alike.
import { send } from './connection.js';
import { createControl, drawControl } from './controls.js';
import { px, state, twips } from './state.js';

function titleBox(kind, title, text, onClick) {
    const box = document.createElement('button');
    box.className = `box ${kind}`;
    box.type = 'button';
    box.title = title;
    box.textContent = text;
    box.addEventListener('click', onClick);
    return box;
}

// Draws a window the page has not drawn yet, and keeps it among the page's windows.
export function createWindow(name, data, controls) {
    const element = document.createElement('section');
    element.className = 'window';
    element.dataset.window = name;
    const titlebar = document.createElement('div');
    titlebar.className = 'titlebar';
    const icon = document.createElement('img');
    icon.className = 'icon';
    icon.alt = '';
    icon.draggable = false;
    const caption = document.createElement('span');
    caption.className = 'caption';
    const win = { name, data, element, titlebar, icon, caption, controls: new Map(), centre: null };
    win.minimize = titleBox('minimize', 'Minimise', '\u2013', () => send({ type: 'minimize', form: name }));
    win.maximize = titleBox('maximize', 'Maximise', '\u25A1', () => {
        if (win.data.state === 'maximized') {
            send({ type: 'restore', form: name });
        } else {
            send({ type: 'maximize', form: name, ...viewportClientSize(win) });
        }
    });
    win.close = titleBox('close', 'Close', '\u00D7', () => send({ type: 'close', form: name }));
    titlebar.append(icon, caption, win.minimize, win.maximize, win.close);
    titlebar.addEventListener('click', (event) => {
        if (win.data.state === 'minimized' && !event.target.closest('button') && !win.dragged) {
            send({ type: 'restore', form: name });
        }
    });
    const client = document.createElement('div');
    client.className = 'client';
    win.client = client;
    win.grip = document.createElement('div');
    win.grip.className = 'grip';
    win.grip.title = 'Drag to resize';
    element.append(titlebar, client, win.grip);
    const raise = () => {
        if (state.activeWindow !== name) {
            send({ type: 'activate', form: name });
        }
    };
    element.addEventListener('mousedown', raise, true);
    hearPressesInViews(element, raise);
    makeDraggable(win);
    makeResizable(win);

    // Every control first, then each into its container, whatever order they were made in.
    for (const control of controls) {
        win.controls.set(control.name, createControl(win, control));
    }
    for (const control of controls) {
        const entry = win.controls.get(control.name);
        const container = control.container && win.controls.get(control.container);
        (container && container.inside ? container.inside : client).append(entry.element);
    }
    for (const control of controls) {
        drawControl(win, control);
    }
    // Known from the moment it is on screen, so that a failure to draw it leaves nothing behind
    // that a redraw would not reach.
    document.getElementById('screen').append(element);
    state.windows.set(name, win);
    drawWindow(win);
    return win;
}

export function drawWindow(win) {
    const { data, element, titlebar, icon, caption, client } = win;
    const framed = data.border !== 'none';
    element.classList.toggle('framed', framed);
    element.classList.toggle('minimized', data.state === 'minimized');
    element.classList.toggle('maximized', data.state === 'maximized');
    titlebar.hidden = !framed;
    icon.hidden = !data.icon;
    if (data.icon && icon.getAttribute('src') !== data.icon) {
        icon.setAttribute('src', data.icon);
    }
    caption.textContent = data.caption;
    win.minimize.hidden = !data.minBox;
    win.maximize.hidden = !data.maxBox;
    win.maximize.title = data.state === 'maximized' ? 'Restore' : 'Maximise';
    win.maximize.textContent = data.state === 'maximized' ? '\u2750' : '\u25A1';
    win.close.hidden = !data.closeBox;
    win.grip.hidden = data.border !== 'sizable' || data.state !== 'normal';
    if (!win.resizing) {
        client.style.width = `${px(data.width)}px`;
        client.style.height = `${px(data.height)}px`;
    }
    client.style.backgroundColor = data.back;
    client.style.backgroundImage = data.picture ? `url("${data.picture}")` : 'none';
    placeWindow(win);
}

// A view's page takes the presses made on it, out of its window's reach: each page a view loads
// tells the window of them itself. The views show only the pages of the program's own folder,
// from this page's own address, so their presses can be heard.
function hearPressesInViews(element, raise) {
    element.addEventListener('load', (event) => {
        if (event.target instanceof HTMLIFrameElement) {
            event.target.contentWindow.addEventListener('pointerdown', raise, true);
        }
    }, true);
}

// What the program says of a window's place: a place the person chose holds while this stays the
// same, and ends when the program moves the window or loads it anew.
const programPlace = (data) => [data.left, data.top, data.centred, data.loads].join();

// The place the person gave the window by dragging or resizing it, by the window's name: it holds
// until the program has taken a dropped window's place, and keeps a resized window's top-left
// when it is hidden and shown again or drawn anew.
function chosenPlace(win) {
    const chosen = state.places.get(win.name);
    if (chosen && chosen.programPlace !== programPlace(win.data)) {
        state.places.delete(win.name);
        return null;
    }
    return chosen;
}

function choosePlace(win, place) {
    state.places.set(win.name, { ...place, programPlace: programPlace(win.data) });
}

// Where the window stands when it is not maximised: where the person put it, or else where the
// program puts it. A window the program centres stands in the middle of the viewport as it is when
// it is drawn, and stays there when it folds to its title bar or changes size.
function placeOf(win) {
    const { data, element } = win;
    const chosen = chosenPlace(win);
    if (chosen) {
        return { left: chosen.left, top: chosen.top };
    }
    if (!data.centred) {
        return { left: px(data.left), top: px(data.top) };
    }
    if (!win.centre || win.centre.programPlace !== programPlace(data)) {
        win.centre = {
            left: Math.max(0, (window.innerWidth - element.offsetWidth) / 2),
            top: Math.max(0, (window.innerHeight - element.offsetHeight) / 2),
            programPlace: programPlace(data),
        };
    }
    return { left: win.centre.left, top: win.centre.top };
}

function placeWindow(win) {
    const { element } = win;
    const place = win.data.state === 'maximized' ? { left: 0, top: 0 } : placeOf(win);
    element.style.left = `${place.left}px`;
    element.style.top = `${place.top}px`;
}

// How much of a title bar's caption stays in the viewport, so that it can be grabbed again.
const CAPTION_KEPT_IN_VIEW = 40;

// The place nearest `wanted` at which the window keeps its title bar in reach: below the top of
// the viewport, and with part of its caption (not only its boxes) in view.
function keepingTitleBar(win, wanted) {
    const captionEnd = win.caption.offsetLeft + win.caption.offsetWidth;
    const kept = Math.min(CAPTION_KEPT_IN_VIEW, captionEnd);
    const barHeight = win.titlebar.offsetTop + win.titlebar.offsetHeight;
    return {
        left: Math.min(Math.max(wanted.left, kept - captionEnd), window.innerWidth - kept),
        top: Math.min(Math.max(wanted.top, 0), window.innerHeight - barHeight),
    };
}

// The client size, in twips, at which the window with its frame fills the browser's viewport.
// The frame is measured from its own parts, as the window's box may be as wide as its title bar
// or folded to it.
function viewportClientSize(win) {
    const { element, titlebar } = win;
    const frameWidth = element.offsetWidth - element.clientWidth;
    let frameHeight = element.offsetHeight - element.clientHeight;
    if (!titlebar.hidden) {
        const style = getComputedStyle(titlebar);
        frameHeight += titlebar.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    }
    return {
        width: Math.max(1, Math.round(twips(window.innerWidth - frameWidth))),
        height: Math.max(1, Math.round(twips(window.innerHeight - frameHeight))),
    };
}

// Follows the mouse from a press until its release.
function followMouse(start, onMove, onRelease) {
    const move = (event) => onMove(event.clientX - start.clientX, event.clientY - start.clientY);
    const stop = (event) => {
        document.removeEventListener('mousemove', move);
        document.removeEventListener('mouseup', stop);
        onRelease(event.clientX - start.clientX, event.clientY - start.clientY);
    };
    document.addEventListener('mousemove', move);
    document.addEventListener('mouseup', stop);
    start.preventDefault();
}

// The person may move a window by its title bar. The window follows the mouse in the page, and
// the program takes the place where it is dropped, as a desktop moves a window in its program.
function makeDraggable(win) {
    win.titlebar.addEventListener('mousedown', (start) => {
        if (start.button !== 0 || start.target.closest('button') || win.data.state === 'maximized') {
            return;
        }
        const from = placeOf(win);
        win.dragged = false;
        followMouse(start, (dx, dy) => {
            win.dragged = win.dragged || dx !== 0 || dy !== 0;
            if (win.dragged) {
                choosePlace(win, keepingTitleBar(win, { left: from.left + dx, top: from.top + dy }));
                placeWindow(win);
            }
        }, () => {
            const dropped = win.dragged && chosenPlace(win);
            if (dropped) {
                const [left, top] = [dropped.left, dropped.top].map((pixels) => Math.round(twips(pixels)));
                send({ type: 'move', form: win.name, left, top });
            }
        });
    });
}

// A sizable window's grip: the client area follows the mouse, and the program learns the new
// size when the mouse is released. Nothing inside moves or resizes.
function makeResizable(win) {
    win.grip.addEventListener('mousedown', (start) => {
        if (start.button !== 0) {
            return;
        }
        // A resized window keeps its top-left, as it would on a desktop, even one the program
        // centres, whatever the viewport does later.
        choosePlace(win, placeOf(win));
        const width = win.client.offsetWidth;
        const height = win.client.offsetHeight;
        const sizeAt = (dx, dy) => ({ width: Math.max(40, width + dx), height: Math.max(10, height + dy) });
        win.resizing = true;
        followMouse(start, (dx, dy) => {
            const size = sizeAt(dx, dy);
            win.client.style.width = `${size.width}px`;
            win.client.style.height = `${size.height}px`;
        }, (dx, dy) => {
            win.resizing = false;
            const size = sizeAt(dx, dy);
            send({
                type: 'resize',
                form: win.name,
                width: Math.round(twips(size.width)),
                height: Math.round(twips(size.height)),
            });
        });
    });
}

// A maximised window follows the viewport's size, and a centred one its middle until the person
// places it.
export function followViewport() {
    window.addEventListener('resize', () => {
        for (const win of state.windows.values()) {
            if (win.data.state === 'maximized') {
                send({ type: 'maximize', form: win.name, ...viewportClientSize(win) });
            } else if (win.data.state === 'normal' && win.data.centred && !chosenPlace(win)) {
                win.centre = null;
                placeWindow(win);
            }
        }
    });
}
