// What the page's modules find on the window beside the browser's own: the core, downloaded and
// compiled by the inline script of index.html, which runs before any module; and the core's open
// schema, which the build writes beside the modules. Read by jsconfig.json only; no file of the
// page is made from it.
interface Window {
  tovaruneCore?: Promise<WebAssembly.Module>;
}

declare module '*/opening.json' {
  const openSchema: import('./binding/tovarune.js').OpenSchema;
  export default openSchema;
}
