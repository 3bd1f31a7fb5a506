// The command line of the browser tests' drivers: pairs of --name value.
//
//   parseArgs(argv, {defaults, required}) -> {name: value, ...}
//
// Every option takes a value, as a string (defaults keep theirs); an option without a
// value, or a required one missing, throws.
'use strict';

function parseArgs(argv, {defaults = {}, required = []} = {}) {
  const opts = {...defaults};
  for (let i = 0; i < argv.length; i += 2) {
    if (argv[i + 1] === undefined) throw new Error(`${argv[i]} needs a value`);
    opts[argv[i].replace(/^--/, '')] = argv[i + 1];
  }
  for (const name of required) {
    if (!opts[name]) throw new Error(`--${name} is needed`);
  }
  return opts;
}

module.exports = {parseArgs};
