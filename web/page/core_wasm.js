// The drill's core as WebAssembly. build_page.mjs puts the module built from
// src/ in the page as base64, in a data block (id "core-wasm"), which the
// browser neither compiles as script nor hashes for the
// Content-Security-Policy.

/** @param {string} base64 */
function bytesOf(base64) {
  // Newer engines decode it natively, many times faster than this loop.
  const native = /** @type {{ fromBase64?: (text: string) => Uint8Array<ArrayBuffer> }} */ (/** @type {unknown} */ (Uint8Array));
  if (native.fromBase64) return native.fromBase64(base64);
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/** The bytes of core.wasm, from the page's data block. */
export function coreWasmBytes() {
  return bytesOf(document.getElementById('core-wasm')?.textContent ?? '');
}
