// Each panel's main path through the real page, with the downloaded bytes checked against the
// command line's bytes for the same edits (the core built natively, driven without the page).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  fileSession, cliPath, makeSave, writeTemp, openFile, saveThroughPage, cliBytes, firstDifference, kMemberFirst, kMemberSize,
} from './harness.mjs';

const s = fileSession();

async function openedPage(bytes, name = 'EDIT.SAV', area = 'save') {
  const opened = await s.open();
  await openFile(opened.page, await writeTemp(s.dir, name, bytes), area);
  return opened;
}

function assertSameBytes(actual, expected) {
  assert.equal(firstDifference(actual, expected), null);
}

const member = (page, name) => page.locator(`form[name=member] [name="${name}"]`);
const party = (page, name) => page.locator(`form[name=party] [name="${name}"]`);

test('a member\'s values, typed, picked and decided, save as the command line stores them', async () => {
  const input = makeSave();
  const { page, context, problems } = await openedPage(input);
  await page.selectOption('select[name=member]', { label: 'BETA' });
  await member(page, 'name').fill('ROTO');
  await member(page, 'level.warrior').fill('150');
  await member(page, 'exp.ranger').fill('-5');
  await member(page, 'skill-line.bow').fill(' 42x');
  await member(page, 'skill.17').check();
  await member(page, 'skill.0').uncheck();
  await member(page, 'equip.weapon').selectOption({ label: 'くだものナイフ' });
  await member(page, 'job').selectOption({ label: 'レンジャー' });
  await member(page, 'body-width').fill('70000');
  await member(page, 'hair-colour').selectOption({ label: 'タイプ3' });
  await page.click('form[name=member] button[type=submit]');
  const saved = await saveThroughPage(page);
  assert.equal(saved.name, 'EDIT.SAV');
  const expected = await cliBytes(s.dir, input, [[
    'set', 'member.2.name=ROTO', 'member.2.level.warrior=150', 'member.2.exp.ranger=-5',
    'member.2.skill-line.bow= 42x', 'member.2.skill.17=on', 'member.2.skill.0=off',
    'member.2.equip.weapon=19050', 'member.2.job=ranger', 'member.2.body-width=70000',
    'member.2.hair-colour=タイプ3',
  ]]);
  assertSameBytes(saved.bytes, expected);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a status row shows its limit once the edit ends, at both ends and for text', async () => {
  const { page, context } = await openedPage(makeSave());
  const cases = [
    ['level.warrior', '150', '99'],
    ['level.warrior', '0', '1'],
    ['level.warrior', 'abc', '1'],
    ['level.warrior', '-5', '99'],
    ['exp.warrior', '3000000000', '99999999'],
    ['exp.warrior', 'abc', 'abc'],
    ['skill-line.sword', ' 42x', ' 42x'],
    ['skill-points', '256', '255'],
  ];
  for (const [name, typed, shown] of cases) {
    await member(page, name).fill(typed);
    await member(page, name).press('Tab');
    assert.equal(await member(page, name).inputValue(), shown, `${name} typed ${typed}`);
  }
  await context.close();
});

test('"最弱" and "最強" show the limits, "コピー"/"貼付" another member, and only "決定" stores', async () => {
  const input = makeSave();
  const { page, context } = await openedPage(input);
  await page.click('form[name=member] button[name=strongest]');
  assert.equal(await member(page, 'level.warrior').inputValue(), '99');
  assert.equal(await member(page, 'exp.warrior').inputValue(), '99999999');
  await page.click('form[name=member] button[name=weakest]');
  assert.equal(await member(page, 'level.warrior').inputValue(), '1');
  assert.equal(await member(page, 'skill-points').inputValue(), '0');
  // Not decided: selecting the copy source again shows its stored values.
  await page.click('form[name=member] button[name=copy]');
  await page.selectOption('select[name=member]', { label: 'GAMMA' });
  await page.click('form[name=member] button[name=paste]');
  assert.equal(await member(page, 'name').inputValue(), 'ALPHA');
  await page.check('input[name=block-strongest]');
  await page.click('form[name=member] button[type=submit]');
  const saved = await saveThroughPage(page);
  // The command line's import stores an exported member as "決定" with its values shown.
  const source = await writeTemp(s.dir, 'source.sav', input);
  const exported = await writeTemp(s.dir, 'alpha.json', execFileSync(cliPath, ['export', source, '--member', '1']));
  const fromCli = await cliBytes(s.dir, input, [['import', '--member', '3', exported], ['set', 'member.3.unlisted=strongest']]);
  assertSameBytes(saved.bytes, fromCli);
  await context.close();
});

