// Writes the page's index.html with its stylesheet inside it: the first frame is then laid out
// as soon as the HTML is parsed, while the scripts and the core are still on their way, instead
// of waiting for one more file. The Content-Security-Policy admits exactly this stylesheet by
// its SHA-256 and, as before, nothing but the page's own origin.
// Run: node inline-style.mjs <index.html> <style.css> <output>
import { readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';

const [htmlPath, cssPath, outPath] = process.argv.slice(2);
const html = readFileSync(htmlPath, 'utf8');
const css = readFileSync(cssPath, 'utf8');
const link = '<link rel="stylesheet" href="style.css">';
const policy = "style-src 'self';";
for (const marker of [link, policy]) {
  if (html.split(marker).length !== 2) throw new Error(`${htmlPath}: expected ${marker} exactly once`);
}
const hash = createHash('sha256').update(css, 'utf8').digest('base64');
writeFileSync(outPath, html
  .replace(policy, `style-src 'self' 'sha256-${hash}';`)
  .replace(link, () => `<style>${css}</style>`));
