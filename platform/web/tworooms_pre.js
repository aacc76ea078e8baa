// Runs in the page before the program starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var scenario = new URLSearchParams(location.search).get('scenario');
  if (scenario) {
    // A scenario run (browser tests): its files come from the test driver, its data
    // stays in memory, and the browser's store is left alone.
    var files = (typeof window !== 'undefined' && window.tworoomsScenarioFiles) || {};
    Object.keys(files).forEach(function (name) {
      var path = '/scenarios/' + name;
      var folder = path.substring(0, path.lastIndexOf('/'));
      FS.mkdirTree(folder);
      FS.writeFile(path, files[name]);
    });
    return;
  }
  // The player's data: kept in IndexedDB, loaded before the program reads it.
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    err('Saves: the browser has no storage for the game (' + e + ')');
    return;
  }
  addRunDependency('tworooms-store');
  FS.syncfs(true, function (error) {
    if (error) err('Saves: the browser\'s storage could not be read (' + error + ')');
    else TwoRoomsStore.available = true;
    removeRunDependency('tworooms-store');
  });
});

// The browser's store for the player's data opens while the program downloads and
// compiles, so that reading it (before the program starts) finds it open.
Module.preInit = [].concat(Module.preInit || [], function () {
  if (new URLSearchParams(location.search).get('scenario') || typeof indexedDB === 'undefined') return;
  IDBFS.getDB('/data', function () {});
});

// Browsers start sound only after a touch or a key: the program opens its sound
// device at the first one (in the touch's own handler, where the browser lets it
// start); a hidden page pauses its sounds (the program pauses the game itself).
(function () {
  if (typeof document === 'undefined') return;
  function audio() { return Module.SDL2 && Module.SDL2.audioContext; }
  function unlock() {
    if (!audio() && Module.calledRun && Module._tworooms_open_audio) Module._tworooms_open_audio();
    var context = audio();
    if (context && context.state === 'suspended' && !document.hidden) context.resume();
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, unlock, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    var context = audio();
    if (!context) return;
    if (document.hidden) context.suspend();
    else unlock();
  });
})();

// Resolves when every change made so far is in the browser's store (with the refusal
// text when the browser refused it, else an empty one).
Module.storeSettled = function () {
  return new Promise(function (resolve) {
    if (!TwoRoomsStore.running) resolve(TwoRoomsStore.refusal);
    else TwoRoomsStore.settled.push(resolve);
  });
};
