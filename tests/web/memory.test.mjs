// Memory as small as the work: the history keeps what each step changed, not a copy of the
// file, so a long session on a large file stays near what opening it took, and every step
// still goes back exactly.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  fileSession, makeSave, writeTemp, openFile, saveThroughPage, cliBytes, firstDifference, coreMemory, paddedSave,
  decideRepeatedly,
} from './harness.mjs';

const s = fileSession();

// Clicks a button n times in the page, each click handled before the next.
const clickTimes = (page, selector, n) => page.evaluate(({ selector, n }) => {
  for (let i = 0; i < n; ++i) document.querySelector(selector).click();
}, { selector, n });

test('200 "決定" on a 512 KiB save keep the memory within twice what opening took, and all undo exactly', async () => {
  const input = paddedSave();
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'CART.SAV', input));
  const opened = await coreMemory(page);
  assert.ok(opened > 0);
  await decideRepeatedly(page, 200);
  const after = await coreMemory(page);
  assert.ok(after <= 2 * opened, `${after} bytes after 200 steps, ${opened} after opening`);
  assert.equal(await page.inputValue('form[name=member] [name="level.warrior"]'), String(1 + (199 % 98)));

  await clickTimes(page, 'button[name=undo]', 200);
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  assert.equal(firstDifference((await saveThroughPage(page)).bytes, await cliBytes(s.dir, input, [['fix']])), null);
  await context.close();
});

test('a "決定" that changes no byte is no step to undo', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'SAME.SAV', makeSave()));
  // The first "決定" stores the member as shown (the made save's values are out of range);
  // the second, with nothing typed, writes the same bytes again.
  await page.click('form[name=member] button[type=submit]');
  assert.equal(await page.isDisabled('button[name=undo]'), false);
  await page.click('form[name=member] button[type=submit]');
  await page.click('form[name=party] button[type=submit]');
  await page.click('button[name=undo]');
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  await context.close();
});
