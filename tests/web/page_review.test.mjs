// The review after the tenth question, in headless chromium: ten questions
// answered in known ways (right and wrong on the keypad, markup, an emoji, a
// retry, an empty submit, a million digits), then the table read through the
// browser's accessibility tree, a row's picture against the core's raster
// in both palettes, the keyboard's way through the end screen, the narrow and zoomed layouts,
// the printed page, and もう一度 forgetting it all.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { compareCanvas, keysFor, mirrorDrill, openSeeded, pupil } from './support/drill_page.mjs';

/** @typedef {import('../../web/page/core.js').Core} Core */
/** @typedef {import('playwright-core').Page} Page */

const huge = '9'.repeat(1_000_000);

/** The expected answer of the core's current problem, as a pupil types it. @param {Core} core */
const rightAnswer = (core) => core.numberText(core.problem().expectedAnswer).trim();

/**
 * How each question is answered, in one or more submits, and the mark that
 * leaves. A submit presses keypad keys, or fills the entry as typing or
 * pasting does; `submittedBox` then writes into the answer box, the only way
 * on after an empty submit. The review shows the last submit as it stood in
 * the entry, but for `shown`.
 * @type {{ submits: ({ keys: string } | { typed: string })[], submittedBox?: string, mark: string, shown?: string }[]}
 */
const plan = [
  { submits: [{ keys: 'right' }], mark: '正解' },
  { submits: [{ keys: ' 9 9 9' }], mark: '不正解' },
  { submits: [{ typed: '<b>9</b>' }], mark: '不正解' },
  { submits: [{ typed: '👍' }], mark: '不正解' },
  { submits: [{ typed: '0' }, { typed: 'right' }], mark: '正解' },
  { submits: [{ typed: '' }], submittedBox: '?', mark: '不正解' },
  { submits: [{ typed: huge }], mark: '不正解', shown: `${'9'.repeat(30)}…（1,000,000文字）` },
  { submits: [{ typed: 'right' }], mark: '正解' },
  { submits: [{ typed: '100' }], mark: '不正解' },
  { submits: [{ typed: 'right' }], mark: '正解' },
];

/**
 * Plays the plan on the page and on a core under node that starts from the
 * same second, and returns that core, ended, with what each row must show.
 * @param {Page} page
 * @param {number} seed
 */
async function playPlan(page, seed) {
  const mirror = await mirrorDrill(seed);
  const hand = pupil(page, 'click');
  /** @type {string[]} */
  const shownAnswers = [];
  for (const step of plan) {
    let last = '';
    for (const submit of step.submits) {
      if ('keys' in submit) {
        await hand.key(10);
        await hand.keys(keysFor(submit.keys === 'right' ? rightAnswer(mirror) : submit.keys));
        last = await page.inputValue('#Text7');
      } else {
        last = submit.typed === 'right' ? rightAnswer(mirror) : submit.typed;
        await page.fill('#Text7', last);
      }
      mirror.typeEntry(last);
      await hand.submit();
      mirror.submit();
    }
    if (step.submittedBox) {
      await page.fill('#Text3', step.submittedBox);
      mirror.typeSubmitted(step.submittedBox);
    }
    shownAnswers.push(step.shown ?? last);
    await hand.next();
    mirror.next();
  }
  assert.ok(mirror.hasEnded());
  await page.waitForSelector('#end:not([hidden])');
  return { mirror, shownAnswers };
}

/**
 * The table named `name` as the browser's accessibility tree gives it to a
 * screen reader: each row's cells with their roles and names.
 * @param {Page} page
 * @param {string} name
 */
async function accessibleTable(page, name) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = /** @type {{ nodes: any[] }} */ (await cdp.send('Accessibility.getFullAXTree'));
  await cdp.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const table = nodes.find((node) => node.role?.value === 'table' && node.name?.value === name);
  assert.ok(table, `no table named ${name} in the accessibility tree`);
  /** @type {{ role: string, name: string }[][]} */
  const rows = [];
  /** @param {any} node */
  function walk(node) {
    const role = node.role?.value;
    if (role === 'row') {
      rows.push((node.childIds ?? []).map((id) => byId.get(id))
        .filter((cell) => ['columnheader', 'rowheader', 'cell'].includes(cell?.role?.value))
        .map((cell) => ({ role: cell.role.value, name: cell.name?.value ?? '' })));
      return;
    }
    for (const id of node.childIds ?? []) walk(byId.get(id));
  }
  walk(table);
  return rows;
}

