// The controls of the program's windows, drawn from the window layer's description of each: one
// maker builds a kind's elements and wires what the person does to it, one painter brings them up
// to the program's state. Nothing here knows a window or control by name.
import { send } from './connection.js';
import { loadInPlace } from './frames.js';
import { answerKeys } from './options.js';
import { paintDots, pictureDown, pointerDown } from './pen.js';
import { defaultFace, pageSandbox } from './settings.js';
import { px, state } from './state.js';


function fontFamily(name) {
    const quoted = `"${name.replace(/"/g, '')}"`;
    if (/mincho|明朝/i.test(name)) {
        return `${quoted}, "IPAMincho", "IPA明朝", "IPAexMincho", serif`;
    }
    if (/gothic|ゴシック/i.test(name)) {
        return `${quoted}, "IPAGothic", "IPAゴシック", sans-serif`;
    }
    if (/times|roman|serif$/i.test(name) && !/sans/i.test(name)) {
        return `${quoted}, "DejaVu Serif", serif, "IPAMincho"`;
    }
    // The first platform's 8-point sans serif is narrow: a narrow face keeps its captions in
    // the boxes they were designed for.
    if (/^ms sans serif$/i.test(name)) {
        return '"Liberation Sans Narrow", "Arial Narrow", "DejaVu Sans Condensed", sans-serif, "IPAGothic"';
    }
    return `${quoted}, "Liberation Sans", Arial, "Microsoft Sans Serif", sans-serif, "IPAGothic"`;
}

export function createControl(win, control) {
    const known = Object.hasOwn(makers, control.kind);
    const entry = known ? makers[control.kind](win, control) : makePlaceholder(win, control);
    entry.element.classList.add('control', known ? control.kind : 'unknown');
    entry.element.dataset.control = control.name;
    entry.data = null;
    return entry;
}

export function drawControl(win, control) {
    const entry = win.controls.get(control.name);
    if (!entry) {
        return;
    }
    entry.data = control;
    const { element } = entry;
    element.classList.toggle('hidden', !control.visible);
    element.classList.toggle('disabled', !control.enabled);
    element.style.left = `${px(control.left)}px`;
    element.style.top = `${px(control.top)}px`;
    element.style.width = `${px(control.width)}px`;
    element.style.height = `${px(control.height)}px`;
    const font = control.font;
    element.style.fontFamily = fontFamily(font.name);
    element.style.fontSize = `${font.size}pt`;
    element.style.fontWeight = font.bold ? 'bold' : 'normal';
    element.style.fontStyle = font.italic ? 'italic' : 'normal';
    element.style.textDecoration = font.underline ? 'underline' : 'none';
    element.style.color = control.fore || '';
    if (Object.hasOwn(painters, control.kind)) {
        painters[control.kind](win, entry, control);
    }
}

// A control of a kind this page does not know, as from a newer program: it is logged, and shown
// as a marked box naming its kind where it stands, so that what is missing is seen.
function makePlaceholder(win, control) {
    console.error(`Quillory's page cannot draw ${win.name}.${control.name}, a control of the kind "${control.kind}".`);
    const element = document.createElement('div');
    element.textContent = String(control.kind);
    element.title = `This page cannot draw a control of the kind "${control.kind}".`;
    return { element };
}

function clickable(win, entry, element) {
    element.addEventListener('click', (event) => {
        event.preventDefault();
        if (entry.data && entry.data.enabled) {
            send({ type: 'click', form: win.name, control: entry.data.name });
        }
    });
}

const alignments = { left: 'left', right: 'right', centre: 'center' };

