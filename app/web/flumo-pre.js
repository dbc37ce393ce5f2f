// The page's side of the game (linked before the generated runtime): saves in IndexedDB on the
// data folder, the run's end told to the page.
var flumoDataDir = '/flumo';
var flumoSyncWaitMs = 10000;

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  ENV['FLUMO_ASSETS'] = '/assets';
  FS.mkdir(flumoDataDir);
  FS.mount(IDBFS, {}, flumoDataDir);
  // The game starts once the saves are read; a storage that never answers is given up on.
  addRunDependency('flumo-saves');
  var done = false;
  var finish = function (error) {
    if (done) return;
    done = true;
    if (error) console.warn('flumo: the saved games could not be read: ' + error);
    removeRunDependency('flumo-saves');
  };
  setTimeout(function () { finish('no answer from IndexedDB in ' + flumoSyncWaitMs + ' ms'); },
             flumoSyncWaitMs);
  FS.syncfs(true, finish);
}]);

// One copy to IndexedDB at a time; a request during a copy makes one more after it.
var flumoSyncing = false, flumoSyncAgain = false;
Module['flumoKeepSaves'] = function () {
  if (flumoSyncing) { flumoSyncAgain = true; return; }
  flumoSyncing = true;
  FS.syncfs(false, function (error) {
    flumoSyncing = false;
    if (error) console.warn('flumo: the saves could not be kept: ' + error);
    if (flumoSyncAgain) { flumoSyncAgain = false; Module['flumoKeepSaves'](); }
    else if (Module['onSavesKept']) Module['onSavesKept']();
  });
};
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module['calledRun']) Module['flumoKeepSaves']();
});

Module['flumoFinished'] = function (code, reportFile) {
  var report = null;
  if (reportFile) {
    try {
      report = JSON.parse(FS.readFile(reportFile, { encoding: 'utf8' }));
    } catch (e) {
      console.warn('flumo: no run report in ' + reportFile + ': ' + e);
    }
  }
  if (Module['onFinished']) Module['onFinished'](code, report);
};
