// The page played as a pupil plays it, opened straight from the file, in
// one browser engine: ten questions by mouse with the picture read back
// against the core's raster, the keypad and keyboard rules, what 次 does and
// does not do, the end and a new drill, with what a screen reader hears.
// Each engine's test file calls playTests with its name.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { compareCanvas, keysFor, mirrorDrill, pupil, shown } from './drill_page.mjs';
import { engines, unavailable } from './engines.mjs';
import { seededPageUrl } from './seeded_page.mjs';

/** @typedef {import('./engines.mjs').Tab} Tab */

/**
 * Waits until a function run in the page returns true.
 * @template A
 * @param {Tab} tab @param {(arg: A) => boolean} condition @param {A} [arg]
 */
export async function waitFor(tab, condition, arg, timeout = 15000) {
  const end = Date.now() + timeout;
  while (!(await tab.evaluate(condition, arg))) {
    if (Date.now() > end) throw new Error(`the page never met ${condition}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

/**
 * Opens the page seeded at the given second and waits for its first problem.
 * @param {Tab} tab @param {number} seed
 * @returns {Promise<() => Promise<string[]>>} what the page has reported wrong so far
 */
export async function openSeededTab(tab, seed) {
  await tab.goto(seededPageUrl(seed));
  await waitFor(tab, () => document.documentElement.dataset.ready === 'true');
  return () => tab.evaluate(() => /** @type {any} */ (window).pageProblems);
}

/** Puts the focus on an element, as Tab would. @param {Tab} tab @param {string} selector */
function focus(tab, selector) {
  return tab.evaluate((selector) => /** @type {HTMLElement} */ (document.querySelector(selector)).focus(), selector);
}

/** Replaces a box's text by typing. @param {Tab} tab @param {string} selector @param {string} text */
async function fill(tab, selector, text) {
  await tab.evaluate((selector) => /** @type {HTMLInputElement} */ (document.querySelector(selector)).select(), selector);
  await tab.type(text);
}

/**
 * Plays all ten questions: odd ones answered right with the keypad, even ones
 * wrong, each checked against the core under node that starts from the same second.
 * @param {Tab & { tap?: (selector: string) => Promise<void> }} tab
 * @param {'click' | 'tap'} how
 * @param {number} seed
 */
export async function playTen(tab, how, seed) {
  const problems = await openSeededTab(tab, seed);
  await tab.evaluate(() => {
    const kinds = new Set();
    Object.defineProperty(window, 'pointerKinds', { value: kinds });
    document.addEventListener('pointerdown', (event) => kinds.add(event.pointerType));
  });
  const mirror = await mirrorDrill(seed);
  const hand = pupil(tab, how);
  for (let question = 1; question <= 10; ++question) {
    const before = await shown(tab);
    assert.equal(before.status, mirror.text(mirror.Text.statusLine), `status line of question ${question}`);
    assert.equal(before.question, mirror.text(mirror.Text.question));
    assert.equal(before.unit, mirror.text(mirror.Text.unit));
    assert.equal(before.pictureName, '問題の図');
    assert.equal(before.pictureDescription, mirror.text(mirror.Text.spokenPicture), 'the canvas is described as a pupil sees it');
    const picture = await compareCanvas(tab, mirror.picture());
    assert.equal(picture.mismatches, 0, `picture of question ${question}: ${picture.first}`);

    const right = question % 2 === 1;
    const answer = right ? mirror.numberText(mirror.problem().expectedAnswer) : ' 9 9 9';
    await hand.keys(keysFor(answer));
    await hand.submit();
    mirror.typeEntry((await shown(tab)).entry);
    mirror.submit();
    const after = await shown(tab);
    assert.equal(after.marks[question - 1], right ? '○' : '×', `mark of question ${question}`);
    assert.equal(after.submitted, after.entry, 'the submit copies the entry');
    await hand.next();
    assert.equal(mirror.next(), question < 10 ? 'nextQuestion' : 'ended');
    if (question < 10) {
      const heard = mirror.text(mirror.Text.questionAnnouncement);
      assert.ok(heard.startsWith(`${question + 1}問目。`));
      await waitFor(tab, (text) => document.getElementById('announcer')?.textContent === text, heard);
    }
  }
  const end = await shown(tab);
  assert.deepEqual(end.marks, ['○', '×', '○', '×', '○', '×', '○', '×', '○', '×'], 'the ten marks stay');
  assert.ok(end.ended, 'the page says おわり');
  assert.equal(end.endScore, '○ 5 / 10');
  assert.deepEqual(await tab.evaluate(() => [.../** @type {any} */ (window).pointerKinds]), [how === 'tap' ? 'touch' : 'mouse']);
  assert.deepEqual(await problems(), []);
}

/** The layout the page takes on a viewport: the window's where it holds 792 x 573 CSS pixels, else one column. */
export function layoutFor(/** @type {{ width: number, height: number }} */ viewport) {
  return viewport.width >= 792 && viewport.height >= 573 ? 'window' : 'column';
}

/**
 * The page fits its screen: where the screen holds the window's 792 x 573
 * layout at one CSS pixel per window pixel, the whole window stands centred
 * at that size (browser zoom is what enlarges it); on a narrower or lower
 * screen the controls stand in one column that never scrolls across.
 * @param {Tab} tab  @param {import('./engines.mjs').Screen} screen
 */
export async function assertFits(tab, screen) {
  const placed = await tab.evaluate(() => {
    const root = document.documentElement;
    const box = /** @type {HTMLElement} */ (document.getElementById('form')).getBoundingClientRect();
    return { layout: root.dataset.layout, box: [box.x, box.y, box.width, box.height], across: root.scrollWidth - root.clientWidth };
  });
  const where = `form at ${placed.box} on ${screen.width} x ${screen.height}`;
  assert.equal(placed.layout, layoutFor(screen), where);
  if (placed.layout === 'window') {
    const [x, y, width, height] = placed.box;
    assert.deepEqual([width, height], [792, 573], where);
    assert.ok(Math.abs(x - (screen.width - width) / 2) <= 1 && Math.abs(y - (screen.height - height) / 2) <= 1, where);
  } else {
    assert.equal(placed.across, 0, `${where}: nothing to scroll across`);
  }
}

/**
 * @type {Array<{ name: string,
 *   run: (tab: Tab, screen: import('./engines.mjs').Screen, context: import('node:test').TestContext) => Promise<void> }>}
 */
const table = [
  {
    name: 'ten questions played with mouse clicks, each picture the core\'s raster, the window fitted to the screen',
    async run(tab, screen) {
      await playTen(tab, 'click', 17);
      await assertFits(tab, screen);
    },
  },
  {
    name: 'keypad presses build the entry as the keypad rule says',
    async run(tab) {
      await openSeededTab(tab, 3);
      const hand = pupil(tab, 'click');
      const rows = [
        { keys: [1, 2], entry: ' 1 2' },
        { keys: [1, 11, 5], entry: ' 1. 5' },
        { keys: [11, 5], entry: '. 5' },
        { keys: [0, 0, 7], entry: ' 0 0 7' },
        { keys: [3, 6, 11], entry: ' 3 6.' },
        { keys: [1, 11, 11, 5], entry: ' 1.. 5' },
        { keys: [2, 4, 10], entry: '' },
      ];
      for (const row of rows) {
        await hand.key(10);
        await hand.keys(row.keys);
        assert.equal((await shown(tab)).entry, row.entry, `keys ${row.keys}`);
      }
      // Typed text stays and the keypad appends to it.
      await hand.key(10);
      await fill(tab, '#Text7', '4');
      await hand.key(2);
      assert.equal((await shown(tab)).entry, '4 2');
    },
  },
  {
    name: 'the keyboard works the keypad anywhere, Enter submits from the entry, Escape clears',
    async run(tab) {
      await openSeededTab(tab, 8);
      const mirror = await mirrorDrill(8);
      await focus(tab, '#Command5');
      await tab.type('3.5');
      assert.equal((await shown(tab)).entry, ' 3. 5', 'digits and the point typed on a button');
      await tab.press('Escape');
      assert.equal((await shown(tab)).entry, '');
      // Full-width digits and the points of a Japanese keyboard work the keypad too.
      for (const key of ['３', '。', '５', '・', '．']) {
        await tab.evaluate((key) => document.activeElement?.dispatchEvent(
          new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true })), key);
      }
      assert.equal((await shown(tab)).entry, ' 3. 5..');
      await tab.press('Escape');
      await focus(tab, '#Text7');
      await tab.type(mirror.numberText(mirror.problem().expectedAnswer).trim());
      await tab.press('Enter');
      const state = await shown(tab);
      assert.equal(state.marks[0], '○', 'Enter in the entry presses 入　　力');
      await waitFor(tab, () => document.getElementById('announcer')?.textContent === '1問目、正解。ここまで1問中1問正解');
    },
  },
  {
    name: '次 waits for a submitted answer; the last submit decides the mark',
    async run(tab) {
      await openSeededTab(tab, 25);
      const mirror = await mirrorDrill(25);
      const hand = pupil(tab, 'click');
      const first = await shown(tab);
      await hand.next();
      // Only the live region speaks (its hint is checked in page_spoken.test.mjs).
      assert.deepEqual({ ...(await shown(tab)), live: first.live }, first, '次 with nothing submitted changes nothing to see');

      await hand.submit();
      const emptySubmit = await shown(tab);
      assert.equal(emptySubmit.marks[0], '×', 'an empty entry is marked wrong');
      assert.equal(emptySubmit.submitted, '');
      await hand.next();
      assert.equal((await shown(tab)).status, first.status, '次 still waits after an empty submit');

      await hand.keys([9, 9]);
      await hand.submit();
      await hand.key(10);
      await hand.keys(keysFor(mirror.numberText(mirror.problem().expectedAnswer)));
      await hand.submit();
      assert.equal((await shown(tab)).marks[0], '○', 'a right submit after a wrong one leaves ○');

      // Typing into the submitted box counts as answered, without a mark.
      await hand.next();
      mirror.typeSubmitted('x');
      mirror.next();
      await fill(tab, '#Text3', '7');
      await hand.next();
      const third = await shown(tab);
      mirror.typeSubmitted('7');
      mirror.next();
      assert.equal(third.status, mirror.text(mirror.Text.statusLine));
      assert.deepEqual(third.marks.slice(0, 3), ['○', '', ''], 'question 2 went by without a mark');
      assert.deepEqual([third.entry, third.submitted], ['', ''], '次 empties both boxes');
    },
  },
  {
    name: '終　了 ends at once; controls stop, marks stay, もう一度 starts a new drill',
    async run(tab) {
      const problems = await openSeededTab(tab, 51);
      const hand = pupil(tab, 'click');
      await hand.keys([1]);
      await hand.submit();
      await hand.quit();
      const ended = await shown(tab);
      assert.ok(ended.ended);
      assert.equal(ended.marks[0], '×');
      assert.equal(ended.endScore, '○ 0 / 10');
      assert.equal(ended.disabled, 17, 'all fifteen buttons and both boxes stop taking input');
      assert.equal(await tab.evaluate(() => document.activeElement?.id), 'end-title', 'the end takes the focus on its heading');
      await tab.press('Enter');
      assert.ok((await shown(tab)).ended, 'Enter at the end does not start a new drill');
      await tab.type('5');
      assert.equal((await shown(tab)).entry, ' 1', 'typed digits do nothing after the end');
      await waitFor(tab, () => document.getElementById('announcer')?.textContent?.startsWith('おわり') ?? false);

      await hand.again();
      const fresh = await shown(tab);
      assert.ok(!fresh.ended);
      assert.deepEqual(fresh.marks, Array(10).fill(''));
      assert.equal(fresh.disabled, 0);
      assert.deepEqual(fresh.numbers, ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10']);
      assert.deepEqual(await problems(), []);
    },
  },
  {
    name: 'buttons carry the spoken names, and the marks their results',
    async run(tab) {
      await openSeededTab(tab, 30);
      const names = await tab.evaluate(() =>
        ['Command2_7', 'Command2_11', 'Command2_10', 'Command3', 'Command5', 'Command1', 'Text2_1'].map(
          (id) => document.getElementById(id)?.getAttribute('aria-label')));
      assert.deepEqual(names, ['7', '小数点', 'クリア', '入力', '次', '終了', '1問目 まだ']);
      const canvas = await tab.evaluate(() => document.getElementById('picture')?.getAttribute('role'));
      assert.equal(canvas, 'img');
    },
  },
  {
    name: 'buttons show a pressed look, select no text and ignore a press that slides off',
    async run(tab) {
      await openSeededTab(tab, 44);
      const styles = await tab.evaluate(() => {
        const style = getComputedStyle(/** @type {HTMLElement} */ (document.getElementById('Command2_5')));
        return {
          touchAction: style.touchAction,
          userSelect: style.userSelect || style.webkitUserSelect,
          keypad: /** @type {HTMLInputElement} */ (document.getElementById('Text7')).inputMode,
        };
      });
      assert.deepEqual(styles, { touchAction: 'manipulation', userSelect: 'none', keypad: 'decimal' });

      const key = await tab.evaluate(() => {
        const box = /** @type {HTMLElement} */ (document.getElementById('Command2_5')).getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      });
      const pressed = () => tab.evaluate(() => document.getElementById('Command2_5')?.classList.contains('pressed'));
      await tab.mouse.move(key.x, key.y);
      await tab.mouse.down();
      assert.ok(await pressed());
      await tab.mouse.move(key.x, key.y - 80);
      await tab.mouse.up();
      assert.ok(!(await pressed()));
      assert.equal((await shown(tab)).entry, '', 'the slid-off press does nothing');
    },
  },
];

/** The viewports of Split View and Slide Over on a 10.9-inch iPad, in CSS pixels. */
const splitViews = [
  { name: 'a third, upright', width: 320, height: 1180 },
  { name: 'Slide Over', width: 375, height: 820 },
  { name: 'half, upright', width: 410, height: 1180 },
  { name: 'half, on its side', width: 590, height: 820 },
  { name: 'two thirds, on its side', width: 780, height: 820 },
];

table.push(
  {
    name: 'rapid clicks are all presses and select no text; the text boxes still select',
    async run(tab) {
      await openSeededTab(tab, 9);
      await tab.doubleClick('#Command2_1');
      await tab.doubleClick('#Command2_11');
      assert.equal((await shown(tab)).entry, ' 1 1..', 'a double click on a key is two presses');
      for (const label of ['#Label1', '#Label4']) {
        await tab.doubleClick(label);
        assert.equal(await tab.evaluate(() => getSelection()?.toString()), '', `${label}'s caption is not selected`);
      }
      await fill(tab, '#Text7', '3'.repeat(20));
      await tab.doubleClick('#Text7');
      const selected = await tab.evaluate(() => {
        const entry = /** @type {HTMLInputElement} */ (document.getElementById('Text7'));
        return entry.value.slice(entry.selectionStart ?? 0, entry.selectionEnd ?? 0);
      });
      assert.ok(selected.trim().length > 0, 'a double click in the entry selects its text');
    },
  },
  {
    name: 'usable at the widths of Split View: every control shows, whole or in one column, and takes its own clicks',
    async run(tab, screen, context) {
      await openSeededTab(tab, 14);
      const mirror = await mirrorDrill(14);
      const hand = pupil(tab, 'click');
      try {
        for (const view of splitViews) {
          if (tab.narrowest && view.width < tab.narrowest) {
            context.diagnostic(`${view.name} left out: this engine's window is at least ${tab.narrowest} px wide`);
            continue;
          }
          await tab.resize(view.width, view.height);
          await waitFor(tab, ({ width, height, layout }) => innerWidth === width && innerHeight === height
            && document.documentElement.dataset.layout === layout
            && document.documentElement.scrollWidth <= width, { ...view, layout: layoutFor(view) });
          // In one column a control may lie further down: it is scrolled to, as a pupil would.
          const hidden = await tab.evaluate(() => Array.from(document.querySelectorAll('#form .control'))
            .filter((control) => {
              control.scrollIntoView({ block: 'center' });
              const box = control.getBoundingClientRect();
              return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) !== control;
            })
            .map((control) => control.id));
          assert.deepEqual(hidden, [], `${view.name}: controls not hit at their centres`);
          await hand.key(10);
          await hand.keys(keysFor(mirror.numberText(mirror.problem().expectedAnswer)));
          await hand.submit();
          assert.equal((await shown(tab)).marks[0], '○', `answered in ${view.name}`);
        }
      } finally {
        await tab.resize(screen.width, screen.height);
      }
    },
  },
);

