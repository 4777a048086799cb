// The built page with one inline script put in front of all its own: the clock
// stands still at a chosen second, which seeds the drill, and the page's
// errors, rejected promises, console errors and Content-Security-Policy
// violations are kept for the test to read. Every engine can open such a
// file, including those whose drivers cannot run a script before the page's.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { paths } from './paths.mjs';

/** @param {number} seed  the second of the minute the page reads when it starts */
function instruments(seed) {
  return `(() => {
  const problems = [];
  Object.defineProperty(window, 'pageProblems', { value: problems });
  addEventListener('error', (event) => problems.push('page error: ' + event.message));
  addEventListener('unhandledrejection', (event) => problems.push('rejected: ' + event.reason));
  document.addEventListener('securitypolicyviolation', (event) => problems.push('CSP: ' + event.violatedDirective));
  const consoleError = console.error;
  console.error = (...parts) => { problems.push('console: ' + parts.join(' ')); consoleError.apply(console, parts); };
  const RealDate = Date;
  const fixed = new RealDate(2026, 11, 14, 9, 30, ${seed}).getTime();
  globalThis.Date = class extends RealDate {
    constructor(...parts) { if (parts.length === 0) super(fixed); else super(...parts); }
    static now() { return fixed; }
  };
})();`;
}

/**
 * Writes the page seeded at the given second beside the build and returns its
 * file URL. Test files run side by side, so each write lands by a rename.
 * @param {number} seed
 */
export function seededPageUrl(seed) {
  const dir = join(paths.site, '..', 'seeded', String(seed));
  mkdirSync(dir, { recursive: true });
  const script = instruments(seed);
  const hash = `'sha256-${createHash('sha256').update(script, 'utf8').digest('base64')}'`;
  const html = readFileSync(join(paths.site, 'index.html'), 'utf8')
    .replace(/script-src /, `script-src ${hash} `)
    .replace('<script', () => `<script>${script}</script><script`);
  const temporary = join(dir, `index.html.${process.pid}`);
  writeFileSync(temporary, html);
  renameSync(temporary, join(dir, 'index.html'));
  for (const file of readdirSync(paths.site)) {
    if (file !== 'index.html') copyFileSync(join(paths.site, file), join(dir, file));
  }
  return pathToFileURL(join(dir, 'index.html')).href;
}
