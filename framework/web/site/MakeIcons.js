// Makes the page's app icons from the program's icon:
//   node MakeIcons.js RGBA_FILE OUT_DIR SIZE...
// RGBA_FILE as aquabox-icon-rgba writes it; OUT_DIR/icon-SIZE.png for each size, the
// picture enlarged by whole pixels (each of its pixels a square), centred on transparency
// where the size is no multiple of it.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const CRC_TABLE = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});

function crc32(bytes) {
  let c = -1;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// RGBA rows top down as a PNG, 8 bits a channel, no filter.
function png(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

function enlarge(width, height, rgba, size) {
  const scale = Math.floor(size / Math.max(width, height));
  const left = Math.floor((size - width * scale) / 2);
  const top = Math.floor((size - height * scale) / 2);
  const out = Buffer.alloc(size * size * 4);
  for (let y = 0; y < height * scale; y++) {
    for (let x = 0; x < width * scale; x++) {
      const from = (Math.floor(y / scale) * width + Math.floor(x / scale)) * 4;
      rgba.copy(out, ((top + y) * size + left + x) * 4, from, from + 4);
    }
  }
  return out;
}

const [input, outDir, ...sizes] = process.argv.slice(2);
const file = fs.readFileSync(input);
const newline = file.indexOf(10);
const [width, height] = file.subarray(0, newline).toString().split(' ').map(Number);
const rgba = file.subarray(newline + 1);
if (!(width > 0 && height > 0) || rgba.length !== width * height * 4) {
  console.error(`MakeIcons.js: ${input} is no picture of aquabox-icon-rgba`);
  process.exit(1);
}
for (const size of sizes.map(Number)) {
  fs.writeFileSync(path.join(outDir, `icon-${size}.png`), png(size, size, enlarge(width, height, rgba, size)));
}
