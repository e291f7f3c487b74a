// Runs before the game in both browser-build programs. Under node the game sees node's own
// environment (the data folder, XDG directories); in a page it finds its data at /assets.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process !== 'undefined' && process.env && typeof window === 'undefined') {
    for (var k in process.env) ENV[k] = process.env[k];
  } else {
    ENV['FUZZLET_ASSETS'] = '/assets';
  }
});
