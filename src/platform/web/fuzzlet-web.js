// The page's side of the game (runs before it starts):
// - the window: the page's size in CSS pixels (SDL scales the canvas by the pixel ratio);
// - storage: the data and config folders live in IndexedDB. They are read before the game
//   starts, and written back after every durable write (the game's writes end with a rename
//   into the folder) and whenever the page goes out of sight;
// - sound: browsers hold audio until the player touches the page; the first touch resumes it.
var FZ_STORED = ['/home/web_user/.local/share/fuzzlet', '/home/web_user/.config/fuzzlet'];
var fzSync = (function () {
  var running = false, again = false, failures = 0;
  function run() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      // A write that lands while the folders are read (its temporary file already renamed)
      // fails this round; the next round finds the folder settled.
      if (err && ++failures <= 3) again = true;
      else if (err) console.error('fuzzlet: the save could not be stored in the browser', err);
      if (again) { again = false; run(); return; }
      failures = 0;
      Module['fzStoredCount'] = (Module['fzStoredCount'] || 0) + 1;
    });
  }
  run.pending = function () { return running || again; };
  return run;
})();
Module['fzSync'] = fzSync;
// True while a write to IndexedDB is under way or asked for.
Module['fzSyncPending'] = function () { return fzSync.pending(); };

Module['arguments'] = Module['arguments'] ||
  ['--window', Math.max(90, Math.floor(window.innerWidth)) + 'x' + Math.max(160, Math.floor(window.innerHeight))];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FZ_STORED.forEach(function (dir) {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  });
  addRunDependency('fuzzlet-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('fuzzlet: the stored save could not be read', err);
    Module['fzLoaded'] = true;
    removeRunDependency('fuzzlet-storage');
  });
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var r = rename.apply(FS, arguments);
    if (FZ_STORED.some(function (dir) { return to.indexOf(dir + '/') === 0; })) fzSync();
    return r;
  };
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') fzSync();
});
window.addEventListener('pagehide', fzSync);

(function () {
  function unlock() {
    var ctx = typeof SDL2 !== 'undefined' && SDL2.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
    if (ctx) ['touchstart', 'pointerdown', 'keydown'].forEach(function (t) { document.removeEventListener(t, unlock, true); });
  }
  ['touchstart', 'pointerdown', 'keydown'].forEach(function (t) { document.addEventListener(t, unlock, true); });
})();
