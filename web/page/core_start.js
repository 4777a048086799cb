// The core, loaded and started as soon as the page's script runs, with the
// first problem made, for the page to show.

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
    return loadCore(bytes, coreTables).then(withFirstProblem);
  }
}

/** The core with its first problem, or where the engine compiles only in the background the promise of it. */
export const startedCore = started();
