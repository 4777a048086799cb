// Loads the drill's WebAssembly core and wraps its plain C functions (see
// web/core/drill_abi.h) in a small JavaScript interface. Everything the page
// knows about the drill comes through here; this module touches no DOM, so
// node runs it too.

import { numberImports } from './core_numbers.js';

/** @typedef {'stayed' | 'nextQuestion' | 'ended'} Step */
/** @typedef {'classic' | 'highContrast'} PaletteName */
/**
 * A part of the picture by the pixels it can reach, edges included.
 * @typedef {{ left: number, top: number, right: number, bottom: number }} Area
 */
/**
 * A part of the picture by its corner and size, in picture pixels.
 * @typedef {{ left: number, top: number, width: number, height: number }} Part
 */
/** @typedef {'none' | 'right' | 'wrong'} Mark */
/** @typedef {'ignore' | 'pressKeypad' | 'clickFocused' | 'submit' | 'refuse'} KeyAction */
/** @typedef {'entry' | 'submittedBox' | 'button' | 'elsewhere'} KeyFocus */

/**
 * The enums of the core's C interface (web/core/drill_abi.h) and of the drill
 * (marks, steps, the keyboard's rule), by lower-camel name: Text.statusLine.
 * Read from the core when it loads, so the page copies no number of its own.
 * @typedef {Record<string, number>} Enum
 */

/** @param {Enum} table  @returns {string[]} names by number */
export function namesOf(table) {
  const names = [];
  for (const [name, value] of Object.entries(table)) names[value] = name;
  return names;
}

/**
 * The imports of one instance, whose memory they reach once it exists.
 * @returns {{ imports: WebAssembly.Imports, attach: (instance: WebAssembly.Instance) => WebAssembly.Instance }}
 */
function importsForInstance() {
  /** @type {WebAssembly.Memory | null} */
  let memory = null;
  const buffer = () => /** @type {WebAssembly.Memory} */ (memory).buffer;
  return {
    imports: {
      // Views of the memory are made afresh on every call, so growth needs no action.
      env: { emscripten_notify_memory_growth() {}, ...numberImports(buffer) },
      wasi_snapshot_preview1: {
        proc_exit(/** @type {number} */ code) {
          throw new Error(`the drill's core stopped (${code})`);
        },
      },
    },
    attach(instance) {
      memory = /** @type {WebAssembly.Memory} */ (instance.exports.memory);
      return instance;
    },
  };
}

/**
 * Instantiates a module of the core, compiled in the background.
 * @param {BufferSource} bytes
 */
export async function instantiateCore(bytes) {
  const { imports, attach } = importsForInstance();
  const { instance } = await WebAssembly.instantiate(bytes, imports);
  return attach(instance);
}

/**
 * The core from the bytes of core.wasm, compiled in the background.
 * @param {BufferSource} bytes
 * @param {Record<string, Enum>} tables  the core's tables, read when the page was built: core.wasm cannot list them
 */
export async function loadCore(bytes, tables) {
  return pageInterface(accessTo(await instantiateCore(bytes), tables));
}

/**
 * The same at once, on this thread: the page's first picture then needs no
 * wait for another task. The module is small, and the engines compile its
 * functions lazily, so this takes about a millisecond.
 * @param {BufferSource} bytes
 * @param {Record<string, Enum>} tables  the core's tables, read when the page was built
 */
export function loadCoreNow(bytes, tables) {
  const { imports, attach } = importsForInstance();
  return pageInterface(accessTo(attach(new WebAssembly.Instance(new WebAssembly.Module(bytes), imports)), tables));
}

/**
 * What every interface to an instance of the core reads through: its raw
 * functions and memory, its enums, and texts in and out.
 * @param {WebAssembly.Instance} instance
 * @param {Record<string, Enum> | null} tables  the core's tables, else read from core_tools.wasm, which lists them
 */
