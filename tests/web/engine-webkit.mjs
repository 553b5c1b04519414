// WebKitGTK (Safari's engine) for the browser tests: Debian's WebKitWebDriver starts MiniBrowser
// and speaks plain W3C WebDriver over HTTP, behind the page object of drivenPage.mjs. Each
// context is a driver and a browser of their own, with a scratch home (its own storage, service
// workers and download folder), on a virtual display this module starts: MiniBrowser needs X,
// and a display of its own keeps its windows away from any other program's.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { mkdtemp, mkdir, writeFile, readFile, rm } from 'node:fs/promises';
import { existsSync, readdirSync, openSync, closeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { EventEmitter } from 'node:events';
import { DrivenPage, DrivenDialog, DownloadFolder } from './drivenPage.mjs';

export const name = 'webkit';
const driverPath = process.env.WEBKIT_WEBDRIVER ?? '/usr/bin/WebKitWebDriver';

// What this engine's driver cannot do, by the name the tests skip it under.
export const limits = {
  beforeunload: 'WebKitWebDriver neither shows nor reports a beforeunload prompt',
  'no-webassembly': 'WebKitGTK has no switch for WebAssembly (its web process takes no JavaScriptCore options from the environment)',
  'phone-viewport': 'MiniBrowser\'s window is never narrower than its toolbar (447 pixels), and its driver emulates no device',
};

const kViewport = { width: 1280, height: 720 };
const kElement = 'element-6066-11e4-a52e-4f735466cecf';
const kCommandTimeout = 60000;
const kStartTimeout = 20000;
const kStartAttempts = 3;
const kConsoleWatch = 5000;
// WebDriver's code points for Playwright's key names.
const kKeys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017', Meta: '\uE03D',
};
const keyValue = (key) => kKeys[key] ?? key;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function miniBrowserPath() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const lib of readdirSync('/usr/lib')) {
    const candidate = path.join('/usr/lib', lib, 'webkit2gtk-4.1', 'MiniBrowser');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('MiniBrowser not found (is webkit2gtk-driver installed?)');
}

// A program in a process group of its own, so that stopping it stops the browser processes
// it started too; stop() waits until it has gone. One left running neither keeps the test's
// process from ending nor outlives it.
const running = new Set();
process.once('exit', () => {
  for (const child of running) child.signal('SIGKILL');
});

function spawnGroup(program, args, options) {
  const child = spawn(program, args, { ...options, detached: true });
  child.unref();
  running.add(child);
  const exited = new Promise((resolve) => {
    child.once('exit', resolve);
    child.once('error', resolve);
  }).then(() => running.delete(child));
  child.signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {
      // already gone
    }
  };
  const signal = child.signal;
  child.stop = async () => {
    if (child.exitCode !== null || child.signalCode !== null) return;
    signal('SIGTERM');
    const killer = setTimeout(() => signal('SIGKILL'), 5000);
    await exited;
    clearTimeout(killer);
  };
  return child;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// An X display of its own, numbered by Xvfb once it is ready.
async function startDisplay(scratch) {
  const numberFile = path.join(scratch, 'display');
  const fd = openSync(numberFile, 'w');
  const xvfb = spawnGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', fd] });
  closeSync(fd);
  for (let i = 0; i < 200; ++i) {
    const number = (await readFile(numberFile, 'utf8').catch(() => '')).trim();
    if (number) return { display: `:${number}`, stop: xvfb.stop };
    if (xvfb.exitCode !== null) break;
    await sleep(25);
  }
  await xvfb.stop();
  throw new Error('Xvfb did not start');
}

class WebDriverError extends Error {
  constructor(value) {
    super(`${value.error}: ${value.message}`);
    this.code = value.error;
  }
}

// One WebDriver session over HTTP.
class Session {
  constructor(base) {
    this.base = base;
  }

