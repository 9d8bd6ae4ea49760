// The keyboard on an option button, as a forms toolkit has it: the option buttons of one container
// (a frame, a tab's page, or the window where they sit on it directly) form one group, and the
// arrow keys move the choice round that group, among the options the person can see and use.
// The page does it all itself: the browser's own handling of radio buttons differs between
// browsers and groups the window's options otherwise.
import { send } from './connection.js';

const steps = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 };

// The options grouped with `entry`, in the order the window holds them.
function groupOf(win, entry) {
    const { container, tab } = entry.data;
    return [...win.controls.values()].filter(({ data }) =>
        data && data.kind === 'option' && data.container === container && data.tab === tab);
}

// How far the page must scroll along one axis to show the span from `start` to `end` in a view
// `size` long: as little as shows it whole, or its start where it is longer than the view.
function shiftToShow(start, end, size) {
    if (start < 0) {
        return start;
    }
    return end > size ? Math.min(end - size, start) : 0;
}

// Scrolls the page, and only the page, to show the option: scrolling a clipping container round it
// would move the window's own controls.
function scrollToShow(element) {
    const box = element.getBoundingClientRect();
    const { clientWidth, clientHeight } = document.documentElement;
    window.scrollBy(shiftToShow(box.left, box.right, clientWidth), shiftToShow(box.top, box.bottom, clientHeight));
}

// Whether the person can see and use the option, once the page is scrolled to show it: the program
// shows and enables it and every container round it, and nothing of its own window lies over it
// (a frame may stand in front of another's options). Another window lying over it does not count,
// as such a window can be moved away. The browser can tell what lies at a point only inside the
// viewport, hence the scrolling first.
function usable(win, { data, element }) {
    if (!data.visible || !data.enabled) {
        return false;
    }
    scrollToShow(element);
    const box = element.getBoundingClientRect();
    const hits = document.elementsFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const front = hits.find((hit) => win.element.contains(hit));
    return front !== undefined && element.contains(front);
}

function choose(win, entry) {
    entry.input.focus({ preventScroll: true });
    send({ type: 'click', form: win.name, control: entry.data.name });
}

// The next usable option `step` places round from `entry` in its group, or none, with the page
// scrolled to show it as a desktop toolkit does. Each option passed over is tried from where the
// page was, and the page is left there when none is found.
function nextOption(win, entry, step) {
    const group = groupOf(win, entry);
    const from = group.indexOf(entry);
    const { scrollX, scrollY } = window;
    for (let moved = 1; moved < group.length; moved += 1) {
        const next = group[(from + step * moved + group.length) % group.length];
        window.scrollTo(scrollX, scrollY);
        if (usable(win, next)) {
            return next;
        }
    }
    window.scrollTo(scrollX, scrollY);
    return null;
}

// Arrow keys move the choice and the focus to the next option, and Space chooses the focused
// one, each raising the option's Click as a click on it does.
export function answerKeys(win, entry) {
    entry.element.addEventListener('keydown', (event) => {
        if (!entry.data || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        if (event.key === ' ') {
            event.preventDefault();
            if (!event.repeat && entry.data.enabled) {
                choose(win, entry);
            }
        } else if (Object.hasOwn(steps, event.key)) {
            event.preventDefault();
            const next = nextOption(win, entry, steps[event.key]);
            if (next) {
                choose(win, next);
            }
        }
    });
    // A browser may press a focused radio button when Space is released.
    entry.element.addEventListener('keyup', (event) => {
        if (event.key === ' ') {
            event.preventDefault();
        }
    });
}