export function accessTo(instance, tables = null) {
  const abi = /** @type {any} */ (instance.exports);
  /** @type {WebAssembly.Memory} */
  const memory = abi.memory;
  abi._initialize();

  // Decodes megabytes in milliseconds, but only well-formed UTF-16: a lone
  // surrogate, which a text box can hold, is copied unit by unit instead.
  const decoder = new TextDecoder('utf-16le', { fatal: true, ignoreBOM: true });

  /** @param {number} pointer */
  function textAt(pointer) {
    const units = new Uint16Array(memory.buffer, pointer, abi.textLength());
    try {
      return decoder.decode(units);
    } catch {
      let text = '';
      // In slices: String.fromCharCode takes a limited number of arguments.
      for (let at = 0; at < units.length; at += 8192) {
        text += String.fromCharCode(...units.subarray(at, at + 8192));
      }
      return text;
    }
  }

  /** The tables as core_tools.wasm lists them. */
  function listedTables() {
    /** @type {Record<string, Enum>} */
    const listed = {};
    for (let entry = 0; entry < abi.abiEntryCount(); ++entry) {
      const table = textAt(abi.abiEntryTable(entry));
      (listed[table] ??= {})[textAt(abi.abiEntryName(entry))] = abi.abiEntryValue(entry);
    }
    return listed;
  }
  const enums = tables ?? listedTables();

  /** The picture whose RGBA bytes the core has just put at `pointer`. @param {number} pointer */
  function pictureAt(pointer) {
    const width = abi.pictureWidth();
    const height = abi.pictureHeight();
    const rgba = new Uint8ClampedArray(memory.buffer, pointer, width * height * 4).slice();
    return { width, height, rgba };
  }

  /** Puts text into the core's input buffer and returns its length. @param {string} text */
  function send(text) {
    const pointer = abi.inputBuffer(text.length);
    const units = new Uint16Array(memory.buffer, pointer, text.length);
    for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
    return text.length;
  }

  return {
    abi,
    memory,
    enums,
    textAt,
    send,
    pictureAt,
    palettes: /** @type {PaletteName[]} */ (namesOf(enums.Palette)),
  };
}

/** @typedef {ReturnType<typeof accessTo>} CoreAccess */

/**
 * What the page calls: the drill, its texts and its pictures.
 * @param {CoreAccess} access
 */
