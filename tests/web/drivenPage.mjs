// The part of Playwright's page that the browser tests use, for the engines Playwright does not
// drive here (Firefox over WebDriver BiDi, WebKit over W3C WebDriver). Each engine's module
// gives a small driver (run a function in the page, act on an element natively, press keys,
// navigate); this module builds the rest on it as Playwright behaves: an action waits until its
// element is there and can take it, keys go through the engine's real input, a dialog nobody
// listens for is dismissed, and a download is a file the browser wrote.
import { EventEmitter } from 'node:events';
import { readdir, stat, rename, copyFile, mkdtemp } from 'node:fs/promises';
import path from 'node:path';

const kTimeout = 30000;
const kPoll = 40;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What a waiting action needs of its element, checked in the page. The selector's index-th
// match; `visible` as Playwright means it: a box of its own and not `visibility: hidden`.
function elementState(selector, index) {
  const element = document.querySelectorAll(selector)[index];
  if (!element) return { attached: false };
  const box = element.getBoundingClientRect();
  const visible = box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden'
    && (element.checkVisibility ? element.checkVisibility() : true);
  const enabled = !element.matches(':disabled');
  const editable = enabled && !element.readOnly;
  return { attached: true, visible, enabled, editable, checked: element.checked === true };
}

// Playwright's key names, as one key or a chord such as "Control+z".
export function parseChord(chord) {
  const keys = chord === '+' ? ['+'] : chord.split('+').map((key, i, all) => (key === '' && i === all.length - 1 ? '+' : key));
  return keys.filter((key) => key !== '');
}

export class DrivenLocator {
  constructor(page, selector, index = 0) {
    this.page = page;
    this.selector = selector;
    this.index = index;
  }

  nth(index) { return new DrivenLocator(this.page, this.selector, index); }
  first() { return this.nth(0); }
  count() { return this.page.run((selector) => document.querySelectorAll(selector).length, this.selector); }
  async isVisible() { return (await this.page.state(this.selector, this.index)).visible === true; }
  async isHidden() { return !(await this.isVisible()); }
  click() { return this.page.clickAt(this.selector, this.index); }
  fill(text) { return this.page.fillAt(this.selector, this.index, text); }
  check() { return this.page.setCheckedAt(this.selector, this.index, true); }
  uncheck() { return this.page.setCheckedAt(this.selector, this.index, false); }
  selectOption(values) { return this.page.selectAt(this.selector, this.index, values); }
  inputValue() { return this.page.readAt(this.selector, this.index, (element) => element.value); }
  textContent() { return this.page.readAt(this.selector, this.index, (element) => element.textContent); }
  isDisabled() { return this.page.readAt(this.selector, this.index, (element) => element.matches(':disabled')); }
  focus() { return this.page.focusAt(this.selector, this.index); }
  async press(key) {
    await this.focus();
    await this.page.keyboard.press(key);
  }
}

// A browser dialog as the tests see it; `respond(accept, text)` answers it through the engine.
export class DrivenDialog {
  constructor({ type, message, respond }) {
    this.kind = type;
    this.text = message;
    this.respond = respond;
    this.answered = false;
  }

  type() {
    if (!this.kind) throw new Error('this engine\'s driver does not report what kind of dialog is open');
    return this.kind;
  }

  message() { return this.text; }
  accept(promptText) { return this.answer(true, promptText); }
  dismiss() { return this.answer(false); }

  async answer(accept, text) {
    if (this.answered) return;
    this.answered = true;
    await this.respond(accept, text);
  }
}

// The folder a browser saves downloads into. Each download found there is moved to a folder of
// its own, so that the next one of the same name is not renamed by the browser.
export class DownloadFolder {
  constructor(folder) {
    this.folder = folder;
  }

  async finished() {
    const names = await readdir(this.folder);
    const partial = (name) => name.startsWith('.') || /\.(part|wkdownload|crdownload|download)$/.test(name);
    const busy = new Set(names.filter(partial).map((name) => name.replace(/^\./, '').replace(/\.[^.]+$/, '')));
    return names.filter((name) => !partial(name) && !busy.has(name));
  }

