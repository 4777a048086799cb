// What a blind pupil hears on the page, in headless chromium: the live region
// at each event of the drill, and the page as a screen reader finds it in
// chromium's accessibility tree, where keys typed on a keypad button reach the
// drill because the form is an application and the keypad a toolbar, not a
// document to browse.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { keysFor, mirrorDrill, openSeeded, pupil, shown } from './support/drill_page.mjs';

/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
});

/**
 * Waits until the live region says `text`, and fails with what it said instead.
 * @param {import('playwright-core').Page} page
 * @param {string} text
 * @param {string} when
 */
async function hears(page, text, when) {
  try {
    await page.waitForFunction((expected) => document.getElementById('announcer')?.textContent === expected, text,
      { timeout: 3000 });
  } catch {
    const said = await page.evaluate(() => document.getElementById('announcer')?.textContent);
    assert.fail(`${when}: the live region says ${JSON.stringify(said)}, not ${JSON.stringify(text)}`);
  }
}

/** Everything the page shows, without what the live region says. @param {import('playwright-core').Page} page */
async function seen(page) {
  const { live, ...rest } = await shown(page);
  return rest;
}

// The first question of each kind: what the drill's texts must look like
// whatever the seed, with the unit in words.
const arrival = new RegExp('^(\\d+)問目。横[1-6]センチ、奥行き[1-4]センチ、高さ[2-4]センチの物体が、'
  + '水面から(0\\.5|1|1\\.5)センチ出ていて、(1\\.5|2|2\\.5|3|3\\.5)センチ沈んでいます。'
  + '(物体にはたらく浮力は？ 単位はグラムじゅう|物体が受ける水からの圧力は？ 単位はグラムじゅう毎平方センチ'
  + '|物体は水から受ける力は？ 単位はグラムじゅう|水中にある物体の体積は？ 単位は立方センチ)$');

test('the live region says each whole question, each result with the running total, and what a key did', async () => {
  const seed = 21;
  const { page, problems } = await openSeeded(browser.context, seed);
  const mirror = await mirrorDrill(seed);
  const hand = pupil(page, 'click');

  const first = mirror.text(mirror.Text.questionAnnouncement);
  assert.match(first, arrival);
  assert.equal(arrival.exec(first)?.[1], '1');
  await hears(page, first, 'at start');

  const before = await seen(page);
  await hand.next();
  await hears(page, '先に答えを入力してください', '次 before 入力');
  assert.deepEqual(await seen(page), before, '次 before 入力 changes nothing to see');

  await hand.key(2);
  await hears(page, '2', 'after the key 2');
  await hand.key(11);
  await hears(page, '2てん', 'after the point');
  await hand.key(5);
  await hears(page, '2.5', 'after the key 5');
  await page.keyboard.press('Escape');
  await hears(page, '空欄', 'after Escape');

  const beforeLetter = await seen(page);
  await page.keyboard.press('a');
  await hears(page, '数字と小数点で答えます', 'after a letter typed on a keypad key');
  assert.deepEqual(await seen(page), beforeLetter, 'a letter changes nothing to see');
  // Said again, the text differs from the last, or Orca would take it for a
  // duplicate and keep quiet; the difference is a no-break space.
  await page.keyboard.press('b');
  await hears(page, '数字と小数点で答えます\u00A0', 'after a second letter');
  await page.keyboard.press('c');
  await hears(page, '数字と小数点で答えます', 'after a third letter');

  await hand.keys(keysFor(mirror.numberText(mirror.problem().expectedAnswer)));
  await hand.submit();
  await hears(page, '1問目、正解。ここまで1問中1問正解', 'after a right 入力');

  await hand.next();
  mirror.typeSubmitted('x');
  mirror.next();
  const second = mirror.text(mirror.Text.questionAnnouncement);
  assert.equal(arrival.exec(second)?.[1], '2');
  await hears(page, second, 'after 次');

  await hand.keys([9, 9, 9]);
  await hand.submit();
  await hears(page, '2問目、不正解。ここまで2問中1問正解', 'after a wrong 入力');
  assert.deepEqual(problems, []);
});

test('the tenth 入力 says the final score, and the end reads it in words', async () => {
  const seed = 38;
  const { page, problems } = await openSeeded(browser.context, seed);
  const mirror = await mirrorDrill(seed);
  const hand = pupil(page, 'click');
  for (let question = 1; question <= 10; ++question) {
    const right = question <= 7;
    await hand.keys(right ? keysFor(mirror.numberText(mirror.problem().expectedAnswer)) : [9, 9, 9]);
    await hand.submit();
    if (question < 10) {
      await hand.next();
      mirror.typeSubmitted('x');
      mirror.next();
    }
  }
  await hears(page, '10問目、不正解。結果は10問中7問正解。次で終わります', 'after the tenth 入力');

  await hand.next();
  await hears(page, 'おわり。10問中 7問 正解', 'at the end');
  const cdp = await page.context().newCDPSession(page);
  const nodes = await axTree(cdp);
  assert.equal(nodes.filter((node) => node.role === 'StaticText' && node.name === '10問中 7問 正解').length, 1,
    'the end screen reads the score in words');
  assert.ok(!nodes.some((node) => node.name.includes('○ 7 / 10')), 'the marks and slash are not read');
  assert.deepEqual(problems, []);
});

