// A new build put up at the same address reaches the pupil by itself, in
// each engine: build A is visited, then build B (a changed page) is served in
// its place; B shows by the second visit at the latest, A's cache is gone,
// and B opens and plays offline. The server lets browsers keep files for ten
// minutes, so a worker that filled its cache from the HTTP cache would keep A.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pupil, shown } from './support/drill_page.mjs';
import { engines, unavailable } from './support/engines.mjs';
import { paths } from './support/paths.mjs';
import { waitFor } from './support/play_table.mjs';
import { serve } from './support/static_server.mjs';

const webSources = fileURLToPath(new URL('../../web/', import.meta.url));

/** Build B: the same sources with another title, assembled as the build assembles them. */
function buildB() {
  const work = mkdtempSync(join(tmpdir(), 'buoyancy-build-b-'));
  cpSync(join(webSources, 'page'), join(work, 'page'), { recursive: true });
  const index = join(work, 'page', 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<title>浮力の練習</title>', '<title>浮力の練習 B</title>'));
  execFileSync('node', [join(webSources, 'build_page.mjs'), join(work, 'page'), paths.coreWasm, paths.coreToolsWasm, join(work, 'site'),
    join(paths.site, 'apple-touch-icon.png')]);
  return { site: join(work, 'site'), remove: () => rmSync(work, { recursive: true, force: true }) };
}

/** The cache a build's worker fills. @param {string} site */
function cacheOf(site) {
  const hash = /\$\{cachePrefix\}(\w+)`/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))?.[1];
  return `buoyancy-drill-${hash}`;
}

for (const engine of engines) {
  const reason = unavailable(engine);
  const skip = reason && 'skip' in reason ? reason.skip : undefined;
  test(`${engine.name}: a new build replaces the old one by the second visit, deletes its cache and works offline`, { skip }, async () => {
    if (reason && 'fail' in reason) assert.fail(reason.fail);
    const b = buildB();
    const server = await serve(paths.site);
    const tab = await engine.launch({ width: 792, height: 573 });
    try {
      const visit = async () => {
        await tab.goto(server.url);
        await waitFor(tab, () => document.documentElement.dataset.ready === 'true');
        return tab.evaluate(() => document.title);
      };
      const cacheNames = () => tab.evaluate(async () => (await caches.keys()).sort().join());
      /** Polls until the page's caches are exactly the one named. @param {string} name */
      const cachedOnly = async (name) => {
        for (let tries = 0; (await cacheNames()) !== name; ++tries) {
          assert.ok(tries < 150, `caches ${await cacheNames()}, never only ${name}`);
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
      };
      assert.equal(await visit(), '浮力の練習');
      // A's cache is named as soon as its worker starts filling it: only once
      // the worker is active has it fetched every file of build A.
      const active = await tab.evaluate(() => Promise.race([
        navigator.serviceWorker.ready.then(() => true),
        new Promise((resolve) => { setTimeout(() => resolve(false), 15000); }),
      ]));
      assert.ok(active, "build A's worker never became active");
      await cachedOnly(cacheOf(paths.site));

      server.serveFrom(b.site);
      const titles = [];
      for (let load = 1; load <= 2; ++load) {
        titles.push(await visit());
        // Between two visits the new worker has time to install, and deletes A's cache.
        await cachedOnly(cacheOf(b.site));
      }
      assert.equal(titles[1], '浮力の練習 B', `titles after B was put up: ${titles}`);

      await server.stop();
      assert.equal(await visit(), '浮力の練習 B', 'B opens offline');
      const hand = pupil(tab, 'click');
      await hand.keys([1]);
      await hand.submit();
      assert.match((await shown(tab)).marks[0], /^[○×]$/, 'and plays');
    } finally {
      await tab.close();
      await server.stop().catch(() => {});
      b.remove();
    }
  });
}
