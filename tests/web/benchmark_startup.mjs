// How fast the page starts, beside the floor: a static page with the same
// first screen (the same controls, captions and style, and the picture as an
// inline PNG, no script at all), which no page that draws with script can
// beat. A benchmark, not a test: it prints figures and checks nothing. Run
// after scripts/test.sh:
//   WEB_TEST_WORK=build/tests/web node tests/web/benchmark_startup.mjs
// In alternating pairs, from the file, on a Chromebook-sized screen: the
// start of navigation to the frame that first shows the picture, first
// contentful paint, and the longest main-thread task; then the longest task
// again with the CPU slowed down four times, as on a slow Chromebook.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { openBrowser, pageFileUrl } from './support/browser.mjs';
import { paths } from './support/paths.mjs';

const pairs = 40;
const tracedPairs = 15;
const slowPairs = 10;
const median = (/** @type {number[]} */ values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (/** @type {number[]} */ values) =>
  `median ${median(values).toFixed(1)} ms, min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}`;

const browser = await openBrowser({ viewport: { width: 1366, height: 768 } });
const page = browser.context.pages()[0] ?? (await browser.context.newPage());

// The floor page: the page's own first screen, serialised once it shows, with
// its scripts and their Content-Security-Policy taken out and the canvas
// replaced by the PNG of what it shows.
await page.goto(pageFileUrl);
await page.waitForSelector('html[data-ready="true"]');
const floorHtml = await page.evaluate(() => {
  const copy = /** @type {HTMLElement} */ (document.documentElement.cloneNode(true));
  copy.removeAttribute('data-ready');
  for (const element of copy.querySelectorAll('script, meta[http-equiv], link[rel="manifest"]')) element.remove();
  const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('picture'));
  const image = document.createElement('img');
  image.id = 'picture';
  image.alt = canvas.getAttribute('aria-label') ?? '';
  image.src = canvas.toDataURL('image/png');
  image.setAttribute('style', canvas.getAttribute('style') ?? '');
  copy.querySelector('#picture')?.replaceWith(image);
  return `<!DOCTYPE html>\n${copy.outerHTML}`;
});
const floorPath = join(paths.site, '..', 'floor.html');
writeFileSync(floorPath, floorHtml);
const floorUrl = pathToFileURL(floorPath).href;

// Before any script of either page: the frame that first shows the picture
// (the page's core has drawn it, or the floor's image has loaded).
await browser.context.addInitScript(() => {
  const startup = { picture: 0 };
  Object.defineProperty(window, 'startup', { value: startup });
  const shown = () => {
    const image = document.querySelector('img#picture');
    return performance.getEntriesByName('first-picture').length > 0
      || (image instanceof HTMLImageElement && image.complete && image.naturalWidth > 0);
  };
  const frame = () => {
    if (shown()) startup.picture = performance.now();
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
});

// The main thread's tasks, from chromium's own trace: the longest task of
// the renderer's main thread while a page loads and settles, and the longest
// but the one that commits the navigation. That one makes the new document
// and its script context before any of the page arrives; both pages share it,
// and at a slowed-down CPU it is often the longest of all.
const session = await browser.context.newCDPSession(page);
/** @type {any[]} */
let traceEvents = [];
session.on('Tracing.dataCollected', ({ value }) => { traceEvents.push(...value); });

function longestTasks() {
  const mainThreads = new Set(traceEvents
    .filter((event) => event.ph === 'M' && event.name === 'thread_name' && event.args?.name === 'CrRendererMain')
    .map((event) => `${event.pid}:${event.tid}`));
  const onMain = traceEvents.filter((event) => event.ph === 'X' && mainThreads.has(`${event.pid}:${event.tid}`));
  const commits = onMain.filter((event) => event.name === 'DocumentLoader::CommitNavigation');
  const commitsIn = (/** @type {any} */ task) =>
    commits.some((commit) => commit.ts >= task.ts && commit.ts + commit.dur <= task.ts + task.dur);
  let longest = 0;
  let ownLongest = 0;
  for (const task of onMain.filter((event) => event.name === 'RunTask')) {
    longest = Math.max(longest, task.dur / 1000);
    if (!commitsIn(task)) ownLongest = Math.max(ownLongest, task.dur / 1000);
  }
  return { longest, ownLongest };
}

/**
 * Loads one page and reads its figures once the picture shows: untraced, the
 * times, since tracing slows the page's script more than the floor's parsing;
 * traced, the longest task.
 * @param {string} url
 * @param {boolean} traced
 */
async function load(url, traced) {
  traceEvents = [];
  if (traced) {
    await session.send('Tracing.start', { categories: 'disabled-by-default-devtools.timeline,devtools.timeline,loading', transferMode: 'ReportEvents' });
  }
  await page.goto(url);
  await page.waitForFunction(() => /** @type {any} */ (window).startup.picture > 0);
  // A moment for the tasks after the picture, which can be the longest.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  const figures = await page.evaluate(() => ({
    picture: /** @type {any} */ (window).startup.picture,
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
  }));
  if (!traced) return { ...figures, longest: NaN, ownLongest: NaN };
  const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
  await session.send('Tracing.end');
  await complete;
  return { ...figures, ...longestTasks() };
}

