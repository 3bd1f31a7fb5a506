// aquabox-offscreen, the native build drawing through OSMesa, as the browser tests run it
// for the reference pictures and dumps.
//
//   await runOffscreen(bin, args) -> {status, stdout, stderr}
//   await offscreenPicture(bin, args, pngPath) -> {width, height, rgba}: the last frame's
//   await offscreenPictures(bin, script, frames, dir) -> [{width, height, rgba}, ...]
//
// offscreenPictures: the pictures at the frames of the script (ascending), from one run to
// the last of them.
'use strict';

const {execFile} = require('child_process');
const fs = require('fs');
const path = require('path');
const {decode} = require('./png');

// Resolves with the exit status once the program has ended; rejects when it could not run
// or was killed.
function runOffscreen(bin, args) {
  if (!fs.existsSync(bin)) {
    return Promise.reject(new Error(`no ${bin}: build the native aquabox-offscreen first (scripts/test --web does)`));
  }
  return new Promise((resolve, reject) => {
    execFile(bin, args, {env: {...process.env, LANG: 'C.UTF-8'}, maxBuffer: 1 << 20}, (err, stdout, stderr) => {
      if (err && typeof err.code !== 'number') return reject(err);
      resolve({status: err ? err.code : 0, stdout, stderr});
    });
  });
}

async function succeeded(bin, args) {
  const run = await runOffscreen(bin, args);
  if (run.status !== 0) throw new Error(`aquabox-offscreen ${args.join(' ')} failed: ${run.stderr.trim()}`);
}

async function offscreenPicture(bin, args, pngPath) {
  await succeeded(bin, [...args, '--png', pngPath]);
  return decode(fs.readFileSync(pngPath));
}

function gcd(a, b) {
  return b ? gcd(b, a % b) : a;
}

async function offscreenPictures(bin, script, frames, dir) {
  // Every frame whose number less one is a multiple of the step: all of those asked for.
  const step = frames.reduce((g, f) => gcd(g, f - 1), 0) || 1;
  await succeeded(bin, ['--input', script, '--frames', String(frames[frames.length - 1]),
    '--png-every', String(step), dir]);
  return frames.map((f) => decode(fs.readFileSync(path.join(dir, `frame_${String(f).padStart(6, '0')}.png`))));
}

module.exports = {runOffscreen, offscreenPicture, offscreenPictures};
