// Games and saves in the page: a broken game's own message, SAVE kept in the browser's storage
// across a reload, a save moving between the page and the native player both ways, and the
// printer file downloaded as QUELM writes it.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { scratchDir, demoCopy, openBrowser, openPage, settled, playAlongside, typingSteps, transcriptRows, nativeTranscript, SITE, BINARY } =
    require('./harness.cjs');

const DEMO = path.join(SITE, 'demo');
let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// The native player run in dir on the typed lines, as `quelm --plain --seed N GAME` there.
function nativeRun(dir, seed, lines) {
  const run = spawnSync(BINARY, ['--plain', '--seed', String(seed), 'LANTERN'], { cwd: dir, input: lines.join('\n') + '\n' });
  return { out: run.stdout.toString('utf8'), err: run.stderr.toString('utf8'), status: run.status };
}

async function downloadsTo(page, dir) {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir,
                                                  browserContextId: page.browserContext().id });
}

async function downloaded(dir, name) {
  const file = path.join(dir, name);
  for (let tries = 0; tries < 100 && !fs.existsSync(file); ++tries) await new Promise((r) => setTimeout(r, 50));
  return fs.readFileSync(file);
}

async function chooseFiles(page, selector, files) {
  const input = await page.$(selector);
  await input.uploadFile(...files);
}

test('a broken game file gets QUELM\'s own message on the page', async () => {
  const dir = demoCopy();
  const index = path.join(dir, 'LANTERN.DA1');
  fs.writeFileSync(index, fs.readFileSync(index).subarray(0, 40));
  const native = nativeRun(dir, 1, []);
  assert.match(native.err, /^quelm: .*LANTERN\.DA1: /);
  const page = await openPage(session, '?seed=1');
  await chooseFiles(page, '#open-files', fs.readdirSync(dir).map((file) => path.join(dir, file)));
  await page.waitForFunction(() => window.quelm.ended());
  assert.strictEqual(await page.$eval('#message', (element) => element.textContent), native.err.trim());
  assert.ok(await page.$eval('#message', (element) => element.classList.contains('error')));
});

test('a save outlives a reload, and downloads as the bytes the native player writes', async () => {
  const before = ['', 'n', 'get pebble', 'save', 'mysave'];
  const after = ['', 'n', 'restore', 'mysave', 'inventory'];
  const nativeDir = demoCopy();
  nativeRun(nativeDir, 5, before);
  const restored = nativeRun(nativeDir, 5, after);

  const page = await openPage(session, '?game=demo/LANTERN&seed=5');
  await settled(page);
  await playAlongside(page, transcriptRows(nativeTranscript(DEMO, 'LANTERN', 5, before.join('\n') + '\n').out),
                      typingSteps(page, before));
  // The game in progress comes back after the reload; begun afresh, the save is still there.
  await page.reload();
  await settled(page);
  await page.click('#start-afresh');
  await settled(page);
  await playAlongside(page, transcriptRows(restored.out), typingSteps(page, after));

  const downloads = scratchDir();
  await downloadsTo(page, downloads);
  await page.click('#show-saves');
  await page.waitForSelector('#saves-list button');
  await page.click('#saves-list button');
  assert.deepStrictEqual(await downloaded(downloads, 'MYSAVE.$AV'), fs.readFileSync(path.join(nativeDir, 'MYSAVE.$AV')));
});

test('a save the native player wrote is uploaded and restored in the page', async () => {
  const nativeDir = demoCopy();
  nativeRun(nativeDir, 9, ['', 'n', 'get pebble', 'n', 'save', 'cottage']);
  const after = ['', 'n', 'restore', 'cottage', 'look', 'inventory'];
  const restored = nativeRun(nativeDir, 9, after);
  assert.match(restored.out, /round pebble/);

  const page = await openPage(session, '?game=demo/LANTERN&seed=9');
  await settled(page);
  await chooseFiles(page, '#upload-save', [path.join(nativeDir, 'COTTAGE.$AV')]);
  await page.waitForFunction(() => document.querySelector('#message').textContent.includes('COTTAGE.$AV'));
  await playAlongside(page, transcriptRows(restored.out), typingSteps(page, after));
});

test('the printer file downloads as the native player writes it', async () => {
  const lines = ['', 'n', 'script', 'look', 'get pebble', 'unscript', 'look'];
  const nativeDir = demoCopy();
  nativeRun(nativeDir, 2, lines);
  const page = await openPage(session, '?game=demo/LANTERN&seed=2');
  await settled(page);
  for (const line of lines) {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
    await settled(page);
  }
  const downloads = scratchDir();
  await downloadsTo(page, downloads);
  await page.click('#download-printer');
  assert.deepStrictEqual(await downloaded(downloads, 'QUELM.PRN'), fs.readFileSync(path.join(nativeDir, 'QUELM.PRN')));
});

test('a full browser storage refuses the save with the game\'s own message', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await page.goto(session.url + '?game=demo/LANTERN&seed=5');
  await settled(page);
  for (const line of ['', 'n', 'save', 'full']) {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
    await settled(page);
  }
  const screen = await page.evaluate(() => document.querySelector('#screen').textContent);
  assert.match(screen, /Not enough disk space - game not saved/);
  await page.keyboard.type('score');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.match(await page.evaluate(() => document.querySelector('#screen').textContent), /saved 0 times/);
});
