// WebKitGTK driven through Debian's WebKitWebDriver over plain W3C WebDriver
// (HTTP and JSON, nothing beyond fetch), its MiniBrowser on a private Xvfb:
// WebKit is the engine of every iPad's Safari.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// WebDriver's codes for the keys that type no character.
const specialKeys = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003' };
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

/** A port nobody listens on now. */
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = /** @type {import('node:net').AddressInfo} */ (server.address());
      server.close(() => resolve(port));
    });
  });
}

/**
 * Starts a process and waits until it has written a line to the descriptor
 * given: Xvfb writes its display number to the one named by -displayfd.
 * @param {string} command @param {string[]} args
 */
function startXvfb(command, args) {
  const child = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = new Promise((resolve, reject) => {
    let text = '';
    child.stdio[3]?.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    child.on('exit', (code) => reject(new Error(`${command} stopped (${code})`)));
  });
  return { child, display: /** @type {Promise<string>} */ (display) };
}

/**
 * A private X server, WebKitWebDriver and one MiniBrowser session. GTK
 * scales the whole window by a whole number, as an iPad's screen does by 2.
 * @param {import('./engines.mjs').Screen} screen
 */
export async function launchWebKit({ width, height, deviceScaleFactor = 1, touch = false }) {
  if (touch || !Number.isInteger(deviceScaleFactor)) {
    throw new Error('WebKitGTK under WebDriver has no touch screen and scales only by whole numbers');
  }
  const xvfb = startXvfb('Xvfb', ['-displayfd', '3', '-screen', '0', '2800x2800x24', '-nolisten', 'tcp']);
  const display = await xvfb.display;
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: display, WAYLAND_DISPLAY: '', GDK_SCALE: String(deviceScaleFactor) },
  });
  const base = `http://127.0.0.1:${port}`;
  const stopAll = () => {
    driver.kill();
    xvfb.child.kill();
  };

  /** @param {string} method @param {string} path @param {unknown} [body] */
  async function call(method, path, body) {
    const response = await fetch(base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  try {
    for (let tries = 0; ; ++tries) {
      const ready = await fetch(`${base}/status`).then((r) => r.ok, () => false);
      if (ready) break;
      if (tries > 100) throw new Error('WebKitWebDriver did not start');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const session = await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
    });
    const at = `/session/${session.sessionId}`;

    /**
     * The window's frame and toolbar take some room: sizes the window so the
     * page gets exactly the size asked for. @param {number} width @param {number} height
     */
    async function resize(width, height) {
      const frame = await call('GET', `${at}/window/rect`);
      const inner = await call('POST', `${at}/execute/sync`, { script: 'return [innerWidth, innerHeight]', args: [] });
      await call('POST', `${at}/window/rect`, { width: frame.width - inner[0] + width, height: frame.height - inner[1] + height });
    }
    // MiniBrowser's toolbar keeps its window from getting narrower than this.
    await resize(100, height);
    const [narrowest] = await call('POST', `${at}/execute/sync`, { script: 'return [innerWidth]', args: [] });
    await resize(width, height);

    /** @param {unknown[]} actions */
    const perform = (actions) => call('POST', `${at}/actions`, { actions });
    /** @param {string} key */
    const keyStrokes = (key) => {
      const value = /** @type {Record<string, string>} */ (specialKeys)[key] ?? key;
      return [{ type: 'keyDown', value }, { type: 'keyUp', value }];
    };
    /** @param {unknown[]} steps */
    const mouse = (steps) => perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps }]);

    return {
      /** @param {string} url */
      goto: (url) => call('POST', `${at}/url`, { url }),
      /**
       * Runs a function in the page; it may return a promise.
       * @template T, A
       * @param {(arg: A) => T} fn @param {A} [arg]
       * @returns {Promise<Awaited<T>>}
       */
      async evaluate(fn, arg) {
        const script = `const done = arguments[arguments.length - 1];
Promise.resolve().then(() => (${fn.toString()})(arguments[0]))
  .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;
        const result = await call('POST', `${at}/execute/async`, { script, args: [arg ?? null] });
        if (result.error) throw new Error(`in the page: ${result.error}`);
        return result.value;
      },
      /** Clicks the element's centre as a mouse does. @param {string} selector */
      async click(selector) {
        const element = await call('POST', `${at}/element`, { using: 'css selector', value: selector });
        await call('POST', `${at}/element/${element[elementKey]}/click`, {});
      },
      /** Two clicks at the element's centre, quick enough to count as a double click. @param {string} selector */
      async doubleClick(selector) {
        const element = await call('POST', `${at}/element`, { using: 'css selector', value: selector });
        const click = [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
        await mouse([{ type: 'pointerMove', x: 0, y: 0, origin: element }, ...click, ...click]);
      },
      resize,
      narrowest,
      /** @param {string} key  a KeyboardEvent key: a character, Enter or Escape */
      press: (key) => perform([{ type: 'key', id: 'keyboard', actions: keyStrokes(key) }]),
      /** @param {string} text */
      type: (text) => perform([{ type: 'key', id: 'keyboard', actions: [...text].flatMap(keyStrokes) }]),
      mouse: {
        /** @param {number} x @param {number} y */
        move: (x, y) => mouse([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]),
        down: () => mouse([{ type: 'pointerDown', button: 0 }]),
        up: () => mouse([{ type: 'pointerUp', button: 0 }]),
      },
      async close() {
        await call('DELETE', at).catch(() => {});
        stopAll();
      },
    };
  } catch (error) {
    stopAll();
    throw error;
  }
}