/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;
/** @type {Page} */
let page;
/** @type {string[]} */
let problems;
/** @type {Core} */
let mirror;
/** @type {string[]} */
let shownAnswers;

before(async () => {
  browser = await openBrowser();
  ({ page, problems } = await openSeeded(browser.context, 36));
  ({ mirror, shownAnswers } = await playPlan(page, 36));
});

after(async () => {
  await browser?.close();
});

test('the end screen keeps おわり, the score and もう一度, and adds the review', async () => {
  const texts = await page.evaluate(() => ({
    title: document.getElementById('end-title')?.textContent,
    score: document.getElementById('end-score')?.textContent,
    again: document.getElementById('again')?.textContent,
    review: document.getElementById('review-title')?.textContent,
    focus: document.activeElement?.id,
  }));
  assert.deepEqual(texts, { title: 'おわり', score: '○ 4 / 10', again: 'もう一度', review: '答え合わせ', focus: 'end-title' });
});

test('a screen reader reads the review as a table: headings, one row per question, the texts', async () => {
  const rows = await accessibleTable(page, '答え合わせ');
  const { ReviewText, review } = mirror;
  assert.deepEqual(rows[0], ['問', '問題', 'あなたの答え', '○×', '正しい答え', '求め方', '図']
    .map((name) => ({ role: 'columnheader', name })));
  assert.equal(rows.length, 11, 'a heading row and ten questions');
  const asked = new Set(['浮力', '圧力', '水から受ける力', '水中の体積']);
  for (let question = 1; question <= 10; ++question) {
    const cells = rows[question];
    assert.deepEqual(cells.map((cell) => cell.role), ['rowheader', 'cell', 'cell', 'cell', 'cell', 'cell', 'cell']);
    const [number, kind, answer, mark, right, working, picture] = cells.map((cell) => cell.name);
    assert.equal(number, String(question));
    assert.ok(asked.has(kind), `question ${question} asks ${kind}`);
    assert.equal(kind, review.text(ReviewText.asked, question));
    assert.equal(answer, shownAnswers[question - 1], `answer ${question}`);
    assert.equal(mark, plan[question - 1].mark, `mark ${question}`);
    assert.equal(right, review.text(ReviewText.rightAnswer, question));
    assert.equal(working, review.text(ReviewText.working, question));
    assert.ok(working.endsWith(` = ${right}`), `the working of ${question} ends in the right answer: ${working}`);
    assert.equal(picture, `${question}問目の図を見る`);
  }
});

test('answers are shown as typed, as text, a huge one cut in the core', async () => {
  const cells = await page.$$eval('#review tbody td.answer .value', (all) => all.map((cell) => ({
    text: cell.textContent,
    elements: cell.children.length,
  })));
  assert.deepEqual(cells.map((cell) => cell.text), shownAnswers);
  assert.deepEqual(cells.map((cell) => cell.elements), Array(10).fill(0), 'no markup became an element');
  assert.equal(shownAnswers[0][0], ' ', 'the keypad answer keeps its blanks');
  const marks = await page.$$eval('#review tbody td.mark [aria-hidden="true"]', (all) => all.map((mark) => mark.textContent));
  assert.deepEqual(marks, plan.map((step) => (step.mark === '正解' ? '○' : '×')));
});

