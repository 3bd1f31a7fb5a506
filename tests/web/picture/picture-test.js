// Compares the browser's picture of a frame with aquabox-offscreen's (OSMesa) picture of
// the same script and frame.
//
//   node picture-test.js --browser chromium|firefox --harness DIR --offscreen BIN
//                        --script FILE --frames N[,N...] [--webgl 0|1|2] [--out DIR]
//                        [--goal PERCENT] [--lose-at FRAME]
//
// The harness (DIR/harness.html, built by build-web) runs the program's frame cycle on the
// script in the browser and draws through the WebGL layer; at each frame named, its
// picture is read back and compared in R, G and B with aquabox-offscreen's of the frame
// (one run to the last frame, --png-every). Prints, per frame, the share of pixels that
// differ by more than 4 levels in some channel and the largest difference, and writes into
// --out the browser's picture, the references (offscreen/) and a difference picture
// (differing pixels red). Exit status 1 when a share is above the goal
// (default 1 %) or anything fails. --lose-at: after that frame the context is lost (one
// frame runs without it) and restored; the frames after it must come out as before.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {parseArgs} = require('../lib/args');
const {withHarness, readPicture} = require('../lib/harness');
const {encode} = require('../lib/png');
const {compare} = require('../lib/compare');
const {offscreenPictures} = require('../lib/reference');

const THRESHOLD = 4;

function options(argv) {
  const opts = parseArgs(argv, {defaults: {webgl: 0, goal: 1}, required: ['browser', 'harness', 'offscreen', 'script', 'frames']});
  opts.frames = String(opts.frames).split(',').map(Number);
  if (opts.frames.some((f) => !Number.isInteger(f) || f < 1)) throw new Error('--frames takes whole numbers from 1');
  opts.frames.sort((a, b) => a - b);
  opts.webgl = Number(opts.webgl);
  opts.goal = Number(opts.goal);
  opts.loseAt = opts['lose-at'] === undefined ? 0 : Number(opts['lose-at']);
  if (opts.loseAt && !(opts.loseAt + 1 < opts.frames[0])) throw new Error('--lose-at must come before the frames compared, with one frame between');
  opts.out = opts.out || fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-picture-'));
  return opts;
}

// Runs to the frame, loses the context, runs one frame without it and restores it; the
// page's callbacks must have come once each.
async function loseAndRestore(page, frame) {
  await page.evaluate(async (f) => (await window.harness).run(f), frame);
  await page.evaluate(async () => (await window.harness).lose());
  const lost = await page.evaluate(async (f) => {
    const h = await window.harness;
    h.run(f);
    return h.context();
  }, frame + 1);
  await page.evaluate(async () => (await window.harness).restore());
  const restored = await page.evaluate(async () => (await window.harness).context());
  const expected = {lost: true, lostCalls: 1, restoredCalls: 0};
  if (JSON.stringify(lost) !== JSON.stringify(expected)) throw new Error(`while lost the context was ${JSON.stringify(lost)}`);
  if (restored.lost || restored.lostCalls !== 1 || restored.restoredCalls !== 1) {
    throw new Error(`once restored the context was ${JSON.stringify(restored)}`);
  }
  console.log(`context lost after frame ${frame}, frame ${frame + 1} ran without it, restored`);
}

async function main() {
  const opts = options(process.argv.slice(2));
  fs.mkdirSync(opts.out, {recursive: true});
  const script = fs.readFileSync(opts.script, 'utf8');
  const name = path.basename(opts.script);
  const references = offscreenPictures(opts.offscreen, opts.script, opts.frames, path.join(opts.out, 'offscreen'));
  references.catch(() => {});

  let failed = false;
  await withHarness(opts.browser, opts.harness, async (page) => {
    const errors = page.errors;
    await page.evaluate(async (text, v) => { (await window.harness).start(text, v); }, script, opts.webgl);
    if (opts.loseAt) await loseAndRestore(page, opts.loseAt);
    const pictures = await references;
    for (let k = 0; k < opts.frames.length; k++) {
      const frame = opts.frames[k];
      const ran = await page.evaluate(async (f) => (await window.harness).run(f), frame);
      const version = await page.evaluate(async () => (await window.harness).webglVersion());
      if (!version) throw new Error(`${opts.browser} made no WebGL context (${errors.join('; ') || 'no message'})`);
      if (ran !== frame) throw new Error(`the program ran ${ran} frames, not ${frame}`);
      const web = readPicture(await page.evaluate(async () => (await window.harness).read()));
      const reference = pictures[k];
      fs.writeFileSync(path.join(opts.out, `${opts.browser}-${frame}.png`), encode(web));
      const result = compare(web, reference, {threshold: THRESHOLD});
      const diffPath = path.join(opts.out, `diff-${frame}.png`);
      fs.writeFileSync(diffPath, encode(result.diff));
      const over = result.share > opts.goal;
      failed = failed || over;
      console.log(`${opts.browser} WebGL ${version} ${name} frame ${frame} (${web.width}x${web.height}): ` +
        `${result.share.toFixed(3)} % of pixels differ by more than ${THRESHOLD} levels ` +
        `(${result.differing} pixels, ${result.drawnShare.toFixed(3)} % of the ${result.drawn} drawn), ` +
        `largest difference ${result.largest}, ${result.identical.toFixed(2)} % identical` +
        `${over ? ` -- above the goal of ${opts.goal} %` : ''}; difference picture ${diffPath}`);
    }
    if (errors.length) console.log(`page messages: ${errors.join('; ')}`);
  });
  return failed ? 1 : 0;
}

main().then((status) => process.exit(status), (e) => {
  console.error(`picture-test: ${e.message}`);
  process.exit(1);
});
