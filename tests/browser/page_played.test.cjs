// The page around the screen: it starts from the keyboard alone, reads new text out through a
// polite live region without the echo of typed keys, names every control, and takes commands
// from its on-screen keys and its input field as from the keyboard.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { openBrowser, openPage, settled } = require('./harness.cjs');

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// The text of the row the cursor is on.
const cursorRow = (page) => page.evaluate(() => document.querySelector('[class*=cursor-]')?.parentElement.textContent.trimEnd());

async function throughTheIntroduction(page) {
  await settled(page);
  await page.keyboard.press('Enter');
  await settled(page);
  await page.keyboard.type('n');
  await page.keyboard.press('Enter');
  await settled(page);
}

test('the demo starts from the keyboard, and new text is read out without the echo', async () => {
  const page = await openPage(session, '?seed=4');
  assert.match(await page.title(), /QUELM/);
  await page.keyboard.press('Tab');
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'play-demo');
  await page.keyboard.press('Enter');
  await throughTheIntroduction(page);
  await page.keyboard.type('get pebble');
  await page.keyboard.press('Enter');
  await settled(page);
  const spoken = await page.$eval('#announcer', (element) => element.textContent);
  assert.match(spoken, /You are now carrying the round pebble\./);
  assert.match(spoken, /You stand on a windswept path above the sea\./);
  assert.doesNotMatch(spoken, /GET PEBBLE/);
  assert.strictEqual(await page.$eval('#announcer', (element) => element.getAttribute('aria-live')), 'polite');
});

test('every control has a name', async () => {
  const page = await openPage(session);
  const unnamed = await page.evaluate(() => Array.from(document.querySelectorAll('button, input, [tabindex]'))
    .filter((control) => {
      const label = control.id && document.querySelector(`label[for="${control.id}"]`);
      return !(control.getAttribute('aria-label') || control.textContent.trim() || (label && label.textContent.trim()));
    })
    .map((control) => control.outerHTML));
  assert.deepStrictEqual(unnamed, []);
});

test('the on-screen keys and the input field type commands', async () => {
  const page = await openPage(session, '?game=demo/LANTERN&seed=4');
  await throughTheIntroduction(page);
  await page.click('#keys button[data-key="F1"]');
  await page.type('#typing', 'pebble');
  await page.keyboard.press('Enter');
  await settled(page);
  await page.click('#keys button[data-key="ArrowUp"]');
  await settled(page);
  const screen = await page.evaluate(() => document.querySelector('#screen').textContent);
  assert.match(screen, /What Now\? GET PEBBLE {2,}/);
  assert.match(screen, /You are now carrying the round pebble\./);
  assert.match(screen, /What Now\? NORTH/);
  assert.strictEqual(await cursorRow(page), 'What Now?');
});

test('a game address on another site is not followed', async () => {
  for (const address of ['//127.0.0.2/games/X', 'http://localhost:1/X']) {
    const page = await openPage(session, '?game=' + encodeURIComponent(address));
    await page.waitForFunction(() => document.querySelector('#message').classList.contains('error'));
    assert.match(await page.$eval('#message', (element) => element.textContent), /beside this page only/);
  }
});
