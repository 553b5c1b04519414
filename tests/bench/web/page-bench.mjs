// The page's benchmark in headless Chromium: load to ready against a blank page that loads a
// .wasm of the same size, in the same run (two such floors: its script inline, and, as the goal
// was first measured, a module file of its own); then, once a file is read, the first member shown,
// and each action a user waits on until the next frame (selecting a member, "決定", a party
// value's and a bag slot's "決定", undo, the change list with all forty commands ticked),
// unthrottled and at 4 x CPU throttling; saving until the download starts; and the core's
// memory after 200 "決定" on a 512 KiB save. Medians and p95 of 20 runs each, with the
// machine's load. Not a test: run it with scripts/web-bench.sh.
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { createHash } from 'node:crypto';
import { readFile, readdir, writeFile, copyFile, stat } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { spawn } from 'node:child_process';
import {
  launchBrowser, makeSave, tempDir, writeTemp, siteDir, coreMemory, paddedSave, decideRepeatedly,
} from '../../web/harness.mjs';

const runs = Number(process.env.RUNS ?? 20);
const here = path.dirname(fileURLToPath(import.meta.url));

function summary(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
  return { median: at(0.5), p95: at(0.95) };
}

const fmt = ({ median, p95 }) => `median ${median.toFixed(2)} ms, p95 ${p95.toFixed(2)} ms`;

// A valid module of exactly `size` bytes: the header and one custom section of padding.
function blankWasm(size) {
  const header = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];
  const name = [0x01, 0x70];  // name length 1, "p"
  const leb = (n) => {
    const out = [];
    do {
      let b = n & 0x7f;
      n >>>= 7;
      if (n) b |= 0x80;
      out.push(b);
    } while (n);
    return out;
  };
  for (let payload = size - header.length - 1 - name.length; payload > 0; --payload) {
    const lengthBytes = leb(payload + name.length);
    if (header.length + 1 + lengthBytes.length + name.length + payload === size) {
      return new Uint8Array([...header, 0x00, ...lengthBytes, ...name, ...new Uint8Array(payload)]);
    }
  }
  throw new Error('no blank module of that size');
}

// A static server in a process of its own (the one scripts/web.sh runs), so that this
// process's work does not delay its answers.
async function startServer(folder) {
  const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', folder],
                      { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await new Promise((resolve, reject) => {
    child.stdout.on('data', (data) => {
      const found = /port (\d+)/.exec(String(data));
      if (found) resolve(Number(found[1]));
    });
    child.on('exit', () => reject(new Error('the server stopped')));
  });
  return { origin: `http://127.0.0.1:${port}`, stop: () => child.kill() };
}

async function siteSize() {
  let raw = 0;
  let compressed = 0;
  for (const name of await readdir(siteDir)) {
    const bytes = await readFile(path.join(siteDir, name));
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, compressed };
}

// Ready means the core is loaded and the open controls are on the screen: the later of the
// page's own mark and its first contentful paint (the floor paints nothing: its mark alone).
// The paint is taken from Chromium's trace (the frame's presentation, on the page's clock by the
// mark's own trace event): the paint time the page can read is rounded up to the next 4 ms step
// (coarse, as for every page that is not cross-origin isolated) while the marks are exact, so a
// ready taken from it ends up to 4 ms after the paint where the floor's ends at its event.
// Every load, the floor's too, is traced alike. `coarse` is the ready by the rounded paint.
async function readyTime(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const traced = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', {
    traceConfig: { includedCategories: ['loading', 'blink.user_timing'] }, transferMode: 'ReportEvents',
  });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
  await page.waitForFunction(() => document.querySelector('header') === null
    || performance.getEntriesByName('first-contentful-paint').length > 0);
  const time = await page.evaluate(() => ({
    mark: performance.getEntriesByName('tovarune:ready')[0].startTime,
    roundedPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0,
    panels: performance.getEntriesByName('tovarune:panels')[0]?.startTime ?? 0,
  }));
  await cdp.send('Tracing.end');
  await traced;
  await context.close();
  const mark = events.find((event) => event.name === 'tovarune:ready' && event.args?.data?.startTime !== undefined);
  const paint = events.find((event) => event.name === 'firstContentfulPaint');
  if (time.roundedPaint > 0 && !(mark && paint)) throw new Error(`${url}: the trace holds no paint or mark`);
  const paintTime = paint ? paint.ts / 1000 - (mark.ts / 1000 - mark.args.data.startTime) : 0;
  return {
    ...time,
    paint: paintTime,
    ready: Math.max(time.mark, paintTime),
    coarse: Math.max(time.mark, time.roundedPaint),
  };
}

const load = () => os.loadavg().map((n) => n.toFixed(2)).join(' ');

