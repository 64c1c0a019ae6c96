// The web edition's side in the page: the files in IndexedDB, the end of the game, the buttons.
(() => {
  'use strict';
  const Files = ['zarvok.usr', 'zarvok.hgh'];
  const FileSizes = { 792: 'zarvok.usr', 80: 'zarvok.hgh' };  // player file, high scores
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const status = (text) => { $('status').textContent = text; };

  // ---- the files: IndexedDB, loaded before the start, flushed after every save ----
  let folder = '/zarvok', flushing = Promise.resolve();
  const syncfs = (load) => new Promise((resolve, reject) =>
    FS.syncfs(load, (error) => (error ? reject(error) : resolve())));
  Module.zarvokMountStorage = async (path) => {
    folder = path;
    FS.mkdir(path);
    try {
      if (!window.indexedDB) throw new Error('no IndexedDB');
      FS.mount(IDBFS, {}, path);
      await syncfs(true);
      return 1;
    } catch (e) {
      return 0;
    }
  };
  Module.zarvokFlushStorage = () => (flushing = flushing.then(() => syncfs(false))
    .then(() => { Module.zarvokSaves++; }, () => status('The browser refused to store the game: it will not be kept.')));
  Module.zarvokStorageRefused = () => status('This browser keeps no files for this page: nothing will be kept.');

  // ---- the end of the game ----
  Module.zarvokEnd = () => {
    Module.zarvokEnded = true;
    Module.zarvokInput.length = 0;
    $('message').textContent = Module.zarvokOutput.filter((line) => line.trim()).slice(-2).join(' ') || 'The game has ended.';
    $('end').hidden = false;
    $('again').focus();
  };
  $('again').addEventListener('click', () => location.reload());

  // ---- the page's controls ----
  const download = (blob, name) => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  };
  const refocus = () => canvas.focus();
  $('fullscreen').addEventListener('click', () => {
    try { Module.zarvokToggleFullScreen(); } finally { refocus(); }
  });
  $('screenshot').addEventListener('click', () => {
    const number = Number(localStorage.getItem('zarvok.shots') || 0);
    try { localStorage.setItem('zarvok.shots', String((number + 1) % 1000)); } catch (e) {}
    const failed = () => status('The screenshot could not be made: nothing was saved.');
    try {
      canvas.toBlob((blob) => (blob ? download(blob, `zarvok${String(number).padStart(3, '0')}.png`) : failed()), 'image/png');
    } catch (e) {
      failed();
    }
    refocus();
  });
  // A stored file's bytes, or null.
  Module.zarvokStored = (name) => { try { return FS.readFile(`${folder}/${name}`); } catch (e) { return null; } };
  $('export').addEventListener('click', () => {
    let found = 0;
    for (const name of Files) {
      const bytes = Module.zarvokStored(name);
      if (bytes) { download(new Blob([bytes]), name); ++found; }
    }
    status(found ? '' : 'Nothing saved yet.');
    refocus();
  });
  $('import').addEventListener('click', () => $('importfile').click());
  $('importfile').addEventListener('change', async (e) => {
    const chosen = [...e.target.files];
    e.target.value = '';
    const names = chosen.map((file) => FileSizes[file.size]);
    if (!chosen.length || names.includes(undefined) || new Set(names).size !== names.length) {
      status('Not imported: choose a player file of 792 bytes (zarvok.usr) and/or a high-score file of 80 bytes (zarvok.hgh). The saved files are unchanged.');
      refocus();
      return;
    }
    for (let i = 0; i < chosen.length; ++i) {
      const path = `${folder}/${names[i]}`;
      FS.writeFile(`${path}.new`, new Uint8Array(await chosen[i].arrayBuffer()));
      FS.rename(`${path}.new`, path);
    }
    await Module.zarvokFlushStorage();
    location.reload();  // the game starts again with the imported files
  });
})();
