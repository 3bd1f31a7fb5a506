// Linked into the programs for node: they read the environment of their process, as they
// do natively (the runtime otherwise offers a fixed one of its own). ENV exists where the
// program reads its environment at all.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof ENV == 'object')
    Object.assign(ENV, process.env);
});