const makers = {
    label(win) {
        const element = document.createElement('div');
        const entry = { element };
        clickable(win, entry, element);
        return entry;
    },
    button(win) {
        const element = document.createElement('button');
        element.type = 'button';
        const entry = { element };
        clickable(win, entry, element);
        return entry;
    },
    checkbox(win) {
        return makeChoice(win, 'checkbox');
    },
    option(win) {
        const entry = makeChoice(win, 'radio');
        answerKeys(win, entry);
        return entry;
    },
    combo(win) {
        const element = document.createElement('select');
        const entry = { element };
        element.addEventListener('change', () => {
            send({ type: 'choose', form: win.name, control: entry.data.name, index: element.selectedIndex });
        });
        return entry;
    },
    text(win) {
        const element = document.createElement('input');
        element.type = 'text';
        element.spellcheck = false;
        const entry = { element, composing: false };
        const typed = () => send({ type: 'type', form: win.name, control: entry.data.name, text: element.value });
        // An input method's composition is not text yet: the box is neither sent nor redrawn
        // until the composition ends, and then its text goes to the program at once.
        element.addEventListener('compositionstart', () => {
            entry.composing = true;
        });
        element.addEventListener('compositionend', () => {
            entry.composing = false;
            typed();
        });
        element.addEventListener('input', (event) => {
            if (!entry.composing && !event.isComposing) {
                typed();
            }
        });
        return entry;
    },
    frame() {
        const element = document.createElement('div');
        const caption = document.createElement('span');
        caption.className = 'caption';
        const inside = document.createElement('div');
        inside.className = 'inside';
        element.append(caption, inside);
        return { element, caption, inside };
    },
    image(win) {
        const element = document.createElement('img');
        element.alt = '';
        element.draggable = false;
        element.addEventListener('error', () => element.classList.add('broken'));
        element.addEventListener('load', () => element.classList.remove('broken'));
        const entry = { element };
        clickable(win, entry, element);
        return entry;
    },
    line() {
        const ns = 'http://www.w3.org/2000/svg';
        const element = document.createElementNS(ns, 'svg');
        const line = document.createElementNS(ns, 'line');
        element.append(line);
        return { element, line };
    },
    shape() {
        return { element: document.createElement('div') };
    },
    tabs() {
        const element = document.createElement('div');
        const headers = document.createElement('div');
        headers.className = 'headers';
        headers.setAttribute('role', 'tablist');
        const page = document.createElement('div');
        page.className = 'page';
        const inside = document.createElement('div');
        inside.className = 'inside';
        element.append(headers, page, inside);
        const entry = { element, headers, page, inside, buttons: [] };
        return entry;
    },
    browser() {
        const element = document.createElement('iframe');
        element.title = 'Page';
        // A sandbox from its first page on, as the pages are served in (settings.js).
        element.setAttribute('sandbox', pageSandbox);
        return { element, shown: null };
    },
    picture(win) {
        const element = document.createElement('div');
        const canvas = document.createElement('canvas');
        const inside = document.createElement('div');
        inside.className = 'inside';
        element.append(canvas, inside);
        const entry = { element, canvas, inside, dots: [] };
        canvas.addEventListener('pointerdown', (event) => pointerDown(entry, event));
        canvas.addEventListener('mousedown', (event) => pictureDown(win, entry, event));
        canvas.addEventListener('contextmenu', (event) => event.preventDefault());
        return entry;
    },
};

function makeChoice(win, type) {
    const element = document.createElement('label');
    const input = document.createElement('input');
    input.type = type;
    input.tabIndex = -1;
    const caption = document.createElement('span');
    element.append(input, caption);
    const entry = { element, input, caption };
    clickable(win, entry, element);
    return entry;
}

