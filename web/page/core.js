// Loads the core (WebAssembly) once; every panel reads and writes the save through it. The
// module was compiled by boot.js while the page was still loading; here it is instantiated.
import createTovarune from './tovarune.js';
import { compiledCore } from './boot.js';

export const core = await createTovarune({
  instantiateWasm(imports, receiveInstance) {
    compiledCore.then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receiveInstance(instance), (error) => console.error('Tovarune: the core did not load:', error));
    return {};
  },
});
