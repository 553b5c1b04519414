// Loads the core (WebAssembly) once; every panel reads and writes the save through it. The
// module was downloaded and compiled by index.html's inline script (`self.tovaruneCore`) while
// the page was parsed and its first frame drawn; here it is instantiated.
// `core` is null until loadCore has resolved, and stays null when the core cannot run; `schema`
// (what the panels are made from) until loadSchema. `opening`, what the open controls are made
// from, is the core's open schema as the build read it from this core (web/open-schema.mjs):
// the page's start then calls nothing of the core's, whose every first call waits for that
// function to be compiled. What the core offers is declared in web/binding/tovarune.d.ts, which
// the tests check these modules against.
import createTovarune from './tovarune.js';
import openSchema from './opening.json';

/** @type {import('./tovarune.js').TovaruneCore} */
export let core = null;
export const opening = openSchema;
/** @type {import('./tovarune.js').Schema} */
export let schema = null;

// Why the core could not run: 'no-webassembly' (switched off, as Lockdown Mode does) or
// 'not-loaded' (the .wasm missing, blocked or damaged).
export class CoreFailure extends Error {
  constructor(reason, cause) {
    super(`Tovarune: the core did not load (${reason})`, { cause });
    this.reason = reason;
  }
}

export async function loadCore() {
  if (typeof WebAssembly !== 'object') throw new CoreFailure('no-webassembly');
  // The module's runtime is set up while the core is still compiling. emscripten waits for
  // receiveInstance for ever: a failed compile or instantiation must end the wait.
  let failed;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  const compiledCore = self.tovaruneCore ?? Promise.reject(new Error('the core\'s download was not started'));
  core = await Promise.race([failure, createTovarune({
    instantiateWasm(imports, receiveInstance) {
      compiledCore.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receiveInstance(instance))
        .catch((error) => failed(new CoreFailure('not-loaded', error)));
      return {};
    },
  })]);
  return core;
}

// What the panels are made from: read when they are made, after the open controls are shown.
export function loadSchema() {
  schema ??= JSON.parse(core.schema());
  return schema;
}
