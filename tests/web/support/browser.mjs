// Debian's chromium, headless, driven by playwright-core: never a downloaded
// browser, a fresh profile each time, and no traffic of its own.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { paths } from './paths.mjs';

const flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

/**
 * A persistent context on a fresh profile directory, removed by close().
 * @param {import('playwright-core').BrowserContextOptions} options
 */
export async function openBrowser(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'buoyancy-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: paths.chromium,
    headless: true,
    args: flags,
    viewport: { width: 792, height: 573 },
    ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export const pageFileUrl = pathToFileURL(join(paths.site, 'index.html')).href;

/**
 * Opens the page and waits until the first problem is shown. Fails on any
 * error the page reports, any CSP violation, and any request outside its own files.
 * @param {import('playwright-core').BrowserContext} context
 * @param {string} url
 */
export async function openPage(context, url = pageFileUrl) {
  const page = context.pages()[0] ?? (await context.newPage());
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  const origin = new URL(url).origin;
  page.on('request', (request) => {
    const target = new URL(request.url());
    const own = url.startsWith('file:') ? target.protocol === 'file:' : target.origin === origin;
    if (!own && target.protocol !== 'data:' && target.protocol !== 'blob:') problems.push(`request: ${request.url()}`);
  });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 15000 });
  return { page, problems };
}
