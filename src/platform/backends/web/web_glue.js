// The web edition's side in the page: the game's parameters, the input queue, the canvas, the tone.
(() => {
  'use strict';
  const Volume = 0.2;      // the desktop's square-wave level
  const AudioLead = 0.04;  // seconds between the game's clock and the tone on the audio clock
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const image = context.createImageData(640, 480);
  const pixels32 = new Uint32Array(image.data.buffer);
  const params = new URLSearchParams(location.search);
  const output = Module.zarvokOutput = [];  // the game's lines on standard output
  Module.zarvokEnded = false;

  Module.arguments = params.has('nomouse') ? ['/NOMOUSE'] : [];
  // ?seed=N as a number from 0 to 4294967295; -1 without one.
  Module.zarvokSeed = () => {
    const seed = params.get('seed');
    return seed !== null && /^\d{1,10}$/.test(seed) && Number(seed) <= 0xFFFFFFFF ? Number(seed) : -1;
  };
  Module.print = (line) => { output.push(line); console.log(line); };
  Module.printErr = (line) => console.warn(line);
  // For the tests and measurements: storage flushes done, whether the game waits for input,
  // the times of the first and the latest frame, and (when a list is given) every tone change.
  Module.zarvokSaves = 0;
  Module.zarvokWaiting = false;
  Module.zarvokFirstFrameMs = Module.zarvokLastFrameMs = null;
  window.zarvok = Module;

  // ---- input: every event is queued; the game takes it at its next poll ----
  // KeyboardEvent.code to the PC's set-1 make codes; the grey keys after an E0h prefix.
  const KeyCodes = {
    Escape: 0x01, Digit1: 0x02, Digit2: 0x03, Digit3: 0x04, Digit4: 0x05, Digit5: 0x06,
    Digit6: 0x07, Digit7: 0x08, Digit8: 0x09, Digit9: 0x0A, Digit0: 0x0B, Minus: 0x0C,
    Equal: 0x0D, Backspace: 0x0E, Tab: 0x0F, KeyQ: 0x10, KeyW: 0x11, KeyE: 0x12, KeyR: 0x13,
    KeyT: 0x14, KeyY: 0x15, KeyU: 0x16, KeyI: 0x17, KeyO: 0x18, KeyP: 0x19, BracketLeft: 0x1A,
    BracketRight: 0x1B, Enter: 0x1C, ControlLeft: 0x1D, KeyA: 0x1E, KeyS: 0x1F, KeyD: 0x20,
    KeyF: 0x21, KeyG: 0x22, KeyH: 0x23, KeyJ: 0x24, KeyK: 0x25, KeyL: 0x26, Semicolon: 0x27,
    Quote: 0x28, Backquote: 0x29, ShiftLeft: 0x2A, Backslash: 0x2B, KeyZ: 0x2C, KeyX: 0x2D,
    KeyC: 0x2E, KeyV: 0x2F, KeyB: 0x30, KeyN: 0x31, KeyM: 0x32, Comma: 0x33, Period: 0x34,
    Slash: 0x35, ShiftRight: 0x36, NumpadMultiply: 0x37, AltLeft: 0x38, Space: 0x39,
    CapsLock: 0x3A, F1: 0x3B, F2: 0x3C, F3: 0x3D, F4: 0x3E, F5: 0x3F, F6: 0x40, F7: 0x41,
    F8: 0x42, F9: 0x43, F10: 0x44, NumLock: 0x45, ScrollLock: 0x46, Numpad7: 0x47,
    Numpad8: 0x48, Numpad9: 0x49, NumpadSubtract: 0x4A, Numpad4: 0x4B, Numpad5: 0x4C,
    Numpad6: 0x4D, NumpadAdd: 0x4E, Numpad1: 0x4F, Numpad2: 0x50, Numpad3: 0x51,
    Numpad0: 0x52, NumpadDecimal: 0x53, IntlBackslash: 0x56, F11: 0x57, F12: 0x58,
  };
  const GreyKeys = {
    NumpadEnter: 0x1C, ControlRight: 0x1D, NumpadDivide: 0x35, AltRight: 0x38, Home: 0x47,
    ArrowUp: 0x48, PageUp: 0x49, ArrowLeft: 0x4B, ArrowRight: 0x4D, End: 0x4F, ArrowDown: 0x50,
    PageDown: 0x51, Insert: 0x52, Delete: 0x53,
  };
  const Moved = 1, Buttons = 2, Key = 3;
  const input = Module.zarvokInput = [];
  let wake = null;
  // The queue's reader is the game, woken from its sleep, unless a page that plays elsewhere
  // (an online room) sets zarvokInputReader: it is then handed the queue after every event.
  Module.zarvokInputReader = null;
  const queue = (kind, a, b = 0, c = 0) => {
    if (Module.zarvokEnded) return;
    const last = input[input.length - 1];
    if (kind === Moved && last && last[0] === Moved) { last[1] = a; last[2] = b; } else input.push(Int32Array.of(kind, a, b, c));
    if (Module.zarvokInputReader) Module.zarvokInputReader(input);
    else if (wake) wake();
  };
  Module.zarvokSleep = (ms, waiting) => new Promise((resolve) => {
    if (ms <= 0) return resolve();
    Module.zarvokWaiting = waiting;
    const woken = () => { wake = null; Module.zarvokWaiting = false; resolve(); };
    const timer = setTimeout(woken, ms);
    wake = () => { clearTimeout(timer); woken(); };
  });

  const held = new Set();  // keys whose make code reached the game, their break not yet
  let buttons = 0;
  const sendKey = (code, grey, released, typed = 0) => queue(Key, code, typed, (grey ? 1 : 0) | (released ? 2 : 0));
  const releaseAll = () => {
    for (const code of held) sendKey(KeyCodes[code] || GreyKeys[code], code in GreyKeys, true);
    held.clear();
    if (buttons) queue(Buttons, buttons = 0);
  };
  const toggleFullScreen = Module.zarvokToggleFullScreen = () => {
    if (!Module.zarvokCanFullScreen) return;  // a browser without full screen: nothing
    if (document.fullscreenElement) document.exitFullscreen();
    else $('stage').requestFullscreen().catch(() => {});
  };
  // Keys reach the game while the canvas or the page itself has the focus, not a button.
  const gameHasKeys = () => document.activeElement === canvas || document.activeElement === document.body;
  document.addEventListener('keydown', (e) => {
    if (!gameHasKeys()) return;
    if (e.code === 'F11' || (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter'))) {
      e.preventDefault();  // full screen, as on the desktop; never a key for the game
      if (!e.repeat) toggleFullScreen();
      return;
    }
    if (e.ctrlKey && (e.code === 'F5' || e.code === 'F10')) return;  // the browser's reload, nothing
    if (e.code === 'Pause') {  // Ctrl+Pause is Ctrl-Break
      e.preventDefault();
      if (e.ctrlKey) { sendKey(0x46, true, false); sendKey(0x46, true, true); }
      return;
    }
    if (e.key === 'AltGraph') return;  // the layout's character shift, not the PC's right Alt
    const grey = e.code in GreyKeys, code = grey ? GreyKeys[e.code] : KeyCodes[e.code];
    if (!code) return;
    // The game takes the key; browser shortcuts with Ctrl or Meta stay the browser's.
    if (!e.ctrlKey && !e.metaKey) e.preventDefault();
    const typed = e.key.length === 1 && e.key >= ' ' && e.key < '\x7f' ? e.key.charCodeAt(0) : 0;
    sendKey(code, grey, false, typed);
    held.add(e.code);
  });
  document.addEventListener('keyup', (e) => {
    if (!held.delete(e.code)) return;
    e.preventDefault();
    sendKey(KeyCodes[e.code] || GreyKeys[e.code], e.code in GreyKeys, true);
  });
  addEventListener('blur', releaseAll);

  // The pointer is absolute: the game's pointer goes where the browser's is.
  const pointAt = (e) => {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * 640 / r.width);
    const y = Math.floor((e.clientY - r.top) * 480 / r.height);
    queue(Moved, Math.min(639, Math.max(0, x)), Math.min(479, Math.max(0, y)));
  };
  const setButtons = (state) => { if (state !== buttons) queue(Buttons, buttons = state); };
  canvas.addEventListener('pointermove', (e) => {
    if (!e.isPrimary) return;
    pointAt(e);
    if (e.pointerType === 'mouse') setButtons(e.buttons & 7);  // a second button while one is down
  });
  canvas.addEventListener('pointerdown', (e) => {
    if (!e.isPrimary) return;
    e.preventDefault();
    canvas.focus();
    canvas.setPointerCapture(e.pointerId);
    pointAt(e);  // a tap points first, then presses there
    setButtons(e.pointerType === 'mouse' ? e.buttons & 7 : 1);
  });
  const lifted = (e) => {
    if (!e.isPrimary) return;
    setButtons(e.pointerType === 'mouse' && e.type === 'pointerup' ? e.buttons & 7 : 0);
  };
  canvas.addEventListener('pointerup', lifted);
  canvas.addEventListener('pointercancel', lifted);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- the screen (fitted and enlarged by web_fit.js) ----
  Module.zarvokShow = (indexed, palette) => {
    const colours = new Uint32Array(16);
    for (let i = 0; i < 16; ++i)
      colours[i] = 0xFF000000 | palette[3 * i + 2] << 16 | palette[3 * i + 1] << 8 | palette[3 * i];
    for (let i = 0; i < indexed.length; ++i) pixels32[i] = colours[indexed[i] & 15];
    context.putImageData(image, 0, 0);
    if (Module.zarvokDraw) Module.zarvokDraw();
    Module.zarvokLastFrameMs = performance.now();
    if (Module.zarvokFirstFrameMs === null) Module.zarvokFirstFrameMs = Module.zarvokLastFrameMs;
  };

  // ---- the tone: a square wave switched on the audio clock ----
  // The browser lets sound start with the first gesture on the page; until then tones are skipped.
  let audio = null;
  const startAudio = () => {
    if (audio) return;
    try {
      const ctx = new AudioContext();
      const osc = ctx.createOscillator(), gain = ctx.createGain();
      osc.type = 'square';
      gain.gain.value = 0;
      osc.connect(gain).connect(ctx.destination);
      osc.start();
      audio = { ctx, osc, gain, offset: null };
      ctx.resume();
    } catch (e) {
      audio = { ctx: null };  // no sound: the game keeps its pace
    }
  };
  for (const gesture of ['pointerdown', 'keydown']) document.addEventListener(gesture, startAudio, true);
  let lastHz = 0;
  Module.zarvokTone = (hz, atMs) => {
    if (Module.zarvokToneLog && hz !== lastHz) Module.zarvokToneLog.push([performance.now(), hz]);
    lastHz = hz;
    if (!audio || !audio.ctx || audio.ctx.state !== 'running' || document.hidden) return;
    const now = audio.ctx.currentTime;
    let when = audio.offset === null ? -1 : atMs / 1000 + audio.offset;
    if (when < now || when > now + 4 * AudioLead) {  // the clocks drifted apart: meet again
      audio.offset = now + AudioLead - atMs / 1000;
      when = now + AudioLead;
    }
    if (hz) audio.osc.frequency.setValueAtTime(hz, when);
    audio.gain.gain.setValueAtTime(hz ? Volume : 0, when);
  };
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) releaseAll();
    if (!audio || !audio.ctx) return;
    audio.gain.gain.cancelScheduledValues(0);
    audio.gain.gain.setValueAtTime(0, audio.ctx.currentTime);
    audio.offset = null;
  });
  canvas.focus();
})();
