// Checks the WebGL layer's batches in a browser:
//   node batch-test.js --browser chromium|firefox --harness DIR [--out DIR]
// After the program's first frame, the harness draws primitives larger than a batch (a
// fan of 65,550 vertices, a run of 16,400 quads), which the layer cuts and carries on in
// the next batch, and then the same triangles as primitives of their own, flushed long
// before a batch is full; then 72,000 vertices of lit triangles from vertex arrays in one
// glDrawArrays, and the same vertices between glBegin and glEnd. The pictures of each pair
// must be the same to the bit. Exit status 1 if not.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {parseArgs} = require('../lib/args');
const {withHarness, readPicture} = require('../lib/harness');
const {encode} = require('../lib/png');
const {compare} = require('../lib/compare');

async function main() {
  const opts = parseArgs(process.argv.slice(2), {required: ['browser', 'harness']});
  opts.out = opts.out || fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-batches-'));
  fs.mkdirSync(opts.out, {recursive: true});
  return withHarness(opts.browser, opts.harness, async (page) => {
    const pictures = await page.evaluate(async () => {
      const h = await window.harness;
      h.start('', 0);
      h.run(1);
      const out = [];
      for (const whole of [1, 0]) {
        h.statistics();
        Module._harness_batch_picture(whole);
        out.push({picture: h.read(), statistics: h.statistics()});
      }
      for (const arrays of [1, 0]) {
        h.statistics();
        const error = Module._harness_arrays_picture(arrays);
        out.push({picture: h.read(), statistics: h.statistics(), error});
      }
      return out;
    });
    const [whole, parts] = pictures.map(({picture}) => readPicture(picture));
    const [arrays, vertices] = pictures.slice(2).map(({picture}) => readPicture(picture));
    const sheet = compare(arrays, vertices, {threshold: 0});
    fs.writeFileSync(path.join(opts.out, 'arrays.png'), encode(arrays));
    const errors = pictures.slice(2).map((x) => x.error);
    console.log(`${opts.browser}: vertex arrays in ${pictures[2].statistics.draws} draws, ` +
      `${pictures[2].statistics.triangles} triangles; ${sheet.differing} pixels differ from glBegin's; GL errors ${errors}`);
    fs.writeFileSync(path.join(opts.out, 'whole.png'), encode(whole));
    fs.writeFileSync(path.join(opts.out, 'parts.png'), encode(parts));
    const result = compare(whole, parts, {threshold: 0});
    fs.writeFileSync(path.join(opts.out, 'diff.png'), encode(result.diff));
    const [w, p] = pictures.map((x) => x.statistics);
    console.log(`${opts.browser}: whole primitives in ${w.draws} draws, ${w.triangles} triangles; ` +
      `separate ones in ${p.draws} draws, ${p.triangles} triangles; ${result.differing} pixels differ ` +
      `(largest difference ${result.largest}); pictures in ${opts.out}`);
    const arraysSame = sheet.differing === 0 && sheet.drawn > 0 && errors.every((e) => e === 0) &&
      pictures[2].statistics.triangles === pictures[3].statistics.triangles;
    return result.differing === 0 && w.triangles === p.triangles && result.drawn > 0 && arraysSame ? 0 : 1;
  });
}

main().then((status) => process.exit(status), (e) => {
  console.error(`batch-test: ${e.message}`);
  process.exit(1);
});
