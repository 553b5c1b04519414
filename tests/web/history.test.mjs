// Undo and redo of every kind of change, back to the file as opened, by button and by key; the
// question before leaving with edits not saved.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileSession, unsupported, makeSave, writeTemp, openFile, saveThroughPage, cliBytes, firstDifference } from './harness.mjs';

const s = fileSession();

async function threeChanges(page) {
  await page.fill('form[name=member] [name="level.warrior"]', '42');
  await page.click('form[name=member] button[type=submit]');
  await page.fill('form[name=party] [name=money]', '777');
  await page.click('form[name=party] button[type=submit]');
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('button[name=copy-area]');
}

test('undo goes back change by change to the file as opened, and redo forward again', async () => {
  const input = makeSave({ seed: 4242 });
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'UNDO.SAV', input));
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  await threeChanges(page);
  await page.click('button[name=undo]');  // the area copy
  assert.equal(await page.inputValue('form[name=party] [name=money]'), '777');
  await page.locator('button[name=undo]').focus();
  await page.keyboard.press('Control+z');  // the money
  assert.notEqual(await page.inputValue('form[name=party] [name=money]'), '777');
  await page.keyboard.press('Control+z');  // the level
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  assert.notEqual(await page.inputValue('form[name=member] [name="level.warrior"]'), '42');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Control+y');
  assert.equal(await page.isDisabled('button[name=redo]'), true);
  assert.equal(await page.inputValue('form[name=member] [name="level.warrior"]'), '42');
  const redone = await saveThroughPage(page);
  const expected = await cliBytes(s.dir, input, [
    ['set', 'member.1.level.warrior=42', 'money=777'], ['copy-area', '--to', 'suspend'],
  ]);
  assert.equal(firstDifference(redone.bytes, expected), null);
  // The save (its checksum), the copy, the money and the level: back to the file as opened.
  await page.locator('button[name=undo]').focus();
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Control+z');
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  const undone = await saveThroughPage(page);
  assert.equal(firstDifference(undone.bytes, await cliBytes(s.dir, input, [['fix']])), null);
  await context.close();
});

test('"決定" is one step to undo whether clicked, pressed with Enter or submitted by a script', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'ONESTEP.SAV', makeSave()));
  const level = 'form[name=member] [name="level.warrior"]';
  const decideBy = {
    click: () => page.click('form[name=member] button[type=submit]'),
    enter: () => page.press(level, 'Enter'),
    script: () => page.evaluate(() => document.forms.member.requestSubmit()),
  };
  for (const [way, decide] of Object.entries(decideBy)) {
    await page.fill(level, '33');
    await decide();
    assert.equal(await page.inputValue(level), '33', way);
    await page.click('button[name=undo]');
    assert.equal(await page.isDisabled('button[name=undo]'), true, way);
    assert.notEqual(await page.inputValue(level), '33', way);
  }
  await context.close();
});

test('a new change after an undo drops what could have been redone', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'BRANCH.SAV', makeSave()));
  await threeChanges(page);
  await page.click('button[name=undo]');
  await page.fill('form[name=party] [name=bank]', '5');
  await page.click('form[name=party] button[type=submit]');
  assert.equal(await page.isDisabled('button[name=redo]'), true);
  await context.close();
});

test('leaving with edits not saved asks first; after saving, or with nothing changed, it does not', { skip: unsupported('beforeunload') }, async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'LEAVE.SAV', makeSave()));
  // Every question is noted; the one asked while `stay` is set is answered "stay on the page".
  const asked = [];
  let stay = false;
  let answered = () => {};
  page.on('dialog', async (dialog) => {
    asked.push(dialog.type());
    await (stay ? dialog.dismiss() : dialog.accept());
    answered();
  });
  await page.click('form[name=party] button[type=submit]');  // nothing changed: no edit
  await page.reload();
  assert.deepEqual(asked, []);

  await openFile(page, await writeTemp(s.dir, 'LEAVE.SAV', makeSave()));
  await page.fill('form[name=party] [name=money]', '1');
  await page.click('form[name=party] button[type=submit]');
  stay = true;
  const question = new Promise((resolve) => { answered = resolve; });
  await page.evaluate(() => setTimeout(() => location.reload(), 0));
  await question;
  assert.deepEqual(asked, ['beforeunload']);
  assert.equal(await page.inputValue('form[name=party] [name=money]'), '1');  // still there

  stay = false;
  await saveThroughPage(page);
  await page.reload();
  assert.deepEqual(asked, ['beforeunload']);
  await context.close();
});
