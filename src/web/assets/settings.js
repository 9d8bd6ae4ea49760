// The program's own figures that the page must agree with.
export const twipsPerPixel = 15;
export const defaultFace = '#C0C0C0';
export const maxEventsPerRequest = 512;
