// PNG files to and from RGBA pixels, on node's zlib alone.
//
//   decode(buffer) -> {width, height, rgba}   rgba: Uint8Array, rows top down
//   encode({width, height, rgba}) -> Buffer   8-bit RGBA, rows top down
//
// decode reads what browsers and aquabox-offscreen write: 8-bit RGB and RGBA, without
// interlacing. Anything else, a damaged chunk or a short image throws.
'use strict';

const zlib = require('zlib');

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(...parts) {
  let c = 0xffffffff;
  for (const part of parts) {
    for (let i = 0; i < part.length; i++) c = CRC_TABLE[(c ^ part[i]) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

// Channels per pixel of the colour types read: RGB and RGBA.
const CHANNELS = {2: 3, 6: 4};

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

function decode(buffer) {
  const data = Buffer.from(buffer.buffer ? buffer : new Uint8Array(buffer));
  if (data.length < 8 || !data.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG file');
  let offset = 8;
  let header = null;
  const idat = [];
  let ended = false;
  while (!ended) {
    if (offset + 12 > data.length) throw new Error('PNG file cut short');
    const length = data.readUInt32BE(offset);
    const type = data.subarray(offset + 4, offset + 8);
    if (offset + 12 + length > data.length) throw new Error('PNG file cut short');
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (crc32(type, body) !== data.readUInt32BE(offset + 8 + length)) {
      throw new Error(`PNG chunk ${type.toString('latin1')} damaged (CRC)`);
    }
    switch (type.toString('latin1')) {
      case 'IHDR':
        header = {
          width: body.readUInt32BE(0),
          height: body.readUInt32BE(4),
          depth: body[8],
          colorType: body[9],
          interlace: body[12],
        };
        break;
      case 'IDAT':
        idat.push(body);
        break;
      case 'IEND':
        ended = true;
        break;
      default:
        break;
    }
    offset += 12 + length;
  }
  if (!header) throw new Error('PNG file without a header');
  const {width, height, depth, colorType, interlace} = header;
  const channels = CHANNELS[colorType];
  if (!channels || interlace !== 0 || depth !== 8) {
    throw new Error(`PNG format not read here: colour type ${colorType}, depth ${depth}, interlace ${interlace}`);
  }
  const bpp = channels;
  const stride = width * bpp;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  if (raw.length < (stride + 1) * height) throw new Error('PNG image data cut short');
  const pixels = new Uint8Array(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const src = y * (stride + 1) + 1;
    const row = y * stride;
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? pixels[row + x - bpp] : 0;
      const b = y > 0 ? pixels[row - stride + x] : 0;
      const c = x >= bpp && y > 0 ? pixels[row - stride + x - bpp] : 0;
      let v = raw[src + x];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) >> 1; break;
        case 4: v += paeth(a, b, c); break;
        default: throw new Error(`PNG filter ${filter} unknown`);
      }
      pixels[row + x] = v & 0xff;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const p = i * bpp;
    const o = i * 4;
    rgba[o] = pixels[p];
    rgba[o + 1] = pixels[p + 1];
    rgba[o + 2] = pixels[p + 2];
    rgba[o + 3] = channels === 4 ? pixels[p + 3] : 255;
  }
  return {width, height, rgba};
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(head.subarray(4), body), 0);
  return Buffer.concat([head, body, tail]);
}

function encode({width, height, rgba}) {
  if (rgba.length !== width * height * 4) throw new Error('pixels do not fill the picture');
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits a sample
  header[9] = 6; // RGBA
  const stride = width * 4;
  const raw = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (stride + 1)] = 0; // no filter
    Buffer.from(rgba.buffer, rgba.byteOffset + y * stride, stride).copy(raw, y * (stride + 1) + 1);
  }
  return Buffer.concat([
    SIGNATURE,
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Flips rows: the GL's bottom-up rows to a picture's top-down rows and back.
function flipRows({width, height, rgba}) {
  const out = new Uint8Array(rgba.length);
  const stride = width * 4;
  for (let y = 0; y < height; y++) out.set(rgba.subarray(y * stride, (y + 1) * stride), (height - 1 - y) * stride);
  return {width, height, rgba: out};
}

module.exports = {decode, encode, flipRows};
