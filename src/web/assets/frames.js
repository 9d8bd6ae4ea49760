// The pages this page's frames show: how one is loaded, and the font its text is set in.

// The program's pages name no font for their text, so each browser sets it in a default of its
// own: Chromium in "Times New Roman" (Liberation Serif here), Firefox in fontconfig's serif,
// which is DejaVu Serif where fonts-dejavu-core is installed and IPAMincho where the only fonts
// are those scripts/install.sh installs (IPA Mincho and Liberation). The Latin letters of both
// run wider, so that meanings wrap onto more lines and rows no longer fit the views made for
// them. Every page a frame shows is set in Chromium's, here, so that the pages' files and the
// bytes served for them stay exactly as the program wrote them, and no other program's fonts
// change.
const pageFont = '"Times New Roman", "Liberation Serif", serif';

// The frames whose page is on its way.
const loading = new WeakSet();

// Sets the frame's page in the page font. It goes on the root, so that whatever font the page
// gives itself (a FONT face, a style on its body) still wins.
function setPageFont(frame) {
    frame.contentDocument?.documentElement?.style.setProperty('font-family', pageFont);
}

// Sets each page a frame shows in the page font before anything hears that it has loaded, as the
// print that waits for it: a capturing listener on the document runs before the frame's own.
export function setPagesFontOnLoad() {
    document.addEventListener('load', (event) => {
        if (event.target instanceof HTMLIFrameElement) {
            loading.delete(event.target);
            setPageFont(event.target);
        }
    }, true);
}

// Sets the page on its way to `frame` in the page font from its first drawing: its document is
// given the font at every rendering update until it has loaded. A frame's page is drawn in the
// same update as this page, after this page's animation frame callbacks, so it is never drawn in
// the browser's own font, however early the browser draws a page it is still reading.
function setFontWhileLoading(frame) {
    if (loading.has(frame)) {
        return;
    }
    loading.add(frame);
    const step = () => {
        if (!frame.isConnected) {
            // Its window has gone: no load will come.
            loading.delete(frame);
            return;
        }
        setPageFont(frame);
        if (loading.has(frame)) {
            requestAnimationFrame(step);
        }
    };
    requestAnimationFrame(step);
}

// Loads a page into one of this page's frames in place of the page it shows. A frame's ordinary
// load adds an entry to the browser's history: a view reloaded after every click would fill it
// with entries that Back steps through without changing anything the person can see, and leaving
// the program's screen would take one Back per reload.
export function loadInPlace(frame, address) {
    if (frame.contentWindow) {
        frame.contentWindow.location.replace(new URL(address, document.baseURI).href);
    } else {
        // Not in the document yet: its first load takes the place of its empty page by itself.
        frame.src = address;
    }
    setFontWhileLoading(frame);
}