/** Pastes text where the focus is, as the browser's own paste edits. @param {Tab} tab @param {string} text */
function paste(tab, text) {
  return tab.evaluate((text) => document.execCommand('insertText', false, text), text);
}

table.push({
  name: 'a long entry is kept whole for marking, split aside twice and brought back, its end in view',
  async run(tab) {
    const seed = 33;
    await openSeededTab(tab, seed);
    const mirror = await mirrorDrill(seed);
    const answer = mirror.numberText(mirror.problem().expectedAnswer).replaceAll(' ', '');
    // Spaces count for nothing in a number, but the first digit does.
    assert.notEqual(mirror.numberValue(answer.slice(1)), mirror.numberValue(answer), `seed ${seed} gives ${answer}`);
    const hand = pupil(tab, 'click');
    const boxes = () => tab.evaluate(() => ['Text7', 'Text3'].map((id) => {
      const box = /** @type {HTMLInputElement} */ (document.getElementById(id));
      return { length: box.value.length, end: box.value.slice(-12), endInView: box.scrollLeft + box.clientWidth >= box.scrollWidth - 1 };
    }));

    await focus(tab, '#Text7');
    await paste(tab, answer[0] + ' '.repeat(3000));
    await paste(tab, ' '.repeat(3000));
    await hand.keys(keysFor(answer.slice(1)));
    await hand.submit();
    const [entry, submitted] = await boxes();
    assert.ok(entry.length <= 2048 && submitted.length <= 2048, `the boxes hold ${entry.length} and ${submitted.length}`);
    assert.equal(entry.end.replaceAll(' ', ''), answer.slice(1).slice(-12));
    assert.ok(entry.endInView && submitted.endInView, 'both boxes show the end of the text');
    assert.equal((await shown(tab)).marks[0], '○', 'the first digit, 6000 characters back, still counts');

    // Emptying what the box holds brings the start back into it; the rest stays aside.
    await focus(tab, '#Text7');
    await tab.evaluate(() => /** @type {HTMLInputElement} */ (document.getElementById('Text7')).select());
    await tab.press('Backspace');
    const [emptied] = await boxes();
    assert.ok(emptied.length >= 256 && emptied.length <= 2048 && emptied.end.trim() === '', `the box holds ${emptied.length}`);
    await hand.keys(keysFor(answer.slice(1)));
    await hand.submit();
    assert.equal((await shown(tab)).marks[0], '○', 'the start kept aside is still marked');
    await hand.keys([9]);
    await hand.submit();
    assert.equal((await shown(tab)).marks[0], '×');
  },
});

/**
 * Registers the table's tests for one engine, on one screen.
 * @param {string} engineName
 * @param {import('./engines.mjs').Screen} screen
 */
export function playTests(engineName, screen) {
  const engine = engines.find((candidate) => candidate.name === engineName);
  if (!engine) throw new Error(`no engine ${engineName}`);
  const reason = unavailable(engine);
  if (reason && 'fail' in reason) {
    test(`the page in ${engine.name}`, () => assert.fail(reason.fail));
    return;
  }
  /** @type {Tab | undefined} */
  let tab;
  if (!reason) {
    before(async () => {
      tab = await engine.launch(screen);
      await tab.goto(seededPageUrl(0));
      const got = await tab.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
      assert.deepEqual(got, [screen.width, screen.height, screen.deviceScaleFactor ?? 1], `${engine.name}'s screen`);
    });
    after(async () => { await tab?.close(); });
  }
  for (const row of table) {
    test(`${engine.name}: ${row.name}`, { skip: reason?.skip }, (context) => row.run(/** @type {Tab} */ (tab), screen, context));
  }
}
