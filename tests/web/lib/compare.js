// Compares two pictures of the same size pixel by pixel, in R, G and B (alpha is left
// out: the pictures are opaque).
//
//   compare(a, b, {threshold: 4}) -> {width, height, differing, share, drawn, drawnShare,
//                                     identical, largest, diff}
//
// differing: pixels where some channel differs by more than threshold levels; share: their
// percentage of all pixels; drawn: pixels that are not black in one picture or the other,
// and drawnShare the percentage of them that differ; identical: the percentage of all
// pixels equal in R, G and B; largest: the largest difference of any channel; diff: a
// picture ({width, height, rgba}) of the reference dimmed to a third, with each differing
// pixel red, the brighter the larger its difference.
//
//   drawnPixels(picture) -> the pixels that are not black
'use strict';

function lit(rgba, o) {
  return rgba[o] | rgba[o + 1] | rgba[o + 2];
}

function drawnPixels({width, height, rgba}) {
  let drawn = 0;
  for (let o = 0; o < width * height * 4; o += 4) if (lit(rgba, o)) drawn++;
  return drawn;
}

function compare(a, b, {threshold = 4} = {}) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`pictures of different sizes: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  const n = a.width * a.height;
  const diff = new Uint8Array(n * 4);
  let differing = 0;
  let largest = 0;
  let drawn = 0;
  let identical = 0;
  for (let i = 0; i < n; i++) {
    const o = i * 4;
    const d = Math.max(
      Math.abs(a.rgba[o] - b.rgba[o]),
      Math.abs(a.rgba[o + 1] - b.rgba[o + 1]),
      Math.abs(a.rgba[o + 2] - b.rgba[o + 2]));
    if (d > largest) largest = d;
    if (d === 0) identical++;
    if (lit(a.rgba, o) || lit(b.rgba, o)) drawn++;
    if (d > threshold) {
      differing++;
      diff[o] = Math.min(255, 128 + 4 * d);
      diff[o + 1] = 0;
      diff[o + 2] = 0;
    } else {
      diff[o] = b.rgba[o] / 3;
      diff[o + 1] = b.rgba[o + 1] / 3;
      diff[o + 2] = b.rgba[o + 2] / 3;
    }
    diff[o + 3] = 255;
  }
  return {
    width: a.width,
    height: a.height,
    differing,
    share: (100 * differing) / n,
    drawn,
    drawnShare: drawn ? (100 * differing) / drawn : 0,
    identical: (100 * identical) / n,
    largest,
    diff: {width: a.width, height: a.height, rgba: diff},
  };
}

module.exports = {compare, drawnPixels};
