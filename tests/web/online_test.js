// The online rooms in headless Chromium against a real zarvok-server on a loopback port: "Play
// online" and the room's link, people joining through it, seats and whose turn it is, moves by
// mouse and touch, one screen on every page and the replay's, errors, the end, a lost connection.
// usage: node online_test.js SITE_DIR ZARVOK_SCRIPT PLAYER_FILE_PY ZARVOK_SERVER
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const h = require('./harness.js');

const [site, , , serverProgram] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const Die = [82, 334], Continue = [478, 286], Quit = [69, 446];
const SeatTwoType = [370, 195], OptionsOk = [417, 407];  // the options screen's type box of seat 2, OK
const RoomLink = /^http:\/\/127\.0\.0\.1:(\d+)\/\?room=([A-Za-z0-9_-]{22})$/;
let browser;

// ---- the room server: a free loopback port, a data folder of its own, the built web folder ----
// Servers still running when the tests are stopped (Ctrl+C, a kill) are asked to end too.
const running = new Set();
process.on('exit', () => { for (const child of running) child.kill('SIGTERM'); });
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(1));

// The server prints its address once it listens; port 0 lets it take a free one. A fixed seed
// makes every run play the same game.
async function startServer(...options) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'zarvok-online-'));
  const child = spawn(serverProgram, ['--listen', '127.0.0.1:0', '--data', data, '--site', site, '--seed', '7', ...options],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  running.add(child);
  let log = '';
  const exited = new Promise((resolve) => child.once('exit', resolve)).then(() => running.delete(child));
  const port = await new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), 20000);
    const read = (text) => {
      log += text;
      const found = /zarvok-server: http:\/\/127\.0\.0\.1:(\d+)\//.exec(log);
      if (found) { clearTimeout(timer); resolve(Number(found[1])); }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    exited.then(() => { clearTimeout(timer); resolve(null); });
  });
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      if (await Promise.race([exited.then(() => true), sleep(15000)]) !== true) child.kill('SIGKILL');
    }
    await exited;
  };
  const remove = () => fs.rmSync(data, { recursive: true, force: true });
  if (!port) {
    await (child.kill('SIGKILL'), exited);
    remove();
    throw new Error(`zarvok-server did not start: ${log}`);
  }
  return { port, base: `http://127.0.0.1:${port}`, data, stop, remove, log: () => log };
}

