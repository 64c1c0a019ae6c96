// The browser tests' tools: the page served from the built folder, zarvok-script's reference
// screens for the same seed, files and keys, the canvas read back as colour numbers.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { before, after } = require('node:test');
const { chromium } = require('playwright-core');

const [site, runner, playerFileTool] = process.argv.slice(2);
const Palette = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];

// ---- the folder as a web host serves it ----
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = path.join(site, path.normalize(name));
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- zarvok-script's view of the same game ----
function decodePng(data) {  // an 8-bit indexed PNG as zarvok-script writes it
  let pos = 8, width = 0, height = 0;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos), kind = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); }
    if (kind === 'IDAT') idat.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), out = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (width + 1)], row = raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1));
    for (let x = 0; x < width; ++x) {
      const a = x ? out[y * width + x - 1] : 0, b = y ? out[(y - 1) * width + x] : 0;
      const c = x && y ? out[(y - 1) * width + x - 1] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * width + x] = (row[x] + predictor) & 0xFF;
    }
  }
  return out;
}

// Runs the script headless in a fresh folder holding `files`; the shots by name and the files left.
function reference(script, { seed = 7, files = {}, parameters = [], runnerOptions = [] } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zarvok-web-'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
  fs.writeFileSync(path.join(dir, 'script.txt'), script);
  let out = '';
  try {
    out = execFileSync(runner, ['--seed', String(seed), ...runnerOptions, 'script.txt', ...parameters], { cwd: dir }).toString();
  } catch (error) { out = error.stdout.toString(); }
  const shots = {}, left = {};
  for (const name of fs.readdirSync(dir)) {
    if (name.endsWith('.png')) shots[name.slice(0, -4)] = decodePng(fs.readFileSync(path.join(dir, name)));
    if (name.startsWith('zarvok.')) left[name] = fs.readFileSync(path.join(dir, name));
  }
  fs.rmSync(dir, { recursive: true });
  return { shots, files: left, out };
}

function playerFile(...options) {
  const file = path.join(os.tmpdir(), `zarvok-web-${process.pid}.usr`);
  execFileSync('python3', [playerFileTool, file, ...options]);
  const bytes = fs.readFileSync(file);
  fs.rmSync(file);
  return bytes;
}

// ---- the page ----
async function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--autoplay-policy=no-user-gesture-required'] });
}

// The canvas as colour numbers (-1 for a colour outside the palette).
// The web folder's server and the browser, started before a test file's tests and stopped
// after them: { server, base (the site's address), browser }.
function serveAndLaunch() {
  const web = {};
  before(async () => {
    web.server = await serve();
    web.base = `http://127.0.0.1:${web.server.address().port}`;
    web.browser = await launch();
  });
  after(async () => {
    await web.browser.close();
    web.server.close();
  });
  return web;
}

// An init script for a page: every tone the page starts is kept in window.zarvokAudio, its
// oscillators and each value set on an audio parameter ('gain' or 'hz', value, when).
function recordAudio() {
  const log = window.zarvokAudio = { events: [], oscillators: [] };
  const setValueAtTime = AudioParam.prototype.setValueAtTime;
  AudioParam.prototype.setValueAtTime = function (value, when) {
    log.events.push([this.defaultValue === 1 ? 'gain' : 'hz', value, when]);
    return setValueAtTime.call(this, value, when);
  };
  const createOscillator = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    const node = createOscillator.call(this);
    log.oscillators.push(node);
    return node;
  };
}

async function canvasColours(page) {
  const text = await page.evaluate((palette) => {
    const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    const out = new Uint8Array(640 * 480);
    for (let i = 0; i < out.length; ++i) {
      const rgb = data[4 * i] << 16 | data[4 * i + 1] << 8 | data[4 * i + 2];
      const index = palette.indexOf(rgb);
      out[i] = index < 0 ? 255 : index;
    }
    let s = '';
    for (let i = 0; i < out.length; i += 8192) s += String.fromCharCode(...out.subarray(i, i + 8192));
    return btoa(s);
  }, Palette);
  return new Uint8Array(Buffer.from(text, 'base64'));
}

function difference(actual, expected) {
  let count = 0, first = -1;
  for (let i = 0; i < expected.length; ++i) if (actual[i] !== expected[i]) { if (first < 0) first = i; ++count; }
  return count ? `${count} pixels differ, the first at ${first % 640},${Math.floor(first / 640)}` +
    ` (${actual[first]}, not ${expected[first]})` : '';
}

// Waits until the canvas shows exactly the expected screen; throws with the last difference.
async function waitForScreen(page, expected, what, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  let last = '';
  for (;;) {
    last = difference(await canvasColours(page), expected);
    if (!last) return;
    if (Date.now() > deadline) throw new Error(`${what}: ${last}`);
    await page.waitForTimeout(100);
  }
}

// Script key names as Playwright's: kp4 -> Numpad4, shift+kp8 -> Shift+Numpad8.
function browserKey(name) {
  const Names = { enter: 'Enter', esc: 'Escape', kpenter: 'NumpadEnter', space: 'Space' };
  const shift = name.startsWith('shift+'), base = shift ? name.slice(6) : name;
  const key = Names[base] || (base.startsWith('kp') ? `Numpad${base.slice(2)}` : base);
  return shift ? `Shift+${key}` : key;
}

// The keypad strokes that bring the pointer from (x, y) to (tx, ty): 12 pixels across and 8
// up or down a stroke, with Shift 2 and 1.
function keypadWalk([x, y], [tx, ty]) {
  const keys = [];
  let dx = tx - x, dy = ty - y;
  for (; dx >= 12; dx -= 12) keys.push('kp6');
  for (; dx <= -12; dx += 12) keys.push('kp4');
  for (; dx >= 2; dx -= 2) keys.push('shift+kp6');
  for (; dx <= -2; dx += 2) keys.push('shift+kp4');
  for (; dy >= 8; dy -= 8) keys.push('kp2');
  for (; dy <= -8; dy += 8) keys.push('kp8');
  for (; dy >= 1; dy -= 1) keys.push('shift+kp2');
  for (; dy <= -1; dy += 1) keys.push('shift+kp8');
  return keys;
}

async function pressKeys(page, keys) {
  for (const key of keys) await page.keyboard.press(browserKey(key));
}

// Puts files into the page's storage through its import control; the page starts again.
async function importFiles(page, files) {
  const reloaded = page.waitForEvent('load');
  await page.setInputFiles('#importfile', Object.entries(files).map(([name, buffer]) =>
    ({ name, mimeType: 'application/octet-stream', buffer })));
  await reloaded;
}

// A stored file's bytes as the page keeps it, or null.
async function storedFile(page, name) {
  const bytes = await page.evaluate((file) => {
    const stored = window.zarvok.zarvokStored(file);
    return stored && Array.from(stored);
  }, name);
  return bytes && Buffer.from(bytes);
}

module.exports = { serve, serveAndLaunch, recordAudio, reference, playerFile, launch, canvasColours, difference, waitForScreen,
  keypadWalk, pressKeys, importFiles, storedFile };