test('the party values store what was changed, clamped as typed values are', async () => {
  const input = makeSave();
  const { page, context } = await openedPage(input);
  await party(page, 'money').fill('99999999');
  await party(page, 'inn').fill('0');
  await party(page, 'quests').fill('-1');
  await page.click('form[name=party] button[type=submit]');
  assert.equal(await party(page, 'money').inputValue(), '9999999');
  assert.equal(await party(page, 'inn').inputValue(), '1');
  assert.equal(await party(page, 'quests').inputValue(), '255');
  const saved = await saveThroughPage(page);
  assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [['set', 'money=99999999', 'inn=0', 'quests=-1']]));
  await context.close();
});

test('the forty commands ticked run when saving, as the command line runs them', async () => {
  const input = makeSave({ seed: 777 });
  const { page, context } = await openedPage(input);
  const names = await page.$$eval('#commands input[type=checkbox]', (boxes) => boxes.map((box) => box.name));
  assert.equal(names.length, 40);
  for (const name of names) await page.check(`#commands input[name="${name}"]`);
  const saved = await saveThroughPage(page);
  assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [['run', ...names]]));
  await context.close();
});

test('copying the area asks first, then carries the open area over the other one', async () => {
  const input = makeSave({ seed: 99 });
  for (const area of ['save', 'suspend']) {
    const { page, context } = await openedPage(input, 'COPY.SAV', area);
    page.once('dialog', (dialog) => dialog.dismiss());
    await page.click('button[name=copy-area]');
    page.once('dialog', (dialog) => dialog.accept());
    await page.click('button[name=copy-area]');
    const saved = await saveThroughPage(page);
    const other = area === 'save' ? 'suspend' : 'save';
    assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [['copy-area', '--to', other], ['fix', '--area', area]]));
    await context.close();
  }
});

test('a bag slot at a time: the slots changed are stored, an item the bag does not take changes nothing', async () => {
  const input = makeSave({ seed: 31 });
  const { page, context } = await openedPage(input);
  await page.click('#bag-box > summary');
  await page.selectOption('form[name=bags] select[name=bag]', 'weapon');
  await page.fill('form[name=bags] [name="bag.weapon.5"]', 'くだものナイフ');
  await page.fill('form[name=bags] [name="bag.weapon.5.count"]', '3');
  await page.fill('form[name=bags] [name="bag.weapon.0"]', '');
  await page.click('form[name=bags] button[type=submit]');
  assert.equal(await page.inputValue('form[name=bags] [name="bag.weapon.0"]'), '');
  assert.equal(await page.inputValue('form[name=bags] [name="bag.weapon.0.count"]'), '0');
  await page.fill('form[name=bags] [name="bag.weapon.6"]', 'ひのきのぼうではない');
  await page.click('form[name=bags] button[type=submit]');
  assert.match(await page.textContent('#status'), /bag\.weapon\.6/);
  const saved = await saveThroughPage(page);
  assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [['set', 'bag.weapon.5=19050:3', 'bag.weapon.0=none']]));
  await context.close();
});

// The bag's list as the browser renders it: the slots whose rows are drawn, and whether a box
// lies within the list's view.
const bagList = 'form[name=bags] #bag-slots';
const drawnSlots = (page) => page.$$eval(`${bagList} input.bag-item`, (boxes) => boxes
  .filter((box) => box.checkVisibility())
  .map((box) => Number(box.name.split('.').at(-1))));
const boxInListView = ([list, box]) => {
  const view = document.querySelector(list).getBoundingClientRect();
  const row = document.querySelector(`${list} [name="${box}"]`)?.getBoundingClientRect();
  return row !== undefined && row.top >= view.top && row.bottom <= view.bottom;
};
const inListView = (page, name) => page.evaluate(boxInListView, [bagList, name]);
// Scrolls the list as a wheel would, once the frames have passed in which an engine may still
// bring the box last typed into back into view (Firefox does so after the typing).
const scrollBagList = (page, where) => page.evaluate(async ([list, to]) => {
  for (let i = 0; i < 2; ++i) await new Promise((resolve) => requestAnimationFrame(resolve));
  const box = document.querySelector(list);
  box.scrollTop = to === 'end' ? box.scrollHeight : 0;
}, [bagList, where]);

async function openedWeaponBag(input) {
  const opened = await openedPage(input);
  await opened.page.click('#bag-box > summary');
  await opened.page.selectOption('form[name=bags] select[name=bag]', 'weapon');
  return opened;
}

