// The console for Debian's Chromium in --app mode, for bench/shell-mount.sh: serves dist/
// on 127.0.0.1 as the shell does (every path that is not a file, /api/v1 included, is the
// document), with a small observer added to the document that reports the mount and the
// page's marks back. Each report goes, as the bench builds print them ("mounted_ms=..." and
// "phases_ms=..."), to the file named on the first line of the control file, counted from
// the wall-clock moment (microseconds) on its second line: the bench script writes both
// just before it starts Chromium.
//   node bench/chromium-app.mjs <dist-dir> <control-file>     (prints "port <n>")

import { appendFileSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { serveStatic } from '../server/static.mjs';

const [distDir, controlFile] = process.argv.slice(2);

// The same marks as the floor and the shell's bench build read, at the end of the body so
// that it runs before the console's module script, like their document-end user scripts.
const observer = `<script>(() => {
  const report = (line) => navigator.sendBeacon('/__bench/report', line);
  const marks = (paint) => {
    const t = performance.timing;
    report('marks=' + JSON.stringify([performance.timeOrigin, t.domInteractive - t.navigationStart, t.domContentLoadedEventStart - t.navigationStart, paint]));
  };
  const mounted = () => {
    report('mounted=' + Date.now());
    const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
    if (seen()) return marks(seen().startTime);
    new PerformanceObserver((list, o) => { if (seen()) { o.disconnect(); marks(seen().startTime); } }).observe({ type: 'paint', buffered: true });
    setTimeout(() => marks(-1), 5000);
  };
  const root = document.getElementById('root');
  if (root.firstChild) return mounted();
  new MutationObserver((_, o) => { if (root.firstChild) { o.disconnect(); mounted(); } }).observe(root, { childList: true });
})();</script>`;
const documentText = readFileSync(join(distDir, 'index.html'), 'utf8').replace('</body>', `${observer}</body>`);

let mountedMs = 0;

function record(body) {
  const [out, startedUs] = readFileSync(controlFile, 'utf8').split('\n');
  const started = Number(startedUs) / 1000;
  if (body.startsWith('mounted=')) {
    mountedMs = Math.round(Number(body.slice(8)) - started);
    appendFileSync(out, `mounted_ms=${mountedMs}\n`);
    return;
  }
  const [navigationWall, parsed, scripts, paint] = JSON.parse(body.slice(6));
  const navigation = navigationWall - started;
  const line = `phases_ms=navigation=${navigation.toFixed(0)} parsed=${(navigation + parsed).toFixed(0)} scripts=${(navigation + scripts).toFixed(0)} mounted=${mountedMs}`;
  appendFileSync(out, `${line}${paint >= 0 ? ` painted=${(navigation + paint).toFixed(0)}` : ''}\n`);
}

const server = createServer((req, res) => {
  const { pathname } = new URL(req.url ?? '/', 'http://127.0.0.1');
  if (pathname === '/__bench/report') {
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () => {
      record(body);
      res.writeHead(204).end();
    });
    return;
  }
  if (pathname.startsWith('/assets/')) {
    serveStatic(distDir, req, res, req.method ?? 'GET', pathname);
    return;
  }
  res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-cache' });
  res.end(documentText);
});
server.listen(0, '127.0.0.1', () => console.log(`port ${server.address().port}`));
