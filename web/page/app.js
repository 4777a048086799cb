// Starts the page: loads the core, builds the view, wires the input and asks
// the first question. Served over http(s) it also installs the service worker
// that keeps the page's files for use offline.

import { loadCore } from './core.js';
import { createView } from './view.js';
import { bindInput } from './input.js';
import { coreWasmBase64 } from './core_wasm.js';

/** @param {string} base64 */
function bytesOf(base64) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const seconds = () => new Date().getSeconds();

async function start() {
  const core = await loadCore(bytesOf(coreWasmBase64));
  // Like the window's load step: seed from the seconds of the time, then the
  // first problem, made before the view so that fitting it to the screen
  // draws the first picture, and the only one at start.
  core.start(seconds());
  const element = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id));
  const canvas = /** @type {HTMLCanvasElement} */ (element('picture'));
  const view = createView(core, element('form'), canvas, element('announcer'));
  bindInput(core, view, seconds);
  view.render();
  view.keys[0].focus({ preventScroll: true });
  view.announce(core.text(core.Text.questionAnnouncement));
  performance.mark('first-picture');
  document.documentElement.dataset.ready = 'true';

  // Opened from a file the page can neither be installed nor fetch its
  // manifest, so both belong to http(s) only.
  if (location.protocol === 'https:' || location.protocol === 'http:') installable();
}

function installable() {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  if ('serviceWorker' in navigator) {
    // A new build's worker is looked for on every visit, past the HTTP
    // cache: browsers check by themselves only now and then.
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .then((registration) => registration.update())
      .catch(() => {
      // Without it the page still works; only the offline copy is missing.
    });
  }
}

start();
