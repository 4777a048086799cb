// The page needs no server and no network: it plays opened from the file,
// and after one load over http it plays again with the server stopped. It
// asks for nothing beyond its own files, keeps nothing, and stays small.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, pageFileUrl } from './support/browser.mjs';
import { keysFor, mirrorDrill, openSeeded, pupil, shown } from './support/drill_page.mjs';
import { paths } from './support/paths.mjs';
import { serve } from './support/static_server.mjs';

/**
 * Answers the first question right and checks its mark.
 * @param {import('playwright-core').Page} page
 * @param {number} seed
 * @param {'click' | 'tap'} how
 */
async function answerFirst(page, seed, how) {
  const mirror = await mirrorDrill(seed);
  const hand = pupil(page, how);
  await hand.keys(keysFor(mirror.numberText(mirror.problem().expectedAnswer)));
  await hand.submit();
  assert.equal((await shown(page)).marks[0], '○');
}

test('plays opened from the file, with no server at all', async () => {
  const browser = await openBrowser({ hasTouch: true });
  try {
    const { page, problems } = await openSeeded(browser.context, 36, pageFileUrl);
    await answerFirst(page, 36, 'tap');
    assert.deepEqual(problems, [], 'no request beyond the page, no error, no CSP violation');
  } finally {
    await browser.close();
  }
});

test('after one load over http it plays with the server stopped', async () => {
  const server = await serve(paths.site);
  // A Chromebook-sized screen, played by touch.
  const browser = await openBrowser({ viewport: { width: 1366, height: 768 }, hasTouch: true });
  try {
    const { page, problems } = await openSeeded(browser.context, 12, server.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    const session = await browser.context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'installable to the home screen or shelf');
    assert.deepEqual([...new Set(server.requests)].sort(),
      ['/', '/apple-touch-icon.png', '/icon.svg', '/index.html', '/manifest.webmanifest', '/sw.js']);

    await server.stop();
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await answerFirst(page, 12, 'tap');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await server.stop().catch(() => {});
  }
});

test('keeps nothing: no cookie, no web storage, no database', async () => {
  const browser = await openBrowser();
  try {
    const { page } = await openSeeded(browser.context, 1);
    await answerFirst(page, 1, 'click');
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: 0 });
  } finally {
    await browser.close();
  }
});

test('the page sets a strict Content-Security-Policy', () => {
  const html = readFileSync(join(paths.site, 'index.html'), 'utf8');
  const policy = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)?.[1] ?? '';
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src (?:'sha256-[^']+' )+'wasm-unsafe-eval';/, 'scripts only by hash, no eval');
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|https?:/);
});

test('page, scripts and WebAssembly together stay under 200 KB gzip-compressed', () => {
  const total = readdirSync(paths.site)
    .map((file) => gzipSync(readFileSync(join(paths.site, file)), { level: 9 }).length)
    .reduce((sum, size) => sum + size, 0);
  assert.ok(total < 200 * 1024, `${total} bytes`);
  console.log(`# the site: ${total} bytes gzip-compressed`);
});
