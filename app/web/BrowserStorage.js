// The page's side of the player's files: a folder of the page's file system kept
// in IndexedDB. One write to the store at a time; one asked for meanwhile follows.
mergeInto(LibraryManager.library, {
  $zentraviaStore: {busy: false, again: false, usable: false},

  // SDL's sound reaches for two helpers that emscripten's own SDL would bring in.
  zentravia_storage_open__deps: ['$zentraviaStore', '$autoResumeAudioContext', '$dynCall'],
  zentravia_storage_open: function (folderText) {
    const folder = UTF8ToString(folderText);
    try {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (error) {
      console.warn('zentravia: no browser storage (' + error + '); nothing is kept after a reload');
      Module._ZentraviaStorageReady(0);
      return;
    }
    addEventListener('pagehide', _zentravia_storage_sync);
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) _zentravia_storage_sync();
    });
    FS.syncfs(true, function (error) {
      // What could not be read is never written over: this visit keeps nothing.
      if (error) console.warn('zentravia: the kept files could not be read (' + error + '); they stay as they are');
      zentraviaStore.usable = !error;
      Module._ZentraviaStorageReady(error ? 0 : 1);
    });
  },

  zentravia_storage_sync__deps: ['$zentraviaStore'],
  zentravia_storage_sync: function () {
    const store = zentraviaStore;
    if (!store.usable) return;
    if (store.busy) {
      store.again = true;
      return;
    }
    store.busy = true;
    FS.syncfs(false, function (error) {
      store.busy = false;
      if (error) console.warn('zentravia: the browser did not keep the files: ' + error);
      if (store.again) {
        store.again = false;
        _zentravia_storage_sync();
      }
    });
  },
});
