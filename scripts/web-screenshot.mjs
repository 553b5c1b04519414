// Takes docs/screenshot-web.png: the built page (build/web) in headless Chromium with a save
// made to measure open in it, at a desktop width. Run: node scripts/web-screenshot.mjs
import path from 'node:path';
import { session, makeSave, tempDir, writeTemp, openFile } from '../tests/web/harness.mjs';

const out = path.resolve(process.argv[2] ?? 'docs/screenshot-web.png');
const s = await session();
try {
  const dir = await tempDir();
  const file = await writeTemp(dir, 'BOUKEN.SAV', makeSave({ names: ['ロト', 'ローラ', 'サマル', 'ムーン'] }));
  const { page } = await s.open({ viewport: { width: 1280, height: 900 } });
  await openFile(page, file);
  // The random pattern of the made save, tidied the way a user would: stored through the page.
  for (const [name, value] of [['money', '123456'], ['bank', '500000'], ['battles', '842'], ['quests', '37'],
    ['alchemy', '120'], ['inn', '4']]) await page.fill(`form[name=party] [name=${name}]`, value);
  await page.click('form[name=party] button[type=submit]');
  await page.selectOption('select[name=member]', { index: 1 });
  await page.click('form[name=member] button[name=strongest]');
  await page.selectOption('form[name=member] [name=job]', { label: 'そうりょ' });
  await page.selectOption('form[name=member] [name=sex]', { label: 'おんな' });
  await page.selectOption('form[name=member] [name="equip.weapon"]', { index: 12 });
  await page.selectOption('form[name=member] [name="equip.shield"]', { index: 3 });
  await page.click('form[name=member] button[type=submit]');
  await page.evaluate(() => {
    document.activeElement.blur();
    window.scrollTo(0, 0);
  });
  await page.screenshot({ path: out });
  console.log(out);
} finally {
  await s.close();
}
