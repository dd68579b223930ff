// Keeps the page's files so that it opens and computes without a network
// after the first visit. The build writes the files' digest into the name,
// so a new build replaces the old copies.
const CACHE = 'coilab-@DIGEST@';
const FILES = ['./', 'index.html', 'coilab.css', 'coilab.js', 'design_worker.js', 'coilab.mjs', 'coilab.wasm',
  'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('coilab-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first; what is not kept comes from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true })
      .then((kept) => kept || fetch(event.request))));
});
