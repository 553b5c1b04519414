// Writes the page's index.html with its stylesheet inside it: the first frame is then laid out
// as soon as the HTML is parsed, while the scripts and the core are still on their way, instead
// of waiting for one more file. The Content-Security-Policy admits exactly this stylesheet and
// the page's own inline scripts (`<script>` without attributes) by their SHA-256 and, as
// before, nothing but the page's own origin.
// Run: node inline-head.mjs <index.html> <style.css> <output>
import { readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';

const [htmlPath, cssPath, outPath] = process.argv.slice(2);
const html = readFileSync(htmlPath, 'utf8');
const css = readFileSync(cssPath, 'utf8');
const link = '<link rel="stylesheet" href="style.css">';
const stylePolicy = "style-src 'self';";
const scriptPolicy = "script-src 'self' 'wasm-unsafe-eval';";
for (const marker of [link, stylePolicy, scriptPolicy]) {
  if (html.split(marker).length !== 2) throw new Error(`${htmlPath}: expected ${marker} exactly once`);
}
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((match) => sha256(match[1]));
writeFileSync(outPath, html
  .replace(stylePolicy, `style-src 'self' ${sha256(css)};`)
  .replace(scriptPolicy, `script-src 'self' 'wasm-unsafe-eval'${scripts.map((hash) => ` ${hash}`).join('')};`)
  .replace(link, () => `<style>${css}</style>`));
