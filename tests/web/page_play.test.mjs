// The page played as a pupil plays it, in headless chromium, opened straight
// from the file: ten questions by mouse and by touch, the marks, what 次 does
// and does not do, the end and a new drill, with what a screen reader hears.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { compareCanvas, keysFor, mirrorDrill, openSeeded, pupil, shown } from './support/drill_page.mjs';

/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let mouse;

before(async () => {
  mouse = await openBrowser();
});

after(async () => {
  await mouse?.close();
});

/**
 * Plays all ten questions: odd ones answered right with the keypad, even ones
 * wrong, each checked against the core under node that starts from the same second.
 * @param {import('playwright-core').BrowserContext} context
 * @param {'click' | 'tap'} how
 * @param {number} seed
 */
async function playTen(context, how, seed) {
  const { page, problems } = await openSeeded(context, seed);
  const mirror = await mirrorDrill(seed);
  const hand = pupil(page, how);
  for (let question = 1; question <= 10; ++question) {
    const before = await shown(page);
    assert.equal(before.status, mirror.text(mirror.Text.statusLine), `status line of question ${question}`);
    assert.equal(before.question, mirror.text(mirror.Text.question));
    assert.equal(before.unit, mirror.text(mirror.Text.unit));
    assert.equal(before.pictureName, '問題の図');
    assert.equal(before.pictureDescription, mirror.text(mirror.Text.spokenPicture), 'the canvas is described as a pupil sees it');
    const picture = await compareCanvas(page, mirror.picture());
    assert.equal(picture.mismatches, 0, `picture of question ${question}: ${picture.first}`);

    const right = question % 2 === 1;
    const answer = right ? mirror.numberText(mirror.problem().expectedAnswer) : ' 9 9 9';
    await hand.keys(keysFor(answer));
    await hand.submit();
    mirror.typeEntry((await shown(page)).entry);
    mirror.submit();
    const after = await shown(page);
    assert.equal(after.marks[question - 1], right ? '○' : '×', `mark of question ${question}`);
    assert.equal(after.submitted, after.entry, 'the submit copies the entry');
    await hand.next();
    assert.equal(mirror.next(), question < 10 ? 'nextQuestion' : 'ended');
    if (question < 10) {
      const heard = mirror.text(mirror.Text.questionAnnouncement);
      assert.ok(heard.startsWith(`${question + 1}問目、`));
      await page.waitForFunction((text) => document.getElementById('announcer')?.textContent === text, heard);
    }
  }
  const end = await shown(page);
  assert.deepEqual(end.marks, ['○', '×', '○', '×', '○', '×', '○', '×', '○', '×'], 'the ten marks stay');
  assert.ok(end.ended, 'the page says おわり');
  assert.equal(end.endScore, '○ 5 / 10');
  assert.deepEqual(problems, []);
  return page;
}

test('ten questions played with mouse clicks', async () => {
  await playTen(mouse.context, 'click', 17);
});

// Touch screens of the classroom: the whole 792 x 573 layout, scaled as one
// piece, fills the viewport's height.
for (const screen of [
  { name: 'an iPad in landscape', viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, isMobile: true, seed: 42 },
  { name: 'a Chromebook', viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1, isMobile: false, seed: 59 },
]) {
  test(`ten questions played with touch taps on ${screen.name}`, async () => {
    const { seed, name, ...options } = screen;
    const touch = await openBrowser({ ...options, hasTouch: true });
    try {
      const page = await playTen(touch.context, 'tap', seed);
      const box = await page.locator('#form').boundingBox();
      const { width, height } = screen.viewport;
      assert.ok(box && box.height > height - 2 && box.height <= height && box.width <= width, `form at ${JSON.stringify(box)}`);
    } finally {
      await touch.close();
    }
  });
}

test('keypad presses build the entry as the keypad rule says', async () => {
  const { page } = await openSeeded(mouse.context, 3);
  const hand = pupil(page, 'click');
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
    assert.equal((await shown(page)).entry, row.entry, `keys ${row.keys}`);
  }
  // Typed text stays and the keypad appends to it.
  await hand.key(10);
  await page.fill('#Text7', '4');
  await hand.key(2);
  assert.equal((await shown(page)).entry, '4 2');
});

test('the keyboard works the keypad anywhere, Enter submits from the entry, Escape clears', async () => {
  const { page } = await openSeeded(mouse.context, 8);
  const mirror = await mirrorDrill(8);
  await page.focus('#Command5');
  await page.keyboard.type('3.5');
  assert.equal((await shown(page)).entry, ' 3. 5', 'digits and the point typed on a button');
  await page.keyboard.press('Escape');
  assert.equal((await shown(page)).entry, '');
  // Full-width digits and the points of a Japanese keyboard work the keypad too.
  for (const key of ['３', '。', '５', '・', '．']) {
    await page.evaluate((key) => document.activeElement?.dispatchEvent(
      new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true })), key);
  }
  assert.equal((await shown(page)).entry, ' 3. 5..');
  await page.keyboard.press('Escape');
  await page.focus('#Text7');
  await page.keyboard.type(mirror.numberText(mirror.problem().expectedAnswer).trim());
  await page.keyboard.press('Enter');
  const state = await shown(page);
  assert.equal(state.marks[0], '○', 'Enter in the entry presses 入　　力');
  await page.waitForFunction(() => document.getElementById('announcer')?.textContent === '1問目 正解');
});

