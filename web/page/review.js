// The end of the drill as a screen of its own over the window: おわり, the
// score, もう一度 and 印刷する, then 答え合わせ, a table with a row for each
// question asked and, on request, the picture of one of them. Every text and
// picture comes from the core; this module only builds the DOM. It lies in
// the page's own flow rather than in the scaled window, so it reflows in a
// narrow window and at any zoom, and it prints on its own (review.css).
//
// Nothing of the review is kept here between drills: hide() empties the
// table and the picture.

import { paletteFor } from './layout.js';

/** @typedef {import('./core.js').Core} Core */

/**
 * @param {string} tag
 * @param {Record<string, string>} attributes
 * @param {string} text
 */
function element(tag, attributes = {}, text = '') {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  // textContent, never markup: a pupil's answer such as "<b>" stays characters.
  if (text) made.textContent = text;
  return made;
}

/** @param {string} id  @param {string} caption */
function button(id, caption) {
  const made = /** @type {HTMLButtonElement} */ (element('button', { type: 'button', class: 'button' }, caption));
  if (id) made.id = id;
  return made;
}

/** "2026年12月14日": the day the review is shown, for the printed copy. */
function today() {
  return new Intl.DateTimeFormat('ja-JP', { dateStyle: 'long' }).format(new Date());
}

/**
 * @param {Core} core
 * @param {HTMLElement} host  where the screen goes: beside the window, not in it
 * @param {MediaQueryList} moreContrast  high contrast asked for, which the picture follows as the window's does
 */
