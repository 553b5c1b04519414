// What the page downloads and keeps: the core once on a first visit, and a new build as a whole,
// never its index.html beside an older script or core, even from a host whose files browsers
// keep in their HTTP cache.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, readFile, writeFile, appendFile } from 'node:fs/promises';
import path from 'node:path';
import { fileSession, siteDir, openFile, writeTemp, makeSave } from './harness.mjs';

const s = fileSession();

const ready = 'body[data-ready="true"]';
// The files the page runs, each of which a marked build marks.
const kMarked = ['index.html', 'app.js', 'tovarune.wasm'];

// A WebAssembly custom section (id 0): its size, its name's size, the name, the payload.
function customSection(name, payload) {
  const body = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(payload)]);
  return Buffer.concat([Buffer.from([0, body.length]), body]);
}

// A copy of the built page in which every file the page runs says which build it is: index.html
// by a meta element, the script by a global it sets, the core by a custom section; sw.js differs
// as a new build's does (its cache named anew), so browsers install it.
async function markedBuild(mark) {
  const folder = path.join(s.dir, `build-${mark}`);
  await cp(siteDir, folder, { recursive: true });
  const edit = async (name, change) => writeFile(path.join(folder, name), change(await readFile(path.join(folder, name))));
  await edit('index.html', (html) => html.toString().replace('<meta charset="utf-8">',
    `<meta charset="utf-8"><meta name="tovarune-build" content="${mark}">`));
  await appendFile(path.join(folder, 'app.js'), `\n;(globalThis.tovaruneBuilds ??= {})['app.js'] = '${mark}';\n`);
  await appendFile(path.join(folder, 'tovarune.wasm'), customSection('tovarune-build', mark));
  await edit('sw.js', (script) => `${script.toString().replace(/tovarune-[0-9a-f]+/, (name) => `${name}-${mark}`)}\n// ${mark}\n`);
  return folder;
}

// Which build each file the page runs came from, the core by the module the page compiled.
const builds = (page) => page.evaluate(async () => ({
  'index.html': document.querySelector('meta[name=tovarune-build]')?.content,
  ...globalThis.tovaruneBuilds,
  'tovarune.wasm': WebAssembly.Module.customSections(await self.tovaruneCore, 'tovarune-build')
    .map((section) => new TextDecoder().decode(section)).join(),
}));

// Which build each marked file held by the page's caches came from, by path.
const cachedBuilds = (page) => page.evaluate(async () => {
  const found = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      const text = new TextDecoder('latin1').decode(await (await cache.match(request)).arrayBuffer());
      const mark = text.match(/(?:content="|= '|tovarune-build)(first|second)/);
      if (mark) (found[new URL(request.url).pathname] ??= []).push(mark[1]);
    }
  }
  return found;
});

const allFrom = (mark) => Object.fromEntries(kMarked.map((name) => [name, mark]));

// Waits until the registration's newest worker is the active one.
const updated = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  while (registration.installing || registration.waiting || registration.active?.state !== 'activated') {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
});

test('a changed build served at the same address replaces every file the page runs and keeps', async () => {
  const first = await markedBuild('first');
  const second = await markedBuild('second');
  Object.assign(s.server, { folder: first, cacheable: true });
  try {
    const { page, context } = await s.open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // now under the worker's control
    await page.waitForSelector(ready);
    assert.deepEqual(await builds(page), allFrom('first'));

    s.server.folder = second;
    await page.reload();  // the browser finds the new worker
    await page.waitForSelector(ready);
    await updated(page);
    await page.reload();
    await page.waitForSelector(ready);
    assert.deepEqual(await builds(page), allFrom('second'));
    const cached = await cachedBuilds(page);
    for (const [file, marks] of Object.entries(cached)) assert.deepEqual(marks, marks.map(() => 'second'), file);
    assert.deepEqual(Object.keys(cached).sort(), ['/', '/app.js', '/index.html', '/tovarune.wasm']);
    await context.close();
  } finally {
    Object.assign(s.server, { folder: siteDir, cacheable: false });
  }
});

test('a first visit downloads the core once', async () => {
  // Without the worker, whose own copy for offline use is a download of its own.
  s.server.absent.add('/sw.js');
  try {
    for (const cacheable of [false, true]) {
      s.server.cacheable = cacheable;
      const before = s.server.requests.length;
      const { page, context } = await s.open();
      await page.waitForFunction(() => document.readyState === 'complete');
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
      const cores = s.server.requests.slice(before).filter((request) => request === '/tovarune.wasm');
      assert.equal(cores.length, 1, `cacheable: ${cacheable}`);
      await context.close();
    }
  } finally {
    s.server.absent.delete('/sw.js');
    s.server.cacheable = false;
  }
});

test('from a host that does not say the core is WebAssembly, the core is still downloaded once and runs', async () => {
  s.server.absent.add('/sw.js');
  s.server.untyped.add('/tovarune.wasm');
  try {
    const before = s.server.requests.length;
    const { page, context } = await s.open();
    await openFile(page, await writeTemp(s.dir, 'UNTYPED.SAV', makeSave()));
    assert.match(await page.textContent('#status'), /成功/);
    assert.deepEqual(s.server.requests.slice(before).filter((request) => request === '/tovarune.wasm'), ['/tovarune.wasm']);
    await context.close();
  } finally {
    s.server.absent.delete('/sw.js');
    s.server.untyped.delete('/tovarune.wasm');
  }
});

test('a first load puts no error in the console, the browser\'s own about the page\'s policy included', async () => {
  assert.deepEqual(await s.consoleErrorsOfLoad(), []);
});
