// What the page does beside the window's jobs, as the command line does them: a save downloaded
// in another emulator's form (convert), a member carried to another file (export, import), and
// a second file compared with the open one (diff). Each checked against tovarune-cli's bytes
// or names, with the refusals the command line makes, said in Japanese.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { fileSession, makeSave, writeTemp, openFile, saveThroughPage, cliBytes, cliPath, firstDifference } from './harness.mjs';

const s = fileSession();

const status = (page) => page.textContent('#status');
const memberNames = (page) => page.$$eval('select[name=member] option', (o) => o.map((x) => x.textContent));
const shownLines = (page, within) => page.evaluate((selector) => [...document.querySelectorAll(`${selector} li`)]
  .filter((li) => li.checkVisibility()).map((li) => li.textContent), within);

async function setMoney(page, money) {
  await page.fill('form[name=party] [name=money]', String(money));
  await page.click('form[name=party] button[type=submit]');
}

async function saveAs(page, form) {
  await page.selectOption('select[name=form]', form);
  return saveThroughPage(page);
}

async function download(page, click) {
  const downloading = page.waitForEvent('download');
  await click();
  const file = await downloading;
  return { name: file.suggestedFilename(), bytes: new Uint8Array(await readFile(await file.path())) };
}

test('each form of the download is what convert writes for the edited file, under its extension', async () => {
  const { page, context } = await s.open();
  const labels = await page.$$eval('select[name=form] option', (o) => o.map((x) => [x.value, x.textContent !== '']));
  assert.deepEqual(labels, [['as-opened', true], ['raw', true], ['dsv', true]]);
  const input = makeSave({ seed: 31 });
  const edited = [['set', 'money=4321']];
  const cases = [
    { form: 'as-opened', file: 'KEPT.SAV', name: 'KEPT.SAV', steps: edited },
    { form: 'raw', file: 'MELON.SAV', name: 'MELON.SAV', steps: [...edited, ['convert', '--to', 'raw']] },
    { form: 'dsv', file: 'DRASTIC.SAV', name: 'DRASTIC.dsv', steps: [...edited, ['convert', '--to', 'dsv']] },
  ];
  for (const { form, file, name, steps } of cases) {
    await openFile(page, await writeTemp(s.dir, file, input));
    await setMoney(page, 4321);
    const saved = await saveAs(page, form);
    assert.equal(saved.name, name, form);
    assert.equal(firstDifference(saved.bytes, await cliBytes(s.dir, input, steps)), null, form);
  }

  // And back: the .dsv downloaded, opened and saved raw, is the raw file convert makes of it.
  const dsv = await cliBytes(s.dir, input, [['convert', '--to', 'dsv']]);
  await openFile(page, await writeTemp(s.dir, 'PHONE.dsv', dsv));
  assert.match(await page.textContent('#file-info-list'), /DeSmuME/);
  await setMoney(page, 99);
  const raw = await saveAs(page, 'raw');
  assert.equal(raw.name, 'PHONE.sav');
  const expected = await cliBytes(s.dir, dsv, [['set', 'money=99'], ['convert', '--to', 'raw']]);
  assert.equal(firstDifference(raw.bytes, expected), null);
  await context.close();
});

test('a file with less than 64 KiB of game data is not converted, and the page says why', async () => {
  const { page, context } = await s.open();
  const input = makeSave({ size: 40000 });
  const file = await writeTemp(s.dir, 'SHORT.SAV', input);
  assert.throws(() => execFileSync(cliPath, ['convert', file, '--to', 'raw', '-o', `${file}.raw`], { stdio: 'pipe' }));
  await openFile(page, file);
  for (const form of ['raw', 'dsv']) {
    await page.selectOption('select[name=form]', form);
    await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
    await page.click('button[name=save]');
    assert.match(await status(page), /^保存しませんでした: .*40000 バイトしかない/, form);
    assert.equal(await page.locator('#save-dialog').isVisible(), false, form);
  }
  // As it came, it saves as always.
  const saved = await saveAs(page, 'as-opened');
  assert.equal(saved.bytes.length, input.length);
  await context.close();
});