export function createEndScreen(core, host, moreContrast) {
  const { Text, ReviewText, reviewColumns, review } = core;
  const text = (/** @type {number} */ which, argument = 0) => review.text(which, argument);

  const panel = element('section', { id: 'end', 'aria-labelledby': 'end-title' });
  panel.hidden = true;
  const content = element('div', { class: 'end-content' });
  const title = element('h2', { id: 'end-title' }, 'おわり');
  // The end takes the focus on its heading, not on もう一度: a second press of
  // the key that ended the drill must not start a new one and lose the review.
  title.tabIndex = -1;
  // ○ and the slash are for the eye; a screen reader reads the sentence beside them.
  const score = element('p', { id: 'end-score', 'aria-hidden': 'true' });
  const scoreSaid = element('div', { id: 'end-summary', class: 'visually-hidden' });
  const again = button('again', 'もう一度');
  const print = button('print', text(ReviewText.print));
  print.addEventListener('click', () => window.print());
  const actions = element('div', { class: 'end-actions' });
  actions.append(again, print);

  const reviewTitle = element('h2', { id: 'review-title' }, text(ReviewText.title));
  const date = element('p', { id: 'review-date' });
  // The roles are spelt out because a narrow window lays the rows out as
  // cards (review.css), and some engines drop a table's roles when its parts
  // are no longer displayed as table parts.
  const table = element('table', { id: 'review', role: 'table', 'aria-labelledby': 'review-title' });
  const headings = element('tr', { role: 'row' });
  const headingOf = (/** @type {string} */ name) => text(ReviewText.heading, reviewColumns.indexOf(name));
  for (const name of reviewColumns) {
    headings.append(element('th', { scope: 'col', role: 'columnheader', class: name }, headingOf(name)));
  }
  const head = element('thead', { role: 'rowgroup' });
  head.append(headings);
  const rows = element('tbody', { role: 'rowgroup' });
  table.append(head, rows);

  // One picture at a time, shown below the table when a row asks for it.
  const figure = element('figure', { id: 'review-figure', tabindex: '-1', 'aria-labelledby': 'review-figure-name' });
  figure.hidden = true;
  const figureName = element('figcaption', { id: 'review-figure-name' });
  const canvas = /** @type {HTMLCanvasElement} */ (element('canvas', {
    id: 'review-picture', role: 'img', 'aria-describedby': 'review-picture-description',
  }));
  const description = element('p', { id: 'review-picture-description' });
  const close = button('review-close', text(ReviewText.closePicture));
  figure.append(figureName, canvas, description, close);

  content.append(title, score, scoreSaid, actions, reviewTitle, date, table, figure);
  panel.append(content);
  host.append(panel);

  /** @type {HTMLButtonElement | null} */
  let opener = null;
  /** The question whose picture is shown, 0 while none is. */
  let shownQuestion = 0;

  /** Pixel for pixel when the picture is shown at its size or larger; smoothed only when shrunk. */
  function fitPicture() {
    const shown = canvas.getBoundingClientRect().width * (window.devicePixelRatio || 1);
    canvas.classList.toggle('shrunk', shown < canvas.width);
  }

  /** The shown question's picture, in the palette the screen asks for. */
  function paintPicture() {
    const { width, height, rgba } = review.picture(shownQuestion, paletteFor(moreContrast));
    canvas.width = width;
    canvas.height = height;
    /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')).putImageData(new ImageData(rgba, width, height), 0, 0);
  }

  /** @param {number} question  @param {HTMLButtonElement} from */
  function showPicture(question, from) {
    opener?.setAttribute('aria-expanded', 'false');
    opener = from;
    from.setAttribute('aria-expanded', 'true');
    shownQuestion = question;
    paintPicture();
    const name = text(ReviewText.pictureName, question);
    figureName.textContent = name;
    canvas.setAttribute('aria-label', name);
    description.textContent = text(ReviewText.pictureDescription, question);
    figure.hidden = false;
    fitPicture();
    figure.focus({ preventScroll: true });
    figure.scrollIntoView({ block: 'start' });
  }

  function hidePicture() {
    figure.hidden = true;
    shownQuestion = 0;
    canvas.width = 0;
    canvas.height = 0;
    opener?.setAttribute('aria-expanded', 'false');
    const back = opener;
    opener = null;
    return back;
  }

  close.addEventListener('click', () => hidePicture()?.focus());
  window.addEventListener('resize', () => { if (!figure.hidden) fitPicture(); });
  moreContrast.addEventListener('change', () => { if (shownQuestion) paintPicture(); });

  /** @param {number} question */
  function makeRow(question) {
    const row = element('tr', { role: 'row' });
    for (const name of reviewColumns) {
      const which = ReviewText[name];
      if (name === 'number') {
        row.append(element('th', { scope: 'row', role: 'rowheader', class: name }, text(which, question)));
        continue;
      }
      const cell = element('td', { role: 'cell', class: name });
      if (name === 'mark') {
        // Seen as ○ or ×, heard as 正解 or 不正解.
        cell.append(element('span', { 'aria-hidden': 'true' }, text(ReviewText.mark, question)),
          element('span', { class: 'visually-hidden' }, text(ReviewText.spokenMark, question)));
      } else if (name === 'picture') {
        const show = button('', '見る');
        show.setAttribute('aria-label', text(ReviewText.showPicture, question));
        show.setAttribute('aria-expanded', 'false');
        show.setAttribute('aria-controls', figure.id);
        show.addEventListener('click', () => showPicture(question, show));
        cell.append(show);
      } else {
        // The column's heading, seen only where the row is laid out as a card;
        // a screen reader has it from the table already.
        cell.append(element('span', { class: 'cell-heading', 'aria-hidden': 'true' }, headingOf(name)),
          element('span', { class: 'value' }, text(which, question)));
      }
      row.append(cell);
    }
    return row;
  }

  /** Fills the screen from the ended drill and shows it; once shown it stays as it is. */
  function show() {
    if (!panel.hidden) return;
    score.textContent = core.text(Text.scoreText);
    score.setAttribute('aria-label', core.text(Text.scoreSummary));
    scoreSaid.textContent = core.text(Text.scoreSummary);
    date.textContent = today();
    const made = [];
    for (let question = 1; question <= review.rowCount(); ++question) made.push(makeRow(question));
    rows.replaceChildren(...made);
    panel.hidden = false;
    panel.scrollTop = 0;
  }

  /** Hides the screen and forgets the review; hidden, it holds nothing to forget. */
  function hide() {
    if (panel.hidden) return;
    panel.hidden = true;
    hidePicture();
    rows.replaceChildren();
    score.textContent = '';
    scoreSaid.textContent = '';
    date.textContent = '';
  }

  return { panel, title, again, show, hide };
}
