// What Safari reads when a pupil adds the page to an iPad's home screen: a
// square PNG icon of 180 px with no transparency (iOS would show black
// there), and the tags that open it as an app under its own name.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage } from './support/browser.mjs';
import { paths } from './support/paths.mjs';

/** The header of a PNG file: size, colour type, and whether it has a transparency chunk. @param {Buffer} png */
function pngHeader(png) {
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG signature');
  assert.equal(png.toString('latin1', 12, 16), 'IHDR');
  const chunks = [];
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) chunks.push(png.toString('latin1', at + 4, at + 8));
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20), colourType: png[25], chunks };
}

test('the page names a 180 px opaque home-screen icon and opens as an app under its name', async () => {
  const browser = await openBrowser();
  try {
    const { page } = await openPage(browser.context);
    const head = await page.evaluate(() => ({
      icon: document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'),
      capable: document.querySelector('meta[name="apple-mobile-web-app-capable"]')?.getAttribute('content'),
      title: document.querySelector('meta[name="apple-mobile-web-app-title"]')?.getAttribute('content'),
    }));
    assert.deepEqual(head, { icon: 'apple-touch-icon.png', capable: 'yes', title: '浮力の練習' });
    const icon = pngHeader(readFileSync(join(paths.site, head.icon)));
    assert.deepEqual([icon.width, icon.height], [180, 180]);
    // Colour types 0 and 2 (grey and RGB) carry no alpha; tRNS would add a transparent colour.
    assert.ok([0, 2].includes(icon.colourType) && !icon.chunks.includes('tRNS'), `colour type ${icon.colourType}, ${icon.chunks}`);
  } finally {
    await browser.close();
  }
});