const floorDir = await tempDir();
const wasmSize = (await stat(path.join(siteDir, 'tovarune.wasm'))).size;
await writeFile(path.join(floorDir, 'blank.wasm'), blankWasm(wasmSize));
// The floor's inline script admitted by its hash, as inline-head.mjs admits the page's.
const blankPage = await readFile(path.join(here, 'blank.html'), 'utf8');
const blankScript = createHash('sha256').update(/<script>([\s\S]*?)<\/script>/.exec(blankPage)[1], 'utf8').digest('base64');
await writeFile(path.join(floorDir, 'blank.html'),
                blankPage.replace("script-src 'self'", `script-src 'self' 'sha256-${blankScript}'`));
// The floor as the goal was first measured against: the same page, its work started from a
// module file of its own (one request more than a blank page needs).
await writeFile(path.join(floorDir, 'blank-module.html'),
                blankPage.replace(/<!--[\s\S]*?<\/script>/, '<script type="module" src="blank-module.js"></script>'));
await copyFile(path.join(here, 'blank-module.js'), path.join(floorDir, 'blank-module.js'));

const site = await startServer(siteDir);
const floor = await startServer(floorDir);
// BENCH_AGAINST=folder[:folder...]: other builds of the page (the ones before a change), each
// loaded in turn with this one and the floor, so that an A/B of the load sees one machine.
const against = [];
for (const folder of (process.env.BENCH_AGAINST ?? '').split(':').filter(Boolean)) {
  against.push({ folder, server: await startServer(folder), loads: [] });
}
const browser = await launchBrowser();
const loadBefore = load();
const pageLoads = [];
const pageCoarse = [];
const pageMarks = [];
const pagePaints = [];
const panelLoads = [];
const floorLoads = [];
const moduleFloorLoads = [];
for (let i = 0; i < runs; ++i) {
  // Interleaved, so that all see the same machine.
  floorLoads.push((await readyTime(browser, `${floor.origin}/blank.html`)).ready);
  moduleFloorLoads.push((await readyTime(browser, `${floor.origin}/blank-module.html`)).ready);
  const times = await readyTime(browser, `${site.origin}/`);
  pageLoads.push(times.ready);
  pageCoarse.push(times.coarse);
  pageMarks.push(times.mark);
  pagePaints.push(times.paint);
  panelLoads.push(times.panels);
  for (const other of against) other.loads.push(await readyTime(browser, `${other.server.origin}/`));
}

const dir = await tempDir();
const file = await writeTemp(dir, 'BENCH.SAV', makeSave({ names: Array.from({ length: 13 }, (_, k) => `M${k}`) }));

// "Until the next frame": past the next animation frame's callbacks and its rendering (a
// message posted from the frame's callback is handled once the frame has been drawn).
function untilNextFrame() {
  window.nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  }));
  // Times an action (run in the page) until the next frame.
  window.timed = async (action) => {
    const t0 = performance.now();
    action();
    await window.nextFrame();
    return performance.now() - t0;
  };
}

// The actions a user waits on, each timed until the next frame, in one page with a file open;
// the bags' box is opened (not timed) before its slot is decided.
async function actions(page, k) {
  const times = {};
  times.select = await page.evaluate((member) => window.timed(() => {
    const list = document.querySelector('select[name=member]');
    list.selectedIndex = member;
    list.dispatchEvent(new Event('change'));
  }), k);
  times.decide = await page.evaluate(() => window.timed(() => {
    document.querySelector('form[name=member] [name="level.warrior"]').value = '50';
    document.querySelector('form[name=member] button[name=decide]').click();
  }));
  times.party = await page.evaluate(() => window.timed(() => {
    document.querySelector('form[name=party] [name=money]').value = '4321';
    document.querySelector('form[name=party] button[name=decide]').click();
  }));
  await page.click('#bag-box > summary');
  await page.selectOption('form[name=bags] select[name=bag]', 'weapon');
  times.bag = await page.evaluate(() => window.timed(() => {
    document.querySelector('form[name=bags] [name="bag.weapon.5"]').value = 'くだものナイフ';
    document.querySelector('form[name=bags] button[name=decide]').click();
  }));
  times.undo = await page.evaluate(() => window.timed(() => document.querySelector('button[name=undo]').click()));
  await page.$$eval('#commands input[type=checkbox]', (boxes) => boxes.forEach((box) => { box.checked = true; }));
  times.changes = await page.evaluate(() => window.timed(() => document.querySelector('button[name=save]').click()));
  return times;
}

