// The wait the browser tests make in a page ends when what it waits for holds, and only then: a
// predicate that throws has not held, and a wait that runs out fails, naming what it waited for.
// Asked of a stand-in for a tab, so no browser is needed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { waitingInPage } from './browsers.js';

// A stand-in for a tab whose label is drawn, saying "ready", only when it is asked the third time.
// As a tab does, it runs a predicate with the arguments given and rejects where the predicate
// throws; the predicate gets the label's lookup (null until it is drawn) in place of the document.
function tabDrawingLate() {
    const tab = {
        asks: 0,
        async evaluate(predicate, ...args) {
            tab.asks += 1;
            return predicate(() => (tab.asks >= 3 ? { textContent: 'ready' } : null), ...args);
        },
    };
    return tab;
}

const waitInPage = waitingInPage(300);

const cases = [
    { what: 'a label read with care', predicate: (label, text) => label()?.textContent === text, holds: true },
    { what: 'a label read before it is drawn', predicate: (label, text) => label().textContent === text, holds: true },
    { what: 'a text the label never says', predicate: (label) => label()?.textContent === 'gone', holds: false },
    { what: 'a part the label never has', predicate: (label) => label().part.textContent === 'ready', holds: false, cause: TypeError },
];

test('a wait in the page ends when its predicate holds and fails if it never does', async (t) => {
    for (const { what, predicate, holds, cause } of cases) {
        await t.test(what, async () => {
            const tab = tabDrawingLate();
            const waited = waitInPage(tab, predicate, what, 'ready');
            if (holds) {
                await waited;
                assert.equal(tab.asks, 3, 'the wait ends at the first ask the predicate holds on');
            } else {
                // The last failure in the page is told with it.
                const error = await waited.then(() => assert.fail('the wait held'), (failure) => failure);
                assert.equal(error.message, `waited in vain for ${what}`);
                assert.equal(error.cause?.constructor, cause);
            }
        });
    }
});
