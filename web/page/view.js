// Takes over the window's controls, which the page holds from its build
// (form_markup.js), and shows what the drill holds: the boxes, the prompts,
// the marks, the picture and the end. It keeps no state of the drill;
// render() reads everything afresh and changes only what differs.
//
// Where the viewport holds the client area at one CSS pixel per window
// pixel, the page is the window as its table lays it out, and browser zoom
// enlarges it until it no longer fits. Below that the controls reflow into
// one column (picture, prompts with the answer box, keypad, marks) that
// scrolls down and never across; the DOM, and with it the focus order and
// what a screen reader reads, stays the table's order in both.

import { createEndScreen } from './review.js';
import { columnQuery, moreContrastQuery, pictureParts } from './layout.js';
import { tailBox } from './tail_box.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').Area} Area */
/** @typedef {import('./core.js').Part} Part */
/** @typedef {import('./core.js').PaletteName} PaletteName */

/** Sets an element's text, attribute or property only where it changes, which costs the browser nothing. */
const update = {
  /** @param {Element} element @param {string} text */
  text(element, text) { if (element.textContent !== text) element.textContent = text; },
  /** @param {Element} element @param {string} name @param {string} value */
  attribute(element, name, value) { if (element.getAttribute(name) !== value) element.setAttribute(name, value); },
  /** @param {HTMLInputElement | HTMLButtonElement} element @param {boolean} disabled */
  disabled(element, disabled) { if (element.disabled !== disabled) element.disabled = disabled; },
};

/**
 * @param {Core} core
 * @param {HTMLElement} form     the client area, 792 x 573 CSS pixels
 * @param {HTMLCanvasElement} canvas
 * @param {HTMLElement} announcer  a live region
 */
