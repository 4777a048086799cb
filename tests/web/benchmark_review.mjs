// How long the end screen takes to come, in headless chromium (a benchmark,
// not a test: it prints figures and checks nothing): the tenth 次 to the
// review on the screen, after ten short answers and after ten answers of a
// million characters each, which the core cuts before the page shows them.
// Run after scripts/test.sh or scripts/web.sh build build/tests/web/web:
//   WEB_TEST_WORK=build/tests/web node tests/web/benchmark_review.mjs

import { openBrowser, pageFileUrl } from './support/browser.mjs';

const runs = 7;
const median = (/** @type {number[]} */ values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (/** @type {number[]} */ values) =>
  `median ${median(values).toFixed(2)} ms, min ${Math.min(...values).toFixed(2)}, max ${Math.max(...values).toFixed(2)}`;

const browser = await openBrowser();
const page = browser.context.pages()[0] ?? (await browser.context.newPage());
for (const length of [3, 1_000_000]) {
  const handler = [];
  const toFrame = [];
  for (let run = 0; run < runs; ++run) {
    await page.goto(pageFileUrl);
    await page.waitForSelector('html[data-ready="true"]');
    const answer = '9'.repeat(length);
    for (let question = 1; question <= 10; ++question) {
      await page.fill('#Text7', answer);
      await page.click('#Command3');
      if (question < 10) await page.click('#Command5');
    }
    const [handled, framed] = await page.evaluate(async () => {
      const start = performance.now();
      /** @type {HTMLElement} */ (document.getElementById('Command5')).click();
      const done = performance.now();
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      return [done - start, performance.now() - start];
    });
    handler.push(handled);
    toFrame.push(framed);
  }
  console.log(`ten answers of ${length.toLocaleString('en')} characters:`);
  console.log(`  the tenth 次 to the review, handler: ${format(handler)} (${runs} runs)`);
  console.log(`  the tenth 次 to the review, to the frame: ${format(toFrame)}`);
}
await browser.close();
