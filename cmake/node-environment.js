// Linked into the programs for node: they read the environment of their process, as they
// do natively (the runtime otherwise offers a fixed one of its own).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
