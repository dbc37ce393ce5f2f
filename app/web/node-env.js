// Test programs under node see the caller's environment (FLUMO_ASSETS, TMPDIR, ...).
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  for (var name in process.env) ENV[name] = process.env[name];
}]);
