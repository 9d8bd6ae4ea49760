// What the program asks of the screen besides drawing it: printing a page, a beep, a pause
// between sounds, a message box.
import { loadInPlace } from './frames.js';
import { printCopySandbox } from './settings.js';

const BEEP_SECONDS = 0.15;
let audio = null;
// Where on the audio clock the sounds asked for so far end: a beep or a pause that arrives in
// the same reply as earlier ones starts after them, as the program played them one by one.
let soundsEnd = 0;
const messages = [];

export function carryOut(notice) {
    if (notice.kind === 'print') {
        const printer = document.getElementById('printer');
        // A sandbox from the copy on, as the copies are served in (settings.js).
        printer.setAttribute('sandbox', printCopySandbox);
        printer.onload = () => printer.contentWindow.print();
        // Each print has a copy of its own, taken when the program asked for it.
        loadInPlace(printer, notice.page);
    } else if (notice.kind === 'beep') {
        beep();
    } else if (notice.kind === 'pause') {
        pause(notice.milliseconds / 1000);
    } else if (notice.kind === 'message') {
        messages.push(notice);
        showNextMessage();
    }
}

// The time on the audio clock at which the next sound starts.
function nextSoundStart() {
    audio = audio || new AudioContext();
    return Math.max(audio.currentTime, soundsEnd);
}

function beep() {
    try {
        const start = nextSoundStart();
        const tone = audio.createOscillator();
        const volume = audio.createGain();
        tone.frequency.value = 880;
        volume.gain.value = 0.15;
        tone.connect(volume).connect(audio.destination);
        tone.start(start);
        tone.stop(start + BEEP_SECONDS);
        soundsEnd = start + BEEP_SECONDS;
    } catch (error) {
        console.warn('No sound for the beep:', error);
    }
}

function pause(seconds) {
    try {
        soundsEnd = nextSoundStart() + seconds;
    } catch (error) {
        console.warn('No sound clock for the pause:', error);
    }
}

function showNextMessage() {
    const dialog = document.getElementById('message');
    if (dialog.open || messages.length === 0) {
        return;
    }
    const { text, title } = messages.shift();
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text;
    dialog.showModal();
}


export function listenToMessages() {
    document.getElementById('message').addEventListener('close', showNextMessage);
}
