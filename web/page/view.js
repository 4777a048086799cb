// Builds the window's controls from the core's table and shows what the
// drill holds: the boxes, the prompts, the marks, the picture and the end.
// It keeps no state of the drill; render() reads everything afresh.
//
// Where the viewport holds the client area at one CSS pixel per window
// pixel, the page is the window as its table lays it out, and browser zoom
// enlarges it until it no longer fits. Below that the controls reflow into
// one column (picture, prompts with the answer box, keypad, marks) that
// scrolls down and never across; the DOM, and with it the focus order and
// what a screen reader reads, stays the table's order in both.

import { createEndScreen } from './review.js';
import { tailBox } from './tail_box.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').Control} Control */
/** @typedef {import('./core.js').Area} Area */
/** @typedef {import('./core.js').PaletteName} PaletteName */

// Picture pixels of backdrop kept around each part cut out of the picture.
const margin = 4;

/** @param {number} rgb  0xRRGGBB */
function cssColour(rgb) {
  return '#' + rgb.toString(16).padStart(6, '0');
}

/**
 * @param {Control} control
 * @returns {HTMLElement}
 */
function makeElement(control) {
  /** @type {HTMLElement} */
  let element;
  if (control.kind === 'button') {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = control.caption;
    element = button;
  } else if (control.kind === 'textbox') {
    const box = document.createElement('input');
    box.type = 'text';
    box.value = control.caption;
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('autocapitalize', 'off');
    box.disabled = !control.enabled;
    element = box;
  } else {
    element = document.createElement('div');
    element.textContent = control.caption;
  }
  element.id = control.id;
  element.classList.add('control', control.kind);
  if (control.fixedPitch) element.classList.add('fixed-pitch');
  if (control.border) element.classList.add('bordered');
  if (control.wordWrap) element.classList.add('wraps');
  const style = element.style;
  style.setProperty('--left', `${control.left}px`);
  style.setProperty('--top', `${control.top}px`);
  style.setProperty('--width', `${control.width}px`);
  style.setProperty('--height', `${control.height}px`);
  style.fontSize = `${control.points}pt`;
  style.textAlign = control.align;
  if (control.background) style.background = control.background;
  if (control.foreground) style.color = control.foreground;
  return element;
}

/**
 * Where each control stands in the one column: its row and its first column
 * of a grid of 30, which share out evenly into thirds (the keypad), fifths
 * (the marks) and the answer row, and how many it spans. The keypad keeps
 * its rows and columns from the table; the marks go five to a row under
 * their numbers.
 * @param {Control[]} controls
 * @param {number} questionCount
 * @returns {Map<string, [number, number, number]>}
 */
function columnCells(controls, questionCount) {
  /** @type {Map<string, [number, number, number]>} */
  const cells = new Map([
    ['Label1', [1, 1, 20]], ['Command1', [1, 21, 10]],
    ['legend-cube', [2, 1, 6]], ['Label2', [2, 7, 24]],
    ['picture', [3, 1, 30]],
    ['Label3', [4, 1, 30]], ['Label4', [5, 1, 30]],
    ['Label5', [6, 1, 8]], ['Text3', [6, 9, 12]], ['Label6', [6, 21, 10]],
    ['Text7', [7, 1, 30]],
    ['Command3', [12, 1, 20]], ['Command5', [12, 21, 10]],
  ]);
  const keys = controls.filter((control) => control.name === 'Command2');
  const firstLeft = Math.min(...keys.map((key) => key.left));
  const firstTop = Math.min(...keys.map((key) => key.top));
  for (const key of keys) {
    // Neighbouring keys overlap by a pixel: 49 px wide, 48 apart.
    const column = Math.round((key.left - firstLeft) / (key.width - 1));
    const row = Math.round((key.top - firstTop) / (key.height - 1));
    cells.set(key.id, [8 + row, 1 + column * 10, 10]);
  }
  const perRow = questionCount / 2;
  for (const box of controls.filter((control) => control.name === 'Text1' || control.name === 'Text2')) {
    const half = box.index <= perRow ? 0 : 1;
    const row = 13 + 2 * half + (box.name === 'Text2' ? 1 : 0);
    cells.set(box.id, [row, 1 + 6 * (box.index - 1 - perRow * half), 6]);
  }
  return cells;
}

/**
 * @param {HTMLElement} element
 * @param {[number, number, number] | undefined} cell
 */
