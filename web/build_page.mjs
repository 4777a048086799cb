// Assembles the web edition into one directory that any static web server,
// or a double click on index.html, can open:
//   node build_page.mjs <page sources> <core.wasm> <core_tools.wasm> <output directory> <apple-touch-icon.png>
//
// A browser refuses module scripts and fetches from file:// pages, so the
// page's modules go inline into index.html, and the WebAssembly too, as
// base64 in a data block that core_wasm.js reads, with its tables in place of
// the stand-in core_tables.js. The modules go, in the order of their imports,
// into one classic script at the end of the page, which runs as soon as it is
// parsed, in the parser's own task, before the first frame. Each module is
// its own scope in the page as in the sources: the imports between them
// become plain constants. The page's Content-Security-Policy then allows
// exactly these inline contents by hash.
//
// The window's controls go into the HTML as well, made from the table of the
// core just built (form_markup.js), so that the browser lays out and paints
// the first screen as it parses, as it would a static page. The table, like
// the enums, comes from core_tools.wasm, the same core with the functions
// that list them; the page's own core.wasm holds only what the page calls.

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync, copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [pageDir, wasmPath, toolsWasmPath, outDir, touchIcon] = process.argv.slice(2);
if (!touchIcon) {
  console.error('usage: node build_page.mjs <page sources> <core.wasm> <core_tools.wasm> <output directory> <apple-touch-icon.png>');
  process.exit(2);
}

const modules = ['core_wasm.js', 'core_numbers.js', 'core.js', 'core_start.js', 'layout.js', 'review.js',
  'tail_box.js', 'picture_view.js', 'view.js', 'input.js', 'app.js'];
const importLine = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w.]+)';\s*$/gm;
const exportedName = /^export\s+(?:async\s+)?(?:function|const|class)\s+(\w+)/gm;

// Comments that fill their lines, which the browser would otherwise scan on
// every load: one-line comments, and block comments that hold no end of a
// comment before their own, so that nothing after them on a line is lost.
const commentLines = /^[ \t]*(?:\/\/.*|\/\*(?:[^*]|\*(?!\/))*\*\/[ \t]*)\n/gm;

/** Each module becomes a function scope returning its exports; imports read them. */
function moduleScope(/** @type {string} */ name, /** @type {string} */ source) {
  const exported = [...source.matchAll(exportedName)].map((match) => match[1]);
  const body = source
    .replace(commentLines, '')
    .replace(importLine, (_, names, from) => `const {${names}} = modules['${from}'];`)
    .replace(/^export\s+/gm, '');
  return `modules['${name}'] = (() => {\n${body}\nreturn { ${exported.join(', ')} };\n})();\n`;
}

const source = (/** @type {string} */ name) => readFileSync(join(pageDir, name), 'utf8');
const wasmBase64 = readFileSync(wasmPath).toString('base64');
const { loadToolsCore } = await import(pathToFileURL(join(pageDir, 'core_tools.js')).href);
const { formMarkup } = await import(pathToFileURL(join(pageDir, 'form_markup.js')).href);
const core = await loadToolsCore(readFileSync(toolsWasmPath));
const form = formMarkup(core);

// A block, so that the page's globals stay its own.
let script = "'use strict';\n{\nconst modules = {};\n";
script += `modules['core_tables.js'] = { coreTables: ${JSON.stringify(core.tables)} };\n`;
for (const name of modules) script += moduleScope(name, source(name));
script += '}\n';
const style = [form.css, source('style.css'), `@media ${form.columnQuery} {\n${source('column.css')}}`, source('review.css')]
  .join('\n');
const hash = (/** @type {string} */ text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const html = readFileSync(join(pageDir, 'index.html'), 'utf8')
  .replace('SCRIPT_HASHES', hash(script))
  .replace('STYLE_HASH', hash(style))
  .replace('<style></style>', () => `<style>${style}</style>`)
  .replace('<script></script>', () => `<script>${script}</script>`)
  .replace('<div id="form"></div>', () => form.html)
  .replace('<script type="application/octet-stream" id="core-wasm"></script>',
    () => `<script type="application/octet-stream" id="core-wasm">${wasmBase64}</script>`);
if (![form.html, script, wasmBase64].every((part) => html.includes(part))) {
  throw new Error('index.html lacks the places for the form, the script or the core');
}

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
