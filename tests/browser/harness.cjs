// Serves the built site on 127.0.0.1 and drives Debian's chromium through it. Every suite that
// opens one closes it in its after() hook; the browser is killed on exit whatever happens.
'use strict';
const path = require('path');
const fs = require('fs');
const os = require('os');
const { spawnSync } = require('child_process');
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
  page.on('pageerror', (error) => { page.errors = (page.errors || []).concat(String(error)); });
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

// The game's native plain run: the same walk and seed on a copy of the game's directory.
function nativeTranscript(gameDir, gameName, seed, input) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quelm-native-'));
  try {
    for (const file of fs.readdirSync(gameDir)) fs.copyFileSync(path.join(gameDir, file), path.join(copy, file));
    const run = spawnSync(BINARY, ['--plain', '--seed', String(seed), path.join(copy, gameName)], { input });
    return { out: run.stdout.toString('utf8'), status: run.status, dir: copy };
  } catch (error) {
    fs.rmSync(copy, { recursive: true, force: true });
    throw error;
  }
}

// The rows a text stream leaves on an 80-column screen that never scrolls away: a line wraps at
// the right edge, and a line that fills the edge exactly leaves the cursor on the next row.
function screenRowsOf(text) {
  const rows = [];
  for (const line of text.split('\n')) {
    const characters = Array.from(line);
    rows.push(characters.slice(0, COLUMNS).join(''));
    for (let start = COLUMNS; start <= characters.length; start += COLUMNS) {
      rows.push(characters.slice(start, start + COLUMNS).join(''));
    }
  }
  return rows;
}

module.exports = { openBrowser, openPage, settled, typeLine, screenRows, nativeTranscript, screenRowsOf, SITE, BINARY };