// A relay in front of the server whose connections the test cuts, as a lost network would.
async function relay(port) {
  const sockets = new Set();
  let refusing = false;
  const server = net.createServer((client) => {
    if (refusing) { client.destroy(); return; }
    const upstream = net.connect(port, '127.0.0.1');
    for (const socket of [client, upstream]) {
      sockets.add(socket);
      socket.on('error', () => {});
      socket.on('close', () => { sockets.delete(socket); client.destroy(); upstream.destroy(); });
    }
    client.pipe(upstream);
    upstream.pipe(client);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    base: `http://127.0.0.1:${server.address().port}`,
    cut: () => { for (const socket of sockets) socket.destroy(); },
    refuse: (on) => { refusing = on; },
    close: () => new Promise((resolve) => { for (const socket of sockets) socket.destroy(); server.close(resolve); }),
  };
}

// ---- the pages ----
async function newPage({ touch = false, permissions = [] } = {}) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true,
    hasTouch: touch, permissions });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  return { context, page };
}
const roomOf = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.zarvok.zarvokRoom)));
// Opens a room's link and joins under the name (asked once, then kept by the browser).
async function joinRoom(url, name, options) {
  const { context, page } = await newPage(options);
  await page.goto(url);
  await page.fill('#name', name);
  await page.click('#join button');
  await page.waitForFunction(() => window.zarvok.zarvokRoom.connected && window.zarvok.zarvokRoom.people.length);
  return { context, page };
}
// The host: "Play online" on the server's page, then its name; the room's link as the page shows it.
async function hostRoom(base, name, options) {
  const { context, page } = await newPage(options);
  await page.goto(`${base}/`);
  const made = page.waitForRequest((request) => request.method() === 'POST' && /\/api\/rooms/.test(request.url()));
  await page.click('#play-online', { timeout: 10000 });
  await page.waitForURL(/\?room=/);
  // The page draws the code itself, so that a load balancer sends its room to one server.
  const chosen = new URL((await made).url()).searchParams.get('room');
  assert.match(chosen || '', /^[A-Za-z0-9_-]{22}$/, 'the page asks for a room under a code of its own');
  assert.equal(new URL(page.url()).searchParams.get('room'), chosen, 'the room is the one asked for');
  await page.fill('#name', name);
  await page.click('#join button');
  await page.waitForFunction(() => window.zarvok.zarvokRoom.connected && window.zarvok.zarvokRoom.people.length);
  return { context, page, link: await page.inputValue('#room-link') };
}
// A click of the mouse or a tap of a finger on a screen point.
async function point(page, how, [x, y]) {
  const box = await page.locator('#screen').boundingBox();
  const px = box.x + (x + 0.5) * box.width / 640, py = box.y + (y + 0.5) * box.height / 480;
  if (how === 'touch') await page.touchscreen.tap(px, py); else await page.mouse.click(px, py);
}
// Waits until every page shows one and the same screen, unchanged for 1.5 s: the room rests.
async function rest(pages, what, timeoutMs = 90000) {
  const deadline = Date.now() + timeoutMs;
  let last = null, since = Date.now(), why = '';
  for (;;) {
    const screens = await Promise.all(pages.map((page) => h.canvasColours(page)));
    why = screens.map((screen) => h.difference(screen, screens[0])).find((d) => d) || '';
    if (!why && last && !h.difference(screens[0], last)) {
      if (Date.now() - since >= 1500) return screens[0];
    } else {
      since = Date.now();
    }
    last = why ? null : screens[0];
    if (Date.now() > deadline) throw new Error(`${what}: the pages never rested on one screen (${why || 'it kept changing'})`);
    await sleep(100);
  }
}
// The screen zarvok-script shows after a room's replay (and more script lines), at rest.
// (`files`: the room's files when its game started.)
function played(script, more = '', files = {}) {
  const seed = /^# seed (\d+)$/m.exec(script);
  assert.ok(seed, `the replay names its seed: ${script.slice(0, 80)}`);
  const { shots } = h.reference(`${script}\n${more}wait 3000\nshot end.png\n`, { seed: Number(seed[1]), files });
  assert.ok(shots.end, 'zarvok-script plays the replay');
  return shots.end;
}
// The room's replay as "Download replay" saves it, and the screen it ends on.
async function replayed(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#replay')]);
  const script = fs.readFileSync(await download.path(), 'utf8');
  return { script, screen: played(script), name: download.suggestedFilename() };
}
// The room's replay so far, as the server gives it.
async function replayOf(base, link) {
  const response = await fetch(`${base}/api/rooms/${RoomLink.exec(link)[2]}/replay`);
  assert.equal(response.status, 200);
  return response.text();
}

before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

// A static host (no room server) and one that answers every path with the page: no "Play
// online", the game plays offline as before, and a room's link there says that no rooms are here.
test('without the room server: no "Play online"; a room link says so', async () => {
  const plain = await h.serve();
  const everything = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    const file = path.join(site, name.endsWith('.js') || name.endsWith('.wasm') || name.endsWith('.png') ? path.normalize(name) : 'index.html');
    fs.readFile(file, (error, data) => {
      response.writeHead(error ? 404 : 200, { 'Content-Type': file.endsWith('.js') ? 'text/javascript' : file.endsWith('.wasm') ? 'application/wasm' : 'text/html' });
      response.end(data);
    });
  });
  await new Promise((resolve) => everything.listen(0, '127.0.0.1', resolve));
  const first = h.reference('wait 3000\nshot start.png\n', { seed: 7 });
  try {
    for (const server of [plain, everything]) {
      const base = `http://127.0.0.1:${server.address().port}`;
      const { context, page } = await newPage();
      const asked = page.waitForResponse((response) => response.url().endsWith('/api/online'));
      await page.goto(`${base}/?seed=7`);
      await asked;
      await h.waitForScreen(page, first.shots.start, 'the offline game');
      assert.equal(await page.isVisible('#play-online'), false, '"Play online" is not offered');
      assert.ok(await page.isVisible('#export'));

      await page.goto(`${base}/?room=AAAAAAAAAAAAAAAAAAAAAA`);
      await page.fill('#name', 'Anna');
      await page.click('#join button');
      await page.waitForFunction(() => document.getElementById('online-status').textContent === 'This site has no online rooms.');
      assert.equal(await page.evaluate(() => performance.getEntriesByType('resource').some((entry) => entry.name.endsWith('.wasm'))),
        false, "a room's page never loads the game itself");
      await context.close();
    }
  } finally {
    plain.close();
    everything.close();
  }
});