  // Waits for a download that is complete: no partial file beside it and a size that stays.
  async next(timeout = kTimeout) {
    const deadline = Date.now() + timeout;
    let seen = new Map();
    while (Date.now() < deadline) {
      const sizes = new Map();
      for (const name of await this.finished()) sizes.set(name, (await stat(path.join(this.folder, name))).size);
      for (const [name, size] of sizes) {
        if (seen.get(name) === size && size > 0) return this.take(name);
      }
      seen = sizes;
      await sleep(100);
    }
    throw new Error(`no download arrived in ${this.folder} within ${timeout} ms`);
  }

  async take(name) {
    const own = await mkdtemp(path.join(this.folder, '..', 'download-'));
    const file = path.join(own, name);
    await rename(path.join(this.folder, name), file);
    return {
      suggestedFilename: () => name,
      path: async () => file,
      saveAs: (target) => copyFile(file, target),
    };
  }
}

// The page. `driver` is the engine's: run(source, args), element(selector, index), click(element),
// setFiles(element, files), keys(keyList) (one chord), type(text), goto(url), reload(),
// settle() (after every action: the engine's own events), downloads (a DownloadFolder).
export class DrivenPage extends EventEmitter {
  constructor(driver) {
    super();
    this.driver = driver;
    this.keyboard = {
      press: async (chord) => {
        await this.driver.keys(parseChord(chord));
        await this.settle();
      },
      type: async (text) => {
        await this.driver.type(text);
        await this.settle();
      },
    };
  }

  // Runs `fn` (a function or its source) in the page with the arguments, awaiting what it returns.
  run(fn, ...args) {
    return this.driver.run(typeof fn === 'function' ? fn.toString() : fn, args);
  }

  async settle() {
    await this.driver.settle?.();
  }

  // A dialog the engine reported: to the listeners if there are any, else dismissed.
  async dialogOpened(dialog) {
    if (this.listenerCount('dialog') > 0) this.emit('dialog', dialog);
    else await dialog.dismiss();
  }

  locator(selector) { return new DrivenLocator(this, selector); }

  state(selector, index) { return this.run(elementState, selector, index); }

  // Waits until the selector's index-th element meets every condition named (`visible`, ...).
  async waitFor(selector, index, conditions, timeout = kTimeout) {
    const deadline = Date.now() + timeout;
    let state;
    for (;;) {
      state = await this.state(selector, index).catch(() => ({ attached: false }));
      if (state.attached && conditions.every((condition) => state[condition])) return state;
      if (Date.now() > deadline) break;
      await sleep(kPoll);
    }
    throw new Error(`${selector} (match ${index}) is not ${conditions.join(', ') || 'there'} after ${timeout} ms: ${JSON.stringify(state)}`);
  }

  async elementAt(selector, index, conditions) {
    await this.waitFor(selector, index, conditions);
    return this.driver.element(selector, index);
  }

  async clickAt(selector, index) {
    await this.driver.click(await this.elementAt(selector, index, ['visible', 'enabled']));
    await this.settle();
  }

  // As Playwright fills: focused, everything selected, the text typed over it (so the page sees
  // real input and, when the focus leaves, a change).
  async fillAt(selector, index, text) {
    await this.waitFor(selector, index, ['visible', 'editable']);
    await this.run((s, i) => {
      const element = document.querySelectorAll(s)[i];
      element.focus();
      element.select();
    }, selector, index);
    if (text === '') await this.driver.keys(['Delete']);
    else await this.driver.type(text);
    await this.settle();
  }

  async setCheckedAt(selector, index, checked) {
    const state = await this.waitFor(selector, index, ['visible', 'enabled']);
    if (state.checked !== checked) await this.clickAt(selector, index);
    if ((await this.state(selector, index)).checked !== checked) throw new Error(`${selector} did not change to ${checked}`);
  }

