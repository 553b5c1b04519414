// Loads the core (WebAssembly) once; every panel reads and writes the save through it.
import createTovarune from './tovarune.js';

export const core = await createTovarune();
