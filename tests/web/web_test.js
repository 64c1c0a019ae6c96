// The web edition in headless Chromium: the canvas shows zarvok-script's screens for the same
// seed, files and keys; saves survive a reload and a closed page; mouse and touch point;
// the import refuses foreign files.
// usage: node web_test.js SITE_DIR ZARVOK_SCRIPT PLAYER_FILE_PY
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness.js');

const Seed = 7;
const Start = [563, 290], Continue = [478, 286], Die = [82, 334], Help = [69, 402];
const HelpNext = [298, 375], HelpClose = [578, 370], AfterHelp = [82, 418], RaceOk = [435, 425];
const Quit = [69, 446];
const web = h.serveAndLaunch();
// Seat 1 human, the others the computer's, delay factor 1, the drag race on.
const player = () => h.playerFile('--types', '1,2,2,2', '--delay', '1', '--drag-race', '1');

// Script lines and the browser's keys for one stretch: strokes, then a wait in the script.
const walk = (from, to) => h.keypadWalk(from, to);
const scriptOf = (steps) => steps.map(([keys, wait, shot]) =>
  keys.map((key) => `key ${key}\n`).join('') + `wait ${wait}\n` + (shot ? `shot ${shot}.png\n` : '')).join('');

// Plays the steps in the page: each stretch's keys, then (for a shot) until the canvas shows it.
async function play(page, steps, shots) {
  for (const [keys, , shot] of steps) {
    await h.pressKeys(page, keys);
    if (shot) await h.waitForScreen(page, shots[shot], shot);
  }
}

async function freshPage(options = {}) {
  const context = await web.browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true, ...options });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.goto(`${web.base}/?seed=${Seed}`);
  return { context, page };
}


// From the start-up choice to the human's first roll after the opening drag race.
const ToFirstRoll = [
  [[], 3000, 'choice'],
  [[...walk(Start, Continue), 'kp7'], 2000, 'main'],
  [[...walk(Die, Help), 'kp7'], 1000, 'help1'],
  [['kp7'], 1000, 'help'],  // the next page button under the pointer
  [[...walk(HelpNext, HelpClose), 'kp7'], 1000, 'closed'],
  [[...walk(AfterHelp, Die), 'kp7'], 30000, 'race'],  // waits for OK before each round
  [['kp7'], 3000, 'race2'],
  [['kp7'], 3000, 'roll'],  // the race decided; the pointer waits on the die
];
// Start-up to the main screen through CONTINUE, for a second start on what the first left.
const Reopened = (name) => [[[], 3000, `${name}-choice`], [[...walk(Start, Continue), 'kp7'], 2000, name]];

// The start-up choice, the main screen, help page 2 and the opening drag race as the script
// runner shows them; then the quit: its message, the saved file byte for byte, and after
// "Play again" the start-up choice and CONTINUE bring the saved game back.
test('keypad game: the same screens as zarvok-script; quit, Play again, CONTINUE', async () => {
  const files = { 'zarvok.usr': player() };
  const steps = [...ToFirstRoll, [[...walk(Die, Quit), 'kp7'], 2000, 'quit'], [['kp7'], 1000]];
  const first = h.reference(scriptOf(steps), { seed: Seed, files });
  assert.match(first.out, /Zarvok V2\.0/);
  const second = h.reference(scriptOf(Reopened('continued')), { seed: Seed, files: first.files });

  const { context, page } = await freshPage();
  await h.importFiles(page, files);
  await play(page, steps, first.shots);
  await page.waitForSelector('#end:not([hidden])', { timeout: 10000 });
  assert.equal(await page.textContent('#message'), 'Zarvok V2.0');
  assert.deepEqual(await h.storedFile(page, 'zarvok.usr'), first.files['zarvok.usr']);
  const reloaded = page.waitForEvent('load');
  await page.click('#again');
  await reloaded;
  await play(page, Reopened('continued'), second.shots);
  await context.close();
});

// A roll and a car picked, then the page closed without a quit: the game saved itself at
// its rest, and a new page continues from that move.
test('closed page: the reopened page continues from the last move', async () => {
  const files = { 'zarvok.usr': player() };
  const steps = [...ToFirstRoll, [['kp7'], 3000, 'pick'], [['kp7'], 3000, 'moved']];
  const first = h.reference(scriptOf(steps), { seed: Seed, files });
  assert.notDeepEqual(first.files['zarvok.usr'], files['zarvok.usr'], 'the game saves itself at its rest');
  const second = h.reference(scriptOf(Reopened('continued')), { seed: Seed, files: first.files });

  const { context, page } = await freshPage();
  await h.importFiles(page, files);
  await play(page, steps, first.shots);
  assert.deepEqual(await h.storedFile(page, 'zarvok.usr'), first.files['zarvok.usr']);
  await page.close();
  const reopened = await context.newPage();
  await reopened.goto(`${web.base}/?seed=${Seed}`);
  await play(reopened, Reopened('continued'), second.shots);
  await context.close();
});

