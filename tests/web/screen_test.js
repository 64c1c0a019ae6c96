// The web edition's screen in headless Chromium: it lies inside the visible viewport at phone
// and desktop sizes and takes taps where they point; the sharp fill and the pixel-exact
// choice; the messages of a page that cannot start or stops; no full screen where the
// browser has none.
// usage: node screen_test.js SITE_DIR ZARVOK_SCRIPT PLAYER_FILE_PY
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness.js');

const [site] = process.argv.slice(2);
const Seed = 7;
const Palette = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];
// The die and main buttons 2 to 8, then CONTINUE of the start-up choice.
const MainButtons = [[82, 334], [30, 359], [30, 394], [30, 421], [30, 451], [69, 359], [69, 402], [69, 446]];
const Continue = [478, 286];
const ServerText = 'This page must be opened through a web server: run ./play.sh --web, or copy the folder to a web host';
const web = h.serveAndLaunch();
const player = () => h.playerFile('--types', '1,2,2,2', '--delay', '1');


async function open(options, url = `${web.base}/?seed=${Seed}`) {
  const context = await web.browser.newContext({ deviceScaleFactor: 1, ...options });
  const page = await context.newPage();
  await page.goto(url);
  return { context, page };
}

// Where the picture lies and what room the page left it, in CSS pixels (= device pixels here).
const layout = (page) => page.evaluate(() => {
  const box = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
  const seen = window.visualViewport;
  return { view: box('view'), screen: box('screen'), bar: box('bar'), width: seen.width, height: seen.height,
    backing: [document.getElementById('screen').width, document.getElementById('screen').height] };
});

// The game pixels of the picture as the page shows them: a screenshot of the view against the
// canvas's colour numbers. BAD counts device pixels that are wrong: one inside a game pixel
// must show exactly its colour, one on an edge a blend of the game pixels it touches.
async function checkPicture(page, what) {
  const { view } = await layout(page);
  const [x, y, w, height] = view.map(Math.round);
  const colours = await h.canvasColours(page);
  const shot = await page.screenshot({ clip: { x, y, width: w, height } });
  const rgba = decodeRgbPng(shot);
  let bad = 0, exact = 0, first = '';
  const span = (i, size, screen) => [Math.floor((i * screen) / size), Math.floor(((i + 1) * screen - 1) / size)];
  for (let j = 0; j < height; ++j) {
    const [r0, r1] = span(j, height, 480);
    for (let i = 0; i < w; ++i) {
      const [c0, c1] = span(i, w, 640);
      const at = 4 * (j * w + i), got = [rgba[at], rgba[at + 1], rgba[at + 2]];
      const touched = [];
      for (let r = r0; r <= r1; ++r) for (let c = c0; c <= c1; ++c) {
        const p = Palette[colours[r * 640 + c]];
        touched.push([p >> 16, (p >> 8) & 255, p & 255]);
      }
      const ok = touched.length === 1 ? got.every((v, k) => v === touched[0][k])
        : got.every((v, k) => v >= Math.min(...touched.map((t) => t[k])) - 1 && v <= Math.max(...touched.map((t) => t[k])) + 1);
      if (touched.length === 1 && ok) ++exact;
      if (!ok && !bad++) first = `device pixel ${i},${j} is ${got}, the game pixel ${touched[0]}`;
    }
  }
  assert.equal(bad, 0, `${what}: ${bad} device pixels wrong (${w}x${height}); the first: ${first}`);
  if (w >= 640) assert.ok(exact > 0, `${what}: no device pixel shows a game pixel exactly`);
}

function decodeRgbPng(data) {  // Chromium's screenshot: 8-bit RGB or RGBA, any filter
  const zlib = require('node:zlib');
  let pos = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos), kind = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); type = body[9]; }
    if (kind === 'IDAT') idat.push(body);
    pos += 12 + length;
  }
  const bpp = type === 6 ? 4 : 3, stride = width * bpp, raw = zlib.inflateSync(Buffer.concat(idat));
  const out = new Uint8Array(width * height * 4), line = new Uint8Array(stride), prev = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x], a = x >= bpp ? line[x - bpp] : 0, b = prev[x], c = x >= bpp ? prev[x - bpp] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      line[x] = (v + [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter]) & 255;
    }
    for (let x = 0; x < width; ++x) for (let k = 0; k < 3; ++k) out[4 * (y * width + x) + k] = line[x * bpp + k];
    prev.set(line);
  }
  return out;
}

// The largest 4:3 picture in the room above the bar (whole: the largest whole-number scale).