test('a bag draws a screenful of rows; slots typed far down and scrolled away are stored, a refused one scrolled back and marked', async () => {
  const input = makeSave({ seed: 77 });
  const { page, context } = await openedWeaponBag(input);
  const kLast = 271;  // the weapon bag's last slot
  const drawnAtTop = await drawnSlots(page);
  assert.ok(drawnAtTop.includes(0) && drawnAtTop.length <= 30, `drawn: ${drawnAtTop}`);
  await scrollBagList(page, 'end');
  await page.fill(`${bagList} [name="bag.weapon.${kLast}"]`, 'くだものナイフ');
  await page.fill(`${bagList} [name="bag.weapon.${kLast}.count"]`, '7');
  assert.ok(await inListView(page, `bag.weapon.${kLast}`));
  await page.fill(`${bagList} [name="bag.weapon.${kLast - 1}"]`, 'ひのきのぼうではない');
  // Once the focus has left them, rows scrolled away are no longer drawn.
  await page.focus('form[name=bags] select[name=bag]');
  await scrollBagList(page, 'top');
  for (const slot of [kLast - 1, kLast]) {
    await page.waitForSelector(`${bagList} [name="bag.weapon.${slot}"]`, { state: 'detached' });
  }
  const drawnBack = await drawnSlots(page);
  assert.ok(drawnBack.includes(0) && drawnBack.length <= 30, `drawn: ${drawnBack}`);

  await page.click('form[name=bags] button[type=submit]');
  const refused = `${bagList} [name="bag.weapon.${kLast - 1}"]`;
  assert.match(await page.textContent('#status'), new RegExp(`bag\\.weapon\\.${kLast - 1}\\b`));
  assert.ok(await page.isVisible(refused));
  assert.ok(await inListView(page, `bag.weapon.${kLast - 1}`));
  assert.equal(await page.$$eval(refused, (boxes) => boxes[0].getAttribute('aria-invalid')), 'true');
  // Nothing was stored; both edits are kept and go in with the next "決定".
  assert.equal(await page.inputValue(refused), 'ひのきのぼうではない');
  await page.fill(refused, '');
  await page.click('form[name=bags] button[type=submit]');
  assert.equal(await page.textContent('#status'), '');
  const saved = await saveThroughPage(page);
  assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [
    ['set', `bag.weapon.${kLast}=くだものナイフ:7`, `bag.weapon.${kLast - 1}=none`]]));
  await context.close();
});

test('Tab goes on from the last row drawn slot by slot, each scrolled into view; the focused row stays drawn', async () => {
  const input = makeSave({ seed: 78 });
  const { page, context } = await openedWeaponBag(input);
  const focused = () => page.evaluate(() => document.activeElement?.name);
  const last = Math.max(...await drawnSlots(page));
  await page.focus(`${bagList} [name="bag.weapon.${last}.count"]`);
  const kSteps = 12;
  for (let k = 1; k <= kSteps; ++k) {
    for (const box of [`bag.weapon.${last + k}`, `bag.weapon.${last + k}.count`]) {
      await page.keyboard.press('Tab');
      assert.equal(await focused(), box);
      await page.waitForFunction(boxInListView, [bagList, box], { timeout: 5000 });
    }
  }
  const target = last + kSteps;
  const drawn = await drawnSlots(page);
  assert.ok(!drawn.includes(0) && drawn.length <= 30, `drawn: ${drawn}`);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), `bag.weapon.${target}`);
  await page.fill(`${bagList} [name="bag.weapon.${target}"]`, 'くだものナイフ');
  await page.keyboard.press('Tab');
  await page.fill(`${bagList} [name="bag.weapon.${target}.count"]`, '9');
  // Scrolled away, the focused row and the next stay drawn: Tab still goes on to the next slot.
  await scrollBagList(page, 'top');
  await page.waitForSelector(`${bagList} [name="bag.weapon.0"]`);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), `bag.weapon.${target + 1}`);
  await page.click('form[name=bags] button[type=submit]');
  const saved = await saveThroughPage(page);
  assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [['set', `bag.weapon.${target}=くだものナイフ:9`]]));
  await context.close();
});

test('"決定" with nothing typed stores the member as shown, as the window and the command line do', async () => {
  const input = makeSave({ seed: 4711 });
  const warriorLevel = kMemberFirst + kMemberSize + 2 + 1;  // member 2, job 1
  input[warriorLevel] = 200;
  const { page, context } = await openedPage(input);
  await page.selectOption('select[name=member]', { label: 'BETA' });
  assert.equal(await member(page, 'level.warrior').inputValue(), '200');
  await page.click('form[name=member] button[type=submit]');
  const saved = await saveThroughPage(page);
  assert.equal(saved.bytes[warriorLevel], 99);
  // The command line stores the whole member when one value is set to what it shows.
  assertSameBytes(saved.bytes, await cliBytes(s.dir, input, [['set', 'member.2.name=BETA']]));
  await context.close();
});
