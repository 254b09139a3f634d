// The page's size and speed: `node tools/web/bench.cjs [SITE_DIR]` (make web-bench) prints the
// gzipped size of the wasm and the script, the time from loading the page to the demo's first
// prompt (its timed title waits left out), the time of a typed line (each awaited until the game
// waits again), and the page's memory next to an empty page's. A measurement, not a test.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { startServer } = require('./serve.cjs');

const SITE = path.resolve(process.argv[2] || 'build-web/site');
const LINES = 500;
const LOADS = 5;

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(path.join(SITE, file)), { level: 9 }).length;
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const wasm = gzipped('quelm.wasm'), script = gzipped('quelm.js'), page = gzipped('quelm-page.js');
  console.log(`wasm ${kb(fs.statSync(path.join(SITE, 'quelm.wasm')).size)} (${kb(wasm)} gzipped), ` +
              `quelm.js ${kb(script)} gzipped, page script ${kb(page)} gzipped: ` +
              `wasm + scripts ${kb(wasm + script + page)} gzipped`);
  const server = await startServer(SITE);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browser = await puppeteer.launch({ executablePath: process.env.QUELM_CHROMIUM || '/usr/bin/chromium', headless: true, args });
  try {
    const loads = [];
    for (let i = 0; i < LOADS; ++i) {
      const tab = await browser.newPage();
      await tab.goto(url + '?game=demo/LANTERN&seed=1');
      await tab.waitForFunction(() => window.quelm.timing.firstPrompt > 0, { polling: 5 });
      loads.push(await tab.evaluate(() => window.quelm.timing.firstPrompt - window.quelm.timing.waited));
      if (i < LOADS - 1) await tab.close();
    }
    console.log(`page load to the first prompt, timed waits left out: median ${median(loads).toFixed(0)} ms ` +
                `(${loads.map((t) => t.toFixed(0)).join(', ')})`);

    const tab = (await browser.pages()).pop();
    await tab.evaluate(async () => { await window.quelm.typeLine(''); await window.quelm.typeLine('n'); });
    const perLine = await tab.evaluate(async (count) => {
      const commands = ['look', 'inventory', 'get pebble', 'drop pebble', 'score'];
      const started = performance.now();
      for (let i = 0; i < count; ++i) await window.quelm.typeLine(commands[i % commands.length]);
      return (performance.now() - started) / count;
    }, LINES);
    console.log(`a typed line, each awaited: ${perLine.toFixed(3)} ms (mean of ${LINES})`);

    const used = async (target) => (await target.metrics()).JSHeapUsedSize;
    const empty = await browser.newPage();
    await empty.goto('about:blank');
    const wasmMemory = await tab.evaluate(() => window.quelm.wasmBytes());
    console.log(`memory: page JS heap ${kb(await used(tab))} + wasm memory ${kb(wasmMemory)}; ` +
                `empty page JS heap ${kb(await used(empty))}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
