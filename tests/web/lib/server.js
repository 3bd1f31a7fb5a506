// A small static file server on 127.0.0.1, for the browser tests and scripts/serve-web.
//
//   const server = await serve('/path/to/site', {'/scripts/': '/path/to/scripts'});
//   ... server.url + 'index.html' ...
//   await server.close();
//
// Serves the files under the root (and under each mounted folder, by URL prefix) with
// their content types; anything outside them, and anything that is not a regular file,
// is 404. GET and HEAD only. The page's own files (.html, .js, .wasm) go out gzip-compressed
// to a client that accepts it (Accept-Encoding), with Vary: Accept-Encoding either way.
// options.port: the port (default 0, any free one); options.cacheControl: the
// Cache-Control header (default no-store); options.isolated: send the headers that make the
// browser isolate the page (Cross-Origin-Opener-Policy and -Embedder-Policy), which gives it
// shared memory and so the program's threads.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.mo': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
};

const COMPRESSED = new Set(['.html', '.js', '.wasm']);

// Whether an Accept-Encoding header takes gzip: named, or *, without q=0.
function acceptsGzip(header) {
  let gzip = null;
  let any = null;
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((p) => p.trim());
    const q = params.find((p) => p.startsWith('q='));
    const wanted = q === undefined || Number(q.slice(2)) > 0;
    if (name === 'gzip' || name === 'x-gzip') gzip = wanted;
    else if (name === '*') any = wanted;
  }
  return gzip !== null ? gzip : any === true;
}

// The gzip of a file, kept while the file stays as it was.
const compressed = new Map();

function gzipped(file, st, done) {
  const kept = compressed.get(file);
  if (kept && kept.mtimeMs === st.mtimeMs && kept.size === st.size) return done(null, kept.bytes);
  fs.readFile(file, (err, bytes) => {
    if (err) return done(err);
    zlib.gzip(bytes, (e, out) => {
      if (e) return done(e);
      compressed.set(file, {mtimeMs: st.mtimeMs, size: st.size, bytes: out});
      done(null, out);
    });
  });
}

// The file a URL path names under root, or null when it leaves root.
function resolveUnder(root, relative) {
  const file = path.resolve(root, '.' + path.posix.normalize('/' + relative));
  const base = path.resolve(root);
  return file === base || file.startsWith(base + path.sep) ? file : null;
}

const ISOLATION = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};

function serve(root, mounts = {}, {port = 0, cacheControl = 'no-store', isolated = false} = {}) {
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, {Allow: 'GET, HEAD'});
      res.end();
      return;
    }
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      res.writeHead(400);
      res.end();
      return;
    }
    let file = null;
    const prefix = prefixes.find((p) => pathname.startsWith(p));
    if (prefix) file = resolveUnder(mounts[prefix], pathname.slice(prefix.length));
    else file = resolveUnder(root, pathname.slice(1));
    if (file && pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.stat(file || '', (err, st) => {
      if (!file || err || !st.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'});
        res.end('not found\n');
        return;
      }
      const ext = path.extname(file).toLowerCase();
      const headers = {
        'Content-Type': TYPES[ext] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': cacheControl,
        ...(isolated ? ISOLATION : {}),
      };
      if (COMPRESSED.has(ext)) {
        headers['Vary'] = 'Accept-Encoding';
        if (acceptsGzip(req.headers['accept-encoding'])) {
          gzipped(file, st, (e, bytes) => {
            if (e) {
              res.writeHead(500);
              res.end();
              return;
            }
            res.writeHead(200, {...headers, 'Content-Encoding': 'gzip', 'Content-Length': bytes.length});
            res.end(req.method === 'HEAD' ? undefined : bytes);
          });
          return;
        }
      }
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const bound = server.address().port;
      resolve({
        port: bound,
        url: `http://127.0.0.1:${bound}/`,
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(() => done());
        }),
      });
    });
  });
}

module.exports = {serve};
