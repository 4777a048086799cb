// A plain static web server for the page's folder, as a school's web host
// would be: it serves files and nothing else, lets browsers keep them for ten
// minutes as GitHub Pages does, can serve another folder from the same
// address (a new build put up), and can be stopped mid-test.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

/** @param {string} root */
export async function serve(root) {
  /** @type {string[]} */
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? '/', 'http://localhost').pathname);
    requests.push(path);
    const file = join(root, normalize(path.endsWith('/') ? `${path}index.html` : path));
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[/** @type {keyof types} */ (extname(file))] ?? 'application/octet-stream',
        'Cache-Control': 'max-age=600',
        'Last-Modified': (await stat(file)).mtime.toUTCString(),
      });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(undefined)));
  const address = /** @type {import('node:net').AddressInfo} */ (server.address());
  return {
    url: `http://127.0.0.1:${address.port}/`,
    requests,
    /** From now on serves another folder. @param {string} folder */
    serveFrom(folder) { root = folder; },
    stop: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve(undefined));
    }),
  };
}
