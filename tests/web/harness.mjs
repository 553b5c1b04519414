// What every browser test needs: the built page served from 127.0.0.1 by a server the test
// starts and stops, a browser (TOVARUNE_BROWSER: chromium, the default, firefox or webkit; each
// engine's module gives Playwright's page or the same subset of it), save files made to
// measure, and the command-line program for bytes made without the page.
import { createServer } from 'node:http';
import { readFile, mkdtemp, writeFile, stat } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { before, after } from 'node:test';

export const siteDir = process.env.TOVARUNE_SITE ?? path.resolve('build/web');
export const cliPath = process.env.TOVARUNE_CLI ?? path.resolve('build/native/tovarune-cli');
export const browserName = process.env.TOVARUNE_BROWSER ?? 'chromium';
const engine = await import(`./engine-${browserName}.mjs`);

// For node:test's `skip`: false where this engine's driver can do what is named, else why not.
export function unsupported(capability) {
  return engine.limits[capability] ?? false;
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// What a static host says of a file a browser may keep: fresh for an hour, and its validators.
function cacheHeaders(body, modified) {
  return {
    'Cache-Control': 'max-age=3600',
    ETag: `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`,
    'Last-Modified': modified.toUTCString(),
  };
}

// A static server of the page's folder on a free port of 127.0.0.1; `requests` lists every
// path asked for. A test may change what it serves as it goes: `folder` (another build at the
// same address), `cacheable` (the cache headers of a real static host, and 304 for a copy the
// browser still holds), `absent` (paths answered 404), `refused` (paths whose requests get no
// answer, as a request blocked on the way), `untyped` (paths served as
// application/octet-stream, as by a host that does not know the file's type), `offline` (every
// request refused); `hold(path)` keeps that path's answers back, as a slow network does, until
// the function it returns is called.
export async function startServer(folder = siteDir) {
  const state = {
    requests: [], offline: false, folder, cacheable: false, absent: new Set(), refused: new Set(), untyped: new Set(),
  };
  const held = new Map();
  state.hold = (pathname) => {
    let release;
    held.set(pathname, new Promise((resolve) => { release = resolve; }));
    return () => {
      held.delete(pathname);
      release();
    };
  };
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    state.requests.push(url.pathname);
    await held.get(url.pathname);
    if (state.offline || state.refused.has(url.pathname)) {
      request.socket.destroy();
      return;
    }
    const root = path.resolve(state.folder);
    const name = url.pathname.endsWith('/') ? `${url.pathname}index.html` : url.pathname;
    const file = path.join(root, path.normalize(decodeURIComponent(name)));
    if (!file.startsWith(`${root}${path.sep}`)) {
      response.writeHead(403).end();
      return;
    }
    if (state.absent.has(url.pathname)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      const type = state.untyped.has(url.pathname) ? undefined : types[path.extname(file)];
      const headers = { 'Content-Type': type ?? 'application/octet-stream' };
      if (state.cacheable) Object.assign(headers, cacheHeaders(body, (await stat(file)).mtime));
      if (state.cacheable && request.headers['if-none-match'] === headers.ETag) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  state.origin = `http://127.0.0.1:${server.address().port}`;
  state.stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return state;
}

// The engine's browser; `{ webAssembly: false }` starts it with WebAssembly switched off, as
// Lockdown Mode on iOS and macOS does (where the engine can: unsupported('no-webassembly')).
export async function launchBrowser(options) {
  return engine.launch(options);
}

// A page of `context` on the server's page, its errors noted, loaded until `loaded` holds in it.
async function loadPage(context, server, loaded) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await page.goto(`${server.origin}/`);
  await page.waitForFunction(loaded);
  return { context, page, problems };
}

const pageReady = () => document.body.dataset.ready === 'true';
// A page whose core cannot run sets no data-ready, but says why in its status line.
const statusSaid = () => document.querySelector('#status').textContent !== '';

// A fresh browser context on the page, ready to use; every request it makes is recorded.
export async function openPage(browser, server, options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  const requested = [];
  context.on('request', (request) => requested.push(request.url()));
  return { ...(await loadPage(context, server, pageReady)), requested };
}

// The errors a first load of the page puts in the console, the browser's own included where
// the engine's driver reports them (Playwright's Chromium does, Firefox's BiDi log reports the
// page's own; WebKit's module reads MiniBrowser's console), until a while after it is ready.
async function consoleErrorsOfLoad(browser, server) {
  if (browser.consoleErrorsOfLoad) return browser.consoleErrorsOfLoad(`${server.origin}/`);
  const { page, context, problems } = await openPage(browser, server);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 3000)));
  await context.close();
  return problems;
}

// The whole suite's browser and server, started once per test file.
export async function session() {
  const server = await startServer();
  const browser = await launchBrowser();
  return {
    server,
    browser,
    open: (options) => openPage(browser, server, options),
    consoleErrorsOfLoad: () => consoleErrorsOfLoad(browser, server),
    close: async () => {
      await browser.close();
      await server.stop();
    },
  };
}

// A test file's session and scratch folder (`dir`): started before its first test, closed
// after its last. Its members are there once the file's tests run.
export function fileSession() {
  const suite = {};
  before(async () => Object.assign(suite, await session(), { dir: await tempDir() }));
  after(() => suite.close());
  return suite;
}