// "Play online" makes a room and shows its link; Copy link puts it on the clipboard, the share
// sheet gets it where there is one; the creator is the host, sees the room's first screen and
// hears its tones.
test('Play online: the link, Copy link, the share sheet, the host in the room, its tones', async () => {
  const server = await startServer();
  try {
    const { context, page, link } = await hostRoom(server.base, 'Anna', { permissions: ['clipboard-read', 'clipboard-write'] });
    const [, port, code] = RoomLink.exec(link) || [];
    assert.equal(Number(port), server.port, `the link ${link} names this server`);
    assert.equal(page.url(), link);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), `zarvok.room.${code}`) !== null, true, 'the host token is kept');
    const room = await roomOf(page);
    assert.equal(room.host, true);
    assert.deepEqual(room.people.map((person) => [person.name, person.host]), [['Anna', true]]);
    assert.match(await page.textContent('#people'), /Anna \(you\), host, watching/);
    assert.match(await page.textContent('#turn'), /: your turn$/);
    assert.equal(await page.isVisible('#export'), false, 'the offline files are not offered in a room');
    // The first start's options screen is open: the page lists its seats as the screen shows them.
    await page.waitForFunction(() => window.zarvok.zarvokRoom.seats[0]?.kind === 'human', null, { timeout: 10000 })
      .catch(() => {});  // the seats as the game first tells them
    assert.deepEqual((await roomOf(page)).seats.map((seat) => [seat.seat, seat.name, seat.kind, seat.taken]),
      [[1, 'PCUSER', 'human', null], [2, 'Tansy', 'computer', null], [3, 'Poppy', 'computer', null], [4, 'Maplet', 'computer', null]]);
    assert.match(await page.textContent('#seats'), /^Seat 1 PCUSER \(Human\)/);

    // The screenshot button saves the room's screen as the offline page saves its own.
    const [shot] = await Promise.all([page.waitForEvent('download'), page.click('#screenshot')]);
    const png = fs.readFileSync(await shot.path());
    assert.deepEqual([shot.suggestedFilename(), png.toString('latin1', 1, 4), png.readUInt32BE(16), png.readUInt32BE(20)],
      ['zarvok000.png', 'PNG', 640, 480]);

    await page.click('#copy-link');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    await page.waitForFunction(() => document.activeElement === document.getElementById('screen'));

    // The share sheet: offered where the browser has one, handed the link.
    await page.addInitScript(h.recordAudio);
    await page.addInitScript(() => {
      window.shared = [];
      Object.defineProperty(navigator, 'share', { value: (data) => { window.shared.push(data); return Promise.resolve(); } });
    });
    await page.reload();
    await page.waitForFunction(() => window.zarvok.zarvokRoom.connected && window.zarvok.zarvokRoom.people.length);
    await page.click('#share-link');
    assert.deepEqual(await page.evaluate(() => window.shared.map((data) => data.url)), [link]);
    assert.equal(await page.isVisible('#name'), false, 'the name is asked once');
    assert.equal((await roomOf(page)).host, true, 'the kept token keeps the host');

    // The first screen of a new room is the game's first start, as zarvok-script shows it.
    const shown = await rest([page], 'the room\'s first screen');
    const { screen, name } = await replayed(page);
    assert.equal(name, `zarvok-${code}.script`);
    assert.equal(h.difference(shown, screen), '', 'the replay ends on the screen the page shows');
    assert.equal(h.difference(shown, h.reference('wait 3000\nshot first.png\n', { seed: 1 }).shots.first), '');

    // The room's tones sound here: the beep of a click on the options screen, as a square wave
    // at the offline page's level on this page's audio clock.
    await page.click('#turn');  // a first gesture lets the page's sound start
    await page.waitForFunction(() => window.zarvokAudio.oscillators[0]?.context.state === 'running');
    await point(page, 'mouse', SeatTwoType);
    await page.waitForFunction(() => window.zarvokAudio.events.some(([what, value]) => what === 'gain' && value > 0), null, { timeout: 10000 });
    const { events, types } = await page.evaluate(() => ({ events: window.zarvokAudio.events,
      types: window.zarvokAudio.oscillators.map((node) => node.type) }));
    assert.deepEqual(types, ['square']);
    assert.ok(events.some(([what, value]) => what === 'hz' && value === 400), 'the beep\'s 400 Hz');
    assert.ok(events.every(([what, value]) => what === 'hz' || value === 0 || Math.abs(value - 0.2) < 1e-6));
    await context.close();
  } finally {
    await server.stop();
    server.remove();
  }
});

