// What the page tests share: the page seeded at a chosen second, a mirror of
// its drill in the same WebAssembly core under node (which knows each
// expected answer), and a pupil's moves by click or by touch.
import { readFileSync } from 'node:fs';
import { loadToolsCore } from '../../../web/page/core_tools.js';
import { openPage, pageFileUrl } from './browser.mjs';
import { paths } from './paths.mjs';

/** core_tools.wasm: the page's core with the functions that list its tables and its problem. */
export const wasmBytes = readFileSync(paths.coreToolsWasm);

/** A core under node that starts where the page starts. @param {number} seed */
export async function mirrorDrill(seed) {
  const core = await loadToolsCore(wasmBytes);
  core.start(seed);
  return core;
}

/**
 * Opens the page with its clock at the given second of a minute, so that
 * the drill is seeded with it.
 * @param {import('playwright-core').BrowserContext} context
 * @param {number} seed
 */
export async function openSeeded(context, seed, url = pageFileUrl) {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.clock.setFixedTime(new Date(2026, 11, 14, 9, 30, seed));
  return openPage(context, url);
}

/** The keypad keys that build a number's text: " 2.5" -> 2, point, 5. @param {string} text */
export function keysFor(text) {
  return [...text].filter((c) => c !== ' ').map((c) => (c === '.' ? 11 : Number(c)));
}

/**
 * A pupil working the page by mouse clicks or by touch taps.
 * @param {import('playwright-core').Page} page
 * @param {'click' | 'tap'} how
 */
export function pupil(page, how) {
  const press = async (/** @type {string} */ selector) => {
    if (how === 'tap') await page.tap(selector);
    else await page.click(selector);
  };
  return {
    press,
    key: (/** @type {number} */ index) => press(`#Command2_${index}`),
    submit: () => press('#Command3'),
    next: () => press('#Command5'),
    quit: () => press('#Command1'),
    again: () => press('#again'),
    async keys(/** @type {number[]} */ indices) {
      for (const index of indices) await press(`#Command2_${index}`);
    },
  };
}

/** What the page shows, read from its DOM. @param {import('playwright-core').Page} page */
export function shown(page) {
  return page.evaluate(() => {
    const value = (/** @type {string} */ id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value;
    const text = (/** @type {string} */ id) => document.getElementById(id)?.textContent ?? '';
    return {
      entry: value('Text7'),
      submitted: value('Text3'),
      status: text('Label3'),
      question: text('Label4'),
      caption: text('Label5'),
      unit: text('Label6'),
      marks: Array.from({ length: 10 }, (_, i) => value(`Text2_${i + 1}`)),
      numbers: Array.from({ length: 10 }, (_, i) => value(`Text1_${i + 1}`)),
      pictureName: document.getElementById('picture')?.getAttribute('aria-label') ?? '',
      pictureDescription: document.getElementById(
        document.getElementById('picture')?.getAttribute('aria-describedby') ?? '')?.textContent ?? '',
      ended: !(/** @type {HTMLElement} */ (document.getElementById('end')).hidden),
      endScore: text('end-score'),
      disabled: Array.from(document.querySelectorAll('#form button.control, #Text7, #Text3'))
        .filter((element) => /** @type {HTMLButtonElement} */ (element).disabled).length,
      live: text('announcer'),
    };
  });
}

/**
 * Holds the canvas to the core's raster: every canvas pixel must be the
 * colour of a picture pixel under it (exactly the one, where each picture
 * pixel covers a whole block of device pixels), so no colour is blended, and
 * the canvas must sit on the screen one canvas pixel per device pixel. The
 * canvas may show a part of the picture (the tank, or the legend cube, in the
 * one-column layout): its data-part says which, "left top width height".
 * @param {import('playwright-core').Page} page
 * @param {{ width: number, height: number, rgba: Uint8ClampedArray }} picture
 * @param {string} id  the canvas: the window's picture, or another drawing of a problem
 */
export function compareCanvas(page, picture, id = 'picture') {
  const raster = Buffer.from(picture.rgba.buffer, picture.rgba.byteOffset, picture.rgba.length).toString('base64');
  return page.evaluate(({ raster, width, height, id }) => {
    const binary = atob(raster);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    const expected = new Uint32Array(bytes.buffer);
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById(id));
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    const actual = new Uint32Array(context.getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    const [partLeft, partTop, partWidth, partHeight] = (canvas.dataset.part ?? `0 0 ${width} ${height}`)
      .split(' ').map(Number);
    const kx = canvas.width / partWidth;
    const ky = canvas.height / partHeight;
    let mismatches = 0;
    let first = '';
    for (let y = 0; y < canvas.height; ++y) {
      const top = partTop + Math.floor(y / ky);
      const bottom = Math.min(partTop + partHeight - 1, partTop + Math.ceil((y + 1) / ky) - 1);
      for (let x = 0; x < canvas.width; ++x) {
        const left = partLeft + Math.floor(x / kx);
        const right = Math.min(partLeft + partWidth - 1, partLeft + Math.ceil((x + 1) / kx) - 1);
        const colour = actual[y * canvas.width + x];
        let found = false;
        for (let py = top; py <= bottom && !found; ++py) {
          for (let px = left; px <= right && !found; ++px) found = expected[py * width + px] === colour;
        }
        if (!found && mismatches++ === 0) first = `device pixel ${x},${y} is ${colour.toString(16)}`;
      }
    }
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    return {
      mismatches,
      first,
      backing: [canvas.width, canvas.height],
      onScreen: [box.width * ratio, box.height * ratio],
      corner: [box.left * ratio, box.top * ratio],
      scale: [kx, ky],
      ratio,
    };
  }, { raster, width: picture.width, height: picture.height, id });
}
