// The page shows what the core holds, through the page's own paths: its
// clock seeds the same drill as the core for every second, its labels carry
// the literal question texts, its canvas the palette's literal colours, its
// keys follow the drill's keyboard rule, and its end counts every mark.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { compareCanvas, keysFor, mirrorDrill, openSeeded, pupil, shown } from './support/drill_page.mjs';

/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
});

test('the page seeds the same first problem as the core for every second of the minute', async () => {
  for (let second = 0; second < 60; ++second) {
    const { page, problems } = await openSeeded(browser.context, second);
    const mirror = await mirrorDrill(second);
    const seen = await shown(page);
    assert.equal(seen.status, mirror.text(mirror.Text.statusLine), `status line at second ${second}`);
    assert.equal(seen.question, mirror.text(mirror.Text.question), `question at second ${second}`);
    assert.equal(seen.pictureDescription, mirror.text(mirror.Text.spokenPicture), `block at second ${second}`);
    const picture = await compareCanvas(page, mirror.picture());
    assert.equal(picture.mismatches, 0, `picture at second ${second}: ${picture.first}`);
    assert.deepEqual(problems, []);
  }
});

// The texts as the drill asks each kind of question, written out here rather than read from the core.
const promptsByKind = new Map([
  [1, { question: '物体にはたらく浮力は？', caption: '浮力は', unit: 'ｇ重' }],
  [2, { question: '物体が受ける水からの圧力は？', caption: '圧力は', unit: 'ｇ重/平方cm' }],
  [3, { question: '物体は水から受ける力は？', caption: '力は', unit: 'ｇ重' }],
  [4, { question: '水中にある物体の体積は？', caption: '体積は', unit: '立方cm' }],
]);

for (const [kind, prompt] of promptsByKind) {
  test(`question kind ${kind} shows its own status line, question, caption and unit`, async () => {
    let second = 0;
    while ((await mirrorDrill(second)).problem().questionKind !== kind) ++second;
    assert.ok(second < 60, `some second of the minute starts with kind ${kind}`);
    const { page } = await openSeeded(browser.context, second);
    const sunk = (await mirrorDrill(second)).problem().sunkDepth;
    const seen = await shown(page);
    assert.equal(seen.status, `物体は ${sunk}ｃｍ沈んでいます`);
    assert.deepEqual({ question: seen.question, caption: seen.caption, unit: seen.unit }, prompt);
  });
}

test('the canvas holds the palette\'s literal colours, in the right byte order', async () => {
  const { page } = await openSeeded(browser.context, 23);
  const colours = await page.evaluate(() => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('picture'));
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    const { data, width } = context.getImageData(0, 0, canvas.width, canvas.height);
    const hex = (/** @type {number} */ at) => '#' + [0, 1, 2, 3].map((i) => data[at + i].toString(16).padStart(2, '0')).join('');
    // The canvas shows the picture from the corner its data-part names.
    const [left, top] = (canvas.dataset.part ?? '').split(' ').map(Number);
    const at = (/** @type {number} */ x, /** @type {number} */ y) => hex(((y - top) * width + (x - left)) * 4);
    const found = new Set();
    for (let at = 0; at < data.length; at += 4) if (data[at + 3] !== 0) found.add(hex(at));
    return { found: [...found].sort(), legend: at(40, 80), tankFloor: at(200, 390), ratio: window.devicePixelRatio };
  });
  assert.equal(colours.ratio, 1);
  assert.equal(colours.legend, '#800080ff', 'the legend cube is magenta');
  assert.equal(colours.tankFloor, '#ffffffff', 'the tank\'s front edge is white');
  // Black shadow, magenta block, light-cyan water, white tank; nothing else
  // but the window's own face where the canvas paints it.
  const lines = colours.found.filter((colour) => colour !== '#c0c0c0ff');
  assert.deepEqual(lines, ['#000000ff', '#00ffffff', '#800080ff', '#ffffffff']);
});

test('keys typed inside a box edit its text; on a keypad button they work the keypad', async () => {
  const { page } = await openSeeded(browser.context, 8);
  await page.focus('#Text7');
  await page.keyboard.type('5');
  assert.equal((await shown(page)).entry, '5', 'a digit in the entry box is typed, without the keypad\'s blank');
  await page.keyboard.press('Escape');
  assert.equal((await shown(page)).entry, '5', 'Escape in the entry box leaves the text');
  await page.focus('#Text3');
  await page.keyboard.press('Escape');
  assert.equal((await shown(page)).entry, '5', 'Escape in the answer box leaves the entry');

  await page.focus('#Command2_0');
  await page.keyboard.type('7');
  assert.equal((await shown(page)).entry, '5 7', 'a digit on a keypad button presses its key');
  await page.keyboard.press('Escape');
  assert.equal((await shown(page)).entry, '', 'Escape on a keypad button presses クリア');
});

test('the end counts the tenth question\'s mark too', async () => {
  const { page } = await openSeeded(browser.context, 31);
  const mirror = await mirrorDrill(31);
  const hand = pupil(page, 'click');
  for (let question = 1; question <= 10; ++question) {
    const right = question === 10;
    // No problem expects 999: the largest volume is 6 x 4 x 3.5 = 84.
    await hand.keys(keysFor(right ? mirror.numberText(mirror.problem().expectedAnswer) : ' 9 9 9'));
    await hand.submit();
    await hand.next();
    mirror.typeSubmitted('x');
    mirror.next();
  }
  const end = await shown(page);
  assert.ok(end.ended);
  assert.equal(end.endScore, '○ 1 / 10');
  assert.equal(await page.getAttribute('#end-score', 'aria-label'), '10問中 1問 正解');
});
