// Measures the web edition in headless Chromium: download size, time to the first frame and to
// the start-up choice, idle processor time of the page (DevTools performance metrics) at the
// start-up choice and the main screen, and the pacing of a seeded computer-only game against
// the script runner's virtual time. Prints "name value..." lines ("name failed REASON").
// usage: node web_measure.js SITE ZARVOK_SCRIPT PLAYER_FILE_PY SEED DELAY [DELAY...]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const h = require('../tests/web/harness.js');

const [site, , , seedText, ...delays] = process.argv.slice(2);
const seed = Number(seedText);
const IdleSeconds = Number(process.env.IDLE_SECONDS || 10);
const walk = h.keypadWalk;

async function idleShare(page) {  // % of one core the page's tasks took over IdleSeconds
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const before = await taskSeconds();
  await page.waitForTimeout(IdleSeconds * 1000);
  return ((await taskSeconds()) - before) / IdleSeconds * 100;
}

async function waitIdle(page, timeoutMs) {  // the game waits for input, nothing left to show
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await page.evaluate(() => window.zarvok.zarvokWaiting)) {
      await page.waitForTimeout(200);
      if (await page.evaluate(() => window.zarvok.zarvokWaiting)) return true;
    }
    await page.waitForTimeout(100);
  }
  return false;
}

async function startup(browser, base) {
  const files = { 'zarvok.usr': h.playerFile() };
  const shots = h.reference('wait 3000\nshot choice.png\nkey kp7\nwait 2000\nshot main.png\n', { seed, files }).shots;
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${base}/?seed=${seed}`);
  await h.importFiles(page, files);  // the page starts again, on the imported file
  await h.waitForScreen(page, shots.choice, 'start-up choice');
  const [first, choice] = await page.evaluate(() => [window.zarvok.zarvokFirstFrameMs, window.zarvok.zarvokLastFrameMs]);
  console.log(`startup_web ${first.toFixed(1)} ${choice.toFixed(1)}`);
  await waitIdle(page, 5000);
  console.log(`idle_web_choice ${(await idleShare(page)).toFixed(2)}`);
  await h.pressKeys(page, ['kp7']);
  await h.waitForScreen(page, shots.main, 'main screen');
  await waitIdle(page, 5000);
  console.log(`idle_web_main ${(await idleShare(page)).toFixed(2)}`);
  await context.close();
}

async function pacing(browser, base, delay) {
  const files = { 'zarvok.usr': h.playerFile('--types', '2,2,2,2', '--delay', delay, '--drag-race', '0') };
  let strokes = 0, tones = [];
  for (let k = 3; k <= 20 && !strokes; ++k) {
    const dir = fs.mkdtempSync('/tmp/zarvok-pace-');
    fs.writeFileSync(path.join(dir, 'tones.txt'), '');
    h.reference('key kp7\n'.repeat(k), { seed, files, runnerOptions: ['--tones', path.join(dir, 'tones.txt')] });
    tones = fs.readFileSync(path.join(dir, 'tones.txt'), 'utf8').trim().split('\n').filter(Boolean)
      .map((line) => line.split(' ').map(Number));
    fs.rmSync(dir, { recursive: true });
    if (tones.length >= 1500) strokes = k;
  }
  if (!strokes) return console.log(`pacing_web_${delay} failed the script runner never got the game going`);
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => { window.Module = { zarvokToneLog: [] }; });
  await page.goto(`${base}/?seed=${seed}`);
  await h.importFiles(page, files);
  let lastStroke = 0;  // the page's time of the stroke that starts the game
  for (let i = 0; i < strokes; ++i) {
    if (!(await waitIdle(page, 60000))) return console.log(`pacing_web_${delay} failed no input poll`);
    lastStroke = await page.evaluate(() => performance.now());
    await h.pressKeys(page, ['kp7']);
    await page.waitForTimeout(300);
  }
  const gameMs = (tones[tones.length - 1][2] - tones[0][0]) * 2 + 60000;
  const deadline = Date.now() + gameMs;
  let log = [];
  while (Date.now() < deadline) {
    log = (await page.evaluate(() => window.zarvok.zarvokToneLog)).filter(([, hz]) => hz);
    if (log.length >= tones.length) break;
    await page.waitForTimeout(1000);
  }
  await context.close();
  // The runner's run ends at its first poll after the strokes: the page may play on.
  const same = log.length >= tones.length && tones.every(([, hz], i) => hz === log[i][1]);
  if (!same) return console.log(`pacing_web_${delay} failed the page played another game (${log.length} of ${tones.length} tones)`);
  // The game is what follows the last stroke: the waits for the strokes before are not paced.
  const first = log.findIndex(([at]) => at > lastStroke), last = tones.length - 1;
  const wall = log[last][0] - log[first][0], virtual = tones[last][0] - tones[first][0];
  console.log(`pacing_web_${delay} ${wall.toFixed(0)} ${virtual} ${(wall / virtual).toFixed(4)}`);
}

(async () => {
  const bytes = fs.readdirSync(site).reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
  console.log(`web_size ${bytes} ${fs.readdirSync(site).sort().join(',')}`);
  const server = await h.serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await h.launch();
  try {
    await startup(browser, base);
    for (const delay of delays) await pacing(browser, base, delay);
  } catch (error) {
    console.log(`web failed ${error.message.split('\n')[0]}`);
  }
  await browser.close();
  server.close();
})();
