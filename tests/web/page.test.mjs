// The page as people and their browsers use it: nothing beyond its own files is asked for,
// every control is labelled, the keyboard alone does the work, a phone's width fits, and once
// opened it works offline.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  fileSession, unsupported, makeSave, writeTemp, openFile, saveThroughPage, openWithFileHeld,
} from './harness.mjs';

const s = fileSession();

test('no request goes beyond the page\'s own files, and the policy blocks any that would', async () => {
  const { page, context, requested, problems } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'NET.SAV', makeSave()));
  await page.fill('form[name=party] [name=money]', '5');
  await page.click('form[name=party] button[type=submit]');
  await saveThroughPage(page);
  assert.deepEqual(problems, []);
  // blob: and data: addresses name bytes already in the browser (Firefox loads a font of its own
  // as data:), not a place anything is sent to.
  const local = (url) => url.startsWith(`${s.server.origin}/`) || url.startsWith('blob:') || url.startsWith('data:');
  const foreign = requested.filter((url) => !local(url));
  assert.deepEqual(foreign, []);
  const blocked = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
    const outcome = await fetch('http://127.0.0.2:9/').then(() => 'sent', () => 'refused');
    await new Promise((resolve) => setTimeout(resolve, 50));
    return { outcome, violations };
  });
  assert.deepEqual(blocked, { outcome: 'refused', violations: ['connect-src'] });
  await context.close();
});

test('every control has a visible label tied to it, and the named controls are where scripts look', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'LABEL.SAV', makeSave()));
  await page.click('#bag-box > summary');
  await page.selectOption('form[name=bags] select[name=bag]', 'weapon');
  const unlabelled = await page.$$eval('input, select, textarea', (controls) => controls
    .filter((c) => c.type !== 'hidden')
    .filter((c) => ![...c.labels].some((label) => label.htmlFor === c.id && label.textContent.trim() !== ''
      && label.getClientRects().length > 0))
    .map((c) => c.name || c.id));
  assert.deepEqual(unlabelled, []);
  const named = [
    'input[type=file][name=file]', 'select[name=area] option[value=save]', 'select[name=area] option[value=suspend]',
    'form[name=member] select[name=member]', 'form[name=member] [name=name]', 'form[name=member] [name=job]',
    'form[name=member] [name=sex]', 'form[name=member] input[type=checkbox][name="skill.17"]',
    'form[name=member] [name="equip.weapon"]', 'form[name=member] [name=body-width]',
    'form[name=member] [name=hair-colour]', 'form[name=member] button[name=copy]',
    'form[name=member] button[name=paste]', 'form[name=member] button[name=weakest]',
    'form[name=member] button[name=strongest]', 'form[name=member] button[type=submit]',
    'form[name=party] [name=money]', 'form[name=party] [name=inn]', 'form[name=party] button[type=submit]',
    'input[type=checkbox][name=item-max]', 'form[name=bags] [name="bag.weapon.5"]', 'button[name=save]',
  ];
  for (const selector of named) assert.equal(await page.locator(selector).count(), 1, selector);
  assert.equal(await page.locator('form[name=member] input[type=checkbox][name^="skill."]').count(), 304);
  assert.equal(await page.locator('form[name=member] [name^="level."]').count(), 13);
  await context.close();
});

test('before a file is open only the open controls are on screen; the editor once one is', async () => {
  const { page, context } = await s.open();
  const editor = ['#editor', 'form[name=member]', 'form[name=party]', '#commands', '#bag-box', '#file-info'];
  for (const selector of editor) assert.equal(await page.locator(selector).isVisible(), false, selector);
  for (const selector of ['input[type=file][name=file]', 'select[name=area]', '#drop-hint'])
    assert.equal(await page.locator(selector).isVisible(), true, selector);
  await openFile(page, await writeTemp(s.dir, 'SHOWN.SAV', makeSave()));
  for (const selector of editor) assert.equal(await page.locator(selector).isVisible(), true, selector);
  assert.equal(await page.locator('#save-dialog').isVisible(), false);
  await context.close();
});

test('the skill filter leaves on screen only the skills whose name holds the text', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'FILTER.SAV', makeSave()));
  const rows = page.locator('#skill-fields .field');
  // Rendered rows, as the browser draws them (not what an attribute says).
  const shownLabels = () => page.evaluate(() => [...document.querySelectorAll('#skill-fields .field')]
    .filter((row) => row.checkVisibility()).map((row) => row.textContent.trim()));
  await page.fill('input[name=skill-filter]', 'ポイズン');
  assert.deepEqual(await shownLabels(), ['ポイズンダガー']);
  assert.equal(await rows.nth(17).isVisible(), true);
  for (const row of [0, 16, 18, 303]) assert.equal(await rows.nth(row).isVisible(), false, `row ${row}`);
  await page.fill('input[name=skill-filter]', '');
  assert.equal((await shownLabels()).length, 304);
  assert.equal(await rows.nth(303).isVisible(), true);
  await context.close();
});

