// The core as the page's build and the tests read it: core_tools.wasm, the
// page's own core with the functions that only they call (web/core/tools_abi.h).
// The build writes the page from its table of controls and its palettes; the
// tests mirror a drill with it and compare it with the native build. The page
// itself never loads this, and its core.wasm holds none of these functions.

import { accessTo, instantiateCore, namesOf, pageInterface } from './core.js';

/** @typedef {import('./core.js').PaletteName} PaletteName */
/** @typedef {import('./core.js').CoreAccess} CoreAccess */

/**
 * @typedef {object} Control
 * @property {string} name      "Label1", or the array's name: "Command2"
 * @property {string} id        "Label1", or "Command2_7" for an array element
 * @property {number} index     the element's index, -1 outside an array
 * @property {'label' | 'textbox' | 'button'} kind
 * @property {number} left      client-area pixels once the window has loaded
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {string} caption   caption or initial text
 * @property {number} points    font size
 * @property {boolean} fixedPitch
 * @property {'left' | 'center' | 'right'} align
 * @property {boolean} enabled
 * @property {number} tabIndex  focus order, lowest first
 * @property {boolean} border
 * @property {string | null} background  "#rrggbb", or null for the window's colours
 * @property {string | null} foreground
 * @property {boolean} wordWrap  a caption too long for one line wraps
 */

/**
 * @typedef {object} Problem
 * @property {number} waterLevel
 * @property {number} blockWidth
 * @property {number} blockDepth
 * @property {number} blockHeight
 * @property {number} heightAboveWater
 * @property {number} expectedAnswer
 * @property {number} questionKind
 * @property {number} sunkDepth
 */

/** "#rrggbb" for 0xRRGGBB, or null for -1. @param {number} rgb */
export function cssColour(rgb) {
  return rgb < 0 ? null : '#' + rgb.toString(16).padStart(6, '0');
}

/**
 * The page's interface and the tools' functions, from the bytes of core_tools.wasm.
 * @param {BufferSource} bytes
 */
export async function loadToolsCore(bytes) {
  const access = accessTo(await instantiateCore(bytes));
  return { ...pageInterface(access), ...toolsInterface(access) };
}

/** @param {CoreAccess} access */
function toolsInterface({ abi, memory, enums, textAt, send, pictureAt, palettes }) {
  const Field = enums.ControlField;
  const controlKinds = namesOf(enums.ControlKind).map((name) => name.toLowerCase());
  // CSS spells the middle alignment its own way.
  const alignments = namesOf(enums.ControlAlign).map((name) => (name === 'centre' ? 'center' : name));
  const problemFields = namesOf(enums.ProblemField);

  return {
    /** @returns {Problem} */
    problem() {
      return /** @type {Problem} */ (Object.fromEntries(problemFields.map((name, field) => [name, abi.drillProblem(field)])));
    },
    /**
     * The picture as canvas ImageData bytes, one per client-area pixel, in
     * the palette's colours on its own backdrop: every pixel opaque.
     */
    picture(/** @type {PaletteName} */ palette = 'classic') {
      return pictureAt(abi.picturePaletteRgba(palettes.indexOf(palette)));
    },
    /** The palette's backdrop and the colour of labels on it, as CSS colours. */
    paletteColours(/** @type {PaletteName} */ palette) {
      const at = palettes.indexOf(palette);
      const colour = (/** @type {number} */ which) => /** @type {string} */ (cssColour(abi.paletteColour(at, which)));
      return { backdrop: colour(0), labelText: colour(1) };
    },
    /** Six numbers per line operation: kind, x1, y1, x2, y2, colour. */
    lineOperations() {
      return new Int32Array(memory.buffer, abi.lineOperations(), abi.lineCount() * 6).slice();
    },
    /** @returns {Control[]} the window's controls, in focus order */
    controls() {
      const all = [];
      for (let at = 0; at < abi.controlCount(); ++at) {
        const field = (/** @type {number} */ n) => abi.controlField(at, n);
        const text = (/** @type {number} */ n) => textAt(abi.controlText(at, n));
        all.push({
          name: text(enums.ControlText.name),
          id: text(enums.ControlText.objectName),
          caption: text(enums.ControlText.caption),
          index: field(Field.index),
          kind: /** @type {Control['kind']} */ (controlKinds[field(Field.kind)]),
          left: field(Field.left),
          top: field(Field.top),
          width: field(Field.width),
          height: field(Field.height),
          points: field(Field.points),
          fixedPitch: field(Field.fixedPitch) !== 0,
          align: /** @type {Control['align']} */ (alignments[field(Field.align)]),
          enabled: field(Field.enabled) !== 0,
          tabIndex: field(Field.tabIndex),
          border: field(Field.border) !== 0,
          background: cssColour(field(Field.background)),
          foreground: cssColour(field(Field.foreground)),
          wordWrap: field(Field.wordWrap) !== 0,
        });
      }
      return /** @type {Control[]} */ (all);
    },
    /** @returns {number} */
    numberValue(/** @type {string} */ text) { return abi.numberValue(send(text)); },
    /** @returns {string} */
    numberText(/** @type {number} */ x) { return textAt(abi.numberText(x)); },
  };
}

/** @typedef {Awaited<ReturnType<typeof loadToolsCore>>} ToolsCore */
