import { session, makeSave, tempDir, writeTemp, openFile } from './harness.mjs';
const s = await session();
const { page } = await s.open();
const dir = await tempDir();
await openFile(page, await writeTemp(dir, 'A.SAV', makeSave({seed: 777})));
await page.$$eval('#commands input[type=checkbox]', (boxes) => boxes.forEach((box) => { box.checked = true; }));
await page.click('button[name=save]');
const lines = await page.$$eval('#change-list li, #change-list h3', (l) => l.map((x) => x.textContent));
console.log(lines.length);
const counts = {};
for (const l of lines) { const k = l.replace(/[0-9]+/g, '#').slice(0, 40); counts[k] = (counts[k] ?? 0) + 1; }
console.log(Object.entries(counts).sort((a,b)=>b[1]-a[1]).slice(0,60));
console.log(lines.filter((l) => !/^アイテム/.test(l)).slice(0, 80).join('\n'));
await s.close();
