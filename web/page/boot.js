// Starts compiling the core the moment the page's first script runs, while the browser lays out
// and paints the page; core.js instantiates the compiled module once the page's modules run.
// An async module of its own: the page's main script runs only after parsing and the
// stylesheet, this one as soon as it has arrived.
export const compiledCore = WebAssembly.compileStreaming(fetch(new URL('tovarune.wasm', import.meta.url)));