export function createView(core, form, canvas, announcer) {
  const { Text, constants } = core;
  const { clientWidth, clientHeight, questionCount, keyCount } = constants;
  /** Which text of the core each prompt label shows. */
  const promptTexts = { Label3: Text.statusLine, Label4: Text.question, Label5: Text.answerCaption, Label6: Text.unit };
  const byId = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id));
  const box = (/** @type {string} */ id) => /** @type {HTMLInputElement} */ (byId(id));
  const prompts = Object.entries(promptTexts).map(([id, which]) => /** @type {const} */ ([byId(id), which]));

  const entry = box('Text7');
  const submitted = box('Text3');
  const entryBox = tailBox(entry);
  const submittedBox = tailBox(submitted);
  const keys = Array.from({ length: keyCount }, (_, index) => /** @type {HTMLButtonElement} */ (byId(`Command2_${index}`)));
  const marks = Array.from({ length: questionCount }, (_, index) => box(`Text2_${index + 1}`));
  const buttons = Array.from(form.querySelectorAll('button'));

  /**
   * The end screen, which the first frame does not show: made when first
   * asked for, by the input's wiring after that frame.
   * @type {ReturnType<typeof createEndScreen> | null}
   */
  let end = null;
  const endScreen = () => (end ??= createEndScreen(core, /** @type {HTMLElement} */ (form.parentElement)));

  const pictureDescription = byId('picture-description');
  const legendCube = /** @type {HTMLCanvasElement} */ (byId('legend-cube'));

  const { tank: tankPart, cube: cubePart, drawn: drawnPart } = pictureParts(core.pictureAreas());
  const wholePicture = { left: 0, top: 0, width: clientWidth, height: clientHeight };

  // Either can change while the page is open; the style sheet follows the same queries.
  const moreContrast = window.matchMedia(moreContrastQuery);
  const column = window.matchMedia(columnQuery(clientWidth, clientHeight));
  /**
   * The whole picture at one pixel per client-area pixel, from which the
   * page paints it scaled (a plain canvas rather than an OffscreenCanvas,
   * which older iPads lack); made when first needed.
   * @type {CanvasRenderingContext2D | null}
   */
  let pixels = null;
  function picturePixels() {
    if (!pixels) {
      const whole = document.createElement('canvas');
      whole.width = clientWidth;
      whole.height = clientHeight;
      pixels = /** @type {CanvasRenderingContext2D} */ (whole.getContext('2d'));
    }
    return pixels;
  }
  /** @type {PaletteName | null} */
  let shownPalette = null;
  /** The layout and pixel ratio the canvases were last painted for; another needs the whole picture again. */
  let shownShape = '';
  /**
   * The part of the picture each scaled canvas shows, at the scale it was
   * painted at, and at how many device pixels per picture pixel across and
   * down that came to on whole pixels.
   * @type {Map<HTMLCanvasElement, { part: Part, scale: number, across: number, down: number }>}
   */
  const painted = new Map();

  /** How far place() last moved the window, in CSS pixels across and down. */
  let shift = [0, 0];

  /**
   * Moves the window, which the style sheet centres on whole CSS pixels,
   * onto whole device pixels where those are not (at a ratio of 1.5, say).
   * A transform, as a position between CSS pixels would be drawn at the
   * nearest CSS pixel. Reading where the window stands lays the page out, so
   * at start this waits until the first frame has done that.
   */
  function place() {
    let [across, down] = [0, 0];
    if (!column.matches) {
      const ratio = window.devicePixelRatio || 1;
      const box = form.getBoundingClientRect();
      const onDevicePixel = (/** @type {number} */ at) => Math.round(at * ratio) / ratio - at;
      across = onDevicePixel(box.left - shift[0]);
      down = onDevicePixel(box.top - shift[1]);
    }
    if (across === shift[0] && down === shift[1]) return;
    form.style.transform = across || down ? `translate(${across}px, ${down}px)` : '';
    shift = [across, down];
  }

  /** The window's layout where the viewport holds it, one column where not, and the picture to match. */
  function fit() {
    document.documentElement.dataset.layout = column.matches ? 'column' : 'window';
    place();
    paintPicture(true);
  }

  /** Sizes a canvas's pixels, which clears it, only where they change. */
  function size(/** @type {HTMLCanvasElement} */ target, /** @type {number} */ width, /** @type {number} */ height) {
    if (target.width !== width) target.width = width;
    if (target.height !== height) target.height = height;
  }

  /**
   * Copies a part of the picture onto a canvas at `scale` device pixels per
   * picture pixel: whole device pixels each where the scale is whole, and
   * smoothed only when it is below one, since dropped rows and columns would
   * lose whole lines.
   * @param {HTMLCanvasElement} target
   * @param {Part} part
   * @param {number} scale
   */
  function paint(target, part, scale) {
    target.dataset.part = [part.left, part.top, part.width, part.height].join(' ');
    size(target, Math.max(1, Math.round(part.width * scale)), Math.max(1, Math.round(part.height * scale)));
    const context = /** @type {CanvasRenderingContext2D} */ (target.getContext('2d'));
    context.imageSmoothingEnabled = scale < 1;
    context.imageSmoothingQuality = 'high';
    context.drawImage(picturePixels().canvas, part.left, part.top, part.width, part.height, 0, 0, target.width, target.height);
    painted.set(target, { part, scale, across: target.width / part.width, down: target.height / part.height });
  }

  /**
   * Copies what changed in the picture onto a canvas that `paint` has
   * painted, as `paint` would have: the changed box, widened to whole steps
   * of picture pixels that each make whole device pixels, so the same device
   * pixels take the same picture pixels. Where no step is short enough, or
   * the picture is smoothed, the whole part again.
   * @param {HTMLCanvasElement} target
   * @param {Area} area
   */
  function repaint(target, area) {
    const shown = painted.get(target);
    if (!shown) return;
    const { part, scale, across, down } = shown;
    const whole = (/** @type {number} */ x) => Math.abs(x - Math.round(x)) < 1e-6;
    const step = (/** @type {number} */ scale) => {
      for (let pixels = 1; pixels <= 8; ++pixels) if (whole(pixels * scale)) return pixels;
      return 0;
    };
    const [stepAcross, stepDown] = [step(across), step(down)];
    if (scale < 1 || !stepAcross || !stepDown) {
      paint(target, part, scale);
      return;
    }
    // In picture pixels from the part's corner, clipped to the part.
    const left = Math.max(0, Math.floor((area.left - part.left) / stepAcross) * stepAcross);
    const top = Math.max(0, Math.floor((area.top - part.top) / stepDown) * stepDown);
    const right = Math.min(part.width, Math.ceil((area.right + 1 - part.left) / stepAcross) * stepAcross);
    const bottom = Math.min(part.height, Math.ceil((area.bottom + 1 - part.top) / stepDown) * stepDown);
    if (right <= left || bottom <= top) return;
    const x = Math.round(left * across);
    const y = Math.round(top * down);
    const context = /** @type {CanvasRenderingContext2D} */ (target.getContext('2d'));
    context.drawImage(picturePixels().canvas, part.left + left, part.top + top, right - left, bottom - top,
      x, y, Math.round(right * across) - x, Math.round(bottom * down) - y);
  }

  /**
   * The part with a few more pixels of backdrop on its right and bottom, so
   * that it makes a whole number of device pixels, and those a whole number
   * of CSS pixels, which the browser draws without resampling: 379 pixels at
   * 2 device pixels each and a ratio of 3 would be 252.67 CSS pixels, drawn
   * again a hair smaller; at 1.5 each, 568.5 device pixels.
   * @param {Part} part
   * @param {number} scale
   * @param {number} ratio
   */
  function onWholePixels(part, scale, ratio) {
    const whole = (/** @type {number} */ x) => Math.abs(x - Math.round(x)) < 1e-6;
    const exact = (/** @type {number} */ length) => {
      for (let extra = 0; extra < 16; ++extra) {
        const device = (length + extra) * scale;
        if (whole(device) && whole(device / ratio)) return length + extra;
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
    const place = target.getBoundingClientRect();
    const shift = (/** @type {number} */ at) => Math.round(at / step) * step - at;
    target.style.left = `${shift(place.left + window.scrollX)}px`;
    target.style.top = `${shift(place.top + window.scrollY)}px`;
  }

  /** Paints the canvases whole from the picture's pixels, as the layout shows them. */
  function paintAll(/** @type {number} */ ratio) {
    if (column.matches) {
      // As many whole device pixels per picture pixel as the column's width
      // allows, and the cube at the tank's scale, so that it stays the unit
      // of the block's cubes.
      const room = form.clientWidth;
      const style = window.getComputedStyle(form);
      const inner = room - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const fitting = (inner * ratio) / tankPart.width;
      const scale = fitting >= 1 ? Math.floor(fitting) : fitting;
      paint(canvas, onWholePixels(tankPart, scale, ratio), scale);
      paint(legendCube, onWholePixels(cubePart, scale, ratio), scale);
      onDevicePixels(canvas);
      onDevicePixels(legendCube);
    } else {
      painted.delete(legendCube);
      // The part that holds the lines where its corner lies on a device
      // pixel, else the whole picture, scaled up without smoothing: each
      // device pixel takes the colour of the picture pixel under its centre,
      // so no two colours are blended.
      const onDevice = (/** @type {number} */ at) => Math.abs(at * ratio - Math.round(at * ratio)) < 1e-6;
      const part = onDevice(drawnPart.left) && onDevice(drawnPart.top) ? drawnPart : wholePicture;
      paint(canvas, onWholePixels(part, ratio, ratio), ratio);
      canvas.style.left = `${part.left}px`;
      canvas.style.top = `${part.top}px`;
      canvas.style.width = `${canvas.width / ratio}px`;
      canvas.style.height = `${canvas.height / ratio}px`;
    }
  }

  /**
   * Paints the core's raster in the palette the page asks for, as the layout
   * shows it: only what changed since the last picture, unless `whole`.
   * Where the canvas has one device pixel per picture pixel it shows the
   * part that holds the lines, and the core's pixels go straight onto it;
   * scaled, they go onto picturePixels() first, which holds the whole picture.
   */
  function paintPicture(whole = false) {
    const ratio = window.devicePixelRatio || 1;
    /** @type {PaletteName} */
    const palette = moreContrast.matches ? 'highContrast' : 'classic';
    const shape = `${column.matches} ${ratio}`;
    const fresh = whole || palette !== shownPalette || shape !== shownShape;
    // The backdrop and the labels on it take the palette's colours from the
    // style sheet, under the same query.
    shownPalette = palette;
    shownShape = shape;
    const oneToOne = !column.matches && ratio === 1;
    if (oneToOne && fresh) {
      for (const property of ['width', 'height', 'left', 'top']) canvas.style.removeProperty(property);
      canvas.dataset.part = [drawnPart.left, drawnPart.top, drawnPart.width, drawnPart.height].join(' ');
      size(canvas, drawnPart.width, drawnPart.height);
      painted.clear();
    }
    const [context, part] = oneToOne
      ? [/** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')), drawnPart]
      : [picturePixels(), wholePicture];
    const { area, width, height, rgba } = core.pictureUpdate(palette, fresh, part);
    if (width > 0 && height > 0) {
      context.putImageData(new ImageData(rgba, width, height), area.left - part.left, area.top - part.top);
    }
    if (!oneToOne) {
      if (fresh) paintAll(ratio);
      else if (width > 0 && height > 0) for (const target of painted.keys()) repaint(target, area);
    }
  }

  /** Gives the picture the description of the problem it shows, which screen readers read with it. */
  function describePicture() {
    update.text(pictureDescription, core.text(Text.spokenPicture));
  }

  /** The picture of a new problem, and its description. */
  function drawPicture() {
    paintPicture();
    describePicture();
  }

  /** Shows the drill's texts: boxes, prompts, marks and the names that follow them. */
  function render() {
    entryBox.show(core.text(Text.entry));
    submittedBox.show(core.text(Text.submitted));
    for (const [element, which] of prompts) update.text(element, core.text(which));
    update.attribute(entry, 'aria-label', core.text(Text.spokenEntry));
    update.attribute(submitted, 'aria-label', core.text(Text.spokenSubmitted));
    marks.forEach((mark, index) => {
      const shown = core.text(Text.mark, index + 1);
      if (mark.value !== shown) mark.value = shown;
      update.attribute(mark, 'aria-label', core.text(Text.spokenMark, index + 1));
    });
    const ended = core.hasEnded();
    for (const button of buttons) update.disabled(button, ended);
    update.disabled(entry, ended);
    update.disabled(submitted, ended);
    // The end screen covers the window, which then holds nothing to reach.
    if (form.inert !== ended) form.inert = ended;
    if (ended) endScreen().show();
    else end?.hide();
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

  /**
   * From now on follows the screen: its size, the layout it takes, the
   * contrast asked for and late fonts; and catches up with any change since
   * the first picture.
   */
  function follow() {
    window.addEventListener('resize', fit);
    // Some engines update the query only after the resize event: the layout
    // follows the query's own change, which comes after.
    column.addEventListener('change', fit);
    moreContrast.addEventListener('change', () => paintPicture());
    // Text in a font that arrives late can move the picture's row off its device pixel.
    document.fonts?.ready.then(() => { if (column.matches) paintPicture(true); });
    if (document.documentElement.dataset.layout !== (column.matches ? 'column' : 'window')) fit();
    else paintPicture();
  }

  // The first picture alone: its description, and following the screen,
  // can wait until the first frame has shown it (follow(), describePicture()).
  document.documentElement.dataset.layout = column.matches ? 'column' : 'window';
  paintPicture(true);

  return {
    render,
    fit,
    place,
    drawPicture,
    describePicture,
    follow,
    announce,
    entry,
    submitted,
    entryBox,
    submittedBox,
    keys,
    submitButton: /** @type {HTMLButtonElement} */ (byId('Command3')),
    nextButton: /** @type {HTMLButtonElement} */ (byId('Command5')),
    quitButton: /** @type {HTMLButtonElement} */ (byId('Command1')),
    get againButton() { return endScreen().again; },
    get endTitle() { return endScreen().title; },
    get endPanel() { return endScreen().panel; },
  };
}

/** @typedef {ReturnType<typeof createView>} View */