test('phone and desktop sizes: the screen inside the visible viewport, taps reach the buttons', async () => {
  const files = { 'zarvok.usr': player() };
  const reference = h.reference(`wait 3000\nshot choice.png\nclick ${Continue[0]} ${Continue[1]}\nwait 2000\nshot main.png\n`, { seed: Seed, files });
  for (const [width, height, touch] of [[390, 844, true], [844, 390, true], [1280, 800, false], [1920, 1080, false], [800, 600, false], [1000, 700, false]]) {
    const what = `${width}x${height}${touch ? ' touch' : ''}`;
    const { context, page } = await open({ viewport: { width, height }, hasTouch: touch, isMobile: touch });
    await h.importFiles(page, files);
    await h.waitForScreen(page, reference.shots.choice, `${what}: the start-up choice`);
    const seen = await layout(page);
    const [x, y, w, h2] = seen.view;
    assert.ok(x >= 0 && y >= 0 && x + w <= seen.width + 0.01 && y + h2 <= seen.height + 0.01,
      `${what}: the screen ${seen.view} lies inside the visible ${seen.width}x${seen.height}`);
    assert.ok(seen.bar[1] + seen.bar[3] <= seen.height + 0.01, `${what}: the bar under the screen is visible`);
    assert.deepEqual(seen.screen, seen.view, `${what}: the canvas that takes the pointer lies over the picture`);
    assert.deepEqual(seen.backing, [640, 480], `${what}: canvas#screen keeps its 640 x 480 pixels`);
    // The largest 4:3 picture that fits: as wide as the viewport or as high as the room above the bar.
    const roomH = seen.height - seen.bar[3] - 12;
    assert.ok(Math.abs(w * 3 - h2 * 4) <= 4, `${what}: 4:3 (${w}x${h2})`);
    assert.ok(Math.abs(w - Math.floor(seen.width)) <= 1 || Math.abs(h2 - Math.floor(roomH)) <= 1,
      `${what}: the largest picture (${w}x${h2} in ${seen.width}x${roomH})`);
    await checkPicture(page, what);

    // Every main button's point, tapped or clicked, reaches the game as that pixel.
    await page.evaluate(() => {
      const input = window.zarvok.zarvokInput, push = input.push.bind(input);
      window.zarvokMoves = [];
      input.push = (event) => { if (event[0] === 1) window.zarvokMoves.push([event[1], event[2]]); return push(event); };
    });
    for (const [gx, gy] of MainButtons) {
      const px = x + ((gx + 0.5) * w) / 640, py = y + ((gy + 0.5) * h2) / 480;
      if (touch) await page.touchscreen.tap(px, py); else await page.mouse.click(px, py);
    }
    const moves = await page.evaluate(() => window.zarvokMoves);
    for (const [gx, gy] of MainButtons)
      assert.ok(moves.some(([mx, my]) => mx === gx && my === gy), `${what}: the point ${gx},${gy} reached the game (${JSON.stringify(moves)})`);
    // And a tap on CONTINUE plays on.
    const px = x + ((Continue[0] + 0.5) * w) / 640, py = y + ((Continue[1] + 0.5) * h2) / 480;
    if (touch) await page.touchscreen.tap(px, py); else await page.mouse.click(px, py);
    await h.waitForScreen(page, reference.shots.main, `${what}: CONTINUE`);
    if (touch) {  // turned over: the screen fits again
      await page.setViewportSize({ width: height, height: width });
      await page.waitForTimeout(300);
      const turned = await layout(page);
      const [tx, ty, tw, th] = turned.view;
      assert.ok(tx >= 0 && ty >= 0 && tx + tw <= turned.width + 0.01 && ty + th <= turned.height + 0.01,
        `${what} turned: the screen ${turned.view} lies inside ${turned.width}x${turned.height}`);
      await checkPicture(page, `${what} turned`);
    }
    await context.close();
  }
});

