// The picture as the page keeps it: a canvas that takes only the box of
// pixels that changed since the last picture holds, after every problem of
// every seed, the part of the core's whole raster that it shows; and the
// parts the page shows hold every line, so outside them the raster is all
// backdrop. Run under node on the WebAssembly core.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { paths } from './support/paths.mjs';
import { loadToolsCore } from '../../web/page/core_tools.js';
import { pictureParts } from '../../web/page/layout.js';

const core = await loadToolsCore(readFileSync(paths.coreToolsWasm));
const { clientWidth, clientHeight } = core.constants;
const parts = pictureParts(core.pictureAreas());

/**
 * A canvas of a part of the picture, kept as the page keeps its own.
 * @param {import('../../web/page/core.js').Part} part
 */
function keptCanvas(part) {
  const pixels = new Uint32Array(part.width * part.height);
  return {
    pixels,
    /**
     * Applies an update; returns how many pixels it carried.
     * @param {import('../../web/page/core.js').PaletteName} palette
     * @param {boolean} whole
     */
    update(palette, whole) {
      const { area, width, height, rgba } = core.pictureUpdate(palette, whole, part);
      const words = new Uint32Array(rgba.buffer, rgba.byteOffset, width * height);
      for (let y = 0; y < height; ++y) {
        const at = (area.top - part.top + y) * part.width + (area.left - part.left);
        pixels.set(words.subarray(y * width, (y + 1) * width), at);
      }
      return width * height;
    },
  };
}

/**
 * The first pixel where the kept canvas differs from the part of the whole raster, or ''.
 * @param {Uint32Array} kept
 * @param {import('../../web/page/core.js').Part} part
 * @param {import('../../web/page/core.js').PaletteName} palette
 */
function firstDifference(kept, part, palette) {
  const { rgba } = core.picture(palette);
  const whole = new Uint32Array(rgba.buffer, rgba.byteOffset, clientWidth * clientHeight);
  for (let y = 0; y < part.height; ++y) {
    for (let x = 0; x < part.width; ++x) {
      if (kept[y * part.width + x] !== whole[(part.top + y) * clientWidth + part.left + x]) {
        return `pixel ${part.left + x}, ${part.top + y}`;
      }
    }
  }
  return '';
}

/** Answers the current question and goes on. */
function answerAndGoOn() {
  core.typeEntry(' 1');
  core.submit();
  return core.next();
}

const table = [
  { name: 'the part the window shows, in the classic palette', part: parts.drawn, palette: /** @type {const} */ ('classic') },
  { name: 'the part the window shows, high contrast', part: parts.drawn, palette: /** @type {const} */ ('highContrast') },
  {
    name: 'the whole picture, as the page keeps it to scale',
    part: { left: 0, top: 0, width: clientWidth, height: clientHeight },
    palette: /** @type {const} */ ('classic'),
  },
];

for (const row of table) {
  test(`a canvas kept from changed boxes holds the raster after every problem: ${row.name}`, () => {
    const canvas = keptCanvas(row.part);
    let carried = 0;
    let shown = 0;
    for (let seed = 0; seed < 60; ++seed) {
      core.start(seed);
      // A new drill changes the picture like any new problem: no whole repaint.
      carried += canvas.update(row.palette, seed === 0);
      for (let question = 1; question <= 10; ++question) {
        const difference = firstDifference(canvas.pixels, row.part, row.palette);
        assert.equal(difference, '', `seed ${seed}, question ${question}: ${difference} differs`);
        if (question < 10) {
          assert.equal(answerAndGoOn(), 'nextQuestion');
          carried += canvas.update(row.palette, false);
          ++shown;
        }
      }
    }
    // Each problem carries less than the whole part on average, or nothing was saved.
    assert.ok(carried < shown * row.part.width * row.part.height * 0.8, `${carried} pixels for ${shown} pictures`);
  });
}

test('a 次 that stays, another palette and a whole repaint', () => {
  const part = parts.drawn;
  const canvas = keptCanvas(part);
  core.start(7);
  assert.equal(canvas.update('classic', true), part.width * part.height, 'whole: the whole part');
  assert.equal(core.next(), 'stayed');
  assert.equal(canvas.update('classic', false), 0, 'nothing changed, nothing to repaint');
  assert.equal(canvas.update('highContrast', false), part.width * part.height, 'another palette: the whole part');
  assert.equal(firstDifference(canvas.pixels, part, 'highContrast'), '');
  assert.equal(canvas.update('highContrast', false), 0);
  assert.equal(canvas.update('highContrast', true), part.width * part.height, 'asked for whole');
  assert.equal(firstDifference(canvas.pixels, part, 'highContrast'), '');
});

test('every line of every problem lies in the tank or the legend cube the one column shows', () => {
  const inside = (/** @type {number} */ x, /** @type {number} */ y) => [parts.tank, parts.cube].some((part) =>
    x >= part.left && x < part.left + part.width && y >= part.top && y < part.top + part.height);
  for (const palette of /** @type {const} */ (['classic', 'highContrast'])) {
    for (let seed = 0; seed < 60; ++seed) {
      core.start(seed);
      for (let question = 1; question <= 10; ++question) {
        const { rgba } = core.picture(palette);
        const whole = new Uint32Array(rgba.buffer, rgba.byteOffset, clientWidth * clientHeight);
        const backdrop = whole[0];
        for (let y = 0; y < clientHeight; ++y) {
          for (let x = 0; x < clientWidth; ++x) {
            if (whole[y * clientWidth + x] !== backdrop && !inside(x, y)) {
              assert.fail(`seed ${seed}, question ${question}, ${palette}: a line at ${x}, ${y}`);
            }
          }
        }
        if (question < 10) answerAndGoOn();
      }
    }
  }
});
