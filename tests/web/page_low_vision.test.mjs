// The page as a pupil with low vision uses it: browser zoom enlarges every
// text, a narrow viewport gets one column with controls of at least 44 x 44
// CSS pixels and no scrolling across, and with high contrast asked for
// (forced colours, or prefers-contrast: more) the canvas shows the
// high-contrast picture on its own black backdrop, every line at least 3:1.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { compareCanvas, mirrorDrill, openSeeded, wasmBytes } from './support/drill_page.mjs';
import { loadToolsCore } from '../../web/page/core_tools.js';

/**
 * Every text the page shows, by element: its font size in device pixels and
 * in CSS pixels.
 * @param {import('playwright-core').Page} page
 */
function textSizes(page) {
  return page.evaluate(() => {
    const ratio = window.devicePixelRatio;
    /** @type {Record<string, { device: number, css: number }>} */
    const sizes = {};
    for (const element of document.querySelectorAll('#form .control')) {
      const shows = element instanceof HTMLInputElement ? element.value || element.placeholder : element.textContent;
      if (!shows) continue;
      const css = parseFloat(window.getComputedStyle(element).fontSize);
      sizes[element.id] = { device: css * ratio, css };
    }
    return sizes;
  });
}

// Browser zoom at 200 % and 400 % halves and quarters the CSS viewport and
// doubles and quadruples the device pixels of a CSS pixel.
test('browser zoom enlarges every text: 200 % at least 1.8 times, 400 % at least 3.6 times', async () => {
  /** @type {Record<string, { device: number, css: number }>} */
  let atHundred = {};
  for (const zoom of [1, 2, 4]) {
    const browser = await openBrowser({ viewport: { width: 1280 / zoom, height: 800 / zoom }, deviceScaleFactor: zoom });
    try {
      const { page } = await openSeeded(browser.context, 5);
      const sizes = await textSizes(page);
      if (zoom === 1) atHundred = sizes;
      assert.ok(Object.keys(sizes).length >= 30, `${Object.keys(sizes).length} texts`);
      for (const [id, size] of Object.entries(sizes)) {
        const grown = size.device / atHundred[id].device;
        assert.ok(grown >= 0.9 * zoom, `${id} at ${zoom * 100} %: ${size.device} device px, ${grown.toFixed(2)} times`);
      }
      assert.ok(sizes.Label4.css >= 16, `the question at ${sizes.Label4.css} CSS px`);
    } finally {
      await browser.close();
    }
  }
});

/**
 * Where the controls and the picture stand in the one column, and what can
 * be reached: for each control its box in page coordinates, and whether a
 * tap at its middle, once scrolled to, lands on it.
 * @param {import('playwright-core').Page} page
 */
function columnLayout(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    const boxes = {};
    /** @type {string[]} */
    const covered = [];
    for (const element of document.querySelectorAll('#form .control, #picture')) {
      element.scrollIntoView({ block: 'center', inline: 'nearest' });
      const box = element.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (hit !== element) covered.push(`${element.id} under ${hit?.id}`);
      boxes[element.id] = { left: box.left + window.scrollX, top: box.top + window.scrollY, width: box.width, height: box.height };
    }
    window.scrollTo(0, 0);
    return {
      layout: root.dataset.layout,
      across: root.scrollWidth - root.clientWidth,
      width: root.clientWidth,
      order: Array.from(document.querySelectorAll('#form .control'), (element) => element.id),
      boxes: /** @type {Record<string, { left: number, top: number, width: number, height: number }>} */ (boxes),
      covered,
    };
  });
}

for (const viewport of [
  { width: 320, height: 568 },
  { width: 360, height: 640 },
  { width: 640, height: 360 },
  { width: 568, height: 320 },
]) {
  test(`one column at ${viewport.width} x ${viewport.height}: 44 px targets, the table's order, no scrolling across`, async () => {
    const table = (await loadToolsCore(wasmBytes)).controls();
    const browser = await openBrowser({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    try {
      const { page } = await openSeeded(browser.context, 23);
      const shown = await columnLayout(page);
      assert.equal(shown.layout, 'column');
      assert.equal(shown.across, 0, 'nothing to scroll across');
      assert.deepEqual(shown.order, table.map((control) => control.id), 'the same controls in the same order');
      assert.deepEqual(shown.covered, [], 'every control takes a tap at its middle');
      for (const control of table) {
        const box = shown.boxes[control.id];
        assert.ok(box.left >= 0 && box.left + box.width <= shown.width + 0.5, `${control.id} within the width`);
        const target = control.kind === 'button' || (control.kind === 'textbox' && control.enabled);
        if (target) assert.ok(box.width >= 44 && box.height >= 44, `${control.id} is ${box.width} x ${box.height}`);
      }
      // Picture; status line and question with the answer box; entry and keypad with 入力 and 次; marks.
      const top = (/** @type {string} */ id) => shown.boxes[id].top;
      const sequence = ['picture', 'Label3', 'Label4', 'Text3', 'Text7', 'Command2_7', 'Command2_1', 'Command2_0',
        'Command3', 'Text1_1', 'Text2_1', 'Text1_6', 'Text2_6'];
      for (let i = 1; i < sequence.length; ++i) {
        assert.ok(top(sequence[i - 1]) < top(sequence[i]), `${sequence[i - 1]} above ${sequence[i]}`);
      }
      const besides = (/** @type {string} */ a, /** @type {string} */ b) => {
        const [p, q] = [shown.boxes[a], shown.boxes[b]];
        return p.top < q.top + q.height && q.top < p.top + p.height && p.left + p.width <= q.left + 0.5;
      };
      assert.ok(besides('Label5', 'Text3') && besides('Text3', 'Label6'), 'the answer box between its caption and unit');
      assert.ok(besides('Command3', 'Command5'), '入力 and 次 side by side');
      assert.ok(top('Command1') < top('picture'), '終了 at the top, beside the title');
    } finally {
      await browser.close();
    }
  });
}

/**
 * The canvas's colours: how many pixels of each, and their alpha.
 * @param {import('playwright-core').Page} page
 */
function canvasColours(page) {
  return page.evaluate(() => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('picture'));
    const data = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')).getImageData(0, 0, canvas.width, canvas.height).data;
    /** @type {Record<string, number>} */
    const counts = {};
    let transparent = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i + 3] !== 255) ++transparent;
      const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
      counts[key] = (counts[key] ?? 0) + 1;
    }
    return { counts, transparent };
  });
}