test('between two whole scales: the sharp fill, and the pixel-exact choice kept', async () => {
  const { context, page } = await open({ viewport: { width: 1000, height: 800 } });
  await page.waitForFunction(() => window.zarvok.zarvokFirstFrameMs !== null);
  await page.waitForTimeout(500);
  let seen = await layout(page);
  assert.equal(await page.textContent('#scaling'), 'Scaling: sharp fill');
  assert.ok(seen.view[2] > 640 && seen.view[2] < 1280, `the sharp fill between scales 1 and 2 (${seen.view})`);
  await checkPicture(page, 'sharp fill');
  await page.click('#scaling');
  assert.equal(await page.textContent('#scaling'), 'Scaling: pixel-exact');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen', 'the keys go back to the game');
  seen = await layout(page);
  assert.deepEqual(seen.view.slice(2), [640, 480], 'pixel-exact: scale 1');
  await checkPicture(page, 'pixel-exact');
  await page.reload();
  await page.waitForFunction(() => window.zarvok.zarvokFirstFrameMs !== null);
  assert.equal(await page.textContent('#scaling'), 'Scaling: pixel-exact', 'the choice is kept');
  assert.deepEqual((await layout(page)).view.slice(2), [640, 480]);
  await page.setViewportSize({ width: 1400, height: 1100 });
  await page.waitForTimeout(300);
  assert.deepEqual((await layout(page)).view.slice(2), [1280, 960], 'pixel-exact: scale 2 where it fits');
  await checkPicture(page, 'pixel-exact at scale 2');
  await context.close();
});

// A page that cannot start or that stops says so, with a way to try again.
test('file://, a missing or broken zarvok.wasm, an error at run time: a message', async () => {
  const failure = async (page, what) => {
    await page.waitForSelector('#failure:not([hidden])', { timeout: 20000 }).catch(() => {
      throw new Error(`${what}: no message`);
    });
    return { text: await page.textContent('#failmessage'), reload: await page.isVisible('#reload') };
  };
  let { context, page } = await open({}, `file://${path.resolve(site)}/index.html`);
  assert.deepEqual(await failure(page, 'file://'), { text: ServerText, reload: true });
  await context.close();

  for (const [what, route] of [['missing', (r) => r.fulfill({ status: 404, body: '' })],
    ['broken', (r) => r.fulfill({ status: 200, contentType: 'application/wasm', body: Buffer.from('not a wasm file') })]]) {
    context = await web.browser.newContext();
    await context.route('**/zarvok.wasm', route);
    page = await context.newPage();
    await page.goto(`${web.base}/`);
    const shown = await failure(page, `${what} zarvok.wasm`);
    assert.match(shown.text, /^The game stopped: /, what);
    assert.ok(shown.reload, what);
    await context.close();
  }

  // At run time: the clock the game reads fails while it waits at the start-up choice.
  ({ context, page } = await open({}));
  await page.waitForFunction(() => window.zarvok.zarvokFirstFrameMs !== null);
  await page.evaluate(() => { performance.now = () => { throw new Error('the clock is gone'); }; });
  const shown = await failure(page, 'an error at run time');
  assert.match(shown.text, /^The game stopped: .*the clock is gone/);
  const reloaded = page.waitForEvent('load');
  await page.click('#reload');
  await reloaded;
  await context.close();
});

// Without the Fullscreen API the button is hidden, F11 and Alt+Enter do nothing, and the keys
// keep reaching the game; with it, the button shows.
test('a browser without requestFullscreen', async () => {
  const { context, page } = await open({ viewport: { width: 1400, height: 1100 } });
  assert.equal(await page.isVisible('#fullscreen'), true);
  await page.addInitScript(() => {
    Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
    delete Element.prototype.requestFullscreen;
  });
  const files = { 'zarvok.usr': player() };
  await h.importFiles(page, files);
  assert.equal(await page.isVisible('#fullscreen'), false, 'the button is hidden');
  const reference = h.reference('wait 3000\nshot choice.png\nkey kp4\nkey kp4\nwait 500\nshot moved.png\n', { seed: Seed, files });
  await h.waitForScreen(page, reference.shots.choice, 'the start-up choice');
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.keyboard.press('F11');
  await page.keyboard.press('Alt+Enter');
  await h.pressKeys(page, ['kp4', 'kp4']);
  await h.waitForScreen(page, reference.shots.moved, 'the keypad after F11 and Alt+Enter', 10000);
  assert.deepEqual(errors, []);
  assert.equal(await page.isVisible('#failure'), false);
  // The page keeps F1..F12 and Tab for the game; Ctrl+R stays the browser's reload.
  const keys = [...Array.from({ length: 12 }, (_, i) => `F${i + 1}`), 'Tab'];
  assert.deepEqual(await page.evaluate((codes) => codes.map((code) => document.getElementById('screen').dispatchEvent(
    new KeyboardEvent('keydown', { code, key: code, bubbles: true, cancelable: true }))), keys),
  keys.map(() => false), 'F1..F12 and Tab are the game\'s');
  assert.equal(await page.evaluate(() => document.getElementById('screen').dispatchEvent(
    new KeyboardEvent('keydown', { code: 'KeyR', key: 'r', ctrlKey: true, bubbles: true, cancelable: true }))), true);
  await context.close();
});
