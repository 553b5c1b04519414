// The list of what saving will change, as a phone shows it: a short list of lines (a value, a
// member, a bag, a flag area each), "more" for the rest, and the diff's every line one click
// away, with items named as the bags name them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileSession, makeSave, writeTemp, openFile, cliBytes } from './harness.mjs';

const s = fileSession();

// The texts of the list's lines that are on screen.
const shownLines = (page, within) => page.evaluate((selector) => [...document.querySelectorAll(`${selector} li`)]
  .filter((li) => li.checkVisibility()).map((li) => li.textContent), within);

test('with the forty commands ticked the list fits a screen, counts each bag and flag area, and names items', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'FORTY.SAV', makeSave({ seed: 777 })));
  const boxes = page.locator('#commands input[type=checkbox]');
  for (let i = 0; i < (await boxes.count()); ++i) await boxes.nth(i).check();
  await page.click('button[name=save]');

  const first = await shownLines(page, '.change-summary');
  assert.ok(first.length <= 10, `${first.length} lines`);
  assert.ok(first.includes('お金: 2440482814 → 9999999'), first.join('\n'));
  const more = page.locator('#change-list button[name=more]');
  assert.equal(await more.isVisible(), true);
  const hiddenCount = Number((await more.textContent()).match(/\d+/)[0]);
  await more.click();
  const summary = await shownLines(page, '.change-summary');
  assert.equal(summary.length, first.length + hiddenCount);
  assert.equal(await more.count(), 0);

  await page.click('#change-list .change-detail > summary');
  await page.waitForSelector('#change-list .change-detail li');
  const detail = await shownLines(page, '.change-detail');
  assert.match(await page.textContent('#change-list .change-detail > summary'), new RegExp(`\\(${detail.length} 行\\)`));
  // A bag's line counts its slots in the detail; a flag area's its flags set and cleared.
  const weapons = detail.filter((line) => /^武器 \d+: /.test(line));
  assert.ok(weapons.length > 100);
  assert.ok(summary.includes(`武器のふくろ: ${weapons.length} 枠`), summary.join('\n'));
  const titles = detail.find((line) => line.startsWith('称号 +'));
  assert.ok(summary.includes(`称号: ${titles.match(/\+(\d+)/)[1]} 個を付ける`), summary.join('\n'));
  // Items by the catalogue's names where it has them, never raw "id:count".
  assert.ok(detail.includes(weapons.find((line) => line.endsWith('→ くだものナイフ ×99'))), weapons.slice(0, 3).join('\n'));
  assert.deepEqual(detail.filter((line) => /\d+:\d+/.test(line)), []);
  assert.ok(detail.some((line) => /^アイテム \d+: .* → \d+ ×99$/.test(line)));
  await context.close();
});

test('a member\'s changes are one line under its name; nothing changed says so', async () => {
  const { page, context } = await s.open();
  // Its checksum right: saving as it is changes nothing.
  await openFile(page, await writeTemp(s.dir, 'ONE.SAV', await cliBytes(s.dir, makeSave(), [['fix']])));
  await page.click('button[name=save]');
  assert.equal(await page.locator('#change-list p').textContent(), '変更なし');
  await page.click('#save-dialog button[name=cancel]');

  await page.selectOption('select[name=member]', { label: 'BETA' });
  await page.fill('form[name=member] [name=name]', 'ROTO');
  await page.click('form[name=member] button[type=submit]');
  await page.click('button[name=save]');
  const lines = await shownLines(page, '.change-summary');
  const member = lines.filter((line) => line.startsWith('2 人目 ROTO: '));
  assert.equal(member.length, 1, lines.join('\n'));
  assert.match(member[0], /^2 人目 ROTO: 名前: BETA → ROTO、/);
  await context.close();
});
