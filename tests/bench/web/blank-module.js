// The floor as first measured: a blank page that compiles and instantiates a .wasm of the
// page's size from a module file, then marks itself ready as the page does.
const { instance } = await WebAssembly.instantiateStreaming(fetch('blank.wasm'));
void instance;
document.body.dataset.ready = 'true';
performance.mark('tovarune:ready');
