// Keeps the page's own files so that, once loaded over http(s), the drill
// opens and plays without a network. It caches nothing else and sends no
// request of its own beyond fetching these files when installed.
//
// Each build names its cache after its files (build_page.mjs fills in the
// name and the list). A new build's worker fills its cache from the network,
// never from the browser's HTTP cache, which may still hold the old page;
// it takes over at once and deletes every older cache, so the next visit
// after it has installed opens the new build.
const cachePrefix = 'buoyancy-drill-';
const cacheName = `${cachePrefix}PAGE_VERSION`;
const files = ['PAGE_FILES'];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(event.request)),
  );
});
