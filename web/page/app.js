// Starts the page: takes over the view the page was built with, shows the
// first problem of the core that core_start.js has started, wires the input
// and asks the first question. Served over http(s) it also installs the
// service worker that keeps the page's files for use offline.
//
// The script runs before the page's first frame (index.html) and does all
// that the first frame shows at once, so that it shows the whole first
// screen; what it does not show waits until it is painted.

import { createView } from './view.js';
import { bindInput } from './input.js';
import { seconds, startedCore } from './core_start.js';

async function start() {
  const core = await startedCore;
  const element = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id));
  const canvas = /** @type {HTMLCanvasElement} */ (element('picture'));
  const view = createView(core, element('form'), canvas, element('announcer'));
  view.render();
  performance.mark('first-picture');
  // Focusing and placing read the layout, which the first frame makes
  // anyway, the input's wiring makes the end screen, which that frame does
  // not show, and the picture's description is not seen: so these wait until
  // after it, with the first question said through the live region. Each
  // step has a task of its own, so that on a slow machine none holds the
  // page for long; the page is ready when the last is done.
  requestAnimationFrame(() => inTurn([
    () => bindInput(core, view, seconds),
    () => {
      view.place();
      view.keys[0].focus({ preventScroll: true });
      view.announce(core.text(core.Text.questionAnnouncement));
    },
    () => {
      view.describePicture();
      view.follow();
      // Opened from a file the page can neither be installed nor fetch its
      // manifest, so both belong to http(s) only.
      if (location.protocol === 'https:' || location.protocol === 'http:') installable();
      document.documentElement.dataset.ready = 'true';
    },
  ]));
}

/** Runs the steps one after another, each in a task of its own. @param {Array<() => void>} steps */
function inTurn(steps) {
  const [step, ...rest] = steps;
  if (step) {
    setTimeout(() => {
      step();
      inTurn(rest);
    }, 0);
  }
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
