// The page played by touch on the classroom's screens, in the engines whose
// drivers have touch (WebKitGTK's WebDriver has none): where the viewport
// holds the 792 x 573 layout it stands whole and centred at one CSS pixel
// per window pixel; on a phone it is one column that scrolls down, never across.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { engines, unavailable } from './support/engines.mjs';
import { assertFits, playTen } from './support/play_table.mjs';
import { shown } from './support/drill_page.mjs';

const screens = [
  { name: 'an iPad in landscape', width: 1180, height: 820, deviceScaleFactor: 2, mobile: true, seed: 42, in: ['chromium', 'firefox'] },
  { name: 'a Chromebook', width: 1366, height: 768, deviceScaleFactor: 1, mobile: false, seed: 59, in: ['chromium'] },
  { name: 'a phone held upright', width: 360, height: 640, deviceScaleFactor: 3, mobile: true, seed: 8, in: ['chromium', 'firefox'] },
];

for (const screen of screens) {
  for (const engine of engines.filter((candidate) => screen.in.includes(candidate.name))) {
    const reason = unavailable(engine);
    const skip = reason && 'skip' in reason ? reason.skip : undefined;
    test(`ten questions played with touch taps on ${screen.name}, in ${engine.name}`, { skip }, async () => {
      if (reason && 'fail' in reason) assert.fail(reason.fail);
      const tab = await engine.launch({ ...screen, touch: true });
      try {
        await playTen(tab, 'tap', screen.seed);
        await assertFits(tab, screen);
        // A new drill, and two quick taps on one key: two presses, and no zoom.
        const tap = /** @type {(selector: string) => Promise<void>} */ (tab.tap);
        await tap('#again');
        await tap('#Command2_7');
        await tap('#Command2_7');
        assert.equal((await shown(tab)).entry, ' 7 7');
        assert.equal(await tab.evaluate(() => window.visualViewport?.scale), 1);
      } finally {
        await tab.close();
      }
    });
  }
}
