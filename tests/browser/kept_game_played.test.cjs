// The game kept in the browser's storage after every turn: reloaded, the page brings it back
// where it was (its room as after RESTORE, then the same inventory and score as if it had never
// been closed); "Start afresh" forgets it and gives the opening again; a game that ended leaves
// nothing kept; a kept game that cannot be restored is refused, forgotten, and a new game begins.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { openBrowser, openPage, settled, typeLine, screenRows, playAlongside, transcriptRows, nativeTranscript, SITE } =
    require('./harness.cjs');

const DEMO = path.join(SITE, 'demo');
const KEPT_KEY = 'LANTERN/KEPT.$KG';
let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// The native player's plain run of the demo, each run a fresh copy of dir (the demo when none).
function native(seed, lines, dir) {
  return nativeTranscript(dir || DEMO, 'LANTERN', seed, lines.map((line) => line + '\n').join(''));
}

async function typeLines(page, lines) {
  for (const line of lines) await typeLine(page, line);
}

// The keys of what the page keeps in the browser's storage.
const storedKeys = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open('quelm', 1);
  request.onsuccess = () => {
    const keys = request.result.transaction('saves').objectStore('saves').getAllKeys();
    keys.onsuccess = () => resolve(keys.result);
    keys.onerror = () => reject(keys.error);
  };
  request.onerror = () => reject(request.error);
}));

// The text window's rows from the one that starts with `from`, trailing blanks dropped; of the
// native run, as many as the page shows.
const trimmed = (row) => row.replace(/\s+$/, '');
function rowsFrom(rows, from) {
  const at = rows.findIndex((row) => row.startsWith(from));
  assert.ok(at >= 0, `no row starts with "${from}":\n${rows.join('\n')}`);
  return rows.slice(at);
}
async function pageRowsFrom(page, from) {
  const rows = (await screenRows(page)).slice(1).map(trimmed);
  while (rows.length && rows[rows.length - 1] === '') rows.pop();
  return rowsFrom(rows, from);
}

const WALK = ['', 'n', 'get pebble', 'n'];

test('reloaded, the game comes back where it was, and "Start afresh" begins it anew', async () => {
  const page = await openPage(session, '?game=demo/LANTERN&seed=5');
  await settled(page);
  // Typed without waiting for the storage: only the last line's game has to be kept.
  await typeLines(page, WALK);
  await page.waitForFunction(() => !window.quelm.keeping());
  const statusBefore = (await screenRows(page))[0];
  assert.ok((await storedKeys(page)).includes(KEPT_KEY), 'the game is kept');
  await page.click('#show-saves');
  await page.waitForFunction(() => document.querySelector('#saves-note').textContent.includes('no saved games'));

  await page.reload();
  await settled(page);
  // The room as RESTORE shows it, and the status row as it was.
  const saved = native(5, [...WALK, 'save', 'k']);
  await playAlongside(page, transcriptRows(native(5, ['', 'n', 'restore', 'k'], saved.dir).out), []);
  assert.strictEqual((await screenRows(page))[0], statusBefore);
  // Then the game goes on as if it had never been closed: no restore counted, the same turns.
  await typeLines(page, ['inventory', 'score']);
  const neverClosed = transcriptRows(native(5, [...WALK, 'inventory', 'score']).out);
  const shown = await pageRowsFrom(page, 'What Now? INVENTORY');
  assert.deepStrictEqual(shown, rowsFrom(neverClosed, 'What Now? INVENTORY').slice(0, shown.length));
  assert.match(shown.join('\n'), /round pebble[^]*restored 0 times/);

  // Afresh: the opening, and nothing kept to come back on the next reload.
  const opening = transcriptRows(native(5, []).out);
  await page.click('#start-afresh');
  await settled(page);
  await playAlongside(page, opening, []);
  assert.ok(!(await storedKeys(page)).includes(KEPT_KEY), 'nothing is kept');
  await page.reload();
  await settled(page);
  await playAlongside(page, opening, []);
  assert.deepStrictEqual(page.errors, []);
});

test('a game that ended leaves nothing kept', async () => {
  const page = await openPage(session, '?game=demo/LANTERN&seed=5');
  await settled(page);
  await typeLines(page, ['', 'n', 'get pebble']);
  assert.ok((await storedKeys(page)).includes(KEPT_KEY));
  await typeLines(page, ['quit', 'y']);
  assert.ok(await page.evaluate(() => window.quelm.ended()));
  assert.ok(!(await storedKeys(page)).includes(KEPT_KEY), 'the ended game is not kept');
  await page.reload();
  await settled(page);
  await playAlongside(page, transcriptRows(native(5, []).out), []);
});

test('a kept game that cannot be restored is refused and forgotten, and a new game begins', async () => {
  const page = await openPage(session, '?seed=5');
  await page.evaluate((key) => new Promise((resolve, reject) => {
    const request = indexedDB.open('quelm', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('saves', { keyPath: 'key' });
    request.onsuccess = () => {
      const tx = request.result.transaction('saves', 'readwrite');
      const [game, name] = key.split('/');
      tx.objectStore('saves').put({ key, game, name, bytes: new TextEncoder().encode('LANTERN.DAT\r\n'), saved: 0 });
      tx.oncomplete = () => { request.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
    request.onerror = () => reject(request.error);
  }), KEPT_KEY);
  await page.click('#play-demo');
  await settled(page);
  await typeLines(page, ['', 'n']);
  const rows = await pageRowsFrom(page, 'Saved game is');
  assert.deepStrictEqual(rows.slice(0, 2), ['Saved game is incomplete - can\'t restore',
                                            'The game you left could not be brought back, so a new one begins.']);
  // Below them, the opening room as a new game shows it.
  const opening = transcriptRows(native(5, ['', 'n']).out);
  const room = opening.findIndex((row) => row.startsWith('You stand'));
  assert.deepStrictEqual(rows.slice(2), opening.slice(room - 2, opening.indexOf('What Now?', room) + 1));
  assert.ok(!(await storedKeys(page)).includes(KEPT_KEY), 'the bad kept game is forgotten');
});
