// The core, loaded and started while the page parses. build_page.mjs puts
// this module, and those it imports, in a classic script in the page's head
// right after the data block with the core's bytes: it runs as soon as it is
// parsed, in the parser's own task, and the page's script, which waits for
// the whole page, finds the core with its first problem made.

import { loadCore, loadCoreNow } from './core.js';
import { coreWasmBytes } from './core_wasm.js';
import { coreTables } from './core_tables.js';

/** The seconds of the time, which seed a new drill. */
export const seconds = () => new Date().getSeconds();

/** @param {import('./core.js').Core} core */
function withFirstProblem(core) {
  // Like the window's load step: seed from the seconds of the time, then the first problem.
  core.start(seconds());
  return core;
}

function started() {
  const bytes = coreWasmBytes();
  try {
    return withFirstProblem(loadCoreNow(bytes, coreTables));
  } catch {
    // An engine that will not compile this much on the page's own thread.
    return loadCore(bytes).then(withFirstProblem);
  }
}

/** The core with its first problem, or where the engine compiles only in the background the promise of it. */
export const startedCore = started();