/** WCAG's contrast ratio of two "r,g,b" colours. @param {string} a @param {string} b */
function contrast(a, b) {
  const luminance = (/** @type {string} */ rgb) => {
    const [r, g, bl] = rgb.split(',').map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

const highContrastModes = [
  { name: 'forced colours, light', media: { forcedColors: /** @type {'active'} */ ('active'), colorScheme: /** @type {'light'} */ ('light') } },
  { name: 'forced colours, dark', media: { forcedColors: /** @type {'active'} */ ('active'), colorScheme: /** @type {'dark'} */ ('dark') } },
  { name: 'prefers-contrast: more', media: { contrast: /** @type {'more'} */ ('more') } },
];

for (const mode of highContrastModes) {
  for (const screen of [{ viewport: { width: 1280, height: 800 }, ratio: 1 }, { viewport: { width: 360, height: 640 }, ratio: 2 }]) {
    const { viewport } = screen;
    test(`${mode.name} at ${viewport.width} x ${viewport.height}: the high-contrast picture on its own backdrop`, async () => {
      const browser = await openBrowser({ viewport, deviceScaleFactor: screen.ratio, ...mode.media });
      try {
        const seed = 31;
        const { page, problems } = await openSeeded(browser.context, seed);
        const mirror = await mirrorDrill(seed);
        const matched = await compareCanvas(page, mirror.picture('highContrast'));
        assert.equal(matched.mismatches, 0, matched.first);

        const { counts, transparent } = await canvasColours(page);
        assert.equal(transparent, 0, 'the canvas paints every pixel itself');
        const backdrop = '0,0,0';
        assert.ok(counts[backdrop] > 0, 'a black backdrop');
        const lines = Object.keys(counts).filter((colour) => colour !== backdrop);
        assert.equal(lines.length, 4, `line colours ${lines}`);
        for (const colour of lines) {
          assert.ok(contrast(colour, backdrop) >= 3, `line colour ${colour} at ${contrast(colour, backdrop).toFixed(2)}:1`);
        }

        // Every label's text stands out from what is directly under it.
        const labels = await page.evaluate(() => Array.from(document.querySelectorAll('#form .label'), (label) => {
          const style = window.getComputedStyle(label);
          return { id: label.id, color: style.color, background: style.backgroundColor };
        }));
        const face = await page.evaluate(() => window.getComputedStyle(/** @type {HTMLElement} */ (document.getElementById('form'))).backgroundColor);
        for (const label of labels) {
          const rgba = (/** @type {string} */ css) => (css.match(/[\d.]+/g) ?? []).map(Number);
          const [r, g, b, a = 1] = rgba(label.background);
          // A transparent label shows the canvas's backdrop, or in the one column the page's face.
          const under = a === 0 ? (viewport.width >= 792 ? backdrop : rgba(face).slice(0, 3).join(',')) : `${r},${g},${b}`;
          const text = rgba(label.color).slice(0, 3).join(',');
          assert.ok(contrast(text, under) >= 4.5, `${label.id}: ${text} on ${under}`);
        }
        assert.deepEqual(problems, []);
      } finally {
        await browser.close();
      }
    });
  }
}

test('asking for more contrast on an open page redraws the picture, and the classic one has its own backdrop too', async () => {
  const browser = await openBrowser({ viewport: { width: 792, height: 573 } });
  try {
    const seed = 44;
    const { page } = await openSeeded(browser.context, seed);
    const mirror = await mirrorDrill(seed);
    const classic = await canvasColours(page);
    assert.equal(classic.transparent, 0);
    assert.ok(classic.counts['192,192,192'] > 0, 'the classic light-grey face, painted by the canvas');
    assert.equal((await compareCanvas(page, mirror.picture('classic'))).mismatches, 0);
    await page.emulateMedia({ contrast: 'more' });
    await page.waitForFunction(() => window.getComputedStyle(document.documentElement).getPropertyValue('--backdrop').trim() === '#000000');
    const high = await compareCanvas(page, mirror.picture('highContrast'));
    assert.equal(high.mismatches, 0, high.first);
  } finally {
    await browser.close();
  }
});
