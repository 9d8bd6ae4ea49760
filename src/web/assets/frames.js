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
}
