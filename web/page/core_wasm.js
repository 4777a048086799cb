// The drill's core as WebAssembly, base64-encoded. This file only stands in
// for the sources: build_page.mjs puts the module built from src/ here when it
// assembles the page.
export const coreWasmBase64 = '';
