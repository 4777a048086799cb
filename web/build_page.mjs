// Assembles the web edition into one directory that any static web server,
// or a double click on index.html, can open:
//   node build_page.mjs <page sources> <core.wasm> <output directory> <apple-touch-icon.png>
//
// A browser refuses module scripts and fetches from file:// pages, so the
// modules (core.js, review.js, view.js, input.js, app.js) and the WebAssembly (as base64,
// in place of the stand-in core_wasm.js) go inline into index.html. Each module is its own scope in the page as in
// the sources: the imports between them become plain constants. The page's
// Content-Security-Policy then allows exactly these inline contents by hash.

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync, copyFileSync } from 'node:fs';
import { join } from 'node:path';

const [pageDir, wasmPath, outDir, touchIcon] = process.argv.slice(2);
if (!touchIcon) {
  console.error('usage: node build_page.mjs <page sources> <core.wasm> <output directory> <apple-touch-icon.png>');
  process.exit(2);
}

const modules = ['core.js', 'review.js', 'tail_box.js', 'view.js', 'input.js', 'app.js'];
const importLine = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w.]+)';\s*$/gm;
const exportedName = /^export\s+(?:async\s+)?(?:function|const|class)\s+(\w+)/gm;

/** Each module becomes a function scope returning its exports; imports read them. */
function moduleScope(/** @type {string} */ name, /** @type {string} */ source) {
  const exported = [...source.matchAll(exportedName)].map((match) => match[1]);
  const body = source
    .replace(importLine, (_, names, from) => `const {${names}} = modules['${from}'];`)
    .replace(/^export\s+/gm, '');
  return `modules['${name}'] = (() => {\n${body}\nreturn { ${exported.join(', ')} };\n})();\n`;
}

const wasm = readFileSync(wasmPath);
let script = 'const modules = {};\n';
script += `modules['core_wasm.js'] = { coreWasmBase64: '${wasm.toString('base64')}' };\n`;
for (const name of modules) script += moduleScope(name, readFileSync(join(pageDir, name), 'utf8'));

const style = ['style.css', 'review.css'].map((name) => readFileSync(join(pageDir, name), 'utf8')).join('\n');
const hash = (/** @type {string} */ text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const html = readFileSync(join(pageDir, 'index.html'), 'utf8')
  .replace('SCRIPT_HASH', hash(script))
  .replace('STYLE_HASH', hash(style))
  .replace('<style></style>', () => `<style>${style}</style>`)
  .replace('<script type="module"></script>', () => `<script type="module">${script}</script>`);

mkdirSync(outDir, { recursive: true });
writeFileSync(join(outDir, 'index.html'), html);
for (const file of ['manifest.webmanifest', 'icon.svg']) copyFileSync(join(pageDir, file), join(outDir, file));
copyFileSync(touchIcon, join(outDir, 'apple-touch-icon.png'));

// The service worker keeps these files in a cache named after all of them,
// so any change to any of them makes a new cache that replaces the old.
const files = ['index.html', 'manifest.webmanifest', 'icon.svg', 'apple-touch-icon.png'];
const build = createHash('sha256');
for (const file of files) build.update(file).update(readFileSync(join(outDir, file)));
const worker = readFileSync(join(pageDir, 'sw.js'), 'utf8')
  .replace('PAGE_VERSION', build.digest('hex').slice(0, 12))
  .replace("['PAGE_FILES']", () => JSON.stringify(['./', ...files]));
writeFileSync(join(outDir, 'sw.js'), worker);
