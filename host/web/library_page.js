// The page's side of the web host, linked into the program: toasts, the ready promise, and the
// sync of the writable folder to IndexedDB. page.js puts the hooks in Module.tesseraPage before the
// program loads.
mergeInto(LibraryManager.library, {
    tessera_web_toast: function (text) {
        Module.tesseraPage.toast(UTF8ToString(text));
    },
    tessera_web_ready: function () {
        Module.tesseraPage.ready();
    },
    tessera_web_last_sync_unfinished: function () {
        return Module.tesseraPage.lastSyncUnfinished() ? 1 : 0;
    },
    tessera_web_sync__deps: ['$FS'],
    tessera_web_sync: function () {
        Module.tesseraPage.syncStarted();
        FS.syncfs(false, function (error) {
            if (error) {
                console.error('tessera: the sync to IndexedDB failed', error);
            }
            Module.tesseraPage.syncFinished(!error);
            Module._tessera_web_sync_finished(error ? 0 : 1);
        });
    },
});
