// Hands bytes to the browser as a download under the given name; nothing leaves the machine.
export function download(bytes, fileName) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  performance.mark('tovarune:download');
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}