test('次 waits for a submitted answer; the last submit decides the mark', async () => {
  const { page } = await openSeeded(mouse.context, 25);
  const mirror = await mirrorDrill(25);
  const hand = pupil(page, 'click');
  const first = await shown(page);
  await hand.next();
  assert.deepEqual(await shown(page), first, '次 with nothing submitted changes nothing');

  await hand.submit();
  const emptySubmit = await shown(page);
  assert.equal(emptySubmit.marks[0], '×', 'an empty entry is marked wrong');
  assert.equal(emptySubmit.submitted, '');
  await hand.next();
  assert.equal((await shown(page)).status, first.status, '次 still waits after an empty submit');

  await hand.keys([9, 9]);
  await hand.submit();
  await hand.key(10);
  await hand.keys(keysFor(mirror.numberText(mirror.problem().expectedAnswer)));
  await hand.submit();
  assert.equal((await shown(page)).marks[0], '○', 'a right submit after a wrong one leaves ○');

  // Typing into the submitted box counts as answered, without a mark.
  await hand.next();
  mirror.typeSubmitted('x');
  mirror.next();
  await page.fill('#Text3', '7');
  await hand.next();
  const third = await shown(page);
  mirror.typeSubmitted('7');
  mirror.next();
  assert.equal(third.status, mirror.text(mirror.Text.statusLine));
  assert.deepEqual(third.marks.slice(0, 3), ['○', '', ''], 'question 2 went by without a mark');
  assert.deepEqual([third.entry, third.submitted], ['', ''], '次 empties both boxes');
});

test('終　了 ends at once; controls stop, marks stay, もう一度 starts a new drill', async () => {
  const { page, problems } = await openSeeded(mouse.context, 51);
  const hand = pupil(page, 'click');
  await hand.keys([1]);
  await hand.submit();
  await hand.quit();
  const ended = await shown(page);
  assert.ok(ended.ended);
  assert.equal(ended.marks[0], '×');
  assert.equal(ended.endScore, '○ 0 / 10');
  assert.equal(ended.disabled, 17, 'all fifteen buttons and both boxes stop taking input');
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'end-title', 'the end takes the focus on its heading');
  await page.keyboard.press('Enter');
  assert.ok((await shown(page)).ended, 'Enter at the end does not start a new drill');
  await page.keyboard.type('5');
  assert.equal((await shown(page)).entry, ' 1', 'typed digits do nothing after the end');
  await page.waitForFunction(() => document.getElementById('announcer')?.textContent?.startsWith('おわり'));

  await hand.again();
  const fresh = await shown(page);
  assert.ok(!fresh.ended);
  assert.deepEqual(fresh.marks, Array(10).fill(''));
  assert.equal(fresh.disabled, 0);
  assert.deepEqual(fresh.numbers, ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10']);
  assert.deepEqual(problems, []);
});

test('buttons carry the spoken names, and the marks their results', async () => {
  const { page } = await openSeeded(mouse.context, 30);
  const names = await page.evaluate(() =>
    ['Command2_7', 'Command2_11', 'Command2_10', 'Command3', 'Command5', 'Command1', 'Text2_1'].map(
      (id) => document.getElementById(id)?.getAttribute('aria-label')));
  assert.deepEqual(names, ['7', '小数点', 'クリア', '入力', '次', '終了', '1問目 まだ']);
  const canvas = await page.evaluate(() => document.getElementById('picture')?.getAttribute('role'));
  assert.equal(canvas, 'img');
});

test('buttons show a pressed look, select no text and ignore a press that slides off', async () => {
  const { page } = await openSeeded(mouse.context, 44);
  const styles = await page.evaluate(() => {
    const key = /** @type {HTMLElement} */ (document.getElementById('Command2_5'));
    const style = getComputedStyle(key);
    return {
      touchAction: style.touchAction,
      userSelect: style.userSelect,
      keypad: /** @type {HTMLInputElement} */ (document.getElementById('Text7')).inputMode,
    };
  });
  assert.deepEqual(styles, { touchAction: 'manipulation', userSelect: 'none', keypad: 'decimal' });

  const key = await page.locator('#Command2_5').boundingBox();
  assert.ok(key);
  await page.mouse.move(key.x + key.width / 2, key.y + key.height / 2);
  await page.mouse.down();
  assert.ok(await page.evaluate(() => document.getElementById('Command2_5')?.classList.contains('pressed')));
  await page.mouse.move(key.x + key.width / 2, key.y - 80);
  await page.mouse.up();
  assert.ok(!(await page.evaluate(() => document.getElementById('Command2_5')?.classList.contains('pressed'))));
  assert.equal((await shown(page)).entry, '', 'the slid-off press does nothing');
});
