// The page played as a pupil plays it, in Gecko (Debian's firefox-esr), on a
// Chromebook-sized screen at 1.5 device pixels per CSS pixel.
import { playTests } from './support/play_table.mjs';

playTests('firefox', { width: 1366, height: 768, deviceScaleFactor: 1.5 });
