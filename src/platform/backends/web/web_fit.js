// The web edition's screen in the page: fitted into the visible viewport, enlarged sharp or by
// whole numbers, and the page's failures said in words instead of a black box.
(() => {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const Module = (window.Module = window.Module || {});

  // ---- failures: no file:// loading, a missing or broken zarvok.wasm, an abort, an error ----
  const ServerText = 'This page must be opened through a web server: run ./play.sh --web, or copy the folder to a web host';
  const fromFiles = location.protocol === 'file:';
  let failed = false;
  Module.zarvokFail = (what) => {
    if (failed) return;
    failed = true;
    Module.zarvokEnded = true;
    $('failmessage').textContent = fromFiles ? ServerText : `The game stopped: ${what}`;
    $('failure').hidden = false;
    $('reload').focus();
  };
  $('reload').addEventListener('click', () => location.reload());
  Module.onAbort = (what) => Module.zarvokFail(String(what || 'it was aborted'));
  addEventListener('error', (e) => Module.zarvokFail(e.message || 'a script failed'));
  addEventListener('unhandledrejection', (e) =>
    Module.zarvokFail(String((e.reason && e.reason.message) || e.reason || 'a script failed')));
  if (fromFiles) Module.zarvokFail(ServerText);

  // ---- full screen only where the browser has it ----
  Module.zarvokCanFullScreen = !!(document.fullscreenEnabled && $('stage').requestFullscreen);
  $('fullscreen').hidden = !Module.zarvokCanFullScreen;

  // ---- the picture: canvas#screen holds the game's 640 x 480 pixels (and takes the pointer,
  // invisible over the view); canvas#view shows them at the picture's size in device pixels ----
  const ScalingKey = 'zarvok.scaling';
  const screen = $('screen'), view = $('view');
  const enlarged = document.createElement('canvas');
  let whole = false, pictureW = 640, pictureH = 480;
  try { whole = localStorage.getItem(ScalingKey) === 'whole'; } catch (e) { /* kept for this page only */ }

  // Draws the view: at a whole-number scale straight with nearest sampling, else enlarged by
  // the next whole number with nearest sampling and scaled smoothly to the picture's size.
  const draw = Module.zarvokDraw = () => {
    if (view.width !== pictureW || view.height !== pictureH) {
      view.width = pictureW;
      view.height = pictureH;
    }
    const context = view.getContext('2d', { alpha: false });
    const exact = pictureW % 640 === 0 && (pictureW / 640) * 480 === pictureH;
    if (exact) {
      context.imageSmoothingEnabled = false;
      context.drawImage(screen, 0, 0, pictureW, pictureH);
      return;
    }
    const scale = Math.max(1, Math.ceil(pictureW / 640));
    if (enlarged.width !== 640 * scale) {
      enlarged.width = 640 * scale;
      enlarged.height = 480 * scale;
    }
    const big = enlarged.getContext('2d', { alpha: false });
    big.imageSmoothingEnabled = false;
    big.drawImage(screen, 0, 0, enlarged.width, enlarged.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.drawImage(enlarged, 0, 0, pictureW, pictureH);
  };

  // The room the visible viewport leaves (a phone's layout viewport may be wider than what
  // is shown), without the bar under the screen; a pinch zoom into the page does not count.
  const fit = () => {
    const seen = window.visualViewport;
    const page = document.documentElement;
    const zoom = seen ? Math.max(1, seen.scale) : 1;
    const width = Math.min(page.clientWidth, seen ? seen.width * zoom : innerWidth);
    const height = Math.min(page.clientHeight, seen ? seen.height * zoom : innerHeight);
    const bar = document.fullscreenElement ? 0 : $('bar').offsetHeight + 12;
    const ratio = window.devicePixelRatio || 1;
    const roomW = Math.max(64, Math.floor(width * ratio)), roomH = Math.max(48, Math.floor((height - bar) * ratio));
    const factor = Math.min(Math.floor(roomW / 640), Math.floor(roomH / 480));
    if (whole && factor >= 1) {
      pictureW = 640 * factor;
      pictureH = 480 * factor;
    } else if (roomW * 3 <= roomH * 4) {
      pictureW = roomW;
      pictureH = Math.round((roomW * 3) / 4);
    } else {
      pictureH = roomH;
      pictureW = Math.round((roomH * 4) / 3);
    }
    for (const canvas of [screen, view]) {
      canvas.style.width = `${pictureW / ratio}px`;
      canvas.style.height = `${pictureH / ratio}px`;
    }
    draw();
  };
  const showChoice = () => {
    $('scaling').textContent = whole ? 'Scaling: pixel-exact' : 'Scaling: sharp fill';
  };
  $('scaling').addEventListener('click', () => {
    whole = !whole;
    try { localStorage.setItem(ScalingKey, whole ? 'whole' : 'sharp'); } catch (e) { /* this page only */ }
    showChoice();
    fit();
    screen.focus();
  });
  showChoice();
  addEventListener('resize', fit);
  addEventListener('orientationchange', fit);
  if (window.visualViewport) visualViewport.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();
})();