  // As Playwright selects: by value or label (or index), once the options are there; input and
  // change are sent as a user's choice sends them.
  async selectAt(selector, index, values) {
    const wanted = (Array.isArray(values) ? values : [values]).map((v) => (typeof v === 'string' ? { valueOrLabel: v } : v));
    const deadline = Date.now() + kTimeout;
    for (;;) {
      await this.waitFor(selector, index, ['visible', 'enabled']);
      const chosen = await this.run((s, i, wants) => {
        const select = document.querySelectorAll(s)[i];
        const options = [...select.options];
        const picks = wants.map((want) => options.find((option, k) => (want.valueOrLabel !== undefined
          ? option.value === want.valueOrLabel || option.label === want.valueOrLabel
          : (want.value === undefined || option.value === want.value)
            && (want.label === undefined || option.label === want.label)
            && (want.index === undefined || k === want.index))));
        if (picks.some((pick) => !pick)) return null;
        for (const option of options) option.selected = picks.includes(option);
        select.dispatchEvent(new Event('input', { bubbles: true }));
        select.dispatchEvent(new Event('change', { bubbles: true }));
        return picks.map((pick) => pick.value);
      }, selector, index, wanted);
      if (chosen) {
        await this.settle();
        return chosen;
      }
      if (Date.now() > deadline) throw new Error(`${selector} has no option ${JSON.stringify(values)}`);
      await sleep(kPoll);
    }
  }

  async readAt(selector, index, read) {
    await this.waitFor(selector, index, []);
    return this.run(`(s, i) => (${read})(document.querySelectorAll(s)[i])`, selector, index);
  }

  async focusAt(selector, index) {
    await this.waitFor(selector, index, []);
    await this.run((s, i) => document.querySelectorAll(s)[i].focus(), selector, index);
  }

  async setInputFiles(selector, files) {
    await this.waitFor(selector, 0, []);
    await this.driver.setFiles(await this.driver.element(selector, 0), (Array.isArray(files) ? files : [files]).map((f) => path.resolve(f)));
    await this.settle();
  }

  async goto(url) {
    await this.driver.goto(url);
    await this.settle();
  }

  async reload() {
    await this.driver.reload();
    await this.settle();
  }

  // A string is a script, as a file's source is (a library put into the page), run for what it
  // does; a function is called with the argument and its result awaited.
  async evaluate(fn, arg) {
    const source = typeof fn === 'string' ? `function () {\n${fn}\n}` : fn;
    const result = await (arg === undefined ? this.run(source) : this.run(source, arg));
    await this.settle();
    return result;
  }

  $$eval(selector, fn, arg) {
    return this.run(`(s, a) => (${fn})([...document.querySelectorAll(s)], a)`, selector, arg);
  }

  // Polls until `fn` returns something truthy and returns it.
  async waitForFunction(fn, arg, { timeout = kTimeout } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = await (arg === undefined ? this.run(fn) : this.run(fn, arg)).catch(() => undefined);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`waitForFunction timed out after ${timeout} ms: ${fn}`);
      await this.settle();
      await sleep(kPoll);
    }
  }

  // Playwright's default state is `visible`.
  async waitForSelector(selector, { state = 'visible', timeout = kTimeout } = {}) {
    if (state === 'visible' || state === 'attached') return this.waitFor(selector, 0, state === 'visible' ? ['visible'] : [], timeout);
    const deadline = Date.now() + timeout;
    for (;;) {
      const now = await this.state(selector, 0);
      if (state === 'detached' ? !now.attached : !now.visible) return null;
      if (Date.now() > deadline) throw new Error(`${selector} still ${state === 'detached' ? 'attached' : 'visible'} after ${timeout} ms`);
      await sleep(kPoll);
    }
  }

  click(selector) { return this.locator(selector).click(); }
  fill(selector, text) { return this.locator(selector).fill(text); }
  check(selector) { return this.locator(selector).check(); }
  uncheck(selector) { return this.locator(selector).uncheck(); }
  selectOption(selector, values) { return this.locator(selector).selectOption(values); }
  inputValue(selector) { return this.locator(selector).inputValue(); }
  textContent(selector) { return this.locator(selector).textContent(); }
  isDisabled(selector) { return this.locator(selector).isDisabled(); }
  isVisible(selector) { return this.locator(selector).isVisible(); }
  isHidden(selector) { return this.locator(selector).isHidden(); }
  focus(selector) { return this.locator(selector).focus(); }
  press(selector, key) { return this.locator(selector).press(key); }

  async waitForEvent(event, { timeout = kTimeout } = {}) {
    if (event === 'download') return this.driver.downloads.next(timeout);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${event} within ${timeout} ms`)), timeout);
      this.once(event, (value) => {
        clearTimeout(timer);
        resolve(value);
      });
    });
  }
}
