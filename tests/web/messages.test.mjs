// What the status line says happened: a core that cannot run, a file refused and why (the
// document open before kept, and named), a file opened with a warning, a typed value the core
// refused; and that none of it throws into the console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open as openHandle } from 'node:fs/promises';
import path from 'node:path';
import {
  fileSession, makeSave, writeTemp, openFile, saveThroughPage, cliBytes, firstDifference, coreMemory,
  openWithoutWebAssembly, openWithFileFailing, unsupported,
} from './harness.mjs';

const s = fileSession();

const status = (page) => page.textContent('#status');
const statusRole = (page) => page.evaluate(() => document.querySelector('#status').getAttribute('role'));
const inputNames = (page) => page.evaluate(() => [...document.querySelector('input[type=file][name=file]').files].map((f) => f.name));

// Each way the core can fail to run: where the engine cannot make it fail so, skipped by name.
const coreFailures = [
  ['WebAssembly switched off', () => openWithoutWebAssembly(s), /WebAssembly を有効に/, unsupported('no-webassembly')],
  ['tovarune.wasm missing', () => openWithFileFailing(s, 'tovarune.wasm', 'missing'), /tovarune\.wasm.*再読み込み/, false],
  ['tovarune.wasm blocked', () => openWithFileFailing(s, 'tovarune.wasm', 'blocked'), /tovarune\.wasm.*再読み込み/, false],
];
for (const [way, start, words, skip] of coreFailures) {
  test(`a core that cannot run (${way}) says so and what to do, and takes no file`, { skip }, async () => {
    const opened = await start();
    try {
      const { page, problems } = opened;
      assert.match(await status(page), words);
      assert.match(await status(page), /動かせません/);
      assert.equal(await statusRole(page), 'alert');
      assert.equal(await page.isDisabled('input[type=file][name=file]'), true);
      assert.equal(await page.locator('#editor').isVisible(), false);
      assert.deepEqual(problems.filter((p) => !/tovarune\.wasm|Failed to load resource/.test(p)), []);
    } finally {
      await opened.close();
    }
  });
}

test('a refused file is named with its reason; the file open before stays open and named', async () => {
  const { page, context, problems } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'GOOD.SAV', makeSave()));
  const before = await coreMemory(page);
  // A save of the game padded past 16 MiB: the size alone refuses it, before it is read.
  const big = path.join(s.dir, 'BIG.SAV');
  const handle = await openHandle(big, 'w');
  await handle.write(makeSave());
  await handle.truncate(20 * 1024 * 1024);
  await handle.close();
  const cases = [
    ['NOGAME.SAV', new Uint8Array(70000), /このゲームのセーブデータではありません/],
    ['SHIFTED.SAV', makeSave({ header: 20 }), /このゲームのセーブデータではありません/],
    ['BIG.SAV', null, /16 MiB より大きい/],
  ];
  for (const [name, bytes, reason] of cases) {
    await openFile(page, bytes ? await writeTemp(s.dir, name, bytes) : big);
    const said = await status(page);
    assert.match(said, new RegExp(`^読み込み失敗: ${name.replace('.', '\\.')}: `), name);
    assert.match(said, reason, name);
    assert.match(said, /開いているファイルは GOOD\.SAV のままです/, name);
    assert.equal(await statusRole(page), 'alert', name);
    assert.deepEqual(await inputNames(page), ['GOOD.SAV'], name);
    assert.match(await page.textContent('#file-info-list'), /GOOD\.SAV/, name);
    assert.equal(await page.inputValue('form[name=member] [name=name]'), 'ALPHA', name);
  }
  // Not taken into the core's memory either.
  assert.equal(await coreMemory(page), before);
  // After a refusal the next good file opens as ever, and a message is no alert.
  await openFile(page, await writeTemp(s.dir, 'NEXT.SAV', makeSave({ names: ['NEXT'] })));
  assert.match(await status(page), /^読み込み 成功/);
  assert.equal(await statusRole(page), 'status');
  assert.deepEqual(await inputNames(page), ['NEXT.SAV']);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a file refused with nothing open before says so without naming one', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'ZEROS.SAV', new Uint8Array(70000)));
  assert.match(await status(page), /^読み込み失敗: ZEROS\.SAV: /);
  assert.doesNotMatch(await status(page), /開いているファイル/);
  assert.deepEqual(await inputNames(page), []);
  assert.equal(await page.locator('#editor').isVisible(), false);
  await context.close();
});

test('a wrong stored checksum opens with a warning that saving stores the right one', async () => {
  const { page, context } = await s.open();
  const wrong = makeSave({ seed: 8 });
  const right = await cliBytes(s.dir, wrong, [['fix']]);
  const cases = [
    ['WRONG.SAV', wrong, true],
    ['RIGHT.SAV', right, false],
  ];
  for (const [name, bytes, warned] of cases) {
    await openFile(page, await writeTemp(s.dir, name, bytes));
    const said = await status(page);
    assert.match(said, /^読み込み 成功/, name);
    assert.equal(/チェックサムが正しくありません。保存すると正しい値を書き込みます/.test(said), warned, name);
    assert.match(await page.textContent('#file-info-list'), warned ? /状態正しくない/ : /状態正しい/, name);
  }
  await context.close();
});

test('a value the core refuses marks its box, says why, stores nothing and throws nothing', async () => {
  const input = makeSave();
  const { page, context, problems } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'REFUSE.SAV', input));
  const name = page.locator('form[name=member] [name=name]');
  const nameBox = 'form[name=member] [name=name]';
  const invalid = () => page.evaluate((selector) => document.querySelector(selector).getAttribute('aria-invalid'), nameBox);
  const ring = () => page.evaluate((selector) => getComputedStyle(document.querySelector(selector)).boxShadow, nameBox);
  const plainRing = await ring();
  await page.fill('form[name=member] [name="level.warrior"]', '42');
  await name.fill('a\\q');
  await page.click('form[name=member] button[type=submit]');
  assert.match(await status(page), /「名前」.*「a\\q」は使えません。.*何も書き込んでいません/);
  assert.equal(await statusRole(page), 'alert');
  assert.equal(await invalid(), 'true');
  assert.notEqual(await ring(), plainRing);
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  assert.deepEqual(problems, []);
  assert.equal(firstDifference((await saveThroughPage(page)).bytes, await cliBytes(s.dir, input, [['fix']])), null);

  // Typed again, the mark goes; a name the core takes is stored with the rest.
  await name.fill('a\\\\q');
  assert.equal(await invalid(), null);
  await page.click('form[name=member] button[type=submit]');
  assert.match(await status(page), /^(?!.*使えません)/);
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('select[name=member] option')].map((o) => o.textContent)),
    ['a\\\\q', 'BETA', 'GAMMA']);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a name that is not UTF-8 reads the same in the member list as in the name box', async () => {
  const bytes = makeSave({ names: ['ALPHA', 'BETA'] });
  // "テリー" in Shift JIS, as a Japanese system writes it.
  bytes.set([0x83, 0x65, 0x83, 0x8a, 0x81, 0x5b], 136 + 572 + 320);
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'SJIS.SAV', bytes));
  await page.selectOption('select[name=member]', '1');
  const shown = await page.inputValue('form[name=member] [name=name]');
  assert.equal(shown, '\\x83e\\x83\\x8a\\x81[');
  assert.equal(await page.locator('select[name=member] option').nth(1).textContent(), shown);
  await context.close();
});