test('the keyboard reaches every row\'s picture, shows it as the core draws it, and closes it', async () => {
  await page.focus('#again');
  /** @type {string[]} */
  const order = [];
  for (let press = 0; press < 11; ++press) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.id ?? ''));
  }
  assert.deepEqual(order, ['print', ...Array.from({ length: 10 }, (_, i) => `${i + 1}問目の図を見る`)]);

  await page.focus('#review tbody tr:nth-child(4) td.picture button');
  await page.keyboard.press('Enter');
  const figure = await page.evaluate(() => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('review-picture'));
    const description = document.getElementById(canvas.getAttribute('aria-describedby') ?? '');
    return {
      shown: !document.getElementById('review-figure')?.hidden,
      focus: document.activeElement?.id,
      name: canvas.getAttribute('aria-label'),
      role: canvas.getAttribute('role'),
      description: description?.textContent,
      expanded: document.querySelector('#review tbody tr:nth-child(4) td.picture button')?.getAttribute('aria-expanded'),
    };
  });
  assert.deepEqual(figure, {
    shown: true, focus: 'review-figure', name: '4問目の図', role: 'img',
    description: mirror.review.text(mirror.ReviewText.pictureDescription, 4), expanded: 'true',
  });
  assert.match(figure.description ?? '', /^横\d+cm、奥行き\d+cm、高さ\d+cmの物体が、水面から[\d.]+cm出ています$/);
  const raster = mirror.review.picture(4);
  assert.ok(raster.rgba.some((byte) => byte !== 0), 'the core draws the picture of question 4');
  const pixels = await compareCanvas(page, raster, 'review-picture');
  assert.deepEqual(pixels.backing, [792, 573]);
  assert.equal(pixels.mismatches, 0, pixels.first);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'review-close');
  await page.keyboard.press('Enter');
  const closed = await page.evaluate(() => ({
    hidden: document.getElementById('review-figure')?.hidden,
    focus: document.activeElement?.getAttribute('aria-label'),
  }));
  assert.deepEqual(closed, { hidden: true, focus: '4問目の図を見る' });
});

test('a shown picture follows a request for more contrast, and back', async () => {
  await page.click('#review tbody tr:nth-child(2) td.picture button');
  try {
    for (const [contrast, palette, backdrop] of /** @type {const} */ ([
      ['more', 'highContrast', '0,0,0,255'],
      ['no-preference', 'classic', '192,192,192,255'],
    ])) {
      await page.emulateMedia({ contrast });
      // The picture's corner is backdrop: repainted, it takes the palette's.
      await page.waitForFunction((backdrop) => {
        const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('review-picture'));
        const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
        return Array.from(context.getImageData(0, 0, 1, 1).data).join() === backdrop;
      }, backdrop, { timeout: 5000 });
      const pixels = await compareCanvas(page, mirror.review.picture(2, palette), 'review-picture');
      assert.equal(pixels.mismatches, 0, `${palette}: ${pixels.first}`);
    }
  } finally {
    await page.emulateMedia({ contrast: null });
    await page.click('#review-close');
  }
});

test('printed, the review is one A4 page in black on white with the date', async () => {
  await page.emulateMedia({ media: 'print' });
  try {
    const printed = await page.evaluate(() => {
      const visible = (/** @type {Element} */ element) => element.getClientRects().length > 0;
      const end = /** @type {HTMLElement} */ (document.getElementById('end'));
      const offColour = [];
      for (const element of [end, ...end.querySelectorAll('*')]) {
        if (!visible(element) || element.classList.contains('visually-hidden')) continue;
        const style = getComputedStyle(element);
        if (style.color !== 'rgb(0, 0, 0)') offColour.push(`${element.tagName} colour ${style.color}`);
        if (!['rgba(0, 0, 0, 0)', 'rgb(255, 255, 255)'].includes(style.backgroundColor)) {
          offColour.push(`${element.tagName} background ${style.backgroundColor}`);
        }
      }
      return {
        window: visible(/** @type {Element} */ (document.getElementById('form'))),
        buttons: [...end.querySelectorAll('button')].filter(visible).length,
        date: document.getElementById('review-date')?.textContent,
        rows: [...document.querySelectorAll('#review tbody tr')].filter(visible).length,
        offColour,
      };
    });
    assert.deepEqual(printed, { window: false, buttons: 0, date: '2026年12月14日', rows: 10, offColour: [] });
  } finally {
    await page.emulateMedia({ media: null });
  }
  const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
  const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g) ?? [];
  assert.equal(pages.length, 1, 'one page');
  const size = pdf.match(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/);
  assert.ok(size, 'the page has a size');
  // A4, 210 x 297 mm, is 595.3 x 841.9 points; chromium rounds its size to a hundredth of an inch.
  assert.ok(Math.abs(Number(size[1]) - 595.3) < 2 && Math.abs(Number(size[2]) - 841.9) < 2, `A4 in points: ${size[0]}`);
});

