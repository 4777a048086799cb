// The page's controls stand where the window's table puts them, with the
// same captions, as the page is built and once its script has run; and no
// caption is cut or runs into another control in the Japanese fonts of this
// machine, whichever question is asked.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, pageFileUrl } from './support/browser.mjs';
import { mirrorDrill, openSeeded, wasmBytes } from './support/drill_page.mjs';
import { loadToolsCore } from '../../web/page/core_tools.js';
import { pictureParts } from '../../web/page/layout.js';

/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;
/** @type {Awaited<ReturnType<typeof openBrowser>> | undefined} */
let without;
before(async () => { browser = await openBrowser({ viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1.5 }); });
after(async () => { await browser?.close(); await without?.close(); });

/**
 * Every control's place in the window, in window pixels, and its caption.
 * @param {import('playwright-core').Page} page
 */
function placedControls(page) {
  return page.evaluate(() => {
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
}

// The page holds its controls from its build, so it shows them in place
// before its script runs, and where none runs at all.
for (const script of [true, false]) {
  test(`every control of the table stands at its place with its caption, ${script ? 'with' : 'without'} the page's script`, async () => {
    const table = (await loadToolsCore(wasmBytes)).controls();
    const context = script ? browser.context
      : (without ??= await openBrowser({ viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1.5, javaScriptEnabled: false })).context;
    const page = script ? (await openSeeded(context, 0)).page : context.pages()[0] ?? (await context.newPage());
    if (!script) await page.goto(pageFileUrl);
    const placed = await placedControls(page);
    assert.deepEqual(placed.map((control) => control.id), table.map((control) => control.id), 'the same controls, in focus order');
    for (const control of table) {
      const shown = placed.find((element) => element.id === control.id);
      assert.deepEqual(shown?.place, [control.left, control.top, control.width, control.height], control.id);
      // The prompt labels start empty in the table and show the question here.
      if (control.caption) assert.equal(shown?.caption, control.caption, control.id);
    }
    // The window stands centred, and the picture's canvas at the part of the
    // picture that holds its lines, which the script may widen by a pixel or
    // two for whole device pixels (its data-part).
    const { form, picture, part } = await page.evaluate(() => {
      const box = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id)).getBoundingClientRect().toJSON();
      return { form: box('form'), picture: box('picture'), part: document.getElementById('picture')?.dataset.part };
    });
    assert.ok(Math.abs(form.left - (1366 - 792) / 2) <= 1 && Math.abs(form.top - (768 - 573) / 2) <= 1, `form at ${form.left}, ${form.top}`);
    const { drawn } = pictureParts((await loadToolsCore(wasmBytes)).pictureAreas());
    const shows = part ? part.split(' ').map(Number) : [drawn.left, drawn.top, drawn.width, drawn.height];
    assert.deepEqual(shows.slice(0, 2), [drawn.left, drawn.top]);
    assert.ok(shows[2] - drawn.width < 16 && shows[3] - drawn.height < 16 && shows[2] >= drawn.width && shows[3] >= drawn.height);
    assert.deepEqual([picture.left - form.left, picture.top - form.top, picture.width, picture.height].map(Math.round), shows.map(Math.round));
  });
}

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
