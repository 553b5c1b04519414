// Debian's Chromium for the browser tests, driven headless by playwright-core: the page object
// the tests are written against is Playwright's own.
import { chromium } from 'playwright-core';

export const name = 'chromium';
const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// What this engine's driver cannot do, by the name the tests skip it under.
export const limits = {};

// Playwright starts Chromium without its sandbox itself (which running as root needs).
// `webAssembly: false` switches it off as Lockdown Mode on iOS and macOS does: V8 without its
// compilers and without the WebAssembly interpreter that Chromium's own --jitless keeps.
export function launch({ webAssembly = true } = {}) {
  const args = webAssembly ? [] : ['--js-flags=--jitless --no-wasm-interpreter'];
  return chromium.launch({ executablePath: chromiumPath, args });
}
