// Input during the page's animations: a click or a tap made while a window zooms open, while
// the die rolls or while a car moves acts as the same input does in zarvok-script, where it
// waits for the game's next look at the mouse; and an export after a finished game gives both
// files, byte for byte as the page stored them.
// usage: node animation_test.js SITE_DIR ZARVOK_SCRIPT PLAYER_FILE_PY
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness.js');

const Seed = 7;
const Continue = [478, 286], Die = [82, 334], Help = [69, 402], HelpNext = [298, 375];
const HelpClose = [578, 370], RaceOk = [435, 425], Car = [520, 372];
const web = h.serveAndLaunch();


async function freshPage() {
  const context = await web.browser.newContext({ viewport: { width: 1400, height: 1100 }, hasTouch: true,
    acceptDownloads: true });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.goto(`${web.base}/?seed=${Seed}`);
  return { context, page };
}

// A click ('mouse') or a tap ('touch') on screen point `at` of the canvas.
async function pointAt(page, how, at) {
  const box = await page.locator('#screen').boundingBox();
  const x = box.x + (at[0] + 0.5) * box.width / 640, y = box.y + (at[1] + 0.5) * box.height / 480;
  if (how === 'mouse') await page.mouse.click(x, y);
  else await page.touchscreen.tap(x, y);
}

// Each step: the inputs, each with the time before the next one (the page waits as long in
// real time as the script runner in virtual time), then the screen both must show.
const steps = [
  { inputs: [], shot: 'choice', wait: 3000 },
  { inputs: [['mouse', Continue, 2000]], shot: 'main' },
  // The next page button clicked while the help window still zooms open.
  { inputs: [['mouse', Help, 100], ['mouse', HelpNext, 2000]], shot: 'page2' },
  { inputs: [['touch', HelpClose, 1500]], shot: 'closed' },
  { inputs: [['touch', Die, 30000]], shot: 'race' },
  { inputs: [['mouse', RaceOk, 3000]], shot: 'race2' },
  { inputs: [['touch', RaceOk, 3000]], shot: 'roll' },
  // The car tapped while the die still rolls; then the die clicked while the car still moves.
  { inputs: [['mouse', Die, 300], ['touch', Car, 100], ['mouse', Die, 3000]], shot: 'during' },
];

test('clicks and taps during a zoom, a roll and a move act as in zarvok-script', async () => {
  const files = { 'zarvok.usr': h.playerFile('--types', '1,2,2,2', '--delay', '1', '--drag-race', '1') };
  const script = steps.map(({ inputs, shot, wait }) =>
    inputs.map(([, at, ms]) => `click ${at[0]} ${at[1]}\nwait ${ms}\n`).join('') +
    (wait ? `wait ${wait}\n` : '') + `shot ${shot}.png\n`).join('');
  const first = h.reference(script, { seed: Seed, files });
  // In the runner the inputs made during the animations count: the help turned its page, the
  // car was picked and moved, and the die rolled again.
  assert.notEqual(h.difference(first.shots.page2, first.shots.main), '');
  assert.notEqual(h.difference(first.shots.during, first.shots.roll), '');
  const without = h.reference(script.replace(/click 298 375\n/, ''), { seed: Seed, files });
  assert.notEqual(h.difference(without.shots.page2, first.shots.page2), '', 'the click on the next page counts');

  const { context, page } = await freshPage();
  await h.importFiles(page, files);
  for (const { inputs, shot } of steps) {
    for (const [how, at, ms] of inputs) {
      await pointAt(page, how, at);
      if (ms < 1000) await page.waitForTimeout(ms);
    }
    await h.waitForScreen(page, first.shots[shot], shot);
  }
  await context.close();
});

// Seat 1, the computer's like seat 2 (seats 3 and 4 Empty), needs only the one right roll to
// bring its last car home: drag races off, the shortest pauses.
function nearlyWonGame() {
  const file = Buffer.from(h.playerFile('--types', '2,2,3,3', '--delay', '1', '--drag-race', '0'));
  const at = (seat, offset) => (seat - 1) * 198 + offset;
  const putCar = (car, seat, position) => file.writeInt16LE(position, at(car, 25 + 10 * (car - 1) + 2 * (seat - 1)));
  file[at(1, 94)] = 1;  // seat 1 is to play
  for (let car = 1; car <= 4; ++car) for (let seat = 1; seat <= 4; ++seat) putCar(car, seat, car);
  [69, 70, 71, 60].forEach((position, i) => putCar(i + 1, 1, position));
  return file;
}

test('export after a finished game gives both stored files byte for byte', async () => {
  const files = { 'zarvok.usr': nearlyWonGame() };
  const Finish = [370, 164], OptionsOk = [417, 407];
  const script = 'wait 3000\n' + `click ${Continue[0]} ${Continue[1]}\nwait 2000\nshot main.png\n` +
    'clickhere\nwait 600000\nshot fame.png\n' + `click ${Finish[0]} ${Finish[1]}\nwait 3000\nshot options.png\n` +
    `click ${OptionsOk[0]} ${OptionsOk[1]}\nwait 3000\nshot rest.png\n`;
  const first = h.reference(script, { seed: Seed, files });
  assert.equal(first.files['zarvok.hgh']?.length, 80, 'the finished game enters the Hall of Fame');

  const { context, page } = await freshPage();
  await h.importFiles(page, files);
  await page.waitForTimeout(3000);
  await pointAt(page, 'mouse', Continue);
  await h.waitForScreen(page, first.shots.main, 'main');
  await pointAt(page, 'mouse', Die);
  await h.waitForScreen(page, first.shots.fame, 'the Hall of Fame', 240000);
  await pointAt(page, 'mouse', Finish);
  await h.waitForScreen(page, first.shots.options, 'the options screen');
  await pointAt(page, 'mouse', OptionsOk);
  await h.waitForScreen(page, first.shots.rest, 'the main screen after the game');

  const stored = { 'zarvok.usr': await h.storedFile(page, 'zarvok.usr'), 'zarvok.hgh': await h.storedFile(page, 'zarvok.hgh') };
  assert.deepEqual(stored['zarvok.hgh'], first.files['zarvok.hgh'], 'the page stored the Hall of Fame');
  const downloads = [];
  page.on('download', (download) => downloads.push(download));
  await page.click('#export');
  for (let i = 0; i < 50 && downloads.length < 2; ++i) await page.waitForTimeout(100);
  const exported = {};
  for (const download of downloads)
    exported[download.suggestedFilename()] = require('node:fs').readFileSync(await download.path());
  assert.deepEqual(Object.keys(exported).sort(), ['zarvok.hgh', 'zarvok.usr']);
  assert.deepEqual(exported, stored);
  await context.close();
});