test('a member exported from one file and imported into another is what export and import make', async () => {
  const { page, context } = await s.open();
  const from = await writeTemp(s.dir, 'FROM.SAV', makeSave({ seed: 41, names: ['ALPHA', 'BETA', 'GAMMA'] }));
  await openFile(page, from);
  await page.selectOption('select[name=member]', { label: 'BETA' });
  const exported = await download(page, () => page.click('form[name=member] button[name=export]'));
  assert.equal(exported.name, 'BETA.json');
  const expectedJson = execFileSync(cliPath, ['export', from, '--member', '2']);
  assert.equal(new TextDecoder().decode(exported.bytes), expectedJson.toString('utf8'));

  const intoBytes = makeSave({ seed: 42, names: ['DELTA', 'EPSILON'] });
  await openFile(page, await writeTemp(s.dir, 'INTO.SAV', intoBytes));
  await page.selectOption('select[name=member]', { label: 'EPSILON' });
  const memberFile = await writeTemp(s.dir, 'BETA.json', exported.bytes);
  await page.click('form[name=member] button[name=import]');
  await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
  await page.setInputFiles('form[name=member] input[type=file][name=member-file]', memberFile);
  await page.waitForFunction(() => document.querySelector('#status').textContent !== '');
  // Shown, not stored, until "決定"; then one step of the history.
  assert.equal(await page.inputValue('form[name=member] [name=name]'), 'BETA');
  assert.deepEqual(await memberNames(page), ['DELTA', 'EPSILON']);
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  await page.click('form[name=member] button[type=submit]');
  assert.deepEqual(await memberNames(page), ['DELTA', 'BETA']);
  await page.click('button[name=undo]');
  assert.deepEqual(await memberNames(page), ['DELTA', 'EPSILON']);
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  await page.click('button[name=redo]');

  const saved = await saveThroughPage(page);
  const expected = await cliBytes(s.dir, intoBytes, [['import', memberFile, '--member', '2']]);
  assert.equal(firstDifference(saved.bytes, expected), null);
  await context.close();
});

test('a file that is no member is refused with the reason import gives, and nothing changes', async () => {
  const { page, context } = await s.open();
  const save = await writeTemp(s.dir, 'KEEP.SAV', makeSave());
  await openFile(page, save);
  await page.selectOption('select[name=member]', { label: 'BETA' });
  await page.fill('form[name=member] [name=name]', 'TYPED');
  const cases = [
    { name: 'text.json', text: 'not a member', reason: /JSON/ },
    { name: 'list.json', text: '[1, 2]', reason: /メンバー/ },
    { name: 'nameless.json', text: '{"sex": "male"}', reason: /name_bytes/ },
  ];
  for (const { name, text, reason } of cases) {
    const file = await writeTemp(s.dir, name, text);
    // The command line refuses it too, and writes nothing.
    assert.throws(() => execFileSync(cliPath, ['import', save, file, '--member', '2', '-o', `${save}.out`], { stdio: 'pipe' }));
    await page.click('form[name=member] button[name=import]');
    await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
    await page.setInputFiles('form[name=member] input[type=file][name=member-file]', file);
    await page.waitForFunction(() => document.querySelector('#status').textContent !== '');
    const said = await status(page);
    assert.match(said, new RegExp(`^読み込み失敗: ${name.replace('.', '\\.')}: `), name);
    assert.match(said, reason, name);
    assert.match(said, /何も変えていません/, name);
    // What was typed stays typed; the document stays as opened.
    assert.equal(await page.inputValue('form[name=member] [name=name]'), 'TYPED', name);
    assert.equal(await page.isDisabled('button[name=undo]'), true, name);
  }
  await context.close();
});