  async command(method, route, body, timeout = kCommandTimeout) {
    const url = `${this.base}${this.id ? `/session/${this.id}` : ''}${route}`;
    // A browser that stops answering fails the test with the command, instead of hanging it.
    const response = await fetch(url, {
      method,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeout),
    }).catch((error) => {
      throw new Error(`WebKitWebDriver: ${method} ${route}: ${error.message}`);
    });
    const { value } = await response.json();
    if (value && value.error) throw new WebDriverError(value);
    return value;
  }

  async start(capabilities) {
    const value = await this.command('POST', '/session', { capabilities: { alwaysMatch: capabilities } }, kStartTimeout);
    this.id = value.sessionId;
  }

  // Runs a function's source with the arguments; a rejection comes back as an error.
  async run(source, args) {
    const script = `const done = arguments[arguments.length - 1];
      const args = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${source})(...args)).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.message || error) }));`;
    const result = await this.command('POST', '/execute/async', { script, args });
    if (result && 'error' in result) throw new Error(result.error);
    return result?.value;
  }

  async keys(actions) {
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }
}

// Run in the page after every action: hooks for errors, console errors and dialogs kept by the
// document (WebDriver reports none of them), and what was loaded since the last call.
function drainPage() {
  const hooks = (window.tovaruneTestHooks ??= (() => {
    const state = { problems: [], reported: 0 };
    window.addEventListener('error', (event) => state.problems.push({ kind: 'pageerror', text: event.message }));
    window.addEventListener('unhandledrejection', (event) => state.problems.push({
      kind: 'pageerror', text: String(event.reason && event.reason.message || event.reason),
    }));
    const consoleError = console.error;
    console.error = (...parts) => {
      state.problems.push({ kind: 'console', text: parts.map(String).join(' ') });
      consoleError.apply(console, parts);
    };
    return state;
  })());
  const loaded = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .map((entry) => entry.name);
  const problems = hooks.problems.splice(0);
  const requests = loaded.slice(hooks.reported);
  hooks.reported = loaded.length;
  return { problems, requests };
}

function driverFor(session, page, context, downloads) {
  const element = async (selector, index) => session.run('(s, i) => document.querySelectorAll(s)[i]', [selector, index]);
  const id = (reference) => reference[kElement];
  const press = (keys) => [...keys.map((key) => ({ type: 'keyDown', value: keyValue(key) })),
    ...[...keys].reverse().map((key) => ({ type: 'keyUp', value: keyValue(key) }))];

  // An open dialog goes to the page's listeners; the next command waits for its answer.
  async function handleDialog() {
    let message;
    try {
      message = await session.command('GET', '/alert/text');
    } catch {
      return false;
    }
    let answered;
    const done = new Promise((resolve) => { answered = resolve; });
    await page.dialogOpened(new DrivenDialog({
      type: null,
      message,
      respond: async (accept, text) => {
        if (accept && text !== undefined) await session.command('POST', '/alert/text', { text });
        await session.command('POST', accept ? '/alert/accept' : '/alert/dismiss', {});
        answered();
      },
    }));
    await done;
    return true;
  }

  async function run(source, args) {
    try {
      return await session.run(source, args);
    } catch (error) {
      if (error.code !== 'unexpected alert open' || !(await handleDialog())) throw error;
      return session.run(source, args);
    }
  }

  return {
    downloads,
    element,
    run,
    click: (reference) => session.command('POST', `/element/${id(reference)}/click`, {}),
    setFiles: (reference, files) => session.command('POST', `/element/${id(reference)}/value`, { text: files.join('\n') }),
    keys: (chord) => session.keys(press(chord)),
    type: (text) => session.keys([...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }])),
    goto: (url) => session.command('POST', '/url', { url }),
    reload: () => session.command('POST', '/refresh', {}),
    async settle() {
      await handleDialog();
      const { problems, requests } = await session.run(drainPage.toString(), []);
      for (const url of requests) context.emit('request', { url: () => url });
      for (const problem of problems) {
        if (problem.kind === 'pageerror') page.emit('pageerror', new Error(problem.text));
        else page.emit('console', { type: () => 'error', text: () => problem.text });
      }
    },
  };
}

// A window whose page area (not its toolbar) has the size asked for.
async function setViewport(session, { width, height }) {
  for (let i = 0; i < 3; ++i) {
    const [innerWidth, innerHeight] = await session.run('() => [innerWidth, innerHeight]', []);
    if (innerWidth === width && innerHeight === height) return;
    const rect = await session.command('GET', '/window/rect');
    await session.command('POST', '/window/rect', { width: rect.width + width - innerWidth, height: rect.height + height - innerHeight });
  }
  const reached = await session.run('() => [innerWidth, innerHeight]', []);
  if (reached[0] !== width || reached[1] !== height) throw new Error(`MiniBrowser's page area is ${reached.join('x')}, not ${width}x${height}`);
}