// An unknown room and a code that is no code, a full room and the server's limit of rooms: the
// page says so, joins nothing and does not try again; a kept name the room refuses is asked again.
test('an unknown room, a full room and the limit of rooms are told', async () => {
  const server = await startServer('--max-people', '2', '--max-rooms', '1');
  const contexts = [];
  try {
    for (const code of ['AAAAAAAAAAAAAAAAAAAAAA', '..%2F..%2Fetc', 'x'.repeat(300)]) {
      const { context, page } = await newPage();
      await page.goto(`${server.base}/?room=${code}`);
      await page.fill('#name', 'Anna');
      await page.click('#join button');
      await page.waitForFunction(() => document.getElementById('online-status').textContent === 'No such room.', null, { timeout: 15000 });
      const room = await roomOf(page);
      assert.equal(room.connected, false);
      assert.deepEqual(room.people, []);
      await context.close();
    }

    const host = await hostRoom(server.base, 'Anna');
    contexts.push(host.context);
    // A kept name the room refuses (longer than 16 characters) is asked for again.
    const { context: renamed, page: guestPage } = await newPage();
    contexts.push(renamed);
    await guestPage.addInitScript(() => { if (!sessionStorage.getItem('once')) { sessionStorage.setItem('once', '1'); localStorage.setItem('zarvok.name', 'B'.repeat(20)); } });
    await guestPage.goto(host.link);
    await guestPage.waitForSelector('#name', { state: 'visible', timeout: 15000 });
    assert.notEqual(await guestPage.textContent('#online-status'), '', 'the refusal is said');
    assert.equal(await guestPage.evaluate(() => localStorage.getItem('zarvok.name')), null);
    await guestPage.fill('#name', 'Bob');
    await guestPage.click('#join button');
    await guestPage.waitForFunction(() => window.zarvok.zarvokRoom.connected && window.zarvok.zarvokRoom.people.length === 2);
    const third = await newPage();
    contexts.push(third.context);
    let sockets = 0;
    third.page.on('websocket', () => { ++sockets; });
    await third.page.goto(host.link);
    await third.page.fill('#name', 'Cleo');
    await third.page.click('#join button');
    await third.page.waitForFunction(() => document.getElementById('online-status').textContent === 'This room has 2 people already.', null, { timeout: 15000 });
    await third.page.waitForTimeout(2000);  // a second try would come after half a second
    assert.equal(sockets, 1, 'a full room is not tried again');
    assert.equal(await third.page.textContent('#online-status'), 'This room has 2 people already.');
    assert.equal((await roomOf(third.page)).connected, false);
    assert.equal((await roomOf(host.page)).people.length, 2);

    // A second room is one more than this server runs: "Play online" says why none was made.
    await third.page.goto(`${server.base}/`);
    await third.page.click('#play-online', { timeout: 10000 });
    await third.page.waitForFunction(() => document.getElementById('online-status').textContent.startsWith('No room was made: '));
    assert.equal(new URL(third.page.url()).search, '', 'the page stays where it was');
    assert.equal(await third.page.isEnabled('#play-online'), true);
  } finally {
    for (const context of contexts) await context.close();
    await server.stop();
    server.remove();
  }
});

