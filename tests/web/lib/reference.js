// The reference pictures: what aquabox-offscreen (the native build, drawing through
// OSMesa) shows at a frame of a script.
//
//   await offscreenPicture(bin, script, frame, pngPath) -> {width, height, rgba}
'use strict';

const {execFile} = require('child_process');
const fs = require('fs');
const {decode} = require('./png');

function offscreenPicture(bin, script, frame, pngPath) {
  if (!fs.existsSync(bin)) {
    return Promise.reject(new Error(`no ${bin}: build the native aquabox-offscreen first (scripts/test --web does)`));
  }
  return new Promise((resolve, reject) => {
    execFile(bin, ['--input', script, '--frames', String(frame), '--png', pngPath],
      {env: {...process.env, LANG: 'C.UTF-8'}}, (err, stdout, stderr) => {
        if (err) {
          reject(new Error(`aquabox-offscreen failed for frame ${frame}: ${stderr.trim() || err.message}`));
          return;
        }
        resolve(decode(fs.readFileSync(pngPath)));
      });
  });
}

module.exports = {offscreenPicture};
