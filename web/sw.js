// The offline copy. Installing stores the page's own small files; the loader then hands over the
// names of the game files it used (one build of the two, and the assets), which are stored too.
// Later visits are served from the store; the network is asked only for what is not in it.
// Every build has its own version, and a new one replaces the old store.
'use strict';
const kVersion = '__VERSION__';
const kShell = ['./', 'index.html', 'loader.js', 'manifest.webmanifest', 'icon.svg', 'icon-192.png',
                'icon-512.png', 'files.json'];
const kFiles = new Set(__FILES__);

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kVersion).then((cache) => cache.addAll(kShell)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== kVersion).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  const names = Array.isArray(event.data && event.data.store) ? event.data.store : [];
  const known = names.filter((name) => kFiles.has(name));
  event.waitUntil(caches.open(kVersion).then(async (cache) => {
    for (const name of known) if (!(await cache.match(name))) await cache.add(name);
  }));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  // The query string carries launch flags, not another file.
  event.respondWith(caches.open(kVersion)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});
