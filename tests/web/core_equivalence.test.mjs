// One core, two front ends: the WebAssembly build, run here under node,
// against the native build's facts (core_fixture.cpp writes them). For every
// seed the load step can make: the same ten problems, the same line lists,
// the same pixels and the same marks; and the same numbers read and written.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { paths } from './support/paths.mjs';
import { loadToolsCore } from '../../web/page/core_tools.js';

const core = await loadToolsCore(readFileSync(paths.coreToolsWasm));
const fixture = readFileSync(paths.fixture, 'utf8').trim().split('\n');

/** @param {number} x */
function hexOfBits(x) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  return view.getBigUint64(0).toString(16).padStart(16, '0');
}

/** @param {string} hex */
function doubleOfBits(hex) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt(`0x${hex}`));
  return view.getFloat64(0);
}

/** @param {string} text */
function hexOfUnits(text) {
  let hex = '';
  for (let i = 0; i < text.length; ++i) hex += text.charCodeAt(i).toString(16).padStart(4, '0');
  return hex || '-';
}

/** @param {string} hex */
function textOfUnits(hex) {
  if (hex === '-') return '';
  let text = '';
  for (let i = 0; i < hex.length; i += 4) text += String.fromCharCode(parseInt(hex.slice(i, i + 4), 16));
  return text;
}

/** FNV-1a over the pixels as little-endian 32-bit words, as the fixture hashes them. @param {Uint8ClampedArray} rgba */
function fnv1a(rgba) {
  const words = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length / 4);
  let hash = 2166136261;
  for (let i = 0; i < words.length; ++i) hash = Math.imul(hash ^ words[i], 16777619);
  return (hash >>> 0).toString(16).padStart(8, '0');
}

/** The script of web_script.h, through the WebAssembly core, in the fixture's lines. */
function drillLines() {
  const lines = [];
  for (let seed = 0; seed < 60; ++seed) {
    core.start(seed);
    for (let question = 1; question <= 10; ++question) {
      const problem = Object.values(core.problem()).map(hexOfBits).join(' ');
      lines.push(`drill ${seed} ${question} ${problem}`);
      lines.push(`lines ${seed} ${question} ${Array.from(core.lineOperations()).join(' ')}`.trimEnd());
      lines.push(`raster ${seed} ${question} ${fnv1a(core.picture('classic').rgba)} ${fnv1a(core.picture('highContrast').rgba)}`);
      core.typeEntry(question % 2 === 1 ? core.numberText(core.problem().expectedAnswer) : ' 1 0 0 0');
      core.submit();
      lines.push(`mark ${seed} ${question} ${['none', 'right', 'wrong'].indexOf(core.mark(question))}`);
      core.next();
    }
    lines.push(`ended ${seed} ${core.hasEnded() ? 1 : 0}`);
  }
  return lines;
}

/**
 * Compares line by line and names the first difference, not the whole list.
 * @param {string[]} actual
 * @param {string[]} expected
 */
function sameLines(actual, expected) {
  assert.ok(expected.length > 0, 'the fixture has lines of this kind');
  for (let i = 0; i < Math.max(actual.length, expected.length); ++i) {
    if (actual[i] !== expected[i]) {
      assert.fail(`line ${i + 1} differs\n  wasm:   ${actual[i]?.slice(0, 300)}\n  native: ${expected[i]?.slice(0, 300)}`);
    }
  }
}

test('every seed gives the same ten problems, line lists, pixels and marks', () => {
  const kinds = ['drill', 'lines', 'raster', 'mark', 'ended'];
  const expected = fixture.filter((line) => kinds.includes(line.split(' ')[0]));
  assert.equal(expected.filter((line) => line.startsWith('raster')).length, 600);
  sameLines(drillLines(), expected);
});

test('entries read as the same numbers, bit for bit', () => {
  const expected = fixture.filter((line) => line.startsWith('value '));
  const actual = expected.map((line) => {
    const [, text] = line.split(' ');
    return `value ${text} ${hexOfBits(core.numberValue(textOfUnits(text)))}`;
  });
  sameLines(actual, expected);
});

test('numbers are written as the same text', () => {
  const expected = fixture.filter((line) => line.startsWith('text '));
  const actual = expected.map((line) => {
    const [, bits] = line.split(' ');
    return `text ${bits} ${hexOfUnits(core.numberText(doubleOfBits(bits)))}`;
  });
  sameLines(actual, expected);
});

test('the window table reaches the page whole', () => {
  const controls = core.controls();
  assert.equal(controls.length, 43);
  const keypadZero = controls.find((control) => control.id === 'Command2_0');
  assert.deepEqual([keypadZero?.left, keypadZero?.top, keypadZero?.width, keypadZero?.height], [552, 416, 49, 33]);
  const tenth = controls.find((control) => control.id === 'Text1_10');
  assert.deepEqual([tenth?.left, tenth?.top, tenth?.caption], [370, 450, '10']);
  assert.deepEqual(controls.map((control) => control.tabIndex), [...controls.keys()]);
});

test('texts cross the boundary unit for unit: a leading BOM, lone surrogates, emoji and megabytes', () => {
  const table = [
    { name: 'byte order mark first', text: '\uFEFF12' },
    { name: 'lone high surrogate', text: ' 1\uD83D 2' },
    { name: 'lone low surrogate last', text: '3\uDE00' },
    { name: 'a whole emoji', text: '4\uD83D\uDE00' },
    { name: 'two megabytes', text: `5${' '.repeat(2_000_000)}.5` },
  ];
  for (const row of table) {
    core.start(0);
    core.typeEntry(row.text);
    assert.ok(core.text(core.Text.entry) === row.text, row.name);
  }
});
