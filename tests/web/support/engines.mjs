// The three browser engines behind one small interface, so that one table of
// play tests runs in each: Blink (Debian's chromium, through playwright-core),
// Gecko (Debian's firefox-esr, through puppeteer-core over WebDriver BiDi) and
// WebKit (WebKitGTK's MiniBrowser, through WebKitWebDriver). All three come
// from Debian packages; no browser is ever downloaded.
import { existsSync } from 'node:fs';
import { openBrowser } from './browser.mjs';
import { paths } from './paths.mjs';
import { launchWebKit } from './webdriver.mjs';

/**
 * The window an engine opens: its inner size in CSS pixels and, where the
 * engine can emulate them, device pixels per CSS pixel, a touch screen and a
 * phone or tablet's viewport.
 * @typedef {{ width: number, height: number, deviceScaleFactor?: number, touch?: boolean, mobile?: boolean }} Screen
 */

/**
 * One page in one engine. Selectors are CSS; keys are KeyboardEvent key names.
 * @typedef {object} Tab
 * @property {(url: string) => Promise<unknown>} goto
 * @property {<T, A>(fn: (arg: A) => T, arg?: A) => Promise<Awaited<T>>} evaluate
 * @property {(selector: string) => Promise<void>} click  a mouse click at the element's centre
 * @property {(selector: string) => Promise<void>} [tap]  a touch at the element's centre, where the engine has touch
 * @property {(selector: string) => Promise<void>} doubleClick
 * @property {(width: number, height: number) => Promise<void>} resize  the viewport, in CSS pixels
 * @property {number} [narrowest]  the narrowest viewport the engine's window allows, where it has a limit
 * @property {(key: string) => Promise<unknown>} press
 * @property {(text: string) => Promise<unknown>} type  typed into whatever has the focus
 * @property {{ move(x: number, y: number): Promise<unknown>, down(): Promise<unknown>, up(): Promise<unknown> }} mouse
 * @property {() => Promise<void>} close
 */

/**
 * @typedef {object} Engine
 * @property {string} name
 * @property {string} debianPackage  what scripts/test.sh installs for it
 * @property {string[]} needs  the files it cannot run without
 * @property {(screen: Screen) => Promise<Tab>} launch
 */

/**
 * playwright's and puppeteer's pages share most of these calls.
 * @param {any} page
 * @param {{ doubleClick: (selector: string) => Promise<void>, resize: (width: number, height: number) => Promise<void> }} own
 * @param {() => Promise<void>} close
 * @returns {Tab}
 */
function automatedPage(page, own, close) {
  return {
    ...own,
    goto: (url) => page.goto(url),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (selector) => page.click(selector),
    tap: (selector) => page.tap(selector),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    mouse: page.mouse,
    close,
  };
}

/** @type {Engine[]} */
export const engines = [
  {
    name: 'chromium',
    debianPackage: 'chromium',
    needs: [paths.chromium],
    async launch({ width, height, deviceScaleFactor = 1, touch = false, mobile = false }) {
      const browser = await openBrowser({ viewport: { width, height }, deviceScaleFactor, hasTouch: touch, isMobile: mobile });
      const page = browser.context.pages()[0] ?? (await browser.context.newPage());
      return automatedPage(page, {
        doubleClick: (selector) => page.dblclick(selector),
        resize: (width, height) => page.setViewportSize({ width, height }),
      }, browser.close);
    },
  },
  {
    name: 'firefox',
    debianPackage: 'firefox-esr',
    needs: [paths.firefox],
    async launch({ width, height, deviceScaleFactor = 1, touch = false, mobile = false }) {
      const { default: puppeteer } = await import('puppeteer-core');
      // puppeteer makes a fresh profile and turns off Firefox's own network traffic.
      const browser = await puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', executablePath: paths.firefox, headless: true,
      });
      const page = await browser.newPage();
      const viewport = { width, height, deviceScaleFactor, hasTouch: touch, isMobile: mobile };
      await page.setViewport(viewport);
      return automatedPage(page, {
        doubleClick: (selector) => page.click(selector, { count: 2 }),
        resize: (width, height) => page.setViewport({ ...viewport, width, height }),
      }, () => browser.close());
    },
  },
  {
    name: 'webkit',
    debianPackage: 'webkit2gtk-driver',
    needs: ['/usr/bin/WebKitWebDriver', '/usr/bin/Xvfb'],
    launch: launchWebKit,
  },
];

/**
 * Why an engine's tests cannot run here, or undefined when they can. A
 * missing browser is a failure unless scripts/test.sh found its package
 * impossible to install (it names such packages in WEB_ENGINES_UNINSTALLABLE).
 * @param {Engine} engine
 * @returns {{ skip: string } | { fail: string } | undefined}
 */
export function unavailable(engine) {
  const missing = engine.needs.filter((file) => !existsSync(file));
  if (missing.length === 0) return undefined;
  const uninstallable = (process.env.WEB_ENGINES_UNINSTALLABLE ?? '').split(/\s+/);
  if (uninstallable.includes(engine.debianPackage)) {
    return { skip: `${engine.debianPackage} could not be installed on this machine: the page is not tested in ${engine.name}` };
  }
  return { fail: `${missing.join(', ')} missing: install ${engine.debianPackage} (scripts/test.sh does)` };
}
