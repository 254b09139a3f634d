// Serves the built site on 127.0.0.1 and drives Debian's chromium through it. Every suite that
// opens one closes it in its after() hook; the browser is killed on exit whatever happens.
'use strict';
const path = require('path');
const fs = require('fs');
const os = require('os');
const { spawnSync } = require('child_process');
const assert = require('node:assert');
const puppeteer = require('puppeteer-core');
const { startServer } = require('../../tools/web/serve.cjs');

const SITE = process.env.QUELM_SITE || path.resolve(__dirname, '../../build-web/site');
const BINARY = process.env.QUELM_BINARY || path.resolve(__dirname, '../../build/quelm');
const CHROMIUM = process.env.QUELM_CHROMIUM || '/usr/bin/chromium';
const COLUMNS = 80;

async function openBrowser() {
  const server = await startServer(SITE);
  const args = ['--disable-gpu', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  } catch (error) {
    server.close();
    throw error;
  }
  const kill = () => { try { browser.process().kill('SIGKILL'); } catch (error) { /* gone */ } };
  process.once('exit', kill);
  return {
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      removeScratch();
      await browser.close().catch(kill);
      server.closeAllConnections?.();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A fresh page (with its own storage) on the site; query is added to the address.
async function openPage(session, query = '') {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  // What goes wrong in the page: its errors, and what the game writes to standard error (the
  // sanitizers' reports in their build).
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (entry) => {
    // A game's optional files (ORDERFRM.ZOV, say) are looked for and may not be there.
    if (entry.type() === 'error' && !/^Failed to load resource/.test(entry.text())) page.errors.push(entry.text());
  });
  await page.goto(session.url + query);
  return page;
}

// Waits until the game waits for a key with none typed, or has ended; with timersToo, also
// while it sits out a timed wait (which a typed key ends).
async function settled(page, { timersToo = false } = {}) {
  await page.waitForFunction((timers) => window.quelm && (timers ? window.quelm.waiting() : window.quelm.waitingForKey() || window.quelm.ended()),
                             { timeout: 20000, polling: 5 }, timersToo);
}

async function typeLine(page, line, options) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await settled(page, options);
}

// The 25 rows as the page shows them.
function screenRows(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('#screen > .row'), (row) => row.textContent));
}

// Scratch directories of a test file, removed when its browser is closed (or the file ends).
const scratch = [];
function removeScratch() {
  for (const dir of scratch.splice(0)) fs.rmSync(dir, { recursive: true, force: true });
}
process.once('exit', removeScratch);
function scratchDir() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quelm-page-'));
  scratch.push(dir);
  return dir;
}

// The demo's files copied into a scratch directory, each name passed through rename.
function demoCopy(rename = (name) => name) {
  const demo = path.join(SITE, 'demo');
  const dir = scratchDir();
  for (const file of fs.readdirSync(demo)) fs.copyFileSync(path.join(demo, file), path.join(dir, rename(file)));
  return dir;
}

// The game's native plain run: the same walk and seed on a copy of the game's directory (a
// scratch directory, left for the test to look into).
function nativeTranscript(gameDir, gameName, seed, input) {
  const copy = scratchDir();
  for (const file of fs.readdirSync(gameDir)) fs.copyFileSync(path.join(gameDir, file), path.join(copy, file));
  const run = spawnSync(BINARY, ['--plain', '--seed', String(seed), path.join(copy, gameName)], { input });
  return { out: run.stdout.toString('utf8'), status: run.status, dir: copy };
}

// The rows a text stream leaves on an 80-column screen that never scrolls away: a line wraps at
// the right edge (one that fills it exactly leaves the cursor on the next row), CR returns to the
// row's start and backspace moves back one column.
function screenRowsOf(text) {
  const rows = [[]];
  let column = 0;
  const newRow = () => { rows.push([]); column = 0; };
  for (const c of text) {
    if (c === '\n') newRow();
    else if (c === '\r') column = 0;
    else if (c === '\b') column = Math.max(column - 1, 0);
    else {
      const row = rows[rows.length - 1];
      while (row.length < column) row.push(' ');
      row[column++] = c;
      if (column === COLUMNS) newRow();
    }
  }
  return rows.map((row) => row.join(''));
}

const TEXT_ROWS = 24;
const trimmed = (row) => row.replace(/\s+$/, '');

// The native run's output as the rows of the text window, trailing blanks dropped.
function transcriptRows(text) {
  const rows = screenRowsOf(text).map(trimmed);
  while (rows.length && rows[rows.length - 1] === '') rows.pop();
  return rows;
}

// The text window's rows down to the last one in use.
function windowRows(screen) {
  const rows = screen.slice(1).map(trimmed);
  while (rows.length && rows[rows.length - 1] === '') rows.pop();
  return rows;
}

// Finds the window's rows in the transcript's rows at or after `from` (where the last window
// began: the rows it showed may still be there); unless it is the last window, its last row
// (the prompt the next line is typed on) may be a prefix of its row.
function findWindow(transcript, rows, from, last) {
  for (let at = from; at + rows.length <= transcript.length; ++at) {
    const matches = rows.every((row, i) => (i === rows.length - 1 && !last ? transcript[at + i].startsWith(row)
                                                                              : transcript[at + i] === row));
    if (matches) return at;
  }
  return -1;
}

// The steps of playAlongside that type each line and press Enter.
const typingSteps = (page, lines) => lines.map((line) => ({
  name: `typing "${line}"`,
  play: async () => {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
  },
}));

// Plays the steps on the page (each types one line's keys and waits for the game), checking
// before each and after the last that the text window shows the transcript's rows, in order,
// with none missing (unless the step says its text scrolls away unpaged); the last window must
// be the transcript's end when the game has ended.
async function playAlongside(page, transcript, steps) {
  let start = 0, end = 0;
  const check = async (what, last, scrolledAway) => {
    const rows = windowRows(await screenRows(page));
    assert.ok(rows.length > 0, `${what} the screen is empty`);
    const at = findWindow(transcript, rows, start, last);
    assert.ok(at >= 0, `${what} the screen shows rows the native run does not:\n${rows.join('\n')}`);
    // A full window has scrolled since it was last seen: it must take up where that one ended.
    if (rows.length === TEXT_ROWS && !scrolledAway) assert.ok(at <= end, `rows went missing ${what}`);
    start = at;
    end = at + rows.length - 1;
    if (last) assert.strictEqual(end + 1, transcript.length, `the last screen is not the transcript's end:\n${rows.join('\n')}`);
  };
  let scrolledAway = false;
  for (const step of steps) {
    await check(`before ${step.name}`, false, scrolledAway);
    await step.play();
    await settled(page);
    scrolledAway = !!step.scrollsAway;
  }
  await check('at the end', await page.evaluate(() => window.quelm.ended()), scrolledAway);
}

module.exports = { scratchDir, demoCopy, playAlongside, typingSteps, transcriptRows, openBrowser, openPage, settled, typeLine, screenRows, nativeTranscript, screenRowsOf, SITE, BINARY };