// Every page waits until the room says so (people, seats, turn), bounded in time.
async function until(pages, what, predicate, timeoutMs = 15000) {
  for (const page of pages) {
    await page.waitForFunction(predicate, null, { timeout: timeoutMs }).catch((error) => {
      throw new Error(`${what}: ${error.message.split('\n')[0]}`);
    });
  }
}
// The host leaves the first start's options screen with seat 2 a Human seat.
async function seatTwoHuman(page) {
  await rest([page], 'the first start');
  for (const at of [SeatTwoType, SeatTwoType, OptionsOk]) {  // Computer, Empty, Human; OK
    await point(page, 'mouse', at);
    await rest([page], 'the options screen');
  }
}

// Two people join a room through its link, each takes a Human seat and plays its seat's turn,
// one with the mouse, one with a finger; a third watches. Input from anyone who may not act
// changes nothing; every page shows the same screen, and it is the screen zarvok-script shows
// at the end of the room's replay.
test('two players and a watcher: seats, whose turn, mouse and touch, one screen for all', async () => {
  const server = await startServer();
  const contexts = [];
  try {
    const host = await hostRoom(server.base, 'Anna');
    contexts.push(host.context);
    await seatTwoHuman(host.page);
    const guest = await joinRoom(host.link, 'Bob', { touch: true });
    const watcher = await joinRoom(host.link, 'Cleo');
    contexts.push(guest.context, watcher.context);
    const pages = [host.page, guest.page, watcher.page];
    const [anna, bob] = [(await roomOf(host.page)).you, (await roomOf(guest.page)).you];
    assert.equal((await roomOf(guest.page)).host, false);
    await rest(pages, 'the start-up choice on every page');

    // Seats: the host takes seat 1, the guest seat 2; every page says so.
    await host.page.click('[data-sit="1"]');
    await guest.page.click('[data-sit="2"]');
    await until(pages, 'both seats taken', () => {
      const seats = window.zarvok.zarvokRoom.seats;
      return seats.length === 4 && seats[0].taken && seats[1].taken;
    });
    const room = await roomOf(watcher.page);
    assert.deepEqual(room.seats.map((seat) => [seat.seat, seat.kind, seat.taken]),
      [[1, 'human', anna], [2, 'human', bob], [3, 'computer', null], [4, 'computer', null]]);
    const seats = await watcher.page.textContent('#seats');
    assert.match(seats, /Seat 1 PCUSER \(Human\): Anna/);
    assert.match(seats, /Seat 2 Tansy \(Human\): Bob/);
    assert.equal(await watcher.page.locator('[data-sit]').count(), 0, 'no free Human seat is left to take');
    assert.deepEqual(await watcher.page.$$eval('#people li', (items) => items.map((item) => item.textContent)),
      ['Anna, host, seat 1', 'Bob, seat 2', 'Cleo (you), watching']);

    // A seat is left and taken again.
    await guest.page.click('[data-stand="2"]');
    await until(pages, 'seat 2 free', () => window.zarvok.zarvokRoom.seats[1].taken === null);
    assert.equal(await watcher.page.locator('[data-sit="2"]').count(), 1);
    await guest.page.click('[data-sit="2"]');
    await until(pages, 'seat 2 taken again', () => window.zarvok.zarvokRoom.seats[1].taken !== null);

    // The start-up choice is the host's: the guest's tap and the watcher's click change nothing.
    const choice = await rest(pages, 'the start-up choice');
    assert.match(await guest.page.textContent('#turn'), /: waiting for Anna$/);
    assert.match(await host.page.textContent('#turn'), /: your turn$/);
    await point(guest.page, 'touch', Continue);
    await point(watcher.page, 'mouse', Continue);
    await guest.page.keyboard.press('Numpad7');
    assert.equal(h.difference(await rest(pages, 'after the others\' input'), choice), '', 'their input changed nothing');
    await point(host.page, 'mouse', Continue);
    await rest(pages, 'the main screen');
    await point(host.page, 'mouse', Die);  // the opening drag race

    // Until both seats have played: the seat's taker rolls (the host with the mouse, the guest
    // with a finger); everything else (the race's OK, the car to move, another roll) is clicked
    // by whoever may act, with keypad 7 where the game put its pointer.
    const rolled = { 1: false, 2: false };
    for (let step = 0; !rolled[1] || !rolled[2]; ++step) {
      assert.ok(step < 80, `both seats come to play (${JSON.stringify(rolled)})`);
      const screen = await rest(pages, `step ${step}`);
      const now = await roomOf(host.page);
      if (now.turn === 1 || now.turn === 2) {
        const [player, other, how] = now.turn === 1 ? [host, guest, 'mouse'] : [guest, host, 'touch'];
        assert.equal(now.actor, now.turn === 1 ? anna : bob, `seat ${now.turn}'s taker acts`);
        assert.match(await player.page.textContent('#turn'), /: your turn$/);
        assert.deepEqual([await player.page.title(), await watcher.page.title()], ['Your turn - Zarvok', 'Zarvok']);
        assert.match(await other.page.textContent('#turn'), new RegExp(`: waiting for ${now.turn === 1 ? 'Anna' : 'Bob'}`));
        assert.match(await watcher.page.textContent('#turn'), new RegExp(`^Seat ${now.turn} .* to play: waiting for ${now.turn === 1 ? 'Anna' : 'Bob'}$`));
        if (!rolled[now.turn]) {
          // The watcher's click, and on the host's turn the guest's tap, change nothing (the
          // host may always step in, so the host's clicks on the guest's turn would count).
          if (now.turn === 1) await point(guest.page, 'touch', Die);
          await point(watcher.page, 'mouse', Die);
          assert.equal(h.difference(await rest(pages, 'the die clicked by others'), screen), '', `seat ${now.turn}: the others' clicks change nothing`);
          const before = await replayOf(server.base, host.link);
          await point(player.page, how, Die);
          rolled[now.turn] = true;
          // More than the pointer moved onto the die: the roll, as zarvok-script plays it.
          const after = await rest(pages, `seat ${now.turn} rolled`);
          assert.notEqual(h.difference(after, played(before, `move ${Die[0]} ${Die[1]}\n`)), '', `seat ${now.turn}'s ${how} rolls the die`);
          assert.equal(h.difference(after, played(await replayOf(server.base, host.link))), '', `seat ${now.turn}: the replay's screen`);
          continue;
        }
      }
      const actor = now.actor === anna ? host : now.actor === bob ? guest : null;
      assert.ok(actor, `someone may act at step ${step}`);
      await actor.page.keyboard.press('Numpad7');
    }
    const shown = await rest(pages, 'after both turns');
    const { screen } = await replayed(watcher.page);
    assert.equal(h.difference(shown, screen), '', 'every page shows what zarvok-script shows at the end of the replay');
  } finally {
    for (const context of contexts) await context.close();
    await server.stop();
    server.remove();
  }
});