const firstShown = [];
const save = [];
const figures = { unthrottled: {}, throttled: {} };
const note = (into, times) => {
  for (const [name, time] of Object.entries(times)) (into[name] ??= []).push(time);
};
for (let i = 0; i < runs; ++i) {
  for (const [how, rate] of [['unthrottled', 1], ['throttled', 4]]) {
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
    await page.setInputFiles('input[type=file][name=file]', file);
    await page.waitForFunction(() => performance.getEntriesByName('tovarune:file-shown').length > 0);
    await page.evaluate(untilNextFrame);
    if (rate !== 1) {
      // A mid-range phone: the renderer's CPU slowed four times.
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    } else {
      firstShown.push(await page.evaluate(() => performance.getEntriesByName('tovarune:file-shown')[0].startTime
        - performance.getEntriesByName('tovarune:file-read')[0].startTime));
    }
    note(figures[how], await actions(page, 1 + (i % 12)));
    if (rate === 1) {
      const downloading = page.waitForEvent('download');
      save.push(await page.evaluate(async () => {
        const t0 = performance.now();
        document.querySelector('#save-dialog button[name=download]').click();
        while (performance.getEntriesByName('tovarune:download').length === 0) await new Promise((r) => setTimeout(r, 0));
        return performance.getEntriesByName('tovarune:download')[0].startTime - t0;
      }));
      await downloading;
    }
    await context.close();
  }
}

// The core's memory over a long session: a flash cart's 512 KiB save, 200 "決定" each with an
// edit, the memory read right after opening and after the last.
const memory = await (async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
  await page.setInputFiles('input[type=file][name=file]', await writeTemp(dir, 'CART.SAV', paddedSave()));
  await page.waitForFunction(() => performance.getEntriesByName('tovarune:file-shown').length > 0);
  const opened = await coreMemory(page);
  await decideRepeatedly(page, 200);
  const after = await coreMemory(page);
  await context.close();
  return { opened, after };
})();
const loadAfter = load();
await browser.close();
site.stop();
floor.stop();
for (const other of against) other.server.stop();

const size = await siteSize();
const pageLoad = summary(pageLoads);
const floorLoad = summary(floorLoads);
const moduleFloorLoad = summary(moduleFloorLoads);
const ratios = (median) => `ratio ${(median / floorLoad.median).toFixed(2)}, `
  + `${(median / moduleFloorLoad.median).toFixed(2)} against the module floor`;
console.log(`Chromium ${browser.version()}, ${os.cpus().length} cores, load average (1/5/15 min) ${loadBefore} before, ${loadAfter} after; ${runs} runs each`);
console.log(`page load to ready:       ${fmt(pageLoad)}`);
console.log(`  its mark alone:         ${fmt(summary(pageMarks))}`);
console.log(`  its first paint alone:  ${fmt(summary(pagePaints))}`);
console.log(`  by the rounded paint:   ${fmt(summary(pageCoarse))}, ${ratios(summary(pageCoarse).median)}`);
console.log(`hidden panels made:       ${fmt(summary(panelLoads))}`);
console.log(`floor (blank + ${wasmSize} B .wasm): ${fmt(floorLoad)}`);
console.log(`module floor (its script a file): ${fmt(moduleFloorLoad)}`);
console.log(`ratio of medians:         ${(pageLoad.median / floorLoad.median).toFixed(2)} (goal at most 1.5)`);
console.log(`  against the module floor: ${(pageLoad.median / moduleFloorLoad.median).toFixed(2)}`);
for (const { folder, loads } of against) {
  const other = summary(loads.map((time) => time.ready));
  console.log(`${folder} to ready: ${fmt(other)}, ${ratios(other.median)}`);
  console.log(`  its mark alone: ${fmt(summary(loads.map((time) => time.mark)))}; its first paint alone: ${fmt(summary(loads.map((time) => time.paint)))}`);
  const coarse = summary(loads.map((time) => time.coarse));
  console.log(`  by the rounded paint: ${fmt(coarse)}, ${ratios(coarse.median)}`);
}
console.log(`first member shown:       ${fmt(summary(firstShown))} (goal < 16 ms)`);
const labels = {
  select: 'select a member', decide: '"決定"', party: 'a party value\'s "決定"', bag: 'a bag slot\'s "決定"',
  undo: 'undo', changes: 'change list, 40 ticked',
};
for (const [how, goal] of [['unthrottled', 16], ['throttled', 50]]) {
  console.log(`${how === 'throttled' ? 'at 4 x CPU throttling' : 'unthrottled'}, until the next frame (goal < ${goal} ms):`);
  for (const [name, label] of Object.entries(labels)) console.log(`  ${fmt(summary(figures[how][name]))}: ${label}`);
}
console.log(`save, 40 commands ticked: ${fmt(summary(save))} (until the download starts)`);
const mib = (n) => `${(n / 1048576).toFixed(1)} MiB`;
console.log(`core memory, 512 KiB save: ${mib(memory.opened)} opened, ${mib(memory.after)} after 200 "決定" (${(memory.after / memory.opened).toFixed(2)} x, goal at most 2)`);
console.log(`everything the page loads: ${size.raw} B, ${size.compressed} B gzip -9 (goals 1 MB, 300 KB)`);
