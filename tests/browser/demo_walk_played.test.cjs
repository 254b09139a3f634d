// The demo's scripted walk played in the page with real key events, on the same seed as the
// native plain run: at every prompt the screen's text window must show the native transcript's
// rows there, in order, and the last screen its end. One transcript, two front ends.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { openBrowser, openPage, settled, typeLine, screenRows, nativeTranscript, screenRowsOf, SITE } =
    require('./harness.cjs');

const WALK = path.resolve(__dirname, '../driver/transcripts/demo_walk.in');
const TEXT_ROWS = 24;
const trimmed = (row) => row.replace(/\s+$/, '');

// The text window's rows down to the last one in use.
function windowRows(screen) {
  const rows = screen.slice(1).map(trimmed);
  while (rows.length && rows[rows.length - 1] === '') rows.pop();
  return rows;
}

// Finds the window's rows in the transcript's rows at or after `from` (where the last window
// began: the rows it showed may still be there); the last row (the prompt the next line is typed
// on) may be a prefix of its row.
function findWindow(transcript, rows, from, { last = false } = {}) {
  for (let at = from; at + rows.length <= transcript.length; ++at) {
    const matches = rows.every((row, i) => (i === rows.length - 1 && !last ? transcript[at + i].startsWith(row)
                                                                              : transcript[at + i] === row));
    if (matches) return at;
  }
  return -1;
}

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

test('the demo walk shows on the page what the native player writes', async () => {
  const input = fs.readFileSync(WALK, 'utf8');
  const native = nativeTranscript(path.join(SITE, 'demo'), 'LANTERN', 7, input);
  fs.rmSync(native.dir, { recursive: true, force: true });
  assert.strictEqual(native.status, 0);
  const transcript = screenRowsOf(native.out).map(trimmed);
  while (transcript.length && transcript[transcript.length - 1] === '') transcript.pop();

  const page = await openPage(session, '?game=demo/LANTERN&seed=7');
  await settled(page);
  let start = 0, end = 0;
  const lines = input.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  for (const line of lines) {
    const rows = windowRows(await screenRows(page));
    const at = findWindow(transcript, rows, start);
    assert.ok(at >= 0, `before typing "${line}" the screen shows rows the native run does not:\n${rows.join('\n')}`);
    // A full window has scrolled since it was last seen: it must take up where that one ended.
    if (rows.length === TEXT_ROWS) assert.ok(at <= end, `rows went missing before "${line}"`);
    start = at;
    end = at + rows.length - 1;
    await typeLine(page, line);
  }
  assert.ok(await page.evaluate(() => window.quelm.ended()), 'the game has ended');
  const rows = windowRows(await screenRows(page));
  const at = findWindow(transcript, rows, start, { last: true });
  assert.strictEqual(at + rows.length, transcript.length, `the last screen is not the transcript's end:\n${rows.join('\n')}`);
  assert.deepStrictEqual(page.errors || [], []);
});
