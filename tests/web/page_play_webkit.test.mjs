// The page played as a pupil plays it, in WebKit (WebKitGTK, the engine of
// Safari on iPads), on an iPad-sized screen at 2 device pixels per CSS pixel.
import { playTests } from './support/play_table.mjs';

playTests('webkit', { width: 1180, height: 820, deviceScaleFactor: 2 });
