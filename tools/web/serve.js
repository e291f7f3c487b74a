#!/usr/bin/env node
// Serves the browser build (build/wasm/web) on the loopback address only, for a browser on
// this machine: node tools/web/serve.js [DIR] [PORT]. Files go out gzip-compressed to a browser
// that accepts it (compressed once, kept in memory), and never cached, so a rebuild shows at
// the next reload.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || path.join(__dirname, '../../build/wasm/web'));
const port = Number(process.argv[3] || process.env.PORT || 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png', '.ico': 'image/x-icon',
};
const packed = new Map();  // path -> {mtime, gz}

function send(req, res) {
  let name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) { res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n'); return; }
    const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
    const body = fs.readFileSync(file);
    if (!/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : body);
      return;
    }
    let p = packed.get(file);
    if (!p || p.mtime !== st.mtimeMs) packed.set(file, p = {mtime: st.mtimeMs, gz: zlib.gzipSync(body, {level: 9})});
    headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = p.gz.length;
    res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : p.gz);
  });
}

if (!fs.existsSync(path.join(root, 'index.html'))) {
  console.error(`serve: there is no browser build in ${root} (make web builds it)`);
  process.exit(1);
}
http.createServer(send).listen(port, '127.0.0.1', () => {
  console.log(`Fuzzlet is served at http://127.0.0.1:${port}/ (Ctrl+C stops)`);
});
