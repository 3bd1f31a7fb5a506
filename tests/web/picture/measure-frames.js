// Measures what a frame costs in the browser through the WebGL layer, against the native
// aquabox-offscreen (OSMesa) on the same input in the same run.
//
//   node measure-frames.js --harness DIR --offscreen BIN [--browser chromium|firefox]
//                          [--frames N] [--seconds S] [--webgl 0|1|2]
//
// The input is the box dragged to and fro every 40 frames at 700x700, so that the liquid
// keeps splashing. Three measurements:
//   1. frame by frame: the frame cycle (the stages and the gathering of the GL calls, up to
//      the last draw), then waiting until the browser has drawn it (gl.finish); the time
//      in the WebGL calls; draws, vertices and triangles a frame. Medians. And the heap in
//      use after 20 frames and near the end, which must not grow.
//   2. paced as the page paces frames (at least 31 ms apart, on requestAnimationFrame),
//      without waiting: the frames run in S seconds.
//   3. the baseline: aquabox-offscreen running the same frames, drawing with OSMesa; its
//      time a frame (whole run / frames, start-up included).
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {parseArgs} = require('../lib/args');
const {withHarness} = require('../lib/harness');

function options(argv) {
  const opts = parseArgs(argv, {defaults: {browser: 'chromium', frames: 300, seconds: 10, webgl: 0}, required: ['harness', 'offscreen']});
  opts.frames = Number(opts.frames);
  opts.seconds = Number(opts.seconds);
  opts.webgl = Number(opts.webgl);
  return opts;
}

// The box dragged right and back from the centre every 40 frames.
function shakingScript(frames) {
  const lines = [];
  for (let f = 10; f + 12 < frames; f += 40) {
    lines.push(`${f} lbuttondown 350 350`);
    for (let k = 1; k <= 10; k++) lines.push(`${f + k} mousemove ${350 + Math.round(60 * Math.sin((Math.PI * k) / 5))} 350`);
    lines.push(`${f + 11} lbuttonup 350 350`);
  }
  return lines.join('\n') + '\n';
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
}

function quantile(values, q) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
}

async function main() {
  const opts = options(process.argv.slice(2));
  const script = shakingScript(Math.max(opts.frames, 40 * opts.seconds));
  // 1. Frame by frame, each drawn to the end.
  const frames = await withHarness(opts.browser, opts.harness, (page) => page.evaluate(async (text, count, version) => {
    const h = await window.harness;
    h.start(text, version);
    const out = [];
    const heap = [];
    for (let f = 1; f <= count; f++) {
      if (f === 21 || f === count) heap.push(h.heapInUse());
      const t0 = performance.now();
      h.run(f);
      const t1 = performance.now();
      h.finish();
      const t2 = performance.now();
      const s = h.statistics();
      out.push({cycle: t1 - t0, wait: t2 - t1, gl: s.milliseconds, draws: s.draws, vertices: s.vertices, triangles: s.triangles});
    }
    return {frames: out, version: h.webglVersion(), heap};
  }, script, opts.frames, opts.webgl));
  const warm = frames.frames.slice(10);
  const cycle = warm.map((f) => f.cycle);
  const wait = warm.map((f) => f.wait);
  const total = warm.map((f) => f.cycle + f.wait);
  const gl = warm.map((f) => f.gl);
  console.log(`${opts.browser}, WebGL ${frames.version}, 700x700, ${warm.length} frames after 10 to warm up:`);
  console.log(`  frame cycle (stages and gathering): median ${median(cycle).toFixed(2)} ms`);
  console.log(`  waiting for the drawing (gl.finish): median ${median(wait).toFixed(2)} ms`);
  console.log(`  the frame in all: median ${median(total).toFixed(2)} ms, 90th percentile ${quantile(total, 0.9).toFixed(2)} ms, largest ${Math.max(...total).toFixed(2)} ms`);
  console.log(`  in the WebGL calls (submission and the wait): median ${median(gl).toFixed(2)} ms`);
  console.log(`  heap in use before frame 21: ${frames.heap[0]} bytes, before frame ${opts.frames}: ${frames.heap[1]} bytes`);
  console.log(`  draws a frame: median ${median(warm.map((f) => f.draws))}; vertices ${median(warm.map((f) => f.vertices))}; triangles ${median(warm.map((f) => f.triangles))}`);

  // 2. Paced as the page paces frames.
  const paced = await withHarness(opts.browser, opts.harness, (page) => page.evaluate((text, seconds, version) => new Promise((resolve) => {
    window.harness.then((h) => {
      h.start(text, version);
      let frame = 0;
      let last = -Infinity;
      const starts = [];
      const begin = performance.now();
      function tick(now) {
        if (now - begin >= seconds * 1000) {
          resolve(starts);
          return;
        }
        if (now - last >= 31) {
          last = now;
          starts.push(now);
          h.run(++frame);
        }
        requestAnimationFrame(tick);
      }
      requestAnimationFrame(tick);
    });
  }), script, opts.seconds, opts.webgl));
  const intervals = paced.slice(1).map((t, i) => t - paced[i]);
  console.log(`  paced at 31 ms or more on requestAnimationFrame for ${opts.seconds} s: ${paced.length} frames, ` +
    `${(paced.length / opts.seconds).toFixed(1)} a second; interval median ${median(intervals).toFixed(1)} ms, ` +
    `90th percentile ${quantile(intervals, 0.9).toFixed(1)} ms`);

  // 3. The native baseline.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-measure-'));
  const input = path.join(dir, 'shaking.txt');
  fs.writeFileSync(input, script);
  const runs = [];
  for (let k = 0; k < 3; k++) {
    const t0 = process.hrtime.bigint();
    execFileSync(opts.offscreen, ['--input', input, '--frames', String(opts.frames)], {stdio: 'ignore'});
    runs.push(Number(process.hrtime.bigint() - t0) / 1e6 / opts.frames);
  }
  fs.rmSync(dir, {recursive: true, force: true});
  console.log(`  baseline, aquabox-offscreen (OSMesa) on the same ${opts.frames} frames: median of 3 runs ${median(runs).toFixed(2)} ms a frame`);
}

main().catch((e) => {
  console.error(`measure-frames: ${e.message}`);
  process.exit(1);
});
