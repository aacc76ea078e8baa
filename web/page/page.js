// The page around the program: the canvas it draws on, its messages, notices of the
// share sheet, and the service worker that keeps the game for offline play.
(function () {
  'use strict';
  var japanese = /^ja\b/i.test((navigator.languages && navigator.languages[0]) || navigator.language || '');
  document.documentElement.lang = japanese ? 'ja' : 'en';
  var texts = japanese
    ? { loading: '読み込み中…', failed: '読み込めませんでした。ページを再読み込みしてください。',
        copied: 'コピーしました', 'not-copied': 'コピーできませんでした' }
    : { loading: 'Loading…', failed: 'The game could not load. Reload the page to try again.',
        copied: 'Copied to the clipboard', 'not-copied': 'Could not copy to the clipboard' };
  var status = document.getElementById('status');
  var notice = document.getElementById('notice');
  status.textContent = texts.loading;
  var noticeTimer = 0;

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onRuntimeInitialized: function () { status.hidden = true; },
    onAbort: function () { status.hidden = false; status.textContent = texts.failed; },
    notice: function (what) {
      notice.textContent = texts[what] || what;
      notice.hidden = false;
      clearTimeout(noticeTimer);
      noticeTimer = setTimeout(function () { notice.hidden = true; }, 2500);
    },
  };

  // No pinch zoom, double-tap zoom or scrolling of the page by touch.
  ['gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });

  if ('serviceWorker' in navigator && !new URLSearchParams(location.search).has('scenario')) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function (e) {
        console.warn('Offline play is not available: ' + e);
      });
    });
  }
})();
