// The picture on the page is the core's raster: read back from the canvas at
// device pixel ratios 1, 1.5, 2 and 3, on a desktop-sized window, a
// Chromebook, an iPad and phones, every canvas pixel is a picture pixel's colour
// (never a blend), and the canvas lies on whole device pixels. In the window's
// layout the canvas holds the part of the picture with its lines, on a face
// of the backdrop's colour; on a phone the one-column layout shows the tank at
// a whole number of device pixels per picture pixel.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { compareCanvas, mirrorDrill, openSeeded, pupil, keysFor } from './support/drill_page.mjs';
import { pictureParts } from '../../web/page/layout.js';

const screens = [
  { name: 'the window size at ratio 1', viewport: { width: 792, height: 573 }, ratio: 1, backing: 1 },
  { name: 'the window size at ratio 2', viewport: { width: 792, height: 573 }, ratio: 2, backing: 2 },
  { name: 'the window size at ratio 3', viewport: { width: 792, height: 573 }, ratio: 3, backing: 3 },
  { name: 'a Chromebook at ratio 1.5', viewport: { width: 1366, height: 768 }, ratio: 1.5 },
  { name: 'an iPad at ratio 2', viewport: { width: 1180, height: 820 }, ratio: 2 },
  { name: 'a phone on its side at ratio 3', viewport: { width: 844, height: 390 }, ratio: 3, whole: 4 },
  { name: 'a small phone at ratio 3', viewport: { width: 320, height: 568 }, ratio: 3, whole: 2 },
  { name: 'a phone at ratio 2', viewport: { width: 360, height: 640 }, ratio: 2, whole: 1 },
];

for (const screen of screens) {
  test(`the canvas holds the core's raster: ${screen.name}`, async () => {
    const browser = await openBrowser({ viewport: screen.viewport, deviceScaleFactor: screen.ratio });
    try {
      const seed = 11;
      const { page, problems } = await openSeeded(browser.context, seed);
      const mirror = await mirrorDrill(seed);
      const { drawn } = pictureParts(mirror.pictureAreas());
      // The first picture, and the second after 次.
      for (let question = 1; question <= 2; ++question) {
        const picture = mirror.picture();
        const result = await compareCanvas(page, picture);
        assert.equal(result.ratio, screen.ratio);
        // Where the window fits at a whole ratio, each picture pixel is a whole square of device pixels.
        if (screen.backing) {
          assert.deepEqual(result.backing, [drawn.width * screen.backing, drawn.height * screen.backing]);
          // Around the canvas the window's face shows the picture's backdrop.
          const face = await page.evaluate(() => getComputedStyle(/** @type {HTMLElement} */ (document.getElementById('form'))).backgroundColor);
          assert.equal(face, `rgb(${picture.rgba.slice(0, 3).join(', ')})`);
        }
        if (screen.whole) assert.deepEqual(result.scale, [screen.whole, screen.whole]);
        assert.equal(result.mismatches, 0, result.first);
        assert.ok(Math.abs(result.onScreen[0] - result.backing[0]) < 0.01, `canvas width ${result.onScreen[0]} on ${result.backing[0]} pixels`);
        assert.ok(Math.abs(result.onScreen[1] - result.backing[1]) <= 0.5, `canvas height ${result.onScreen[1]} on ${result.backing[1]} pixels`);
        for (const edge of result.corner) assert.ok(Math.abs(edge - Math.round(edge)) < 0.01, `corner on a device pixel: ${result.corner}`);
        const hand = pupil(page, 'click');
        await hand.keys(keysFor(' 1'));
        await hand.submit();
        await hand.next();
        mirror.typeEntry(' 1');
        mirror.submit();
        mirror.next();
      }
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

/**
 * Compares what the screen shows over the tank, where no control lies, with
 * the canvas's own pixels at the same device pixels: the browser puts the
 * canvas on the screen without scaling or smoothing it. The canvas holds the
 * whole picture, or in the one-column layout the tank alone (its data-part).
 * @param {import('playwright-core').Page} page
 */
async function screenAgainstCanvas(page) {
  const region = { x: 20, y: 140, width: 370, height: 250 };
  const shot = await page.evaluate((r) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('picture'));
    const [left, top, width] = (canvas.dataset.part ?? '0 0 792').split(' ').map(Number);
    const box = canvas.getBoundingClientRect();
    const scale = box.width / width;
    return {
      x: box.left + window.scrollX + (r.x - left) * scale,
      y: box.top + window.scrollY + (r.y - top) * scale,
      width: r.width * scale,
      height: r.height * scale,
    };
  }, region);
  const png = await page.screenshot({ clip: shot, scale: 'device' });
  return page.evaluate(async ({ png, shot }) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const scratchContext = /** @type {OffscreenCanvasRenderingContext2D} */ (scratch.getContext('2d'));
    scratchContext.drawImage(bitmap, 0, 0);
    const screen = scratchContext.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('picture'));
    const ratio = window.devicePixelRatio;
    const box = canvas.getBoundingClientRect();
    const left = Math.round((shot.x - window.scrollX - box.left) * ratio);
    const top = Math.round((shot.y - window.scrollY - box.top) * ratio);
    const drawn = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'))
      .getImageData(left, top, bitmap.width, bitmap.height).data;
    let mismatches = 0;
    let first = '';
    for (let i = 0; i < screen.length; i += 4) {
      const expected = [drawn[i], drawn[i + 1], drawn[i + 2]];
      if (expected.some((value, c) => value !== screen[i + c]) && mismatches++ === 0) {
        first = `pixel ${(i / 4) % bitmap.width},${Math.floor(i / 4 / bitmap.width)}: screen ${screen.slice(i, i + 3)} canvas ${expected}`;
      }
    }
    return { mismatches, first, size: [bitmap.width, bitmap.height] };
  }, { png: png.toString('base64'), shot });
}

for (const screen of screens.filter((s) => s.ratio !== 1)) {
  test(`the screen shows the canvas unscaled and unsmoothed: ${screen.name}`, async () => {
    const browser = await openBrowser({ viewport: screen.viewport, deviceScaleFactor: screen.ratio });
    try {
      const { page } = await openSeeded(browser.context, 29);
      const result = await screenAgainstCanvas(page);
      assert.equal(result.mismatches, 0, `${result.first} of ${result.size}`);
    } finally {
      await browser.close();
    }
  });
}
