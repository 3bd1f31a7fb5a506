// Checks the link of a program that draws through our WebGL layer:
//   node check-gl-link.js PROGRAM.js [--threads]
// PROGRAM.wasm (beside it) must import no GL or GLU function and none of Emscripten's
// WebGL functions, and PROGRAM.js must carry none of Emscripten's GL library or legacy GL
// emulation: our GL functions are the only ones. Prints what it found; exit status 1 if
// anything is wrong. --threads: a program built with -pthread, whose runtime brings
// Emscripten's WebGL context creation along (it can hand a context to another thread); its
// names are then allowed, the imports and the legacy GL emulation are checked as before.
'use strict';

const fs = require('fs');
const path = require('path');

const js = process.argv[2];
if (!js) {
  console.error('usage: node check-gl-link.js PROGRAM.js');
  process.exit(2);
}
const wasm = path.join(path.dirname(js), path.basename(js, '.js') + '.wasm');
const problems = [];
const imports = WebAssembly.Module.imports(new WebAssembly.Module(fs.readFileSync(wasm)));
for (const {module, name} of imports) {
  if (/^(_?glu?[A-Z]|emscripten_gl|emscripten_webgl)/.test(name)) problems.push(`imports ${module}.${name}`);
}
const text = fs.readFileSync(js, 'utf8');
// Names that only Emscripten's GL library and its emulation define.
const threads = process.argv.includes('--threads');
const markers = threads ? ['GLImmediate', 'GLEmulation'] :
  ['GLctx', 'GLImmediate', 'GLEmulation', 'webglContextAttributes', 'GL.makeContextCurrent'];
for (const marker of markers) {
  if (text.includes(marker)) problems.push(`${path.basename(js)} contains ${marker}`);
}
if (!text.includes('aqgl_draw')) problems.push(`${path.basename(js)} has no aqgl_draw: not linked with WebGL.js`);
for (const p of problems) console.error(`${path.basename(js)}: ${p}`);
console.log(`${path.basename(wasm)}: ${imports.length} imports, ${problems.length ? problems.length + ' problems' : 'no GL import, no Emscripten GL code'}`);
process.exit(problems.length ? 1 : 0);