// A save image: a repeatable pseudo-random pattern (so that a byte touched by mistake shows),
// the magic at the start of the game data and of the suspend area, and named members.
export const kSaveSize = 65536;
export const kMemberFirst = 136;
export const kMemberSize = 572;
export function makeSave({ header = 0, size = kSaveSize, trailer = 0, names = ['ALPHA', 'BETA', 'GAMMA'], seed = 12345 } = {}) {
  const bytes = new Uint8Array(header + size + trailer);
  let x = seed >>> 0;
  for (let i = 0; i < bytes.length; ++i) {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    bytes[i] = x >>> 16;
  }
  const magic = new TextEncoder().encode('DRAGON QUEST IX');
  for (const area of [0, 32768]) {
    if (header + area + magic.length <= header + size) bytes.set(magic, header + area);
    for (let k = 0; k <= names.length && k < 13; ++k) {
      const base = header + area + kMemberFirst + kMemberSize * k + 320;
      if (base + 10 > bytes.length) continue;
      bytes.fill(0, base, base + 10);
      if (k < names.length) bytes.set(new TextEncoder().encode(names[k]), base);
    }
  }
  return bytes;
}

export async function tempDir() {
  return mkdtemp(path.join(tmpdir(), 'tovarune-web-'));
}

export async function writeTemp(dir, name, bytes) {
  const file = path.join(dir, name);
  await writeFile(file, bytes);
  return file;
}

// Sets a file on the page's file input (after choosing the area) and waits for the verdict.
export async function openFile(page, file, area = 'save') {
  await page.selectOption('select[name=area]', area);
  await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
  await page.setInputFiles('input[type=file][name=file]', file);
  await page.waitForFunction(() => document.querySelector('#status').textContent !== '');
}

// Saves through the page (the list of changes, then the download) and returns the bytes.
export async function saveThroughPage(page) {
  await page.click('button[name=save]');
  const downloading = page.waitForEvent('download');
  await page.click('#save-dialog button[name=download]');
  const download = await downloading;
  const file = await download.path();
  return { name: download.suggestedFilename(), bytes: new Uint8Array(await readFile(file)) };
}

// The command line's result for the same edits: each step one run of tovarune-cli on a copy.
export async function cliBytes(dir, input, steps) {
  let current = await writeTemp(dir, `cli-${Math.random().toString(36).slice(2)}.sav`, input);
  for (const args of steps) {
    const next = `${current}.next`;
    execFileSync(cliPath, [args[0], current, ...args.slice(1), '-o', next]);
    current = next;
  }
  return new Uint8Array(await readFile(current));
}

export function firstDifference(a, b) {
  if (a.length !== b.length) return `lengths ${a.length} and ${b.length}`;
  const i = a.findIndex((byte, k) => byte !== b[k]);
  return i < 0 ? null : `byte ${i}: ${a[i]} and ${b[i]}`;
}

// The size of the core's memory, as the page last noted it (after opening and each change).
export async function coreMemory(page) {
  return page.evaluate(() => performance.getEntriesByName('tovarune:memory').at(-1)?.detail ?? null);
}

// A flash cart's 512 KiB save: the game data, then 0xFF.
export function paddedSave() {
  const bytes = new Uint8Array(512 * 1024).fill(0xff);
  bytes.set(makeSave({ seed: 2024 }));
  return bytes;
}

// "決定" on the member shown, `count` times in a row, each with its warrior level changed (to
// 1 + i % 98 for the i-th).
export async function decideRepeatedly(page, count) {
  await page.evaluate((times) => {
    const level = document.querySelector('form[name=member] [name="level.warrior"]');
    const decide = document.querySelector('form[name=member] button[type=submit]');
    for (let i = 0; i < times; ++i) {
      level.value = String(1 + (i % 98));
      decide.click();
    }
  }, count);
}

// The page in a browser of its own with WebAssembly switched off, until its status line says
// something; close() ends that browser. Where the engine has no such switch, a test using it
// skips with unsupported('no-webassembly').
export async function openWithoutWebAssembly(s) {
  const browser = await launchBrowser({ webAssembly: false });
  const opened = await loadPage(await browser.newContext(), s.server, statusSaid);
  return { ...opened, close: () => browser.close() };
}

// The page with the download of one of its files held back until release() is called, loaded
// until its document is parsed. close() ends the context and lets the file go.
export async function openWithFileHeld(s, file) {
  const release = s.server.hold(`/${file}`);
  const opened = await loadPage(await s.browser.newContext(), s.server, () => document.readyState !== 'loading');
  return {
    ...opened,
    release,
    close: async () => {
      release();
      await opened.context.close();
    },
  };
}

// The page with the request for one of its files failing: 'blocked' as a request blocked on
// the way fails (no answer at all), 'missing' as a file the server does not have (404), until
// its status line says something. close() ends the context and serves the file again.
export async function openWithFileFailing(s, file, how) {
  const failing = how === 'missing' ? s.server.absent : s.server.refused;
  failing.add(`/${file}`);
  const opened = await loadPage(await s.browser.newContext(), s.server, statusSaid);
  return {
    ...opened,
    close: async () => {
      failing.delete(`/${file}`);
      await opened.context.close();
    },
  };
}
