// Compiles the core as soon as it has arrived (its download was started by index.html while the
// page was parsed), while the browser lays out and paints the page; core.js instantiates the
// compiled module once the page's modules run.
// An async module of its own: the page's main script runs only after parsing, this one as soon
// as it has arrived. The bytes are compiled whole rather than streamed: a streamed compile
// decodes the module on the page's own thread, which is busy with the first frame by then.
// A browser without WebAssembly fetches nothing; a failure is reported by core.js.
export const compiledCore = typeof WebAssembly === 'object'
  ? (self.tovaruneCoreFile ?? fetch(new URL('tovarune.wasm', import.meta.url)))
    .then((response) => {
      if (!response.ok) throw new Error(`tovarune.wasm: HTTP ${response.status}`);
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes))
  : Promise.reject(new Error('no WebAssembly'));
// Taken up by core.js once the page's modules run; until then not an unhandled rejection.
compiledCore.catch(() => {});
