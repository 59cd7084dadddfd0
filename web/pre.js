// Runs inside the game's module before main(): the save folder is mounted from the browser's
// IndexedDB and filled from it before the game opens its save file.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
    ENV.XDG_DATA_HOME = '/persist';  // the game's data folder is /persist/jinglecart
    FS.mkdir('/persist');
    FS.mount(IDBFS, {}, '/persist');
    addRunDependency('jc-saved-progress');
    FS.syncfs(true, function(error) {
        if (error)
            console.warn('jinglecart: the browser\'s storage could not be read (' + error + '); starting afresh');
        try {
            FS.mkdir('/persist/jinglecart');
        } catch (e) { /* there already */
        }
        removeRunDependency('jc-saved-progress');
    });
});
// The page may hand over a replay it fetched (see index.html). It lives in /shots, the folder
// its screenshots go to: a replay writes only beside itself.
Module.preRun.push(function() {
    try {
        FS.mkdir('/shots');
    } catch (e) { /* there already */
    }
    if (Module.jcReplayText !== undefined) FS.writeFile('/shots/replay.txt', Module.jcReplayText);
});