// The host's left button counts while the middle one is held; the game ends in the room (a
// confirmed quit): every page shows its message as the offline end screen does; "Play again"
// opens the room again, at its last rest.
test('the room\'s end: its message on every page; Play again reopens the room', async () => {
  const server = await startServer();
  const contexts = [];
  try {
    const host = await hostRoom(server.base, 'Anna');
    contexts.push(host.context);
    await seatTwoHuman(host.page);
    const guest = await joinRoom(host.link, 'Bob', { touch: true });
    contexts.push(guest.context);
    const pages = [host.page, guest.page];
    await rest(pages, 'the start-up choice');
    const before = await replayOf(server.base, host.link);
    // The left button counts while the middle one is held (the room knows only left and right).
    const box = await host.page.locator('#screen').boundingBox();
    await host.page.mouse.move(box.x + (Continue[0] + 0.5) * box.width / 640, box.y + (Continue[1] + 0.5) * box.height / 480);
    await host.page.mouse.down({ button: 'middle' });
    await host.page.mouse.down();
    await host.page.mouse.up();
    await host.page.mouse.up({ button: 'middle' });
    const main = await rest(pages, 'the main screen');
    assert.notEqual(h.difference(main, played(before, `move ${Continue[0]} ${Continue[1]}\n`)), '', 'more than the pointer moved');
    assert.equal(h.difference(main, played(await replayOf(server.base, host.link))), '', 'CONTINUE, as the replay plays it');
    await point(host.page, 'mouse', Quit);
    await rest(pages, 'the quit window');
    await host.page.keyboard.press('Numpad7');  // the pointer waits on the confirmation
    for (const page of pages) {
      await page.waitForSelector('#end:not([hidden])', { timeout: 15000 });
      assert.equal(await page.textContent('#message'), 'Zarvok V2.0');
    }
    const ended = await roomOf(guest.page);
    assert.equal(ended.ended, true);
    // The game as it went, up to the quit: the files it saved are the reopened room's.
    const script = await replayOf(server.base, host.link);
    const quitted = h.reference(script, { seed: Number(/^# seed (\d+)$/m.exec(script)[1]) });
    assert.match(quitted.out, /Zarvok V2\.0/);
    assert.ok(quitted.files['zarvok.usr'], 'the quit saved the player file');
    const reloaded = guest.page.waitForEvent('load');
    await guest.page.click('#again');
    await reloaded;
    await until([guest.page], 'the room opened again', () => window.zarvok.zarvokRoom.connected, 30000);
    const reopened = await rest([guest.page], 'the reopened room');
    assert.equal(h.difference(reopened, played(await replayOf(server.base, host.link), '', quitted.files)), '',
      'the room starts again from the files of its last rest');
  } finally {
    for (const context of contexts) await context.close();
    await server.stop();
    server.remove();
  }
});

// A guest whose connection is cut comes back by itself, as the same person, and gets the whole
// screen, which changed meanwhile.
test('a lost connection: the page connects again and gets the whole screen', async () => {
  const server = await startServer();
  const between = await relay(server.port);
  const contexts = [];
  try {
    const host = await hostRoom(server.base, 'Anna');
    contexts.push(host.context);
    await seatTwoHuman(host.page);
    const code = RoomLink.exec(host.link)[2];
    const guest = await joinRoom(`${between.base}/?room=${code}`, 'Bob');
    contexts.push(guest.context);
    const bob = (await roomOf(guest.page)).you;
    const before = await rest([host.page, guest.page], 'the start-up choice');

    between.refuse(true);
    between.cut();
    await until([guest.page], 'the loss seen', () => !window.zarvok.zarvokRoom.connected);
    assert.match(await guest.page.textContent('#online-status'), /lost/);
    await point(host.page, 'mouse', Continue);
    const after = await rest([host.page], 'the main screen');
    assert.notEqual(h.difference(after, before), '');
    assert.equal(h.difference(await h.canvasColours(guest.page), before), '', 'nothing reaches a cut page');
    between.refuse(false);
    await until([guest.page], 'connected again', () => window.zarvok.zarvokRoom.connected, 30000);
    assert.equal(h.difference(await rest([host.page, guest.page], 'the whole screen again'), after), '');
    assert.equal((await roomOf(guest.page)).you, bob, 'the same person again');
    assert.equal(await guest.page.textContent('#online-status'), '');
  } finally {
    for (const context of contexts) await context.close();
    await between.close();
    await server.stop();
    server.remove();
  }
});
