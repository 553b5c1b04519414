// Keyboard and accessibility: the focus where the window puts it, the long lists one tab stop
// each (as the window's list views), a focus ring that can be seen, and axe-core's rules
// on every state a user meets.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { fileSession, makeSave, writeTemp, openFile, cliBytes } from './harness.mjs';

const s = fileSession();
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const focused = (page) => page.evaluate(() => document.activeElement.name || document.activeElement.id);

test('after a file opens the member list has the focus, as in the window', async () => {
  const { page, context } = await s.open();
  for (const name of ['FIRST.SAV', 'SECOND.SAV']) {
    await page.locator('select[name=area]').focus();
    await openFile(page, await writeTemp(s.dir, name, makeSave()));
    // By the next frames (it is given in the frame that lays out the editor).
    await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const poll = () => (document.activeElement.name === 'member' || ++frames > 10 ? resolve() : requestAnimationFrame(poll));
      poll();
    }));
    assert.equal(await focused(page), 'member', name);
  }
  await context.close();
});

test('a box the user went to before the editor was laid out keeps the focus', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'FIRST.SAV', makeSave()));
  // The user clicks into a box of the editor just before each frame while the next file opens
  // (a slow frame, as WebKit's under a driver can be).
  await page.evaluate(() => {
    window.plainFrame = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => window.plainFrame((time) => {
      document.querySelector('form[name=party] [name=money]').focus();
      callback(time);
    });
  });
  await openFile(page, await writeTemp(s.dir, 'SECOND.SAV', makeSave()));
  await page.evaluate(() => new Promise((resolve) => window.plainFrame(() => window.plainFrame(resolve))));
  await page.evaluate(() => { window.requestAnimationFrame = window.plainFrame; });
  assert.equal(await focused(page), 'money');
  await context.close();
});

test('the status rows and the learned skills are one tab stop each; the arrow keys and Space work inside', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'TABS.SAV', makeSave()));
  await page.locator('select[name=member]').focus();
  // The member list, the editors, the member buttons: "決定" is a short walk away.
  const stops = [];
  while (stops.length < 60 && (await focused(page)) !== 'decide') {
    await page.keyboard.press('Tab');
    stops.push(await focused(page));
  }
  assert.equal(stops.at(-1), 'decide');
  assert.ok(stops.length <= 30, `${stops.length} stops: ${stops.join(' ')}`);
  assert.equal(stops.filter((name) => name.startsWith('skill.')).length, 1);
  assert.equal(stops.filter((name) => /^(level|exp|skill-line)\.|^skill-points$/.test(name)).length, 1);

  // Inside the skill list: down, down, up, Space; Tab leaves it.
  await page.locator('input[name="skill.0"]').focus();
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp']) await page.keyboard.press(key);
  assert.equal(await focused(page), 'skill.1');
  const ticked = () => page.evaluate(() => document.querySelector('input[name="skill.1"]').checked);
  const before = await ticked();
  await page.keyboard.press('Space');
  assert.equal(await ticked(), !before);
  await page.keyboard.press('End');
  assert.equal(await focused(page), 'skill.303');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'equip.weapon');
  // Shift+Tab comes back to the row last used.
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'skill.303');

  // Filtered, the one tab stop is a row on screen, and the arrows skip the rows not shown.
  await page.fill('input[name=skill-filter]', 'ポイズン');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'skill.17');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'skill.17');

  // In the status rows the arrows move between rows and leave the text keys to the box.
  await page.locator('input[name="level.warrior"]').focus();
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'exp.warrior');
  await page.keyboard.press('End');
  assert.equal(await focused(page), 'exp.warrior');
  await context.close();
});

// The contrast ratio of two sRGB colours given as "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, bl] = colour.match(/[\d.]+/g).slice(0, 3).map(Number).map((c) => {
      const v = c / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('the focus ring is drawn and stands out at least 3:1 from what lies behind it', async () => {
  const { page, context } = await s.open();
  await openFile(page, await writeTemp(s.dir, 'RING.SAV', makeSave()));
  const controls = [
    'input[type=file][name=file]', 'select[name=area]', 'button[name=save]', 'select[name=member]',
    'form[name=member] [name=name]', 'input[name="skill.0"]', 'form[name=member] button[type=submit]',
    'form[name=party] [name=money]', '#bag-box > summary', 'input[name=item-max]',
  ];
  for (const selector of controls) {
    await page.keyboard.press('Shift');  // the last input came from the keyboard
    await page.locator(selector).focus();
    const ring = await page.evaluate(() => {
      const element = document.activeElement;
      const style = getComputedStyle(element);
      let behind = element.parentElement;
      while (behind && getComputedStyle(behind).backgroundColor.match(/[\d.]+/g)?.[3] === '0') behind = behind.parentElement;
      return {
        visible: element.matches(':focus-visible'),
        style: style.outlineStyle,
        width: parseFloat(style.outlineWidth),
        colour: style.outlineColor,
        background: behind ? getComputedStyle(behind).backgroundColor : 'rgb(255, 255, 255)',
      };
    });
    assert.equal(ring.visible, true, selector);
    assert.equal(ring.style, 'solid', selector);
    assert.ok(ring.width >= 2, `${selector}: ${ring.width} px`);
    const ratio = contrast(ring.colour, ring.background);
    assert.ok(ratio >= 3, `${selector}: ${ring.colour} on ${ring.background}, ${ratio.toFixed(2)}:1`);
  }
  await context.close();
});

test('axe-core finds no violation on the start page, the editor, the open bags and the save dialog', async () => {
  const { page, context } = await s.open();
  const violations = async () => {
    await page.evaluate(axeSource);
    return page.evaluate(async () => (await window.axe.run(document)).violations
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  };
  assert.ok((await page.evaluate(() => document.querySelector('meta[name=description]').content)).length > 20);
  assert.deepEqual(await violations(), [], 'start page');
  // Its checksum right, so that the save dialog has nothing to list at first.
  await openFile(page, await writeTemp(s.dir, 'AXE.SAV', await cliBytes(s.dir, makeSave(), [['fix']])));
  assert.deepEqual(await violations(), [], 'editor');
  await page.click('#bag-box > summary');
  await page.selectOption('form[name=bags] select[name=bag]', 'weapon');
  assert.deepEqual(await violations(), [], 'bags');
  // The save dialog with nothing to change, then with the forty commands' changes.
  await page.click('button[name=save]');
  assert.equal(await page.locator('#change-list p').isVisible(), true);
  assert.deepEqual(await violations(), [], 'save dialog, nothing changed');
  await page.click('#save-dialog button[name=cancel]');
  for (const box of await page.locator('#commands input[type=checkbox]').count().then((n) => [...Array(n).keys()]))
    await page.locator('#commands input[type=checkbox]').nth(box).check();
  await page.click('button[name=save]');
  await page.click('#change-list .change-detail > summary');
  await page.waitForSelector('#change-list .change-detail li');
  assert.deepEqual(await violations(), [], 'save dialog, forty commands');
  await context.close();
});