test('the keyboard alone picks a member, edits it, decides and undoes', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'KEYS.SAV', makeSave()));
  // From the open controls, Tab through the page until the member list has the focus.
  await page.locator('input[type=file]').focus();
  for (let i = 0; i < 40 && !(await page.evaluate(() => document.activeElement.name === 'member')); ++i)
    await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.inputValue('form[name=member] [name=name]'), 'BETA');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.name), 'name');
  await page.keyboard.press('Control+a');
  await page.keyboard.type('KEY');
  await page.keyboard.press('Enter');  // the form's "決定"
  assert.deepEqual(await page.$$eval('select[name=member] option', (o) => o.map((x) => x.textContent)), ['ALPHA', 'KEY', 'GAMMA']);
  await page.keyboard.press('Tab');  // out of the text box: Ctrl+Z is the page's again
  await page.keyboard.press('Control+z');
  assert.deepEqual(await page.$$eval('select[name=member] option', (o) => o.map((x) => x.textContent)), ['ALPHA', 'BETA', 'GAMMA']);
  await context.close();
});

// From a phone to a desktop.
for (const { width, skip } of [{ width: 360, skip: unsupported('phone-viewport') }, { width: 768 }, { width: 1280 }]) {
  test(`at ${width} pixels wide, nothing is wider than the screen`, { skip }, async () => {
    const { page, context } = await s.open({ viewport: { width, height: 800 } });
    await openFile(page, await writeTemp(s.dir, 'WIDE.SAV', makeSave()));
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(scrollWidth <= width, `${scrollWidth} px wide at ${width}`);
    await context.close();
  });
}

test('once opened, the page loads and edits with its server gone', async () => {
  const { page, context } = await s.open();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the worker's control, with its cache filled
  await page.waitForSelector('body[data-ready="true"]');
  s.server.offline = true;
  try {
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await openFile(page, await writeTemp(s.dir, 'OFFLINE.SAV', makeSave()));
    assert.match(await page.textContent('#status'), /成功/);
    const saved = await saveThroughPage(page);
    assert.equal(saved.name, 'OFFLINE.SAV');
  } finally {
    s.server.offline = false;
  }
  await context.close();
});

test('the page, its manifest and its offline cache name the version of the release', async () => {
  const version = process.env.TOVARUNE_VERSION;
  assert.match(version ?? '', /^\d+\.\d+\.\d+$/);
  const { page, context } = await s.open();
  const footer = page.locator('footer');
  assert.ok(await footer.isVisible());
  assert.equal((await footer.textContent()).trim(), `Tovarune ${version} (MIT License)`);
  const named = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    return { manifest: manifest.version, caches: await caches.keys() };
  });
  assert.equal(named.manifest, version);
  assert.equal(named.caches.length, 1);
  assert.match(named.caches[0], new RegExp(`^tovarune-${version.replaceAll('.', '\\.')}-[0-9a-f]{12}$`));
  await context.close();
});

test('the area choice is on screen with both areas before the core has loaded, and a file picked then opens on the area chosen', async () => {
  const held = await openWithFileHeld(s, 'tovarune.wasm');
  try {
    const { page, problems } = held;
    assert.equal(await page.locator('select[name=area]').isVisible(), true);
    const areas = await page.$$eval('select[name=area] option', (o) => o.map((x) => [x.value, x.textContent]));
    assert.deepEqual(areas, [['save', 'セーブデータ'], ['suspend', '中断データ']]);
    assert.equal(await page.evaluate(() => document.body.dataset.ready ?? 'not ready'), 'not ready');
    await page.selectOption('select[name=area]', 'suspend');
    await page.setInputFiles('input[type=file][name=file]', await writeTemp(s.dir, 'EARLY.SAV', makeSave()));
    held.release();
    await page.waitForFunction(() => document.querySelector('#status').textContent !== '');
    assert.match(await page.textContent('#status'), /成功/);
    assert.match(await page.textContent('#file-info-list'), /データ中断データ/);
    assert.deepEqual(problems, []);
  } finally {
    await held.close();
  }
});

test('the areas, the panel\'s captions and the change list\'s headings read as the window\'s', async () => {
  const { page, context } = await s.open();
  const areas = await page.$$eval('select[name=area] option', (o) => o.map((x) => [x.value, x.textContent]));
  assert.deepEqual(areas, [['save', 'セーブデータ'], ['suspend', '中断データ']]);
  await openFile(page, await writeTemp(s.dir, 'CAPTIONS.SAV', makeSave()), 'suspend');
  const shown = (selector) => page.$$eval(selector, (e) => e.map((x) => x.textContent.trim()));
  assert.deepEqual(await shown('form[name=member] legend'), ['人物', 'ステータス', 'スキル / 特技', '装備', '见た目']);
  assert.deepEqual(await shown('form[name=member] .block-row > *'), ['↓以外', '', '最強', '', '通常']);
  assert.deepEqual(await shown('form[name=member] .buttons button'), ['貼付', 'コピー', '最弱', '最強', '決定']);
  assert.match(await page.textContent('#file-info-list'), /データ中断データ/);
  await page.fill('form[name=party] [name=money]', '5');
  await page.click('form[name=party] button[type=submit]');
  await page.click('button[name=save]');
  assert.deepEqual(await shown('#change-list h3'), ['中断データ']);
  await context.close();
});
