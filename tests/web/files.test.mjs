// Opening and saving files of every frame: headers of 0, 154 and 500 bytes, a trailer, a file
// cut short, a file that is no save; by the file picker and by drag and drop.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileSession, makeSave, writeTemp, openFile, saveThroughPage, cliBytes, firstDifference } from './harness.mjs';

const s = fileSession();

const status = (page) => page.textContent('#status');
const info = (page) => page.textContent('#file-info-list');

test('headers of 0, 154 and 500 bytes and a trailer are kept; the checksum is stored as the window stores it', async () => {
  const { page, context } = await s.open();
  const frames = [
    { header: 0, trailer: 0, area: 'save' },
    { header: 154, trailer: 0, area: 'suspend' },
    { header: 500, trailer: 0, area: 'save' },
    { header: 0, trailer: 122, area: 'suspend' },
  ];
  for (const frame of frames) {
    const input = makeSave(frame);
    await openFile(page, await writeTemp(s.dir, `H${frame.header}.DUC`, input), frame.area);
    assert.match(await info(page), new RegExp(`ヘッダー${frame.header} バイト`));
    assert.match(await info(page), new RegExp(`後ろのデータ${frame.trailer} バイト`));
    await page.fill('form[name=party] [name=money]', '1234');
    await page.click('form[name=party] button[type=submit]');
    const saved = await saveThroughPage(page);
    assert.equal(saved.name, `H${frame.header}.DUC`);
    const expected = await cliBytes(s.dir, input, [['set', '--area', frame.area, 'money=1234']]);
    assert.equal(firstDifference(saved.bytes, expected), null, JSON.stringify(frame));
  }
  await context.close();
});

test('a save padded with 0xFF (a flash cart\'s) opens in its form and saves in it, as the command line saves it', async () => {
  const { page, context } = await s.open();
  const game = makeSave({ seed: 5 });
  const input = new Uint8Array(game.length * 2).fill(0xff);
  input.set(game);
  await openFile(page, await writeTemp(s.dir, 'CART.SAV', input));
  assert.match(await status(page), /成功/);
  await page.fill('form[name=party] [name=bank]', '77');
  await page.click('form[name=party] button[type=submit]');
  const saved = await saveThroughPage(page);
  assert.equal(saved.bytes.length, input.length);
  assert.equal(firstDifference(saved.bytes, await cliBytes(s.dir, input, [['set', 'bank=77']])), null);
  await context.close();
});

test('a file cut short opens as the window opens it, says so, and keeps its missing part missing', async () => {
  const { page, context } = await s.open();
  const input = makeSave({ size: 20000 });
  await openFile(page, await writeTemp(s.dir, 'SHORT.SAV', input));
  assert.match(await status(page), /切れています/);
  assert.match(await info(page), /途中で切れています/);
  // The first member's warrior level lies inside the file, the checksummed range does not.
  await page.fill('form[name=member] [name="level.warrior"]', '7');
  await page.click('form[name=member] button[type=submit]');
  const saved = await saveThroughPage(page);
  // Outside the member's record (the checksum included) nothing changed, and nothing was added.
  const record = [136, 136 + 572];
  const outside = (bytes) => [...bytes.slice(0, record[0]), ...bytes.slice(record[1])];
  assert.equal(saved.bytes.length, input.length);
  assert.deepEqual(outside(saved.bytes), outside(input));
  assert.equal(saved.bytes[136 + 2 + 1], 7);
  await context.close();
});

test('a file that is no save gets the window\'s message and the open file stays open', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'GOOD.SAV', makeSave()));
  const cases = [
    new TextEncoder().encode('DRAGON QUEST'),               // shorter than the magic
    new Uint8Array(70000),                                  // zeros
    makeSave({ header: 20 }),                               // magic at neither 0, 154 nor 500
  ];
  for (const [i, bytes] of cases.entries()) {
    await openFile(page, await writeTemp(s.dir, `BAD${i}.SAV`, bytes));
    assert.match(await status(page), /読み込み失敗/);
    assert.match(await info(page), /GOOD\.SAV/);
    assert.equal(await page.inputValue('form[name=member] [name=name]'), 'ALPHA');
  }
  await context.close();
});

test('a file dropped on the page opens like a picked one', async () => {
  const { page, context } = await s.open();
  const bytes = Array.from(makeSave({ header: 154, names: ['DROP'] }));
  await page.evaluate((data) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(data)], 'DROP.SAV'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, bytes);
  await page.waitForFunction(() => document.querySelector('#status').textContent !== '');
  assert.match(await info(page), /DROP\.SAV/);
  assert.deepEqual(await page.$$eval('select[name=member] option', (o) => o.map((x) => x.textContent)), ['DROP']);
  await context.close();
});
