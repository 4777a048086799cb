// Builds the window's controls from the core's table and shows what the
// drill holds: the boxes, the prompts, the marks, the picture and the end.
// It keeps no state of the drill; render() reads everything afresh.

import { createEndScreen } from './review.js';
import { tailBox } from './tail_box.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').Control} Control */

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
  style.left = `${control.left}px`;
  style.top = `${control.top}px`;
  style.width = `${control.width}px`;
  style.height = `${control.height}px`;
  style.fontSize = `${control.points}pt`;
  style.textAlign = control.align;
  if (control.background) style.background = control.background;
  if (control.foreground) style.color = control.foreground;
  return element;
}

/**
 * @param {Core} core
 * @param {HTMLElement} form     the client area, 792 x 573 CSS pixels before scaling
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
  /** @type {Map<string, HTMLElement>} */
  const elements = new Map();
  // The table lists the controls in focus order, which the DOM order gives.
  for (const control of core.controls()) {
    const element = makeElement(control);
    elements.set(control.id, element);
    form.append(element);
  }
  const byId = (/** @type {string} */ id) => /** @type {HTMLElement} */ (elements.get(id));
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
  const pictureDescription = document.createElement('p');
  pictureDescription.id = 'picture-description';
  pictureDescription.className = 'visually-hidden';
  canvas.setAttribute('aria-describedby', pictureDescription.id);
  form.append(pictureDescription);

  let scale = 1;
  // The picture at one pixel per client-area pixel, before scaling (a plain
  // canvas rather than an OffscreenCanvas, which older iPads lack).
  const picturePixels = document.createElement('canvas');
  picturePixels.width = clientWidth;
  picturePixels.height = clientHeight;
  const pictureContext = /** @type {CanvasRenderingContext2D} */ (picturePixels.getContext('2d'));

  /** Scales the client area as one piece to fit the viewport, on whole device pixels. */
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(window.innerWidth / clientWidth, window.innerHeight / clientHeight);
    // The width in device pixels is whole and the corner sits on a device
    // pixel, so the canvas below maps onto device pixels one to one.
    const deviceWidth = Math.max(1, Math.floor(clientWidth * room * ratio));
    scale = deviceWidth / (clientWidth * ratio);
    const left = Math.round(((window.innerWidth - clientWidth * scale) / 2) * ratio) / ratio;
    const top = Math.round(((window.innerHeight - clientHeight * scale) / 2) * ratio) / ratio;
    form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    drawPicture();
  }

  /** Draws the core's raster with one canvas pixel per device pixel, nearest picture pixel each. */
  function drawPicture() {
    const ratio = window.devicePixelRatio || 1;
    const { width, height, rgba } = core.picture();
    const deviceWidth = Math.max(1, Math.round(width * scale * ratio));
    const deviceHeight = Math.max(1, Math.round(height * scale * ratio));
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    if (deviceWidth === width && deviceHeight === height) {
      context.putImageData(new ImageData(rgba, width, height), 0, 0);
    } else {
      // Scaled up without smoothing: each device pixel takes the colour of
      // the picture pixel under its centre, so every picture pixel covers
      // whole device pixels and no two colours are ever blended.
      pictureContext.putImageData(new ImageData(rgba, width, height), 0, 0);
      // Only on a screen too small for one device pixel per picture pixel
      // is the picture shrunk, and then smoothly: dropped rows and columns
      // would lose whole lines.
      context.imageSmoothingEnabled = deviceWidth < width;
      context.imageSmoothingQuality = 'high';
      context.drawImage(picturePixels, 0, 0, deviceWidth, deviceHeight);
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

  /** Says a message through the live region, even when it repeats the last one. */
  function announce(/** @type {string} */ message) {
    announcer.textContent = '';
    window.setTimeout(() => { announcer.textContent = message; }, 50);
  }

  window.addEventListener('resize', fit);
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
