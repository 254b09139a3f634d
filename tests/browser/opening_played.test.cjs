// A game opened from the player's own files, each way the page offers: its files chosen (named in
// lower case), its folder chosen (with files of other kinds and a subfolder beside the game's),
// or its files dropped on the page. Each then plays as the native player plays the same lines.
'use strict';
const { test, before, after } = require('node:test');
const fs = require('fs');
const path = require('path');
const { demoCopy, openBrowser, openPage, settled, playAlongside, typingSteps, transcriptRows, nativeTranscript, SITE } =
    require('./harness.cjs');

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

const filesIn = (dir) => fs.readdirSync(dir).map((file) => path.join(dir, file));

// The browser drops the files on the middle of the screen, as a drag from the desktop would.
async function dropFiles(page, files) {
  const screen = await (await page.$('#screen')).boundingBox();
  const at = { x: screen.x + screen.width / 2, y: screen.y + screen.height / 2 };
  const data = { items: [], files, dragOperationsMask: 1 };
  const cdp = await page.createCDPSession();
  for (const type of ['dragEnter', 'dragOver', 'drop']) await cdp.send('Input.dispatchDragEvent', { type, ...at, data });
}

const WAYS = [
  {
    name: 'its files chosen, named in lower case',
    open: async (page) => (await page.$('#open-files')).uploadFile(...filesIn(demoCopy((name) => name.toLowerCase()))),
  },
  {
    name: 'its folder chosen, other files and a subfolder beside the game\'s',
    open: async (page) => {
      const dir = demoCopy();
      fs.writeFileSync(path.join(dir, 'NOTES.TXT'), 'Remember the lamp.\n');
      fs.mkdirSync(path.join(dir, 'maps'));
      fs.writeFileSync(path.join(dir, 'maps', 'COAST.TXT'), 'cliffs, point, village\n');
      await (await page.$('#open-folder')).uploadFile(dir);
    },
  },
  {
    name: 'its files dropped on the page',
    open: (page) => dropFiles(page, filesIn(demoCopy())),
  },
];

const LINES = ['', 'n', 'get pebble', 'n', 'examine cat'];

for (const way of WAYS) {
  test(`a game opened with ${way.name} plays as the native player plays it`, async () => {
    const page = await openPage(session, '?seed=11');
    await way.open(page);
    await settled(page);
    const native = nativeTranscript(path.join(SITE, 'demo'), 'LANTERN', 11, LINES.join('\n') + '\n');
    await playAlongside(page, transcriptRows(native.out), typingSteps(page, LINES));
  });
}
