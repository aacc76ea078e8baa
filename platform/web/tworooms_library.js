// The page side of the web platform: the browser's store for the data folder, the
// share sheet and the page's address. Linked into the program with --js-library.
mergeInto(LibraryManager.library, {
  // One store of the file system at a time, in order; changes made while a store
  // runs are stored by the next one. A refused store is tried again every few
  // seconds, so that what was written meanwhile is kept once the browser has room.
  // A file that went away between the store's listing of the folder and its copy
  // (the game replaced or removed it meanwhile: the store copies after the browser's
  // answer) is no refusal: the store runs again on the folder as it is then.
  $TwoRoomsStore: {
    available: false,
    running: false,
    again: false,
    retry: 0,
    retrySeconds: 2,
    refusal: '',
    settled: [],
    changedMeanwhile: 0,  // stores in a row that found a file gone
    run: function () {
      clearTimeout(TwoRoomsStore.retry);
      TwoRoomsStore.retry = 0;
      TwoRoomsStore.running = true;
      TwoRoomsStore.again = false;
      FS.syncfs(false, function (error) {
        var gone = error instanceof FS.ErrnoError && TwoRoomsStore.changedMeanwhile < 3;
        TwoRoomsStore.changedMeanwhile = gone ? TwoRoomsStore.changedMeanwhile + 1 : 0;
        if (gone) { TwoRoomsStore.run(); return; }
        var refusal = error ? String((error && (error.name || error.message)) || error) : '';
        if (error && refusal !== TwoRoomsStore.refusal) err('Saves: the browser refused to store the data (' + refusal + ')');
        if (!error && TwoRoomsStore.refusal) out('Saves: the browser stores the data again');
        TwoRoomsStore.refusal = refusal;
        if (TwoRoomsStore.again) { TwoRoomsStore.run(); return; }
        if (error) TwoRoomsStore.retry = setTimeout(TwoRoomsStore.run, TwoRoomsStore.retrySeconds * 1000);
        TwoRoomsStore.running = false;
        var waiting = TwoRoomsStore.settled;
        TwoRoomsStore.settled = [];
        waiting.forEach(function (resolve) { resolve(TwoRoomsStore.refusal); });
      });
    },
  },
  tworooms_store_persist__deps: ['$TwoRoomsStore'],
  tworooms_store_persist: function () {
    if (!TwoRoomsStore.available) return;
    if (TwoRoomsStore.running) { TwoRoomsStore.again = true; return; }
    TwoRoomsStore.run();
  },
  tworooms_store_refusal__deps: ['$TwoRoomsStore'],
  tworooms_store_refusal: function () {
    if (!TwoRoomsStore.refusal) return 0;
    var size = lengthBytesUTF8(TwoRoomsStore.refusal) + 1;
    var text = _malloc(size);
    stringToUTF8(TwoRoomsStore.refusal, text, size);
    return text;
  },
  tworooms_store_available__deps: ['$TwoRoomsStore'],
  tworooms_store_available: function () { return TwoRoomsStore.available ? 1 : 0; },

  // The Web Share API where the browser has it; else the text goes to the clipboard
  // and the page shows a notice.
  tworooms_share: function (text, url) {
    var data = { text: UTF8ToString(text) };
    var address = UTF8ToString(url);
    if (address) data.url = address;
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).catch(function () {});
      return;
    }
    var whole = address ? data.text + ' ' + address : data.text;
    var copied = navigator.clipboard ? navigator.clipboard.writeText(whole) : Promise.reject();
    copied.then(function () { if (Module.notice) Module.notice('copied'); },
                function () { if (Module.notice) Module.notice('not-copied'); });
  },
  tworooms_browser_language: function () {
    var tag = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    var size = lengthBytesUTF8(tag) + 1;
    var text = _malloc(size);
    stringToUTF8(tag, text, size);
    return text;
  },
  tworooms_online: function () { return navigator.onLine === false ? 0 : 1; },
  // SDL2's audio calls these runtime functions from its inline script, which the
  // linker does not see: the program's pause check (always linked) brings them in.
  tworooms_hidden__deps: ['$autoResumeAudioContext', '$dynCall'],
  tworooms_hidden: function () { return document.hidden ? 1 : 0; },
  // True when the page was hidden at some moment since the last call.
  $TwoRoomsVisibility: { watching: false, wasHidden: false },
  tworooms_page_was_hidden__deps: ['$TwoRoomsVisibility'],
  tworooms_page_was_hidden: function () {
    if (!TwoRoomsVisibility.watching) {
      TwoRoomsVisibility.watching = true;
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) TwoRoomsVisibility.wasHidden = true;
      });
    }
    var was = TwoRoomsVisibility.wasHidden || document.hidden;
    TwoRoomsVisibility.wasHidden = false;
    return was ? 1 : 0;
  },

  // A parameter of the page's address (?name=value), malloc'd; null when absent.
  tworooms_page_parameter: function (name) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
  },
  // Tells the page how a scenario run ended.
  tworooms_scenario_done: function (code) {
    Module.scenarioExit = code;
    if (Module.onScenarioDone) Module.onScenarioDone(code);
  },
});
