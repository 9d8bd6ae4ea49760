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

// Whether the person can see and use the option: the program shows and enables it and every
// container round it, and nothing of its own window lies over it (a frame may stand in front of
// another's options). Another window lying over it does not count, as such a window can be moved
// away; an option out of the viewport cannot be seen.
function usable(win, { data, element }) {
    if (!data.visible || !data.enabled) {
        return false;
    }
    const box = element.getBoundingClientRect();
    const hits = document.elementsFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const front = hits.find((hit) => win.element.contains(hit));
    return front !== undefined && element.contains(front);
}

function choose(win, entry) {
    entry.input.focus({ preventScroll: true });
    send({ type: 'click', form: win.name, control: entry.data.name });
}

// The next usable option `step` places round from `entry` in its group, or none.
function nextOption(win, entry, step) {
    const group = groupOf(win, entry);
    const from = group.indexOf(entry);
    for (let moved = 1; moved < group.length; moved += 1) {
        const next = group[(from + step * moved + group.length) % group.length];
        if (usable(win, next)) {
            return next;
        }
    }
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
