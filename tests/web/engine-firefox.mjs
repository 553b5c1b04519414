// Firefox ESR (Debian's firefox-esr) for the browser tests, driven over WebDriver BiDi by
// puppeteer-core, behind the page object of drivenPage.mjs. One browser per test file; each
// context is a user context of its own (its own storage and service workers).
import puppeteer from 'puppeteer-core';
import { mkdtemp, mkdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { EventEmitter } from 'node:events';
import { DrivenPage, DrivenDialog, DownloadFolder } from './drivenPage.mjs';

export const name = 'firefox';
const firefoxPath = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

// What this engine's driver cannot do, by the name the tests skip it under.
export const limits = {};

// Playwright's default viewport, so that every engine lays the page out alike.
const kViewport = { width: 1280, height: 720 };

// Firefox may hand keys to the page after the command that sent them has returned (seen under
// load), so a read that follows could come before them. The page counts the keys released;
// after sending, the driver waits until the count has grown by the keys sent.
function keysReleased() {
  if (window.tovaruneKeyups === undefined) {
    window.tovaruneKeyups = 0;
    window.addEventListener('keyup', () => { window.tovaruneKeyups += 1; }, true);
  }
  return window.tovaruneKeyups;
}

async function sendKeys(page, count, send) {
  const before = await page.evaluate(keysReleased);
  await send();
  // A key that left the page (a new document counts nothing) has been handled too.
  await page.waitForFunction((n) => !(window.tovaruneKeyups < n), { timeout: 10000, polling: 10 }, before + count);
}

// Playwright's key names that puppeteer's BiDi keyboard spells otherwise.
const kKeys = { Space: ' ' };
const keyName = (key) => kKeys[key] ?? key;

function driverFor(page, downloads) {
  const element = async (selector, index) => {
    const handle = await page.evaluateHandle((s, i) => document.querySelectorAll(s)[i], selector, index);
    return handle.asElement();
  };
  return {
    downloads,
    element,
    // The source becomes a function here (it is not run in node), which puppeteer sends as text.
    run: (source, args) => page.evaluate(new Function(`return (${source});`)(), ...args),
    click: (handle) => handle.click(),
    setFiles: (handle, files) => handle.uploadFile(...files),
    keys: (chord) => sendKeys(page, chord.length, async () => {
      const modifiers = chord.slice(0, -1);
      for (const key of modifiers) await page.keyboard.down(key);
      await page.keyboard.press(keyName(chord[chord.length - 1]));
      for (const key of modifiers.reverse()) await page.keyboard.up(key);
    }),
    type: (text) => sendKeys(page, [...text].length, () => page.keyboard.type(text)),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
  };
}

// `webAssembly: false` switches it off, as Lockdown Mode on iOS and macOS does.
export async function launch({ webAssembly = true } = {}) {
  const scratch = await mkdtemp(path.join(tmpdir(), 'tovarune-firefox-'));
  const downloadDir = path.join(scratch, 'downloads');
  await mkdir(downloadDir);
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath,
    headless: true,
    extraPrefsFirefox: {
      'browser.download.dir': downloadDir,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      // The downloads panel would open and take the focus from the next test's page.
      'browser.download.alwaysOpenPanel': false,
      'javascript.options.wasm': webAssembly,
    },
  });
  const downloads = new DownloadFolder(downloadDir);
  return {
    async newContext(options = {}) {
      const userContext = await browser.createBrowserContext();
      const context = new EventEmitter();
      context.newPage = async () => {
        const page = await userContext.newPage();
        await page.setViewport(options.viewport ?? kViewport);
        page.on('request', (request) => context.emit('request', { url: () => request.url() }));
        const driven = new DrivenPage(driverFor(page, downloads));
        page.on('pageerror', (error) => driven.emit('pageerror', error));
        page.on('console', (message) => driven.emit('console', message));
        page.on('dialog', (dialog) => driven.dialogOpened(new DrivenDialog({
          type: dialog.type(),
          message: dialog.message(),
          respond: (accept, text) => (accept ? dialog.accept(text) : dialog.dismiss()),
        })));
        return driven;
      };
      context.close = () => userContext.close();
      return context;
    },
    async close() {
      await browser.close();
      await rm(scratch, { recursive: true, force: true });
    },
  };
}