function placeInColumn(element, cell) {
  if (!cell) return;
  element.style.setProperty('--row', String(cell[0]));
  element.style.setProperty('--column', String(cell[1]));
  element.style.setProperty('--span', String(cell[2]));
}

/**
 * @param {Core} core
 * @param {HTMLElement} form     the client area, 792 x 573 CSS pixels
 * @param {HTMLCanvasElement} canvas
 * @param {HTMLElement} announcer  a live region
 */
export function createView(core, form, canvas, announcer) {
  const { Text, constants } = core;
  const { clientWidth, clientHeight, questionCount, keyCount } = constants;
  const root = document.documentElement.style;
  root.setProperty('--client-width', `${clientWidth}px`);
  root.setProperty('--client-height', `${clientHeight}px`);
  root.setProperty('--face', cssColour(constants.faceColour));
  root.setProperty('--box', cssColour(constants.boxColour));
  root.setProperty('--text', cssColour(constants.textColour));
  /** Which text of the core each prompt label shows. */
  const promptTexts = { Label3: Text.statusLine, Label4: Text.question, Label5: Text.answerCaption, Label6: Text.unit };
  const table = core.controls();
  const cells = columnCells(table, questionCount);
  /** @type {Map<string, HTMLElement>} */
  const elements = new Map();
  // The keypad's keys as a toolbar: Orca passes keys typed on a button of a
  // toolbar to the page, but not on a button that is only in an application.
  const keypad = document.createElement('div');
  keypad.setAttribute('role', 'toolbar');
  keypad.setAttribute('aria-label', core.text(Text.spokenKeypad));
  // No box of its own: each key keeps its place in the window or the column.
  keypad.style.display = 'contents';
  // The table lists the controls in focus order, which the DOM order gives.
  for (const control of table) {
    const element = makeElement(control);
    placeInColumn(element, cells.get(control.id));
    elements.set(control.id, element);
    if (control.name !== 'Command2') {
      form.append(element);
    } else {
      if (!keypad.isConnected) form.append(keypad);
      keypad.append(element);
    }
  }
  const byId = (/** @type {string} */ id) => /** @type {HTMLElement} */ (elements.get(id));
  // A screen reader in browse mode would take typed digits, the point and
  // Escape for its own commands; in an application it passes them to the page
  // (Orca once the focus is on a box or a toolbar's button in it). The live
  // region stays outside (index.html), where browse mode reads it too.
  form.setAttribute('role', 'application');
  form.setAttribute('aria-label', core.text(Text.spokenWindow));
  const box = (/** @type {string} */ id) => /** @type {HTMLInputElement} */ (elements.get(id));

  const entry = box('Text7');
  entry.inputMode = 'decimal';
  const submitted = box('Text3');
  const entryBox = tailBox(entry);
  const submittedBox = tailBox(submitted);
  /** @type {HTMLButtonElement[]} */
  const keys = [];
  for (let index = 0; index < keyCount; ++index) {
    const key = /** @type {HTMLButtonElement} */ (byId(`Command2_${index}`));
    key.setAttribute('aria-label', core.text(Text.spokenKey, index));
    keys.push(key);
  }
  byId('Command3').setAttribute('aria-label', core.text(Text.spokenSubmit));
  byId('Command5').setAttribute('aria-label', core.text(Text.spokenNext));
  byId('Command1').setAttribute('aria-label', core.text(Text.spokenQuit));
  // The question numbers are read as part of each mark's name.
  for (let i = 1; i <= questionCount; ++i) {
    byId(`Text1_${i}`).setAttribute('aria-hidden', 'true');
    byId(`Text2_${i}`).tabIndex = -1;
  }

  const end = createEndScreen(core, /** @type {HTMLElement} */ (form.parentElement));

  // The picture is named like the window's, and described by what a sighted pupil reads off it.
  canvas.setAttribute('aria-label', core.text(Text.spokenPictureName));
  // Read once, as the canvas's description: hidden itself.
  const pictureDescription = document.createElement('p');
  pictureDescription.id = 'picture-description';
  pictureDescription.hidden = true;
  canvas.setAttribute('aria-describedby', pictureDescription.id);
  form.append(pictureDescription);

  placeInColumn(canvas, cells.get('picture'));

  // In the one column the legend cube stands beside its sentence, cut out of
  // the picture at the tank's scale; the canvas above then holds the tank.
  const legendCube = document.createElement('canvas');
  legendCube.id = 'legend-cube';
  legendCube.setAttribute('aria-hidden', 'true');
  placeInColumn(legendCube, cells.get('legend-cube'));
  form.append(legendCube);

  const areas = core.pictureAreas();
  /** @param {Area} area */
  const withMargin = (area) => ({
    left: area.left - margin,
    top: area.top - margin,
    width: area.right - area.left + 1 + 2 * margin,
    height: area.bottom - area.top + 1 + 2 * margin,
  });
  const tankPart = withMargin(areas.tank);
  const cubePart = withMargin(areas.legendCube);

  // Forced colours (Windows high contrast) and a request for more contrast
  // both take the high-contrast picture; either can change while the page is open.
  const moreContrast = window.matchMedia('(forced-colors: active), (prefers-contrast: more)');
  // The picture at one pixel per client-area pixel (a plain canvas rather
  // than an OffscreenCanvas, which older iPads lack).
  const picturePixels = document.createElement('canvas');
  picturePixels.width = clientWidth;
  picturePixels.height = clientHeight;
  const pictureContext = /** @type {CanvasRenderingContext2D} */ (picturePixels.getContext('2d'));

  const inColumn = () => document.documentElement.dataset.layout === 'column';

  /** The window's layout where the viewport holds it, one column where not; centred on whole device pixels. */
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const column = window.innerWidth < clientWidth || window.innerHeight < clientHeight;
    document.documentElement.dataset.layout = column ? 'column' : 'window';
    if (column) {
      form.style.transform = '';
    } else {
      const left = Math.round(((window.innerWidth - clientWidth) / 2) * ratio) / ratio;
      const top = Math.round(((window.innerHeight - clientHeight) / 2) * ratio) / ratio;
      form.style.transform = `translate(${left}px, ${top}px)`;
    }
    drawPicture();
  }

  /**
   * Copies a part of the picture onto a canvas at `scale` device pixels per
   * picture pixel: whole device pixels each where the scale is whole, and
   * smoothed only when it is below one, since dropped rows and columns would
   * lose whole lines.
   * @param {HTMLCanvasElement} target
   * @param {{ left: number, top: number, width: number, height: number }} part
   * @param {number} scale
   */
  function paint(target, part, scale) {
    target.dataset.part = [part.left, part.top, part.width, part.height].join(' ');
    target.width = Math.max(1, Math.round(part.width * scale));
    target.height = Math.max(1, Math.round(part.height * scale));
    const context = /** @type {CanvasRenderingContext2D} */ (target.getContext('2d'));
    context.imageSmoothingEnabled = scale < 1;
    context.imageSmoothingQuality = 'high';
    context.drawImage(picturePixels, part.left, part.top, part.width, part.height, 0, 0, target.width, target.height);
  }

  /**
   * The part with a few more pixels of backdrop on its right and bottom, so
   * that its device pixels make a whole number of CSS pixels, which the
   * browser draws without resampling: 379 pixels at 2 device pixels each and
   * a ratio of 3 would be 252.67 CSS pixels, drawn again a hair smaller.
   * @param {{ left: number, top: number, width: number, height: number }} part
   * @param {number} scale
   * @param {number} ratio
   */
  function onWholeCssPixels(part, scale, ratio) {
    const exact = (/** @type {number} */ length) => {
      for (let extra = 0; extra < 16; ++extra) {
        const css = ((length + extra) * scale) / ratio;
        if (Math.abs(css - Math.round(css)) < 1e-6) return length + extra;
      }
      return length;
    };
    return scale < 1 ? part : { ...part, width: exact(part.width), height: exact(part.height) };
  }

  /** Sets a canvas's CSS size to its pixels and moves its corner onto a device pixel. */
  function onDevicePixels(/** @type {HTMLCanvasElement} */ target) {
    const ratio = window.devicePixelRatio || 1;
    target.style.width = `${target.width / ratio}px`;
    target.style.height = `${target.height / ratio}px`;
    // The browser draws a box at whole CSS pixels, so the corner goes to the
    // nearest whole CSS pixel that is also a whole device pixel (every second
    // one at a ratio of 1.5). A relative offset rather than a transform, which
    // would have the browser resample the canvas.
    let step = 1;
    while (step < 8 && Math.abs(step * ratio - Math.round(step * ratio)) > 1e-6) ++step;
    target.style.left = '0';
    target.style.top = '0';
    const box = target.getBoundingClientRect();
    const shift = (/** @type {number} */ at) => Math.round(at / step) * step - at;
    target.style.left = `${shift(box.left + window.scrollX)}px`;
    target.style.top = `${shift(box.top + window.scrollY)}px`;
  }

  /** Draws the core's raster in the palette the page asks for, as the layout shows it. */
  function drawPicture() {
    const ratio = window.devicePixelRatio || 1;
    /** @type {PaletteName} */
    const palette = moreContrast.matches ? 'highContrast' : 'classic';
    const colours = core.paletteColours(palette);
    root.setProperty('--backdrop', colours.backdrop);
    root.setProperty('--label-text', colours.labelText);
    const { width, height, rgba } = core.picture(palette);
    const image = new ImageData(rgba, width, height);
    pictureContext.putImageData(image, 0, 0);
    if (inColumn()) {
      // As many whole device pixels per picture pixel as the column's width
      // allows, and the cube at the tank's scale, so that it stays the unit
      // of the block's cubes.
      const room = form.clientWidth;
      const style = window.getComputedStyle(form);
      const inner = room - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const fitting = (inner * ratio) / tankPart.width;
      const scale = fitting >= 1 ? Math.floor(fitting) : fitting;
      paint(canvas, onWholeCssPixels(tankPart, scale, ratio), scale);
      paint(legendCube, onWholeCssPixels(cubePart, scale, ratio), scale);
      onDevicePixels(canvas);
      onDevicePixels(legendCube);
    } else {
      for (const property of ['width', 'height', 'left', 'top']) canvas.style.removeProperty(property);
      if (Math.round(width * ratio) === width) {
        canvas.dataset.part = `0 0 ${width} ${height}`;
        canvas.width = width;
        canvas.height = height;
        /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')).putImageData(image, 0, 0);
      } else {
        // Scaled up without smoothing: each device pixel takes the colour of
        // the picture pixel under its centre, so no two colours are blended.
        paint(canvas, { left: 0, top: 0, width, height }, ratio);
      }
    }
    pictureDescription.textContent = core.text(Text.spokenPicture);
  }

  /** Shows the drill's texts: boxes, prompts, marks and the names that follow them. */
  function render() {
    entryBox.show(core.text(Text.entry));
    submittedBox.show(core.text(Text.submitted));
    for (const [id, which] of Object.entries(promptTexts)) byId(id).textContent = core.text(which);
    entry.setAttribute('aria-label', core.text(Text.spokenEntry));
    submitted.setAttribute('aria-label', core.text(Text.spokenSubmitted));
    for (let i = 1; i <= questionCount; ++i) {
      const mark = box(`Text2_${i}`);
      mark.value = core.text(Text.mark, i);
      mark.setAttribute('aria-label', core.text(Text.spokenMark, i));
    }
    const ended = core.hasEnded();
    for (const element of elements.values()) {
      if (element instanceof HTMLButtonElement) element.disabled = ended;
    }
    entry.disabled = ended;
    submitted.disabled = ended;
    // The end screen covers the window, which then holds nothing to reach.
    form.inert = ended;
    if (ended) end.show();
    else end.hide();
  }

  let lastAnnounced = '';
  /** Says a message through the live region, even when it repeats the last one. */
  function announce(/** @type {string} */ message) {
    // Orca takes a live region's new text that equals the last one for a
    // duplicate and keeps quiet, so a message said again (a second refused
    // key) ends in a no-break space, which no speech engine reads.
    const text = message === lastAnnounced ? `${message}\u00A0` : message;
    lastAnnounced = text;
    announcer.textContent = '';
    window.setTimeout(() => { announcer.textContent = text; }, 50);
  }

  window.addEventListener('resize', fit);
  moreContrast.addEventListener('change', drawPicture);
  // Text in a font that arrives late can move the picture's row off its device pixel.
  document.fonts?.ready.then(() => { if (inColumn()) drawPicture(); });
  fit();

  return {
    render,
    fit,
    drawPicture,
    announce,
    entry,
    submitted,
    entryBox,
    submittedBox,
    keys,
    submitButton: /** @type {HTMLButtonElement} */ (byId('Command3')),
    nextButton: /** @type {HTMLButtonElement} */ (byId('Command5')),
    quitButton: /** @type {HTMLButtonElement} */ (byId('Command1')),
    againButton: end.again,
    endTitle: end.title,
    endPanel: end.panel,
  };
}

/** @typedef {ReturnType<typeof createView>} View */
