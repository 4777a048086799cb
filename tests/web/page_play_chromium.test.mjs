// The page played as a pupil plays it, in Blink (Debian's chromium), at the
// window's own size.
import { playTests } from './support/play_table.mjs';

playTests('chromium', { width: 792, height: 573 });
