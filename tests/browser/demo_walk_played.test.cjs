// The demo's scripted walk played in the page with real key events, on the same seed as the
// native plain run: at every prompt the screen's text window must show the native transcript's
// rows there, in order, and the last screen its end. One transcript, two front ends.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { openBrowser, openPage, settled, playAlongside, typingSteps, transcriptRows, nativeTranscript, SITE } =
    require('./harness.cjs');

const WALK = path.resolve(__dirname, '../driver/transcripts/demo_walk.in');

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

test('the demo walk shows on the page what the native player writes', async () => {
  const input = fs.readFileSync(WALK, 'utf8');
  const native = nativeTranscript(path.join(SITE, 'demo'), 'LANTERN', 7, input);
  assert.strictEqual(native.status, 0);

  const page = await openPage(session, '?game=demo/LANTERN&seed=7');
  await settled(page);
  const lines = input.split('\n').slice(0, -1);
  await playAlongside(page, transcriptRows(native.out), typingSteps(page, lines));
  assert.ok(await page.evaluate(() => window.quelm.ended()), 'the game has ended');
  assert.deepStrictEqual(page.errors || [], []);
});
