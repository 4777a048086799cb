// The core's decimals on the web: it reads and writes them with the engine's
// own conversions, which are correctly rounded and shortest, rather than
// carry the C library's (web/core/float_chars_web.cpp). This module touches
// no DOM, so node runs it too.

/**
 * The text std::to_chars(fixed) writes for x: the fewest characters that read
 * back as x, and of those the closest to it.
 * @param {number} x
 */
export function shortestFixed(x) {
  if (Number.isNaN(x)) return 'nan';
  if (!Number.isFinite(x)) return x < 0 ? '-inf' : 'inf';
  if (Object.is(x, -0)) return '-0';
  // Every double from 2^53 up is whole, and its exact digits are as few as
  // any that read back, and closest: printf's "%.0f", BigInt's text.
  if (Math.abs(x) >= 2 ** 53) return BigInt(x).toString();
  const text = String(x);
  const exponent = text.indexOf('e');
  if (exponent < 0) return text;
  // Only below 10^-6, where the engine writes an exponent: its digits, moved
  // behind the point.
  const sign = x < 0 ? '-' : '';
  const digits = text.slice(sign.length, exponent).replace('.', '');
  const power = Number(text.slice(exponent + 1));
  return `${sign}0.${'0'.repeat(-power - 1)}${digits}`;
}

const ascii = new TextDecoder('latin1');

/**
 * The core's imports for reading and writing decimals in its memory.
 * @param {() => ArrayBuffer} buffer  the memory's buffer as it is now, which growth replaces
 */
export function numberImports(buffer) {
  return {
    /** @param {number} pointer @param {number} length */
    readDecimal(pointer, length) {
      return Number(ascii.decode(new Uint8Array(buffer(), pointer, length)));
    },
    /** @param {number} value @param {number} pointer @param {number} capacity */
    writeShortestFixed(value, pointer, capacity) {
      const text = shortestFixed(value);
      if (text.length > capacity) return -1;
      const bytes = new Uint8Array(buffer(), pointer, text.length);
      for (let at = 0; at < text.length; ++at) bytes[at] = text.charCodeAt(at);
      return text.length;
    },
  };
}
