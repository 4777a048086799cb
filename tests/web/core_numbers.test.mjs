// The web core writes its numbers with the engine's conversions: the text
// must be what the native core's std::to_chars(fixed) writes, exponent-free
// and exact where the engine would round or use an exponent. The core's own
// texts against the native core's, over a thousand random doubles, are in
// core_equivalence.test.mjs; these are the cases each branch turns on.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shortestFixed } from '../../web/page/core_numbers.js';

const cases = [
  [0, '0'],
  [-0, '-0'],
  [2.5, '2.5'],
  [0.1, '0.1'],
  [123456.789, '123456.789'],
  [1e-7, '0.0000001'],
  [-1.25e-10, '-0.000000000125'],
  [5e-324, `0.${'0'.repeat(323)}5`],
  [2 ** 53, '9007199254740992'],
  [1e21, '1000000000000000000000'],
  // The engine writes 1e+23; the double is this whole number, every digit.
  [1e23, '99999999999999991611392'],
  [-1e23, '-99999999999999991611392'],
  [Infinity, 'inf'],
  [-Infinity, '-inf'],
  [NaN, 'nan'],
];

for (const [value, expected] of cases) {
  test(`${Object.is(value, -0) ? '-0' : value} is written ${expected.length > 30 ? `${expected.slice(0, 12)}…` : expected}`, () => {
    assert.equal(shortestFixed(value), expected);
    if (Number.isFinite(value)) assert.equal(Number(expected), value);
  });
}
