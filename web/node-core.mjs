// The built core run in node, as the page runs it but from files: the build reads its open
// schema this way (open-schema.mjs) and the contract test checks the module's exports.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

export async function runCore(moduleFile, wasmFile) {
  const { default: createTovarune } = await import(pathToFileURL(path.resolve(moduleFile)).href);
  const bytes = readFileSync(wasmFile);
  return createTovarune({
    instantiateWasm(imports, receiveInstance) {
      WebAssembly.instantiate(bytes, imports).then(({ instance }) => receiveInstance(instance));
      return {};
    },
  });
}
