// Writes the core's open schema (the areas a file is opened on, the forms a save takes, the
// largest file taken and why a larger one is refused) as JSON, read once from the built core
// run here. The page's script carries it and index.html's open form is written from it, so the
// page asks nothing of its core before its first file: its start-up calls no function of the
// core's that would have to be compiled first.
// Run: node open-schema.mjs <the core's module, tovarune.js> <output>
import { readFileSync, writeFileSync } from 'node:fs';

const [corePath, outPath] = process.argv.slice(2);

// The core as the page runs it, its .wasm beside its module.
async function loadCore() {
  const { default: createTovarune } = await import(new URL(corePath, `file://${process.cwd()}/`).href);
  const bytes = readFileSync(corePath.replace(/[.]js$/, '.wasm'));
  return createTovarune({
    instantiateWasm(imports, receiveInstance) {
      WebAssembly.instantiate(bytes, imports).then(({ instance }) => receiveInstance(instance));
      return {};
    },
  });
}

// Parsed and written again: a text the core wrote that is not JSON stops the build here.
writeFileSync(outPath, `${JSON.stringify(JSON.parse((await loadCore()).openSchema()))}\n`);