// A driver on a free port with its browser's session started.
async function startOnce(env, capabilities) {
  const port = await freePort();
  const driver = spawnGroup(driverPath, [`--port=${port}`], { env, stdio: 'ignore' });
  const session = new Session(`http://127.0.0.1:${port}`);
  try {
    for (let i = 0; ; ++i) {
      if (driver.exitCode !== null || i === 200) throw new Error('WebKitWebDriver did not start');
      const status = await session.command('GET', '/status').catch(() => null);
      if (status?.ready) break;
      await sleep(25);
    }
    await session.start(capabilities);
    return { driver, session };
  } catch (error) {
    await driver.stop();
    throw error;
  }
}

// Seen under a full test run's load: a driver that lost its port to another program between
// freePort() and its start, and a MiniBrowser whose session never came. Both start again.
async function startDriver(env, capabilities) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await startOnce(env, capabilities);
    } catch (error) {
      if (attempt === kStartAttempts) throw error;
    }
  }
}

// A home of its own for one browser: MiniBrowser keeps its storage there, and saves downloads
// into the download folder its user-dirs file names (else into the home itself).
async function browserHome(scratch, display) {
  const home = await mkdtemp(path.join(scratch, 'home-'));
  const downloadDir = path.join(home, 'Downloads');
  await mkdir(path.join(home, '.config'), { recursive: true });
  await mkdir(downloadDir);
  await writeFile(path.join(home, '.config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const env = {
    PATH: process.env.PATH, DISPLAY: display, HOME: home, LANG: process.env.LANG ?? 'C.UTF-8',
    // No accessibility bus to look for (there is no session bus).
    NO_AT_BRIDGE: '1', GTK_A11Y: 'none',
    XDG_CONFIG_HOME: path.join(home, '.config'), XDG_DATA_HOME: path.join(home, '.local', 'share'),
    XDG_CACHE_HOME: path.join(home, '.cache'), XDG_RUNTIME_DIR: home,
  };
  return { env, downloadDir };
}

// What WebKit's console says while MiniBrowser loads the address and for a few seconds after:
// its errors, the browser's own (a policy it cannot read, say) among them. Under automation
// MiniBrowser writes no console, so this one runs on its own, writing its console out (the
// setting says stdout; it arrives on stderr).
async function consoleErrorsOfLoad(scratch, display, miniBrowser, url) {
  const { env } = await browserHome(scratch, display);
  const browser = spawnGroup(miniBrowser, ['--enable-write-console-messages-to-stdout=true', url],
    { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let output = '';
  browser.stderr.on('data', (chunk) => { output += chunk; });
  await sleep(kConsoleWatch);
  await browser.stop();
  // "CONSOLE SECURITY ERROR text" from the browser, "address:line:column: CONSOLE ERROR text"
  // from a script.
  return output.split('\n').filter((line) => /(^|: )CONSOLE (\w+ )?ERROR /.test(line));
}

export async function launch({ webAssembly = true } = {}) {
  if (!webAssembly) throw new Error(limits['no-webassembly']);
  const scratch = await mkdtemp(path.join(tmpdir(), 'tovarune-webkit-'));
  const { display, stop } = await startDisplay(scratch);
  const miniBrowser = miniBrowserPath();
  const open = new Set();
  return {
    consoleErrorsOfLoad: (url) => consoleErrorsOfLoad(scratch, display, miniBrowser, url),
    async newContext(options = {}) {
      const { env, downloadDir } = await browserHome(scratch, display);
      const { driver, session } = await startDriver(env, {
        unhandledPromptBehavior: 'ignore',
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      });
      await setViewport(session, options.viewport ?? kViewport);
      const context = new EventEmitter();
      let page;
      context.newPage = async () => {
        if (page) throw new Error('one page per WebKit context');
        page = new DrivenPage(null);
        page.driver = driverFor(session, page, context, new DownloadFolder(downloadDir));
        return page;
      };
      context.close = async () => {
        open.delete(context);
        await session.command('DELETE', '').catch(() => {});
        await driver.stop();
      };
      open.add(context);
      return context;
    },
    async close() {
      for (const context of [...open]) await context.close();
      await stop();
      await rm(scratch, { recursive: true, force: true });
    },
  };
}
