// The page's controls stand where the window's table puts them, with the
// same captions, and no caption is cut or runs into another control in the
// Japanese fonts of this machine, whichever question is asked.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { mirrorDrill, openSeeded, wasmBytes } from './support/drill_page.mjs';
import { loadCore } from '../../web/page/core.js';

/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;
before(async () => { browser = await openBrowser({ viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1.5 }); });
after(async () => { await browser?.close(); });

test('every control of the table stands at its place with its caption', async () => {
  const table = (await loadCore(wasmBytes)).controls();
  const { page } = await openSeeded(browser.context, 0);
  const placed = await page.evaluate(() => {
    const form = /** @type {HTMLElement} */ (document.getElementById('form'));
    const origin = form.getBoundingClientRect();
    const scale = origin.width / 792;
    return Array.from(form.querySelectorAll('.control'), (element) => {
      const box = element.getBoundingClientRect();
      const round = (/** @type {number} */ v) => Math.round(v * 100) / 100;
      return {
        id: element.id,
        place: [box.left - origin.left, box.top - origin.top, box.width, box.height].map((v) => round(v / scale)),
        caption: element instanceof HTMLInputElement ? element.value : element.textContent,
      };
    });
  });
  assert.deepEqual(placed.map((control) => control.id), table.map((control) => control.id), 'the same controls, in focus order');
  for (const control of table) {
    const shown = placed.find((element) => element.id === control.id);
    assert.deepEqual(shown?.place, [control.left, control.top, control.width, control.height], control.id);
    // The prompt labels start empty in the table and show the question here.
    if (control.caption) assert.equal(shown?.caption, control.caption, control.id);
  }
});

test('no caption is cut or runs into another control, whichever question is asked', async () => {
  // A seed whose first question is of each of the four kinds.
  const seeds = new Map();
  for (let seed = 0; seed < 60 && seeds.size < 4; ++seed) {
    const kind = (await mirrorDrill(seed)).problem().questionKind;
    if (!seeds.has(kind)) seeds.set(kind, seed);
  }
  assert.equal(seeds.size, 4);
  for (const seed of seeds.values()) {
    const { page } = await openSeeded(browser.context, seed);
    const overlaps = await page.evaluate(() => {
      const form = /** @type {HTMLElement} */ (document.getElementById('form'));
      const formBox = form.getBoundingClientRect();
      const controls = Array.from(form.querySelectorAll('.control'));
      const found = [];
      for (const element of controls) {
        if (element instanceof HTMLInputElement) continue;
        const range = document.createRange();
        range.selectNodeContents(element);
        const text = range.getBoundingClientRect();
        if (text.width === 0) continue;
        if (text.left < formBox.left || text.right > formBox.right + 0.5 || text.bottom > formBox.bottom) {
          found.push(`${element.id} leaves the window`);
        }
        if (element.tagName === 'BUTTON' && element.scrollWidth > element.clientWidth) found.push(`${element.id} is cut`);
        for (const other of controls) {
          if (other === element) continue;
          const box = other.getBoundingClientRect();
          const apart = text.right <= box.left + 0.5 || text.left >= box.right - 0.5
            || text.bottom <= box.top + 0.5 || text.top >= box.bottom - 0.5;
          if (!apart) found.push(`${element.id} runs into ${other.id}`);
        }
      }
      return found;
    });
    assert.deepEqual(overlaps, [], `seed ${seed}`);
  }
});