test('a file compared with the open one lists what diff names, and nothing of the open document changes', async () => {
  const { page, context } = await s.open();
  const start = makeSave({ seed: 51 });
  const before = await cliBytes(s.dir, start, [['set', 'member.2.level.warrior=10']]);
  const after = await cliBytes(s.dir, before, [
    ['set', 'member.2.level.warrior=40', 'member.3.name=ZETA', 'money=5000', 'bag.weapon.3=くだものナイフ:7', 'titles-max=on'],
  ]);
  await openFile(page, await writeTemp(s.dir, 'BEFORE.SAV', before));
  await page.click('#compare-box > summary');
  await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
  await page.setInputFiles('input[type=file][name=compare]', await writeTemp(s.dir, 'AFTER.SAV', after));
  await page.waitForFunction(() => document.querySelector('#status').textContent !== '');
  assert.match(await status(page), /AFTER\.SAV/);

  assert.deepEqual(await page.$$eval('#compare-result h3', (h) => h.map((x) => x.textContent)), ['セーブデータ']);
  const lines = await shownLines(page, '#compare-result .change-summary');
  for (const expected of [
    /^2 人目 BETA: Lv \[せんし\]: 10 → 40$/,
    /^3 人目 ZETA: 名前: GAMMA → ZETA、/,
    /^お金: \d+ → 5000$/,
    /^武器のふくろ: 1 枠$/,
    /^称号: \d+ 個を付ける$/,
    /^チェックサム: [0-9A-F]{8} \(正しい\) → [0-9A-F]{8} \(正しい\)$/,
    /^名前のないバイト: \d+ か所/,
  ]) assert.ok(lines.some((line) => expected.test(line)), `${expected}\n${lines.join('\n')}`);
  await page.click('#compare-result .change-detail > summary');
  await page.waitForSelector('#compare-result .change-detail li');
  const detail = await shownLines(page, '#compare-result .change-detail');
  assert.ok(detail.some((line) => /^武器 3: .* → くだものナイフ ×7$/.test(line)), detail.slice(0, 12).join('\n'));

  // The open document is as it was: nothing to undo, nothing to save, the same bytes.
  assert.equal(await page.isDisabled('button[name=undo]'), true);
  assert.match(await page.textContent('#file-info-list'), /BEFORE\.SAV/);
  await page.click('button[name=save]');
  assert.equal(await page.locator('#change-list p').textContent(), '変更なし');
  await page.click('#save-dialog button[name=cancel]');

  // A change of the document shows in the comparison at once.
  await setMoney(page, 5000);
  const changed = await shownLines(page, '#compare-result .change-summary');
  assert.ok(!changed.some((line) => line.startsWith('お金')), changed.join('\n'));
  await context.close();
});

test('a file dropped on the comparison is compared, and a file that is no save is refused there', async () => {
  const { page, context } = await s.open();
  const opened = makeSave({ seed: 61 });
  await openFile(page, await writeTemp(s.dir, 'OPEN.SAV', opened));
  const drop = (bytes, name) => page.evaluate(({ data, fileName }) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(data)], fileName));
    document.querySelector('#status').textContent = '';
    document.querySelector('#compare-box > summary')
      .dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, { data: Array.from(bytes), fileName: name });
  const said = () => page.waitForFunction(() => document.querySelector('#status').textContent !== '').then(() => status(page));

  await drop(await cliBytes(s.dir, opened, [['set', 'bank=7']]), 'BANK.SAV');
  assert.match(await said(), /BANK\.SAV/);
  const lines = await shownLines(page, '#compare-result .change-summary');
  assert.ok(lines.some((line) => /^銀行: \d+ → 7$/.test(line)), lines.join('\n'));
  assert.match(await page.textContent('#file-info-list'), /OPEN\.SAV/);

  await drop(new Uint8Array(70000), 'ZEROS.SAV');
  assert.match(await said(), /^比較できません: ZEROS\.SAV: このゲームのセーブデータではありません/);
  // The comparison shown before stays, and the open file stays open.
  assert.deepEqual(await shownLines(page, '#compare-result .change-summary'), lines);
  assert.match(await page.textContent('#file-info-list'), /OPEN\.SAV/);
  await context.close();
});
