// How fast the page is in headless chromium (a benchmark, not a test: it
// prints figures and checks nothing). Run after scripts/test.sh or
// scripts/web.sh build build/tests/web/web:
//   WEB_TEST_WORK=build/tests/web node tests/web/benchmark.mjs
// It times page load to the first picture (from the start of navigation to
// the first picture drawn on the canvas, from the file), and 次 to the next
// picture (the click's handler, and until the frame that shows it); the
// WebAssembly core's own share under node, the whole picture beside the box
// that changed; and a 10 MB entry: pasted, then a keypad key and 入　　力, in
// main-thread time until the frame after each, beside the same paste into a
// bare text box.

import { performance } from 'node:perf_hooks';
import { openBrowser, pageFileUrl } from './support/browser.mjs';
import { wasmBytes } from './support/drill_page.mjs';
import { loadToolsCore } from '../../web/page/core_tools.js';
import { pictureParts } from '../../web/page/layout.js';

const loads = 15;
const median = (/** @type {number[]} */ values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (/** @type {number[]} */ values) =>
  `median ${median(values).toFixed(2)} ms, min ${Math.min(...values).toFixed(2)}, max ${Math.max(...values).toFixed(2)}`;

// The WebAssembly core alone, under node: the next problem, its whole
// picture as RGBA, and the box that changed in the part the page's window
// shows, as the page repaints it.
{
  const core = await loadToolsCore(wasmBytes);
  const { drawn } = pictureParts(core.pictureAreas());
  const nextProblem = [];
  const picture = [];
  const changed = [];
  for (let seed = 0; seed < 60; ++seed) {
    core.start(seed);
    core.pictureUpdate('classic', true, drawn);
    for (let question = 1; question < 10; ++question) {
      core.typeEntry(' 1');
      core.submit();
      const start = performance.now();
      core.next();
      const made = performance.now();
      core.pictureUpdate('classic', false, drawn);
      const updated = performance.now();
      core.picture();
      picture.push(performance.now() - updated);
      changed.push(updated - made);
      nextProblem.push(made - start);
    }
  }
  console.log('WebAssembly core under node:');
  console.log(`  next problem and its line list: ${format(nextProblem)} (${nextProblem.length} questions)`);
  console.log(`  picture rasterised to RGBA: ${format(picture)}`);
  console.log(`  only the box that changed, as the page repaints it: ${format(changed)}`);
}

for (const screen of [
  { name: 'window size, ratio 1', viewport: { width: 792, height: 573 }, deviceScaleFactor: 1 },
  { name: 'iPad, ratio 2', viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 },
]) {
  const browser = await openBrowser({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor });
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  const firstPicture = [];
  const handler = [];
  const toFrame = [];
  for (let run = 0; run < loads; ++run) {
    await page.goto(pageFileUrl);
    await page.waitForSelector('html[data-ready="true"]');
    firstPicture.push(await page.evaluate(() => performance.getEntriesByName('first-picture')[0].startTime));
    const times = await page.evaluate(async () => {
      const click = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id)).click();
      const measured = [];
      for (let question = 1; question < 10; ++question) {
        click('Command2_1');
        click('Command3');
        const start = performance.now();
        click('Command5');
        const handled = performance.now();
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        measured.push([handled - start, performance.now() - start]);
      }
      return measured;
    });
    for (const [handled, framed] of times) {
      handler.push(handled);
      toFrame.push(framed);
    }
  }
  console.log(`${screen.name}:`);
  console.log(`  page load to first picture: ${format(firstPicture)} (${loads} loads)`);
  console.log(`  次 to next picture, handler: ${format(handler)} (${handler.length} presses)`);
  console.log(`  次 to next picture, to the frame: ${format(toFrame)}`);
  await browser.close();
}

// A 10 MB entry, as a paste (an input method's commit, which edits as a
// paste does). Main-thread time is chromium's own count of its tasks' time,
// from before the action until the frame after it.
{
  const huge = '1'.repeat(10_000_000);
  const runs = 3;
  const browser = await openBrowser();
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = async () => {
    const { metrics: all } = await cdp.send('Performance.getMetrics');
    const seconds = (/** @type {string} */ name) => all.find((metric) => metric.name === name)?.value ?? 0;
    return { task: seconds('TaskDuration'), script: seconds('ScriptDuration') };
  };
  /**
   * Main-thread milliseconds from the action until the next frame has run,
   * and the share of them spent in scripts (the page's own handlers).
   * @param {() => Promise<unknown>} action
   */
  const mainThread = async (action) => {
    const before = await metrics();
    await action();
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const after = await metrics();
    return { task: (after.task - before.task) * 1000, script: (after.script - before.script) * 1000 };
  };
  /** @type {Record<string, Array<{ task: number, script: number }>>} */
  const times = { bare: [], pasted: [], keypad: [], submit: [] };
  for (let run = 0; run < runs; ++run) {
    await page.setContent('<input style="width: 145px">');
    await page.focus('input');
    times.bare.push(await mainThread(() => cdp.send('Input.insertText', { text: huge })));
    await page.goto(pageFileUrl);
    await page.waitForSelector('html[data-ready="true"]');
    await page.focus('#Text7');
    times.pasted.push(await mainThread(() => cdp.send('Input.insertText', { text: huge })));
    times.keypad.push(await mainThread(() => page.click('#Command2_1')));
    times.submit.push(await mainThread(() => page.click('#Command3')));
  }
  const both = (/** @type {string} */ what) =>
    `${format(times[what].map((time) => time.task))}; in scripts ${format(times[what].map((time) => time.script))}`;
  console.log(`a 10 MB entry, main-thread time until the next frame (${runs} runs):`);
  console.log(`  pasted into a bare text box: ${both('bare')}`);
  console.log(`  pasted into the entry: ${both('pasted')}`);
  console.log(`  then a keypad key: ${both('keypad')}`);
  console.log(`  then 入　　力: ${both('submit')}`);
  await browser.close();
}
