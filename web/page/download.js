// Hands bytes (or a text) to the browser as a download under the given name; nothing leaves the
// machine.
/** @param {Uint8Array<ArrayBuffer> | string} contents @param {string} fileName @param {string} [type] */
export function download(contents, fileName, type = 'application/octet-stream') {
  const url = URL.createObjectURL(new Blob([contents], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  performance.mark('tovarune:download');
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A file's name with the extension of a form (".sav"); as it is for none, or when it has that
// extension in any case.
/** @param {string} name @param {string} extension */
export function withExtension(name, extension) {
  if (!extension) return name;
  const dot = name.lastIndexOf('.');
  const stem = dot > 0 ? name.slice(0, dot) : name;
  if (dot > 0 && name.slice(dot).toLowerCase() === extension.toLowerCase()) return name;
  return stem + extension;
}