const painters = {
    label(win, { element }, control) {
        element.textContent = control.caption ?? '';
        element.style.textAlign = alignments[control.alignment] || 'left';
        element.style.backgroundColor = control.transparent ? 'transparent' : (control.back || defaultFace);
        // A label that sizes itself takes its text's true width, one line high; a centred one
        // stays centred where the program placed it.
        const centred = control.autoSize && control.alignment === 'centre';
        element.classList.toggle('auto-size', control.autoSize);
        element.style.transform = centred ? 'translateX(-50%)' : '';
        if (control.autoSize) {
            element.style.width = '';
            element.style.height = '';
        }
        if (centred) {
            element.style.left = `${px(control.left + control.width / 2)}px`;
        }
    },
    button(win, { element }, control) {
        element.textContent = control.caption;
        element.disabled = !control.enabled;
        element.style.backgroundColor = control.back || '';
    },
    checkbox(win, entry, control) {
        paintChoice(entry, control, control.value === 1);
    },
    option(win, entry, control) {
        paintChoice(entry, control, control.value === true);
    },
    combo(win, { element }, control) {
        // A list shows every blank of its items, which an option's text would run together.
        const items = control.items.map((item) => item.replace(/ /g, '\u00A0'));
        if (element.options.length !== items.length || items.some((item, i) => element.options[i].text !== item)) {
            element.replaceChildren(...items.map((item) => new Option(item)));
        }
        element.selectedIndex = control.index;
        element.disabled = !control.enabled;
        element.style.backgroundColor = control.back || '';
    },
    text(win, { element, composing }, control) {
        const unsettled = state.unsettledTexts.get(`${win.name}/${control.name}`) || 0;
        if (unsettled === 0 && !composing && element.value !== control.text) {
            element.value = control.text;
        }
        element.style.textAlign = alignments[control.alignment] || 'left';
        element.disabled = !control.enabled;
        element.style.backgroundColor = control.back || '';
    },
    frame(win, { element, caption }, control) {
        element.classList.toggle('bordered', control.bordered);
        caption.textContent = control.caption;
        caption.hidden = !control.bordered || control.caption === '';
        element.style.backgroundColor = control.back || defaultFace;
    },
    image(win, { element }, control) {
        const source = control.picture || '';
        if (element.getAttribute('src') !== source) {
            if (source) {
                element.setAttribute('src', source);
            } else {
                element.removeAttribute('src');
                element.classList.add('broken');
            }
        }
    },
    line(win, { element, line }, control) {
        // The ends are measured from the container's corner, not from the control's place.
        element.style.left = '0px';
        element.style.top = '0px';
        element.style.width = '1px';
        element.style.height = '1px';
        const [x1, y1, x2, y2] = control.ends;
        line.setAttribute('x1', px(x1));
        line.setAttribute('y1', px(y1));
        line.setAttribute('x2', px(x2));
        line.setAttribute('y2', px(y2));
        line.setAttribute('stroke', control.fore || '#000000');
        line.setAttribute('stroke-width', control.borderWidth);
    },
    shape(win, { element }, control) {
        const square = control.figure === 'square' || control.figure === 'circle' || control.figure === 'rounded-square';
        if (square) {
            const side = Math.min(control.width, control.height);
            element.style.left = `${px(control.left + (control.width - side) / 2)}px`;
            element.style.top = `${px(control.top + (control.height - side) / 2)}px`;
            element.style.width = `${px(side)}px`;
            element.style.height = `${px(side)}px`;
        }
        const round = control.figure === 'oval' || control.figure === 'circle';
        const rounded = control.figure.startsWith('rounded');
        element.style.borderRadius = round ? '50%' : (rounded ? '12%' : '0');
        element.style.border = `${control.borderWidth}px solid ${control.fore || '#000000'}`;
        element.style.backgroundColor = control.fill || 'transparent';
    },
    tabs(win, entry, control) {
        const { headers, page } = entry;
        if (entry.buttons.length !== control.captions.length) {
            entry.buttons = control.captions.map((_, index) => {
                const button = document.createElement('button');
                button.type = 'button';
                button.setAttribute('role', 'tab');
                button.addEventListener('click', () => {
                    if (entry.data.enabled && entry.data.current !== index) {
                        send({ type: 'tab', form: win.name, control: entry.data.name, index });
                    }
                });
                return button;
            });
            headers.replaceChildren(...entry.buttons);
        }
        entry.buttons.forEach((button, index) => {
            button.textContent = control.captions[index];
            button.classList.toggle('current', index === control.current);
            button.setAttribute('aria-selected', String(index === control.current));
            button.disabled = !control.enabled;
            button.style.backgroundColor = control.back || defaultFace;
        });
        page.style.backgroundColor = control.back || defaultFace;
    },
    browser(win, entry, control) {
        // A new load (navigate or refresh) reads the file afresh.
        const wanted = control.page ? `${control.page}?load=${control.loads}` : 'about:blank';
        if (entry.shown !== wanted) {
            entry.shown = wanted;
            loadInPlace(entry.element, wanted);
        }
    },
    picture(win, entry, control) {
        entry.element.style.backgroundColor = control.back || defaultFace;
        const width = Math.max(0, Math.round(px(control.width)) - 4);
        const height = Math.max(0, Math.round(px(control.height)) - 4);
        if (entry.canvas.width !== width || entry.canvas.height !== height) {
            entry.canvas.width = width;
            entry.canvas.height = height;
            paintDots(entry, entry.dots);
        }
    },
};

function paintChoice({ element, input, caption }, control, checked) {
    input.checked = checked;
    input.disabled = !control.enabled;
    caption.textContent = control.caption;
    element.style.backgroundColor = control.back || defaultFace;
    // A caption one line high stays on that line, even where the stand-in font runs wider.
    element.classList.toggle('one-line', px(control.height) < 2.4 * control.font.size * 96 / 72);
}
