// The page's service worker: after one visit the page opens and runs without a network.
// Every file of the site is asked of the network first, so that an update of the site is
// what a visit gets whenever the network is there, and the copy kept of it is renewed; only
// where the network fails does the copy answer (the page, whatever its query and fragment,
// is index.html). A file played by ?play= is the network's alone: played offline, it cannot
// be read, and the page says so.
'use strict';

const CACHE = 'aquabox';
// The page registers the worker with the build it runs (?build=): the one on threads where
// it is isolated. That build's files are the ones kept.
const BUILD = new URL(self.location.href).searchParams.get('build') === 'threads'
  ? ['aquabox-threads.js', 'aquabox-threads.wasm', 'aquabox-threads.worker.js']
  : ['aquabox.js', 'aquabox.wasm'];
const SITE = ['index.html', ...BUILD, 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
const scope = new URL(self.registration.scope);
const siteUrls = new Set(SITE.map((name) => new URL(name, scope).href));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(SITE.map((name) => new Request(name, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The kept file that answers for a request: the site's files by their address without
// query, the page for every navigation of the scope.
function siteKey(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (request.mode === 'navigate' && (url.href === scope.href || url.pathname.endsWith('/'))) return new URL('index.html', scope).href;
  return siteUrls.has(url.href) ? url.href : null;
}

async function networkFirst(request, key) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(key, response.clone());
    return response;
  } catch (e) {
    const kept = await cache.match(key);
    if (kept) return kept;
    throw e;
  }
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const key = siteKey(event.request);
  if (key !== null) event.respondWith(networkFirst(event.request, key));
});
