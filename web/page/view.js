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
import { columnQuery, moreContrastQuery } from './layout.js';
import { createPictureView } from './picture_view.js';
import { tailBox } from './tail_box.js';

/** @typedef {import('./core.js').Core} Core */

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

  const pictureDescription = byId('picture-description');

  // Either can change while the page is open; the style sheet follows the same queries.
  const moreContrast = window.matchMedia(moreContrastQuery);
  const column = window.matchMedia(columnQuery(clientWidth, clientHeight));
  const layoutName = () => (column.matches ? 'column' : 'window');

  /**
   * The end screen, which the first frame does not show: made when first
   * asked for, by the input's wiring after that frame.
   * @type {ReturnType<typeof createEndScreen> | null}
   */
  let end = null;
  const endScreen = () => (end ??= createEndScreen(core, /** @type {HTMLElement} */ (form.parentElement), moreContrast));
  const { paint: paintPicture } = createPictureView(core, form, canvas,
    /** @type {HTMLCanvasElement} */ (byId('legend-cube')), { column, moreContrast });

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
    document.documentElement.dataset.layout = layoutName();
    place();
    paintPicture(true);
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
    if (document.documentElement.dataset.layout !== layoutName()) fit();
    else paintPicture();
  }

  // The first picture alone: its description, and following the screen,
  // can wait until the first frame has shown it (follow(), describePicture()).
  document.documentElement.dataset.layout = layoutName();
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