/**
 * @typedef {object} AxNode
 * @property {string} id
 * @property {string} role
 * @property {string} name
 * @property {string} value
 * @property {string} description
 * @property {string | undefined} parentId
 * @property {number | undefined} backendDOMNodeId
 */

/**
 * What a screen reader finds in the page: chromium's accessibility tree, without ignored nodes.
 * @param {import('playwright-core').CDPSession} cdp
 * @returns {Promise<AxNode[]>}
 */
async function axTree(cdp) {
  const { nodes } = /** @type {{ nodes: any[] }} */ (await cdp.send('Accessibility.getFullAXTree'));
  return nodes.filter((node) => !node.ignored).map((node) => ({
    id: node.nodeId,
    role: node.role?.value ?? '',
    name: node.name?.value ?? '',
    value: String(node.value?.value ?? ''),
    description: node.description?.value ?? '',
    parentId: node.parentId,
    backendDOMNodeId: node.backendDOMNodeId,
  }));
}

/** The roles of a node's ancestors, nearest first. @param {AxNode[]} nodes @param {AxNode} node */
function ancestorRoles(nodes, node) {
  const byId = new Map(nodes.map((n) => [n.id, n]));
  const roles = [];
  for (let at = node.parentId && byId.get(node.parentId); at; at = at.parentId && byId.get(at.parentId)) {
    roles.push(at.role);
  }
  return roles;
}

test('keys typed on a keypad button reach the drill, as a screen reader in an application passes them on', async () => {
  const seed = 44;
  const { page, problems } = await openSeeded(browser.context, seed);
  const mirror = await mirrorDrill(seed);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Accessibility.enable');
  let nodes = await axTree(cdp);

  // The keypad and the drill's buttons lie in the application, the keys in
  // a toolbar too (Orca passes keys on from the start only on a toolbar's
  // button); the live region lies outside.
  const five = nodes.find((node) => node.role === 'button' && node.name === '5');
  assert.ok(five, 'a button named 5');
  assert.deepEqual(ancestorRoles(nodes, five).filter((role) => role === 'toolbar' || role === 'application'),
    ['toolbar', 'application'], `5 lies in ${ancestorRoles(nodes, five)}`);
  const next = nodes.find((node) => node.role === 'button' && node.name === '次');
  assert.ok(next && ancestorRoles(nodes, next).includes('application'), '次 lies in the application');
  const application = nodes.find((node) => node.role === 'application');
  assert.equal(application?.name, '浮力の練習');
  const live = nodes.filter((node) => node.role === 'status');
  assert.equal(live.length, 1);
  assert.ok(!ancestorRoles(nodes, live[0]).includes('application'), 'the live region lies outside the application');

  // The picture's description is read once, as the canvas's description.
  const description = mirror.text(mirror.Text.spokenPicture);
  const picture = nodes.find((node) => node.role === 'image');
  assert.equal(picture?.name, '問題の図');
  assert.equal(picture?.description, description);
  assert.deepEqual(nodes.filter((node) => node !== picture && node.name.includes(description)), [],
    'no other node reads the picture');

  // Focus put on the 5 through the tree, as a screen reader moves it, then keys typed.
  await cdp.send('DOM.focus', { backendNodeId: five.backendDOMNodeId });
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'Command2_5');
  for (const key of ['2', '.', '5']) await page.keyboard.press(key);
  nodes = await axTree(cdp);
  const entry = nodes.find((node) => node.role === 'textbox' && node.name.endsWith('答えを入力'));
  assert.equal(entry?.value, ' 2. 5', 'the entry, read from the tree, holds the typed number');
  await hears(page, '2.5', 'after 2, the point and 5 typed');

  await page.keyboard.press('Escape');
  nodes = await axTree(cdp);
  assert.equal(nodes.find((node) => node.id === entry?.id)?.value, '', 'Escape cleared the entry');

  // Return on 入力, reached through the tree, submits the answer typed on a keypad key.
  const expected = mirror.numberText(mirror.problem().expectedAnswer).trim();
  for (const key of expected) await page.keyboard.press(key);
  const submit = nodes.find((node) => node.role === 'button' && node.name === '入力');
  await cdp.send('DOM.focus', { backendNodeId: submit?.backendDOMNodeId });
  await page.keyboard.press('Enter');
  await hears(page, '1問目、正解。ここまで1問中1問正解', 'after Return on 入力');
  assert.equal((await shown(page)).marks[0], '○');
  assert.deepEqual(problems, []);
});