// Clicks of the mouse and taps of a finger where the script runner clicks: CONTINUE, the
// help button, the help's close button, the die, the race's OK and the car to move.
test('mouse clicks and touch taps act where they point', async () => {
  const files = { 'zarvok.usr': player() };
  const steps = [
    [null, 3000, 'choice'],
    ['mouse', Continue, 2000, 'main'],
    ['mouse', Help, 1500, 'help'],
    ['touch', HelpClose, 1500, 'closed'],
    ['touch', Die, 30000, 'race'],
    ['mouse', RaceOk, 3000, 'race2'],
    ['touch', RaceOk, 3000, 'roll'],
    ['mouse', Die, 3000, 'pick'],
    ['touch', [520, 372], 3000, 'moved'],
  ];
  const script = steps.map(([how, at, wait, shot]) =>
    (how ? `click ${at[0]} ${at[1]}\n` : '') + `wait ${at && how ? wait : 3000}\nshot ${shot}.png\n`).join('');
  const first = h.reference(script, { seed: Seed, files });

  const { context, page } = await freshPage({ hasTouch: true });
  await h.importFiles(page, files);
  for (const [how, at, , shot] of steps) {
    if (how) {
      const box = await page.locator('#screen').boundingBox();
      const x = box.x + (at[0] + 0.5) * box.width / 640, y = box.y + (at[1] + 0.5) * box.height / 480;
      if (how === 'mouse') await page.mouse.click(x, y);
      else await page.touchscreen.tap(x, y);
    }
    await h.waitForScreen(page, first.shots[shot], `${how || 'start'} -> ${shot}`);
  }
  assert.equal(await page.evaluate(() => {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    return document.getElementById('screen').dispatchEvent(event);
  }), false, 'no context menu over the canvas');
  // Keys the game takes do not scroll the page; shortcuts with Ctrl stay the browser's.
  assert.deepEqual(await page.evaluate(() => [['Space', false], ['ArrowDown', false], ['KeyR', true]]
    .map(([code, ctrlKey]) => document.getElementById('screen').dispatchEvent(
      new KeyboardEvent('keydown', { code, key: code === 'Space' ? ' ' : 'r', ctrlKey, bubbles: true, cancelable: true })))),
  [false, false, true]);
  await context.close();
});

// The tone: a square wave at the desktop's level, switched on the audio clock so that every
// tone of CONTINUE, a roll and the opening race has the runner's frequency and length.
test('the tones on the audio clock have the lengths of the script runner\'s', async () => {
  const files = { 'zarvok.usr': player() };
  const steps = ToFirstRoll.slice(0, 2).concat([[[...walk(Die, Help), 'kp7'], 1000, 'help1']]);
  const tonesFile = require('node:path').join(require('node:os').tmpdir(), `zarvok-web-tones-${process.pid}.txt`);
  const first = h.reference(scriptOf(steps), { seed: Seed, files, runnerOptions: ['--tones', tonesFile] });
  const expected = require('node:fs').readFileSync(tonesFile, 'utf8').trim().split('\n').map((line) => line.split(' ').map(Number));
  require('node:fs').rmSync(tonesFile);
  assert.ok(expected.length >= 2, 'CONTINUE and the help button sound');

  const { context, page } = await freshPage();
  await page.addInitScript(h.recordAudio);
  await h.importFiles(page, files);
  await page.click('#bar span');  // a first gesture lets the page's sound start
  await page.waitForFunction(() => window.zarvokAudio.oscillators[0]?.context.state === 'running');
  await play(page, steps, first.shots);
  const { events, types } = await page.evaluate(() => ({ events: window.zarvokAudio.events,
    types: window.zarvokAudio.oscillators.map((node) => node.type) }));
  assert.deepEqual(types, ['square']);
  const tones = [];  // [start ms, hz, end ms] as the runner writes them
  let hz = 0, level = 0;
  for (const [what, value, when] of events) {
    const sounding = level ? hz : 0;
    if (what === 'hz') hz = value; else level = value;
    const now = level ? hz : 0;
    if (now === sounding) continue;
    if (sounding) tones[tones.length - 1][2] = when * 1000;
    if (now) tones.push([when * 1000, now, null]);
  }
  assert.ok(events.every(([what, value]) => what === 'hz' || value === 0 || Math.abs(value - 0.2) < 1e-6));
  assert.deepEqual(tones.map(([, f]) => f), expected.map(([, f]) => f));
  tones.forEach(([start, , end], i) => {
    const length = expected[i][2] - expected[i][0];
    assert.ok(Math.abs(end - start - length) < 0.5, `tone ${i}: ${(end - start).toFixed(2)} ms, not ${length}`);
  });
  await context.close();
});

