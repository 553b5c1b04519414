// Writes the page's index.html with what its first frame needs inside it, so that the frame is
// laid out and drawn as soon as the HTML is parsed, while the scripts and the core are still on
// their way:
// - the stylesheet, instead of one more file to wait for;
// - the open form's areas, named and labelled by the core's own records (its open schema, which
//   open-schema.mjs read from the built core), so the choice is there (and can be made) before
//   the page's core has loaded.
// The Content-Security-Policy admits exactly this stylesheet and the page's own inline scripts
// (`<script>` without attributes) by their SHA-256 and, as before, nothing but the page's own
// origin.
// Run: node inline-head.mjs <index.html> <style.css> <the open schema, opening.json> <output>
import { readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';

const [htmlPath, cssPath, openSchemaPath, outPath] = process.argv.slice(2);
const html = readFileSync(htmlPath, 'utf8');
const css = readFileSync(cssPath, 'utf8');
const link = '<link rel="stylesheet" href="style.css">';
const stylePolicy = "style-src 'self';";
const scriptPolicy = "script-src 'self' 'wasm-unsafe-eval';";
const areaChoice = '<select id="open-area" name="area"></select>';
for (const marker of [link, stylePolicy, scriptPolicy, areaChoice]) {
  if (html.split(marker).length !== 2) throw new Error(`${htmlPath}: expected ${marker} exactly once`);
}

const escaped = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const options = JSON.parse(readFileSync(openSchemaPath, 'utf8')).areas
  .map(({ name, label }) => `<option value="${escaped(name)}">${escaped(label)}</option>`).join('');

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((match) => sha256(match[1]));
writeFileSync(outPath, html
  .replace(stylePolicy, `style-src 'self' ${sha256(css)};`)
  .replace(scriptPolicy, `script-src 'self' 'wasm-unsafe-eval'${scripts.map((hash) => ` ${hash}`).join('')};`)
  .replace(link, () => `<style>${css}</style>`)
  .replace(areaChoice, () => areaChoice.replace('></select>', `>${options}</select>`)));
