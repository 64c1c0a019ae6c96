// The web edition's online rooms: "Play online" where zarvok-server serves the page, and the
// page of a room (?room=CODE), which shows the room's screen, plays its tones and sends its input.
(() => {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const code = new URLSearchParams(location.search).get('room');
  const api = (path) => new URL(path, location.href).href;  // beside the page, also under a proxy's prefix
  const refocus = () => canvas.focus();
  const element = (tag, properties = {}, ...children) => {
    const node = Object.assign(document.createElement(tag), properties);
    node.append(...children);
    return node;
  };
  const errorOf = async (response) => {
    try { return (await response.json()).error || `The server answered ${response.status}.`; } catch (e) { return `The server answered ${response.status}.`; }
  };
  // Whether the room server answers beside the page: true, false (a host without it), null (no answer).
  const roomServer = async () => {
    let response;
    try { response = await fetch(api('api/online'), { cache: 'no-store' }); } catch (e) { return null; }
    try {
      const answer = await response.json();
      return response.ok && answer.online === true && answer.version === 1;
    } catch (e) {
      return false;
    }
  };
  const style = element('style', { textContent: `
    #online { flex-basis: 100%; display: flex; flex-wrap: wrap; gap: 6px 12px; align-items: center; }
    #online[hidden] { display: none; }
    #online input { background: #222; color: #ddd; border: 1px solid #555; padding: 3px 6px; }
    #room-link { width: 34em; }
    #online ul { flex-basis: 100%; margin: 0; padding: 0; list-style: none; display: flex; flex-wrap: wrap; gap: 4px 14px; }
    #turn { color: #fff; }
    #online-status:empty, #turn:empty { display: none; }
    #online-status { color: #f88; }` });
  document.head.append(style);
  const panel = element('div', { id: 'online', hidden: true });
  $('bar').append(panel);
  const refit = () => dispatchEvent(new Event('resize'));  // the screen's scale leaves room for the panel
  const say = (text) => { $('online-status').textContent = text; refit(); };

  // A new room's code: 128 random bits in 22 characters of A-Z a-z 0-9 - _.
  const newRoomCode = () => {
    const bytes = crypto.getRandomValues(new Uint8Array(16));
    return btoa(String.fromCharCode(...bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  };
  // A room's token, as the server gave it to this browser (the host's from "Play online").
  const tokenKey = `zarvok.room.${code}`;
  const store = (key, value) => { try { localStorage.setItem(key, value); } catch (e) {} };
  const stored = (key) => { try { return localStorage.getItem(key); } catch (e) { return null; } };

  if (code === null) {
    // ---- the offline page: "Play online" only where the room server answers ----
    const button = element('button', { id: 'play-online', type: 'button', hidden: true, textContent: 'Play online' });
    $('import').after(button);
    panel.append(element('span', { id: 'online-status', role: 'status' }));
    roomServer().then((online) => {
      if (online) { button.hidden = false; panel.hidden = false; refit(); }
    });
    button.addEventListener('click', async () => {
      button.disabled = true;
      try {
        // The page draws the room's code, so that a load balancer sending every request of a room
        // by its code to one server makes the room on that server; a code taken is drawn again.
        let response;
        for (let tries = 0; tries < 3; ++tries) {
          response = await fetch(api(`api/rooms?room=${newRoomCode()}`), { method: 'POST' });
          if (response.status !== 409) break;
        }
        if (response.status !== 201) throw new Error(await errorOf(response));
        const room = await response.json();
        store(`zarvok.room.${room.room}`, room.token);
        location.assign(`${location.pathname}?room=${encodeURIComponent(room.room)}`);
      } catch (e) {
        say(`No room was made: ${e.message}`);
        button.disabled = false;
        refocus();
      }
    });
    return;
  }

  // ---- a room's page: the game runs on the server; this page's own copy is never fetched ----
  Module.instantiateWasm = () => ({});
  Module.zarvokOnline = true;
  for (const id of ['export', 'import']) $(id).hidden = true;
  const link = `${location.origin}${location.pathname}?room=${encodeURIComponent(code)}`;
  const nameField = element('input', { id: 'name', maxLength: 16, placeholder: 'Your name', autocomplete: 'nickname' });
  const join = element('form', { id: 'join', hidden: true }, element('label', {}, 'Your name in the room ', nameField), ' ',
    element('button', { type: 'submit', textContent: 'Join' }));
  const share = element('button', { id: 'share-link', type: 'button', textContent: 'Share link', hidden: !navigator.share });
  const replay = element('button', { id: 'replay', type: 'button', textContent: 'Download replay' });
  panel.append(
    element('label', {}, 'Room link ', element('input', { id: 'room-link', value: link, readOnly: true })),
    element('button', { id: 'copy-link', type: 'button', textContent: 'Copy link' }), share, replay, join,
    element('span', { id: 'turn' }), element('span', { id: 'online-status', role: 'status' }),
    element('ul', { id: 'people', title: 'Who is in the room' }), element('ul', { id: 'seats', title: 'The seats' }));
  panel.hidden = false;
  refit();

  $('copy-link').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(link);
    } catch (e) {  // no clipboard API (a page without TLS): the selection's copy
      $('room-link').select();
      if (!document.execCommand('copy')) { say('Copy the link from the field.'); return; }
    }
    say('');
    $('copy-link').textContent = 'Link copied';
    setTimeout(() => { $('copy-link').textContent = 'Copy link'; }, 2000);
    refocus();
  });
  share.addEventListener('click', () => {
    navigator.share({ title: 'Zarvok', text: 'Join my game of Zarvok', url: link }).catch(() => {});
  });
  replay.addEventListener('click', async () => {
    try {
      // By the room parameter, so that a load balancer hashing on it finds the room.
      const response = await fetch(api(`api/replay?room=${encodeURIComponent(code)}`), { cache: 'no-store' });
      if (!response.ok) throw new Error(await errorOf(response));
      const anchor = element('a', { href: URL.createObjectURL(await response.blob()), download: `zarvok-${code}.script` });
      anchor.click();
      setTimeout(() => URL.revokeObjectURL(anchor.href), 1000);
    } catch (e) {
      say(`No replay: ${e.message}`);
    }
    refocus();
  });

  // ---- the room as the server tells it ----
  const state = Module.zarvokRoom = { you: null, host: false, people: [], seats: [], turn: 0, actor: null, connected: false, ended: false };
  const nameOf = (id) => (state.people.find((person) => person.id === id) || {}).name || 'someone';
  const send = (message) => { if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message)); };
  const show = () => {
    const mine = state.people.find((person) => person.id === state.you);
    $('people').replaceChildren(...state.people.map((person) => element('li', {
      textContent: `${person.name}${person.id === state.you ? ' (you)' : ''}${person.host ? ', host' : ''}` +
        `${person.seat ? `, seat ${person.seat}` : ', watching'}${person.online ? '' : ', away'}`,
    })));
    $('seats').replaceChildren(...state.seats.map((seat) => {
      const kind = { human: 'Human', computer: 'Computer', empty: 'Empty' }[seat.kind] || seat.kind;
      const item = element('li', { textContent: `Seat ${seat.seat} ${seat.name} (${kind})` +
        (seat.taken ? `: ${nameOf(seat.taken)} ` : seat.kind === 'human' ? ': free ' : ' ') });
      item.dataset.seat = seat.seat;
      if (seat.taken && seat.taken === state.you) {
        const stand = element('button', { type: 'button', textContent: 'Leave seat' });
        stand.dataset.stand = seat.seat;
        stand.addEventListener('click', () => { send({ type: 'stand' }); refocus(); });
        item.append(stand);
      } else if (seat.kind === 'human' && !seat.taken && state.you) {
        const sit = element('button', { type: 'button', textContent: 'Take seat' });
        sit.dataset.sit = seat.seat;
        sit.addEventListener('click', () => { send({ type: 'sit', seat: seat.seat }); refocus(); });
        item.append(sit);
      }
      return item;
    }));
    const seat = state.seats.find((s) => s.seat === state.turn);
    const who = state.turn && seat ? `Seat ${state.turn} ${seat.name} to play` : 'The host acts';
    $('turn').textContent = !state.connected || !mine ? ''
      : `${who}: ${state.actor === state.you ? 'your turn' : `waiting for ${nameOf(state.actor)}`}` +
        (state.host && state.actor !== state.you ? ' (as the host you may step in)' : '');
    // A tab in the background tells its player that the seat is to play.
    document.title = state.connected && state.turn && state.actor === state.you ? 'Your turn - Zarvok' : 'Zarvok';
    refit();
  };

  // ---- the screen: whole screens and the changes between them, in colour numbers ----
  const screen = new Uint8Array(640 * 480), palette = new Uint8Array(48);
  let whole = false;
  const draw = (frame) => {
    if (frame[0] === 1) {
      if (frame.length !== 1 + 48 + screen.length) return;
      palette.set(frame.subarray(1, 49));
      screen.set(frame.subarray(49));
      whole = true;
    } else if (frame[0] === 2 && whole) {
      const view = new DataView(frame.buffer, frame.byteOffset, frame.byteLength);
      for (let at = 1; at + 6 <= frame.length;) {
        const y = view.getUint16(at, true), x = view.getUint16(at + 2, true), width = view.getUint16(at + 4, true);
        if (y >= 480 || x + width > 640 || at + 6 + width > frame.length) break;
        screen.set(frame.subarray(at + 6, at + 6 + width), y * 640 + x);
        at += 6 + width;
      }
    } else {
      return;
    }
    Module.zarvokShow(screen, palette);
  };

  // ---- the input: the page's queue goes to the room while this person may act ----
  // One message at most every 20 ms (the server takes 60 a second), the pointer's moves in
  // between merged into the last; the first event after a pause leaves at once.
  const MaxEvents = 64, SendEveryMs = 20;
  let outgoing = [], timer = null, sentAt = -Infinity;
  const flush = () => {
    timer = null;
    sentAt = performance.now();
    for (let at = 0; at < outgoing.length; at += MaxEvents) send({ type: 'input', events: outgoing.slice(at, at + MaxEvents) });
    outgoing = [];
  };
  const mayAct = () => state.connected && !state.ended && (state.actor === state.you || state.host);
  Module.zarvokInputReader = (queue) => {
    const events = queue.splice(0);
    if (!mayAct()) return;  // the room would drop it: the page does not send it
    for (const event of events) {
      const last = outgoing[outgoing.length - 1];
      if (event[0] === 1 && last && last[0] === 1) { last[1] = event[1]; last[2] = event[2]; continue; }
      // The room takes the left and the right button; a middle one would spoil the whole message.
      outgoing.push(event[0] === 2 ? [2, event[1] & 3, 0, 0] : Array.from(event));
    }
    if (timer) return;
    const wait = sentAt + SendEveryMs - performance.now();
    if (wait <= 0) flush(); else timer = setTimeout(flush, wait);
  };

  // ---- the connection, and again after it was lost ----
  const Closing = new Set(['no-room', 'full', 'busy', 'too-many-connections', 'no-join', 'room-failed', 'bad-messages']);
  let socket = null, retries = 0, final = false, name = stored('zarvok.name');
  const end = (message) => {
    final = true;
    state.ended = true;
    Module.zarvokOutput.push(...String(message || '').split('\n'));
    Module.zarvokEnd();
    if (socket) socket.close();
  };
  const connect = () => {
    const url = new URL(`ws?room=${encodeURIComponent(code)}`, location.href);
    url.protocol = location.protocol === 'https:' ? 'wss:' : 'ws:';
    let welcomed = false;
    socket = new WebSocket(url);
    socket.binaryType = 'arraybuffer';
    const mine = socket;
    socket.addEventListener('open', () => send({ type: 'join', name, token: stored(tokenKey) || '' }));
    socket.addEventListener('message', (event) => {
      if (mine !== socket) return;
      if (typeof event.data !== 'string') { draw(new Uint8Array(event.data)); return; }
      let message;
      try { message = JSON.parse(event.data); } catch (e) { return; }
      switch (message.type) {
        case 'welcome':
          welcomed = true;
          retries = 0;
          Object.assign(state, { you: message.you, host: message.host === true, connected: true });
          if (typeof message.token === 'string') store(tokenKey, message.token);
          say('');
          show();
          break;
        case 'room':
          Object.assign(state, { people: message.people || [], seats: message.seats || [], turn: message.turn || 0, actor: message.actor || null });
          show();
          break;
        case 'tone':
          Module.zarvokTone(message.hz, message.at);
          break;
        case 'error':
          // These, and any refusal of the join, end the connection for good: no such room, the
          // room full, a limit, no game. A name the room refuses is asked again.
          if (Closing.has(message.code) || !welcomed) final = true;
          say(message.message || 'The server refused.');
          if (!welcomed && message.code === 'bad-message') {
            try { localStorage.removeItem('zarvok.name'); } catch (e) {}
            join.hidden = false;
            nameField.focus();
          }
          break;
        case 'ended':
          end(message.message);
          break;
        default:
          break;
      }
    });
    socket.addEventListener('close', async () => {
      if (mine !== socket) return;
      state.connected = false;
      show();
      if (final) return;
      if (!welcomed && retries === 0 && await roomServer() === false) {  // never in: is there a room server?
        final = true;
        say('This site has no online rooms.');
        return;
      }
      const delay = Math.min(8000, 500 * 2 ** retries++);
      if (!$('online-status').textContent || welcomed) say('The connection to the room was lost: connecting again...');
      setTimeout(connect, delay);
    });
  };
  const start = () => {
    join.hidden = true;
    say('Connecting to the room...');
    connect();
    refocus();
  };
  join.addEventListener('submit', (event) => {
    event.preventDefault();
    const typed = nameField.value.replace(/[\x00-\x1f\x7f-\x9f\u2028\u2029]/g, '').trim();
    if (!typed) { nameField.focus(); return; }
    name = typed;
    store('zarvok.name', name);
    final = false;
    if (socket) socket.close();
    start();
  });
  if (name) start(); else { join.hidden = false; refit(); nameField.focus(); }
})();