// Files of another size are refused with a message and the stored ones stay; export gives
// them back; screenshots count up, one the browser cannot make is said on the page; a damaged
// stored file ends the game as on the desktop.
test('the files: import refuses foreign ones, export, screenshots, a damaged file', async () => {
  const files = { 'zarvok.usr': player() };
  const { context, page } = await freshPage();
  await h.importFiles(page, files);
  const shots = h.reference('wait 3000\nshot choice.png\n', { seed: Seed, files }).shots;
  await h.waitForScreen(page, shots.choice, 'the imported file');
  for (const wrong of [[{ name: 'zarvok.usr', buffer: Buffer.alloc(791) }],
    [{ name: 'big.usr', buffer: Buffer.alloc(793) }],
    [{ name: 'a.usr', buffer: files['zarvok.usr'] }, { name: 'b.usr', buffer: files['zarvok.usr'] }],
    [{ name: 'zarvok.hgh', buffer: Buffer.alloc(81) }, { name: 'zarvok.usr', buffer: files['zarvok.usr'] }]]) {
    await page.setInputFiles('#importfile', wrong.map((file) => ({ mimeType: 'application/octet-stream', ...file })));
    await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Not imported'));
    assert.deepEqual(await h.storedFile(page, 'zarvok.usr'), files['zarvok.usr']);
    assert.equal(await h.storedFile(page, 'zarvok.hgh'), null);
    await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  }
  await h.waitForScreen(page, shots.choice, 'the game goes on after a refusal', 2000);

  // Export gives back the stored file (no high scores yet); screenshots count up.
  const downloads = [];
  page.on('download', (download) => downloads.push(download));
  for (const button of ['#export', '#screenshot', '#screenshot']) await page.click(button);
  await page.waitForFunction(() => document.getElementById('screen') === document.activeElement);
  for (let i = 0; i < 50 && downloads.length < 3; ++i) await page.waitForTimeout(100);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()), ['zarvok.usr', 'zarvok000.png', 'zarvok001.png']);
  const read = async (download) => require('node:fs').readFileSync(await download.path());
  assert.deepEqual(await read(downloads[0]), files['zarvok.usr']);
  const png = await read(downloads[1]);
  assert.deepEqual([png.toString('latin1', 1, 4), png.readUInt32BE(16), png.readUInt32BE(20)], ['PNG', 640, 480]);

  // A picture the browser cannot make is no download, and the status line says so.
  await page.evaluate(() => { HTMLCanvasElement.prototype.toBlob = function (callback) { callback(null); }; });
  await page.click('#screenshot');
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('The screenshot could not be made'));
  await page.waitForTimeout(500);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()), ['zarvok.usr', 'zarvok000.png', 'zarvok001.png']);

  // A damaged stored file ends the game as on the desktop, with the page still there.
  const damaged = h.reference('wait 3000\n', { seed: Seed, files: { 'zarvok.usr': Buffer.alloc(10) } });
  await page.evaluate(async () => {
    window.zarvok.FS.writeFile('/zarvok/zarvok.usr', new Uint8Array(10));
    await window.zarvok.zarvokFlushStorage();
  });
  await page.reload();
  await page.waitForSelector('#end:not([hidden])', { timeout: 10000 });
  assert.equal(await page.textContent('#message'), damaged.out.trim());
  await context.close();
});

// Without storage the page says that nothing will be kept and plays with the defaults;
// ?nomouse plays as /NOMOUSE does.
test('a browser without storage is told; ?nomouse', async () => {
  const { context: private_, page: bare } = await freshPage();
  await bare.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  await bare.reload();
  await bare.waitForFunction(() => document.getElementById('status').textContent.includes('nothing will be kept'));
  const fresh = h.reference('wait 3000\nshot options.png\n', { seed: Seed }).shots;
  await h.waitForScreen(bare, fresh.options, 'the defaults without storage');
  await private_.close();

  // ?nomouse starts the game as /NOMOUSE does: a click on the options screen's OK is not seen.
  const { context: keysOnly, page: noMouse } = await freshPage();
  await noMouse.goto(`${web.base}/?seed=${Seed}&nomouse`);
  const withoutMouse = h.reference('wait 3000\nshot before.png\nclick 417 407\nwait 3000\nshot after.png\n',
    { seed: Seed, parameters: ['/NOMOUSE'] });
  assert.equal(h.difference(withoutMouse.shots.after, withoutMouse.shots.before), '');
  await h.waitForScreen(noMouse, withoutMouse.shots.before, '?nomouse');
  const box = await noMouse.locator('#screen').boundingBox();
  await noMouse.mouse.click(box.x + 417.5 * box.width / 640, box.y + 407.5 * box.height / 480);
  await noMouse.waitForTimeout(1500);
  assert.equal(h.difference(await h.canvasColours(noMouse), withoutMouse.shots.after), '', '?nomouse: the click');
  await keysOnly.close();
});
