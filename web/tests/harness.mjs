// What the page's tests and benchmark share: the site served from this
// machine's loopback, and Debian's Chromium, headless, driven over its
// DevTools protocol.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { before, after } from 'node:test';
import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

export const site = resolve(process.env.COILAB_WEB_SITE || new URL('../../build-web/site', import.meta.url).pathname);
export const calc = process.env.COILAB_CALC || new URL('../../build/cli/coilab-calc', import.meta.url).pathname;

// A static server of the site folder on 127.0.0.1, on a free port; `close` switches the network off.
export async function serve() {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    try {
      const body = await readFile(join(site, path.endsWith('/') ? `${path}index.html` : path));
      response.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'text/html; charset=utf-8' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.keepAliveTimeout = 100;
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    address,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  };
}

export async function browser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--lang=en-GB'],
  });
}

// A page opened at the address, once the engine has answered.
export async function open(b, url, { width = 1280, height = 900, scale = 1, languages } = {}) {
  const page = await b.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  if (languages) {
    await page.evaluateOnNewDocument((l) => {
      Object.defineProperty(navigator, 'languages', { get: () => l });
      Object.defineProperty(navigator, 'language', { get: () => l[0] });
    }, languages);
  }
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.errors = errors;
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready]', { timeout: 20000 });
  return page;
}

// The figures a result area shows, by key.
export function shownFigures(page, command) {
  return page.$$eval(`[data-result="${command}"] td[data-key]`,
    (cells) => Object.fromEntries(cells.map((c) => [c.dataset.key, c.textContent])));
}

// For a test file: the site served and Chromium started before its tests, both closed after them.
export function servedSite() {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.chromium = await browser();
  });
  after(async () => {
    await shared.chromium?.close();
    await shared.server?.close();
  });
  return shared;
}
