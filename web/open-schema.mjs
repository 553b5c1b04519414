// Writes the core's open schema (the areas a file is opened on, the forms a save takes, the
// largest file taken and why a larger one is refused) as JSON, read once from the built core
// run here. The page's script carries it and index.html's open form is written from it, so the
// page asks nothing of its core before its first file: its start-up calls no function of the
// core's that would have to be compiled first.
// Run: node open-schema.mjs <the core's module, tovarune.js> <output>
import { writeFileSync } from 'node:fs';
import { runCore } from './node-core.mjs';

const [corePath, outPath] = process.argv.slice(2);

// Parsed and written again: a text the core wrote that is not JSON stops the build here.
writeFileSync(outPath, `${JSON.stringify(JSON.parse((await runCore(corePath, corePath.replace(/[.]js$/, '.wasm'))).openSchema()))}\n`);
