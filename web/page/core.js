// Loads the drill's WebAssembly core and wraps its plain C functions (see
// web/core/drill_abi.h) in a small JavaScript interface. Everything the page
// knows about the drill comes through here; this module touches no DOM, so
// node runs it too.

/** @typedef {'stayed' | 'next' | 'ended'} Step */
/** @typedef {'none' | 'right' | 'wrong'} Mark */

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

/** The texts by number, as web/core/drill_abi.h lists them. */
export const Text = Object.freeze({
  entry: 0,
  submitted: 1,
  statusLine: 2,
  question: 3,
  answerCaption: 4,
  unit: 5,
  mark: 6,
  spokenKey: 7,
  spokenEntry: 8,
  spokenSubmitted: 9,
  spokenMark: 10,
  spokenPicture: 11,
  spokenSubmit: 12,
  spokenNext: 13,
  spokenQuit: 14,
  spokenWindow: 15,
  spokenMarkWord: 16,
  questionAnnouncement: 17,
  spokenPictureName: 18,
});

const problemFields = ['waterLevel', 'blockWidth', 'blockDepth', 'blockHeight', 'heightAboveWater',
  'expectedAnswer', 'questionKind', 'sunkDepth'];
const controlKinds = ['label', 'textbox', 'button'];
const alignments = ['left', 'center', 'right'];
/** @type {Step[]} */
const steps = ['stayed', 'next', 'ended'];
/** @type {Mark[]} */
const marks = ['none', 'right', 'wrong'];

/** @param {number} rgb  0xRRGGBB, or -1 */
function cssColour(rgb) {
  return rgb < 0 ? null : '#' + rgb.toString(16).padStart(6, '0');
}

/**
 * Instantiates the core from the bytes of core.wasm.
 * @param {BufferSource} bytes
 */
export async function loadCore(bytes) {
  /** @type {WebAssembly.Memory} */
  let memory;
  const imports = {
    // Views of the memory are made afresh on every call, so growth needs no action.
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(/** @type {number} */ code) {
        throw new Error(`the drill's core stopped (${code})`);
      },
    },
  };
  const { instance } = await WebAssembly.instantiate(bytes, imports);
  const abi = /** @type {any} */ (instance.exports);
  memory = abi.memory;
  abi._initialize();

  /** @param {number} pointer */
  function textAt(pointer) {
    const units = new Uint16Array(memory.buffer, pointer, abi.textLength());
    let text = '';
    // In slices: String.fromCharCode takes a limited number of arguments.
    for (let at = 0; at < units.length; at += 8192) {
      text += String.fromCharCode(...units.subarray(at, at + 8192));
    }
    return text;
  }

  /** Puts text into the core's input buffer and returns its length. @param {string} text */
  function send(text) {
    const pointer = abi.inputBuffer(text.length);
    const units = new Uint16Array(memory.buffer, pointer, text.length);
    for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
    return text.length;
  }

  return {
    /** A new drill seeded from the seconds of the time (0 to 59), with its first problem. */
    start(/** @type {number} */ seconds) { abi.drillStart(seconds); },
    pressKey(/** @type {number} */ index) { abi.drillPressKey(index); },
    /**
     * The keypad key a typed character stands for: digits, full-width digits
     * and every character that reads as the decimal point.
     * @returns {number | undefined}
     */
    keyForCharacter(/** @type {string} */ character) {
      if (character.length !== 1) return undefined;
      const key = abi.keyForCharacter(character.charCodeAt(0));
      return key < 0 ? undefined : key;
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
    /** @returns {Problem} */
    problem() {
      return /** @type {Problem} */ (Object.fromEntries(problemFields.map((name, field) => [name, abi.drillProblem(field)])));
    },
    /** The picture as canvas ImageData bytes, one per client-area pixel. */
    picture() {
      const width = abi.pictureWidth();
      const height = abi.pictureHeight();
      const rgba = new Uint8ClampedArray(memory.buffer, abi.pictureRgba(), width * height * 4).slice();
      return { width, height, rgba };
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
        all.push({
          name: textAt(abi.controlText(at, 0)),
          id: textAt(abi.controlText(at, 1)),
          caption: textAt(abi.controlText(at, 2)),
          index: field(0),
          kind: controlKinds[field(1)],
          left: field(2),
          top: field(3),
          width: field(4),
          height: field(5),
          points: field(6),
          fixedPitch: field(7) !== 0,
          align: alignments[field(8)],
          enabled: field(9) !== 0,
          tabIndex: field(10),
          border: field(11) !== 0,
          background: cssColour(field(12)),
          foreground: cssColour(field(13)),
          wordWrap: field(14) !== 0,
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

/** @typedef {Awaited<ReturnType<typeof loadCore>>} Core */