/** @typedef {{ picture: number, paint: number, longest: number, ownLongest: number }} Figures */

/** @param {number} count @param {boolean} traced */
async function side(count, traced) {
  /** @type {{ page: Figures[], floor: Figures[] }} */
  const runs = { page: [], floor: [] };
  for (let pair = 0; pair < count; ++pair) {
    // Alternating which goes first, so neither always meets a warmer browser.
    const order = /** @type {const} */ (pair % 2 === 0 ? ['page', 'floor'] : ['floor', 'page']);
    for (const which of order) runs[which].push(await load(which === 'page' ? pageFileUrl : floorUrl, traced));
  }
  return runs;
}

/**
 * The ratio of the medians, and the range that holds it in 95 of 100
 * resamplings of the pairs (a bootstrap, with a fixed seed so that the same
 * times print the same range): how far one run's ratio can be trusted on a
 * machine whose speed wanders.
 * @param {number[]} a  the page's times, pair by pair
 * @param {number[]} b  the floor's
 */
function ratio(a, b) {
  let seed = 1;
  const pick = () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return (seed >>> 8) % a.length;
  };
  const resampled = Array.from({ length: 1000 }, () => {
    const pairs = Array.from(a, pick);
    return median(pairs.map((i) => a[i])) / median(pairs.map((i) => b[i]));
  }).sort((x, y) => x - y);
  return `${(median(a) / median(b)).toFixed(2)} (95% range ${resampled[25].toFixed(2)}–${resampled[974].toFixed(2)})`;
}
const column = (/** @type {Array<Record<string, number>>} */ runs, /** @type {string} */ name) => runs.map((run) => run[name]);

const normal = await side(pairs, false);
const normalTraced = await side(tracedPairs, true);
console.log(`start-up beside the floor page, 1366 x 768 at ratio 1 (${pairs} pairs, ${tracedPairs} more traced):`);
for (const [name, label] of [['picture', 'navigation to the frame showing the picture'], ['paint', 'first contentful paint']]) {
  const pageTimes = column(normal.page, name);
  const floorTimes = column(normal.floor, name);
  console.log(`  ${label}: page ${format(pageTimes)}; floor ${format(floorTimes)}; ratio ${ratio(pageTimes, floorTimes)}`);
}
/** @param {{ page: Figures[], floor: Figures[] }} traced */
function printLongest(traced) {
  console.log(`  longest main-thread task: page ${format(column(traced.page, 'longest'))}; floor ${format(column(traced.floor, 'longest'))}`);
  console.log(`  the same but the navigation's commit: page ${format(column(traced.page, 'ownLongest'))}; floor ${format(column(traced.floor, 'ownLongest'))}`);
}
printLongest(normalTraced);

await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
const slow = await side(slowPairs, false);
const slowTraced = await side(slowPairs, true);
console.log(`the same with the CPU slowed down 4 times (${slowPairs} pairs, ${slowPairs} more traced):`);
console.log(`  navigation to the frame showing the picture: page ${format(column(slow.page, 'picture'))}; floor ${format(column(slow.floor, 'picture'))}; ratio ${ratio(column(slow.page, 'picture'), column(slow.floor, 'picture'))}`);
printLongest(slowTraced);
await browser.close();
