// The page's own core.wasm holds only what the page calls; the build reads
// its tables from core_tools.wasm, the same core with more functions. Here
// the page's module, given those tables as the page is, plays whole drills
// beside core_tools.wasm, and every text, picture and mark must agree.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { paths } from './support/paths.mjs';
import { loadCore } from '../../web/page/core.js';
import { loadToolsCore } from '../../web/page/core_tools.js';
import { pictureParts } from '../../web/page/layout.js';

const pageBytes = readFileSync(paths.coreWasm);
const tools = await loadToolsCore(readFileSync(paths.coreToolsWasm));
const page = await loadCore(pageBytes, tools.tables);

/** Everything the page shows and says of the drill as it stands, in both palettes. @param {import('../../web/page/core.js').Core} core */
function shown(core) {
  const { drawn } = pictureParts(core.pictureAreas());
  const texts = Object.values(core.Text).flatMap((which) =>
    Array.from({ length: core.constants.questionCount + 1 }, (_, argument) => core.text(which, argument)));
  const pictures = ['classic', 'highContrast'].map((palette) =>
    Array.from(core.pictureUpdate(/** @type {import('../../web/page/core.js').PaletteName} */ (palette), true, drawn).rgba).join());
  return { texts, pictures, ended: core.hasEnded(), question: core.questionNumber() };
}

/** The review's rows, texts and pictures. @param {import('../../web/page/core.js').Core} core */
function review(core) {
  const rows = [];
  for (let question = 1; question <= core.review.rowCount(); ++question) {
    rows.push(Object.values(core.ReviewText).map((which) => core.review.text(which, question)));
    for (const palette of /** @type {const} */ (['classic', 'highContrast'])) {
      rows.push(Array.from(core.review.picture(question, palette).rgba).join());
    }
  }
  return rows;
}

test('the page\'s module leaves out the functions only the build and the tests call', () => {
  const exported = WebAssembly.Module.exports(new WebAssembly.Module(pageBytes)).map((entry) => entry.name);
  for (const name of ['abiEntryCount', 'controlText', 'drillProblem', 'numberText']) {
    assert.ok(!exported.includes(name), `core.wasm exports ${name}`);
  }
  assert.ok(exported.includes('drillText') && exported.includes('pictureUpdateRgba'));
});

test('with the built tables it plays whole drills as core_tools.wasm does', () => {
  for (const seed of [0, 17, 42, 59]) {
    page.start(seed);
    tools.start(seed);
    // A 次 before any answer stays on the question.
    assert.equal(page.next(), tools.next());
    assert.deepEqual(shown(page), shown(tools), `seed ${seed}, first question`);
    for (let question = 1; question <= 10; ++question) {
      // Odd questions right, even ones wrong, with a key pressed after the answer.
      const entry = question % 2 === 1 ? tools.numberText(tools.problem().expectedAnswer) : ' 9 9';
      for (const core of [page, tools]) {
        core.typeEntry(entry);
        core.submit();
        core.pressKey(tools.constants.pointKey);
      }
      assert.deepEqual(shown(page), shown(tools), `seed ${seed}, question ${question} answered`);
      assert.equal(page.next(), tools.next());
    }
    assert.ok(page.hasEnded());
    assert.deepEqual(review(page), review(tools), `seed ${seed}, review`);
  }
});
