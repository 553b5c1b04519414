// What the page's modules find on the window beside the browser's own: the core's download,
// which the inline script of index.html starts before any module runs. Read by jsconfig.json
// only; no file of the page is made from it.
interface Window {
  tovaruneCoreFile?: Promise<Response>;
}