test('もう一度 forgets the review; nothing was stored or sent', async () => {
  await page.click('#again');
  const fresh = await page.evaluate(() => ({
    ended: !document.getElementById('end')?.hidden,
    rows: document.querySelectorAll('#review tbody tr').length,
    figure: document.getElementById('review-figure')?.hidden,
    stored: localStorage.length + sessionStorage.length,
    cookie: document.cookie,
    inert: document.getElementById('form')?.inert,
  }));
  assert.deepEqual(fresh, { ended: false, rows: 0, figure: true, stored: 0, cookie: '', inert: false });
  // Quitting the new drill at once shows its one question, unanswered.
  await page.click('#Command1');
  const rows = await accessibleTable(page, '答え合わせ');
  assert.equal(rows.length, 2);
  assert.deepEqual(rows[1].slice(2, 4).map((cell) => cell.name), ['', 'まだ']);
  assert.deepEqual(problems, []);
});

// A phone held upright, and a 1280 x 720 screen at 200 % zoom (half as many
// CSS pixels, each two device pixels across): the table reflows, nothing is
// cut or needs sideways scrolling, and a row's picture fits.
for (const screen of [
  { name: 'a narrow window', viewport: { width: 320, height: 640 }, deviceScaleFactor: 1 },
  { name: '200 % zoom', viewport: { width: 640, height: 360 }, deviceScaleFactor: 2 },
]) {
  test(`the review fits ${screen.name}`, async () => {
    const small = await openBrowser(screen);
    try {
      const { page: narrow, problems: troubles } = await openSeeded(small.context, 9);
      const { mirror: played } = await playPlan(narrow, 9);
      await narrow.click('#review tbody tr:nth-child(7) td.picture button');
      const layout = await narrow.evaluate(() => {
        const end = /** @type {HTMLElement} */ (document.getElementById('end'));
        const cut = [...document.querySelectorAll('#review tbody th, #review tbody td, #end h2, #end p')]
          .filter((cell) => cell.scrollWidth > cell.clientWidth + 1).map((cell) => cell.textContent);
        const table = /** @type {HTMLElement} */ (document.getElementById('review')).getBoundingClientRect();
        const picture = /** @type {HTMLElement} */ (document.getElementById('review-picture')).getBoundingClientRect();
        return {
          sideways: end.scrollWidth > end.clientWidth,
          cut,
          tableInside: table.left >= 0 && table.right <= window.innerWidth,
          pictureInside: picture.left >= 0 && picture.right <= window.innerWidth,
          pictureInView: picture.bottom > 0 && picture.top < window.innerHeight,
          fontSize: parseFloat(getComputedStyle(/** @type {Element} */ (document.querySelector('#review td.working'))).fontSize),
        };
      });
      assert.deepEqual(layout, { sideways: false, cut: [], tableInside: true, pictureInside: true, pictureInView: true, fontSize: 16 });
      // Laid out as cards, the rows are still a table's rows to a screen reader.
      const rows = await accessibleTable(narrow, '答え合わせ');
      assert.equal(rows.length, 11);
      assert.deepEqual(rows[0].map((cell) => cell.role), Array(7).fill('columnheader'));
      for (const row of rows.slice(1)) {
        assert.deepEqual(row.map((cell) => cell.role), ['rowheader', 'cell', 'cell', 'cell', 'cell', 'cell', 'cell']);
      }
      const pixels = await compareCanvas(narrow, played.review.picture(7), 'review-picture');
      assert.equal(pixels.mismatches, 0, pixels.first);
      assert.deepEqual(troubles, []);
    } finally {
      await small.close();
    }
  });
}
