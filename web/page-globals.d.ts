// What the page's modules find on the window beside the browser's own: the core, downloaded and
// compiled by the inline script of index.html, which runs before any module. Read by jsconfig.json
// only; no file of the page is made from it.
interface Window {
  tovaruneCore?: Promise<WebAssembly.Module>;
}