export function pageInterface({ abi, memory, enums, textAt, send, pictureAt, palettes }) {
  const Text = Object.freeze(enums.Text);
  const steps = /** @type {Step[]} */ (namesOf(enums.Step));
  const marks = /** @type {Mark[]} */ (namesOf(enums.Mark));
  const keyActions = /** @type {KeyAction[]} */ (namesOf(enums.KeyboardAction));
  /** @type {Record<string, number>} */
  const constants = {};
  for (const [name, which] of Object.entries(enums.Constant)) constants[name] = abi.webConstant(which);

  /** A box by its edges, which `edge` gives: 0 left, 1 top, 2 right, 3 bottom. @param {(field: number) => number} edge */
  function areaOf(edge) {
    const [left, top, right, bottom] = [0, 1, 2, 3].map(edge);
    return /** @type {Area} */ ({ left, top, right, bottom });
  }

  return {
    /** Every enum of the core by table, as loadCoreNow() takes them back. */
    tables: enums,
    /** The texts by name, for text(): Text.statusLine. */
    Text,
    /**
     * The numbers the page builds with: clientWidth, clientHeight,
     * questionCount, keyCount, clearKey, pointKey, and the window's colours
     * faceColour, boxColour, textColour as 0xRRGGBB.
     */
    constants: Object.freeze(constants),
    /** A new drill seeded from the seconds of the time (0 to 59), with its first problem. */
    start(/** @type {number} */ seconds) { abi.drillStart(seconds); },
    pressKey(/** @type {number} */ index) { abi.drillPressKey(index); },
    /**
     * What a key typed with the focus at `focus` does: the keypad rule of
     * the drill. `key` is KeyboardEvent.key.
     * @param {string} key
     * @param {boolean} withCommandModifier  Ctrl, Alt or a command key held
     * @param {KeyFocus} focus
     * @returns {{ action: KeyAction, keypadKey: number }}
     */
    onKey(key, withCommandModifier, focus) {
      const Key = enums.KeyboardKey;
      const kind = key === 'Enter' ? Key.return : key === 'Escape' ? Key.escape : key.length === 1 ? Key.character : Key.other;
      const action = keyActions[abi.keyboardAction(kind, key.length === 1 ? key.charCodeAt(0) : 0,
        withCommandModifier ? 1 : 0, enums.KeyboardFocus[focus])];
      return { action, keypadKey: abi.keyboardKeypadKey() };
    },
    typeEntry(/** @type {string} */ text) { abi.drillTypeEntry(send(text)); },
    typeSubmitted(/** @type {string} */ text) { abi.drillTypeSubmitted(send(text)); },
    submit() { abi.drillSubmit(); },
    /** @returns {Step} */
    next() { return steps[abi.drillNext()]; },
    quit() { abi.drillQuit(); },
    /** @returns {boolean} */
    hasEnded() { return abi.drillHasEnded() !== 0; },
    /** @returns {number} */
    questionNumber() { return abi.drillQuestionNumber(); },
    /** @returns {Mark} */
    mark(/** @type {number} */ question) { return marks[abi.drillMark(question)]; },
    /** @returns {string} */
    text(/** @type {number} */ which, argument = 0) { return textAt(abi.drillText(which, argument)); },
    /** Where the legend cube and the tank lie in the picture, whatever the problem. */
    pictureAreas() {
      const area = (/** @type {number} */ part) => areaOf((field) => abi.pictureArea(part, field));
      return { legendCube: area(0), tank: area(1) };
    },
    /**
     * What a canvas that keeps the part of the picture it shows must
     * repaint: the box in the part where the picture differs from the one
     * the last call gave (empty, width 0, when nothing changed), or with
     * `whole` the whole part; and the box's RGBA bytes, a view of the core's
     * memory that is valid until the next call into the core.
     * @param {PaletteName} palette
     * @param {boolean} whole  set it for a new or cleared canvas, and for another palette
     * @param {Part} part
     */
    pictureUpdate(palette, whole, part) {
      const pointer = abi.pictureUpdateRgba(palettes.indexOf(palette), whole ? 1 : 0,
        part.left, part.top, part.left + part.width - 1, part.top + part.height - 1);
      const area = areaOf((field) => abi.pictureUpdateArea(field));
      const width = Math.max(0, area.right - area.left + 1);
      const height = Math.max(0, area.bottom - area.top + 1);
      return { area, width, height, rgba: new Uint8ClampedArray(memory.buffer, pointer, width * height * 4) };
    },
    /** The texts of the review by name, for review.text(): ReviewText.working. */
    ReviewText: Object.freeze(enums.ReviewText),
    /** The review table's columns, in order: number, asked, answer, mark, rightAnswer, working, picture. */
    reviewColumns: Object.freeze(namesOf(enums.ReviewColumn)),
    /** The review after the drill: one row per question asked, numbered from 1. */
    review: {
      /** @returns {number} */
      rowCount() { return abi.reviewRowCount(); },
      /**
       * A text of row `argument`, or of column `argument` for a heading.
       * @param {number} which  a ReviewText
       * @returns {string}
       */
      text(which, argument = 0) { return textAt(abi.reviewText(which, argument)); },
      /** The picture of a question asked, in a palette on its own backdrop: every pixel opaque. */
      picture(/** @type {number} */ question, /** @type {PaletteName} */ palette = 'classic') {
        return pictureAt(abi.reviewPictureRgba(question, palettes.indexOf(palette)));
      },
    },
  };
}

/** @typedef {ReturnType<typeof pageInterface>} Core */
