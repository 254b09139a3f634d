// The page's keys, played against the native player given the same keys as its plain input
// reads them (Esc and the PC scan code): the function keys, the cursor keys and the keypad type
// the key table's commands, "-", "+" and "?" their own, Backspace corrects, and none of them
// reaches the browser (F5 does not reload, Backspace does not go back). The interpreter's lines
// ("/UNDO") work as in the native player, and so do Alt+U and the Undo button, which type it (the
// extended key Esc and 22), a half-typed line given up. The status row and the
// colours are those the game chose (its title file: COLOR LIGHTCYAN YELLOW BLUE RED LIGHTGRAY).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { openBrowser, openPage, settled, playAlongside, transcriptRows, nativeTranscript, SITE } = require('./harness.cjs');

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// A key of the keypad with Num Lock off, as the browser reports it.
async function keypad(page, key, code) {
  const cdp = await page.createCDPSession();
  for (const type of ['rawKeyDown', 'keyUp']) await cdp.send('Input.dispatchKeyEvent', { type, key, code, location: 3 });
  await cdp.detach();
}

const press = (page, ...keys) => async () => { for (const key of keys) await page.keyboard.press(key); };
const typeThenClick = (page, text, selector) => async () => {
  await page.keyboard.type(text);
  await page.click(selector);
};
const altU = (page) => async () => {
  await page.keyboard.down('Alt');
  await page.keyboard.press('u');
  await page.keyboard.up('Alt');
};
const pressThenType = (page, key, text) => async () => {
  await page.keyboard.press(key);
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
};

test('function keys, cursor keys and the keypad type what the native player reads', async () => {
  const page = await openPage(session, '?game=demo/LANTERN&seed=3');
  await settled(page);
  await page.evaluate(() => { window.notReloaded = true; });
  const steps = [
    ['\n', 'the pause', press(page, 'Enter')],
    ['n\n', 'no instructions', pressThenType(page, 'n', '')],
    ['\x1b;pebble\n', 'F1', pressThenType(page, 'F1', 'pebble')],
    ['\x1bB\n', 'F8', press(page, 'F8')],
    ['/undo\n', 'an interpreter line, /UNDO', pressThenType(page, '/', 'undo')],
    ['get pe\x1b\x16\n', 'the Undo button, half a line typed', typeThenClick(page, 'get pe', '#keys [data-key="Undo"]')],
    ['\x1bA\n', 'F7', press(page, 'F7')],
    ['\x1b\x16\n', 'Alt+U', altU(page)],
    ['\x1bC\n', 'F9', press(page, 'F9')],
    ['\x1bD\n', 'F10', press(page, 'F10')],
    ['\x1b=pebble\n', 'F3', pressThenType(page, 'F3', 'pebble')],
    ['\x1b>pebble\n', 'F4', pressThenType(page, 'F4', 'pebble')],
    ['\x1b?door\n', 'F5', pressThenType(page, 'F5', 'door')],
    ['\x1b@door\n', 'F6', pressThenType(page, 'F6', 'door')],
    ['\x1b<pebble\n', 'F2', pressThenType(page, 'F2', 'pebble')],
    ['\x1bG\n', 'Home', press(page, 'Home')],
    ['\x1bI\n', 'Page Up', press(page, 'PageUp')],
    ['\x1bK\n', 'the left arrow', press(page, 'ArrowLeft')],
    ['\x1bM\n', 'the right arrow', press(page, 'ArrowRight')],
    ['\x1bO\n', 'End', press(page, 'End')],
    ['\x1bQ\n', 'Page Down', press(page, 'PageDown')],
    ['\x1bR\n', 'Insert', press(page, 'Insert')],
    ['\x1bS\n', 'Delete', press(page, 'Delete')],
    ['-\n', '"-"', press(page, '-')],
    ['+\n', 'the keypad\'s "+"', press(page, 'NumpadAdd')],
    ['\x1bH\n', 'the keypad\'s 8 (up)', () => keypad(page, 'ArrowUp', 'Numpad8')],
    ['\x1bP\n', 'the down arrow', press(page, 'ArrowDown')],
    ['loox\bk\n', 'Backspace', async () => {
      await page.keyboard.type('loox');
      await press(page, 'Backspace', 'k', 'Enter')();
    }],
    ['?\n', '"?"', press(page, '?'), { scrollsAway: true }],
    ['\n', 'the pause of the keys screen', press(page, 'Enter')],
  ];
  const native = nativeTranscript(path.join(SITE, 'demo'), 'LANTERN', 3, steps.map(([line]) => line).join(''));
  await playAlongside(page, transcriptRows(native.out), steps.map(([, name, play, more]) => ({ name, play, ...more })));
  assert.ok(await page.evaluate(() => window.notReloaded), 'the page was not reloaded');
  assert.match((await page.evaluate(() => document.querySelector('#screen').textContent)), /EXPLAIN KEYS|What Now\?/);
  assert.deepStrictEqual(page.errors || [], []);
});

test('the status row, and the colours the demo\'s title file chooses', async () => {
  const page = await openPage(session, '?game=demo/LANTERN&seed=3');
  await settled(page);
  await page.keyboard.press('Enter');
  await settled(page);
  for (const key of ['n', 'Enter', 'F1', 'p', 'e', 'b', 'b', 'l', 'e', 'Enter', 'g']) await page.keyboard.press(key);
  // The new prompt with G typed (the one before, with GET PEBBLE on it, starts the same).
  await page.waitForFunction(() => document.querySelector('.cursor-block')?.parentElement.textContent.trimEnd() === 'What Now? G');
  const rows = await page.evaluate(() => Array.from(document.querySelectorAll('#screen > .row'), (row) =>
    Array.from(row.children, (span) => ({ text: span.textContent, classes: span.className }))));
  const status = rows[0].map((span) => span.text).join('');
  assert.strictEqual(status, (' Shore Path'.padEnd(50) + 'SCORE: 0'.padEnd(15) + 'MOVE: 1').padEnd(80));
  assert.deepStrictEqual(rows[0].map((span) => span.classes), ['f4 b7'], 'status: red on light grey');
  const prompt = rows.find((row) => row.some((span) => span.classes.includes('cursor')));
  assert.deepStrictEqual(prompt.map((span) => [span.text, span.classes]), [
    ['What Now? ', 'f11 b1'], ['G', 'f14 b1'], [' ', 'f11 b1 cursor-block'], [' '.repeat(68), 'f11 b1'],
  ]);
  const carried = rows.flat().find((span) => span.text.startsWith('You are now carrying'));
  assert.strictEqual(carried?.classes, 'f11 b1', 'game text: light cyan on blue');
});
