// What the page knows of the program's screen, in one place: every module reads and changes this
// one object, so nothing is copied between them.
import { twipsPerPixel } from './settings.js';

export const state = {
    // name -> { name, data, element, titlebar, client, controls: Map(name -> entry), ... }
    windows: new Map(),
    // The screen version this page last drew; -1 before the first.
    version: -1,
    activeWindow: null,
    // Window name -> the place the person gave it, until the program's place for it changes
    // (windows.js).
    places: new Map(),
    // The picture box that holds the mouse while a button is down on it: { window, entry }.
    capture: null,
    // "window/control" -> typing events not yet answered: the box keeps what the person typed.
    unsettledTexts: new Map(),
    ended: false,
    // This page's own name among the tabs on the program: the pen is held by one page at a time,
    // and the notices its events raise are sent to it.
    page: crypto.randomUUID(),
    // The number of the last notice this page carried out: the program sends it those after.
    noticed: 0,
};

export const px = (twips) => twips / twipsPerPixel;
export const twips = (pixels) => pixels * twipsPerPixel;
