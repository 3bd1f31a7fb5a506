// The page (build-web/site) in a real headless browser, used as a person would use it:
// menus, keys, the pointer, dialogs, downloads, files and links, and the scene state it
// reaches compared with aquabox-offscreen's.
//
//   node page-test.js --browser chromium|firefox --case NAME --site DIR --offscreen BIN
//                     [--out DIR]
//
// One case a run, in a browser of its own; the cases are at the end (CASES). Exit status
// 0 when the case passes, 1 when it fails, 77 when the browser cannot express it (it is
// then reported as skipped). Screenshots of what the case saw go to --out.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {parseArgs} = require('../lib/args');
const {launch, openPage} = require('../lib/browsers');
const {KnownDevices} = require('puppeteer-core');
const {serve} = require('../lib/server');
const {decode, encode} = require('../lib/png');
const {compare, drawnPixels} = require('../lib/compare');
const {runOffscreen, offscreenPicture} = require('../lib/reference');

const SKIP = 77;
const SESSIONS = path.join(__dirname, 'sessions');
const DEFAULTS = {azimuth: -1.5, polar: 1.5, distance: 3.0, iso: 20.0};

class Skip extends Error {}

function options(argv) {
  const opts = parseArgs(argv, {required: ['browser', 'case', 'site', 'offscreen']});
  opts.out = opts.out || fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-page-'));
  return opts;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// ---- The scene state --------------------------------------------------------------------

function floats(bytes) {
  const b = Buffer.from(bytes);
  const out = [];
  for (let i = 0; i + 4 <= b.length; i += 4) out.push(b.readFloatLE(i));
  return out;
}

function int32(bytes) {
  return Buffer.from(bytes).readInt32LE(0);
}

function readDump(dir) {
  const files = {};
  for (const name of fs.readdirSync(dir)) files[name] = fs.readFileSync(path.join(dir, name));
  return files;
}

// Every member the two dumps hold must be the same bytes, apart from those named.
function sameDumps(page, reference, except = []) {
  const names = Object.keys(reference).sort();
  check(names.length === 27, `the reference dump has ${names.length} members, not 27`);
  check(JSON.stringify(Object.keys(page).sort()) === JSON.stringify(names),
    `the page's dump has ${Object.keys(page).sort().join(' ')}`);
  const differing = names.filter((n) => !except.includes(n) && !Buffer.from(page[n]).equals(reference[n]));
  check(differing.length === 0, `members that differ from aquabox-offscreen's: ${differing.join(' ')}`);
}

// ---- A page in a browser ------------------------------------------------------------------

class Fixture {
  constructor(opts) {
    this.opts = opts;
    this.browserName = opts.browser;
    this.work = fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-page-'));
    this.downloads = path.join(this.work, 'downloads');
    fs.mkdirSync(this.downloads);
    this.shots = 0;
  }

  get chromium() {
    return this.browserName === 'chromium';
  }

  // Starts the browser with the page's language (navigator.languages) and WebGL or not.
  async start({lang = 'en-US', webgl = true, isolated = false} = {}) {
    this.server = await serve(this.opts.site, {'/sessions/': SESSIONS, '/work/': this.work}, {isolated});
    const options = {};
    if (this.chromium) {
      options.args = [`--lang=${lang}`, `--accept-lang=${lang}`];
      if (!webgl) options.args.push('--disable-webgl', '--disable-webgl2');
    } else {
      options.prefs = {'intl.accept_languages': lang, 'intl.locale.requested': lang};
      if (!webgl) Object.assign(options.prefs, {'webgl.disabled': true, 'webgl.force-enabled': false});
    }
    this.browser = await launch(this.browserName, options);
    this.context = await this.browser.createBrowserContext({
      downloadBehavior: {policy: 'allow', downloadPath: this.downloads},
    });
  }

  // Opens index.html (with query, the part after index.html) at the size and scale given,
  // or as on the device named (puppeteer's, a phone's touch screen; Chromium only).
  async open(query = '', {width = 720, height = 744, scale = 1, waitFrames = 3, device = null} = {}) {
    let page;
    if (device) {
      if (!this.chromium) throw new Skip('phones are emulated through Chromium\'s DevTools protocol');
      page = await this.context.newPage();
      await page.emulate(KnownDevices[device]);
    } else {
      page = await openPage(this.context, {width, height, deviceScaleFactor: scale});
    }
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(String(e.message || e)));
    page.on('console', (m) => {
      if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) page.errors.push(m.text());
    });
    await page.goto(this.server.url + 'index.html' + query);
    await page.waitForFunction(() => window.aquabox !== undefined);
    if (waitFrames > 0) await this.frames(page, waitFrames);
    await page.bringToFront();
    return page;
  }

  async close() {
    if (this.browser) await this.browser.close().catch(() => {});
    if (this.server) await this.server.close().catch(() => {});
    fs.rmSync(this.work, {recursive: true, force: true});
  }

  async shot(page, name) {
    const file = path.join(this.opts.out, `${this.browserName}-${this.opts.case}-${++this.shots}-${name}.png`);
    await page.screenshot({path: file});
  }

  // Waits until n more frames have been presented.
  async frames(page, n, timeout = 30000) {
    const now = await page.evaluate(() => window.aquabox.frame);
    await page.waitForFunction((f) => window.aquabox.frame >= f || window.aquabox.ended, {timeout}, now + n);
    return page.evaluate(() => window.aquabox.frame);
  }

  // The frame count after ms, when nothing may run.
  async standsStill(page, ms = 400) {
    const before = await page.evaluate(() => window.aquabox.frame);
    await sleep(ms);
    return (await page.evaluate(() => window.aquabox.frame)) === before;
  }

  async dump(page) {
    const files = await page.evaluate(async () => {
      const state = await window.aquabox.dumpState();
      const out = {};
      for (const [name, bytes] of Object.entries(state)) {
        let binary = '';
        for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[name] = btoa(binary);
      }
      return out;
    });
    const dump = {};
    for (const [name, b64] of Object.entries(files)) dump[name] = Buffer.from(b64, 'base64');
    return dump;
  }

  // aquabox-offscreen's dump after the frames of the script (text) at the size given.
  async offscreenDump(script, frames, size = null) {
    const dir = fs.mkdtempSync(path.join(this.work, 'dump-'));
    const input = path.join(dir, 'input.txt');
    fs.writeFileSync(input, script);
    const args = ['--input', input, '--frames', String(frames), '--dump-state', path.join(dir, 'state')];
    if (size) args.push('--size', `${size[0]}x${size[1]}`);
    const run = await runOffscreen(this.opts.offscreen, args);
    check(run.status === 0, `aquabox-offscreen failed: ${run.stderr.trim()}`);
    return readDump(path.join(dir, 'state'));
  }

  async canvasSize(page) {
    return page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  }

  // The canvas's picture, rows top down.
  async picture(page) {
    const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    return decode(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  }

  // A file the page downloaded, once complete.
  async download(name, timeout = 20000) {
    const file = path.join(this.downloads, name);
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      const partial = fs.readdirSync(this.downloads).some((f) => /\.(crdownload|part)$/.test(f));
      if (fs.existsSync(file) && !partial && fs.statSync(file).size > 0) {
        await sleep(100);
        return fs.readFileSync(file);
      }
      await sleep(50);
    }
    throw new Error(`no ${name} downloaded (${fs.readdirSync(this.downloads).join(', ') || 'nothing'})`);
  }

  // ---- As a person would: menus, keys, the pointer ----------------------------------------

  async menuTitles(page) {
    return page.$$eval('#menubar .title', (titles) => titles.map((t) => t.textContent));
  }

  // The items of the open popup: [label, key, checked, enabled].
  async openItems(page) {
    return page.$$eval('#menubar .popup:not([hidden]) .item, #menubar .popup:not([hidden]) .separator', (items) =>
      items.map((i) => (i.classList.contains('separator') ? ['-'] : [
        i.querySelector('.label').textContent, i.querySelector('.key').textContent,
        i.getAttribute('aria-checked') === 'true', i.getAttribute('aria-disabled') !== 'true'])));
  }

  // Clicks the menu's title, then the item, by their texts as shown.
  async choose(page, title, item) {
    const titles = await page.$$('#menubar .title');
    const texts = await this.menuTitles(page);
    const at = texts.indexOf(title);
    check(at >= 0, `no menu ${title} in ${texts.join(', ')}`);
    await titles[at].click();
    const items = await page.$$('#menubar .popup:not([hidden]) .item');
    for (const handle of items) {
      if ((await handle.$eval('.label', (l) => l.textContent)) === item) {
        await handle.click();
        return;
      }
    }
    throw new Error(`no item ${item} in the menu ${title}`);
  }

  async holdKey(page, key, ms) {
    await page.keyboard.down(key);
    await sleep(ms);
    await page.keyboard.up(key);
  }

  // A key given by its KeyboardEvent key and code, as a layout other than US gives it.
  async layoutKey(page, type, key, code) {
    if (!this.chromium) throw new Skip('keys of other layouts are expressed through Chromium\'s DevTools protocol');
    const client = await page.createCDPSession();
    const params = {type: type === 'down' ? 'keyDown' : 'keyUp', key, code};
    if (type === 'down' && key.length === 1) params.text = key;
    await client.send('Input.dispatchKeyEvent', params);
    await client.detach();
  }

  // The canvas's position in the viewport: its centre in CSS pixels and the device scale.
  async canvasBox(page) {
    const box = await (await page.$('#canvas')).boundingBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2, box};
  }

  async drag(page, from, by, steps = 8) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= steps; i++) {
      await page.mouse.move(from.x + (by.x * i) / steps, from.y + (by.y * i) / steps);
      await sleep(15);
    }
    await page.mouse.up();
  }

  // ---- By touch: fingers at points in CSS pixels of the viewport ---------------------------

  // One session of the protocol a page: a touch starts and ends in the same.
  async fingers(page, type, points) {
    if (!page.touchClient) page.touchClient = await page.createCDPSession();
    await page.touchClient.send('Input.dispatchTouchEvent', {type, touchPoints: points.map(([x, y], id) => ({x, y, id}))});
  }

  async centreOf(page, selector) {
    const box = await (await page.$(selector)).boundingBox();
    check(box !== null, `${selector} is not shown`);
    return [box.x + box.width / 2, box.y + box.height / 2];
  }

  // A finger held on the element for the frames given.
  async press(page, selector, frames) {
    const at = await this.centreOf(page, selector);
    await this.fingers(page, 'touchStart', [at]);
    await this.frames(page, frames);
    await this.fingers(page, 'touchEnd', []);
  }

  async tap(page, selector) {
    await (await page.$(selector)).tap();
  }

  // Taps the menu's title, then the item, by their texts as shown.
  async tapMenu(page, title, item) {
    const at = (await this.menuTitles(page)).indexOf(title);
    check(at >= 0, `no menu ${title}`);
    await (await page.$$('#menubar .title'))[at].tap();
    for (const handle of await page.$$('#menubar .popup:not([hidden]) .item')) {
      if ((await handle.$eval('.label', (l) => l.textContent)) === item) {
        await handle.tap();
        return;
      }
    }
    throw new Error(`no item ${item} in the menu ${title}`);
  }

  // Two fingers moved from the points given, each by its offset, in steps, then lifted.
  async twoFingers(page, from, by, steps = 10) {
    await this.fingers(page, 'touchStart', from);
    for (let i = 1; i <= steps; i++) {
      await this.fingers(page, 'touchMove', from.map(([x, y], k) => [x + (by[k][0] * i) / steps, y + (by[k][1] * i) / steps]));
      await sleep(40);
    }
    await this.frames(page, 3);
    await this.fingers(page, 'touchEnd', []);
  }

  async messageText(page) {
    await page.waitForSelector('dialog.message[open]', {timeout: 15000});
    return page.$eval('dialog.message[open] .text', (t) => t.textContent);
  }
}

function boxCentre(dump) {
  const max = floats(dump['m_boxMax.bin']);
  const min = floats(dump['m_boxMin.bin']);
  return [0, 1, 2].map((k) => (max[k] + min[k]) / 2);
}

function readSession(name) {
  return fs.readFileSync(path.join(SESSIONS, name), 'utf8');
}

function lastFrame(script) {
  const lines = script.split('\n').filter((l) => /^\s*\d/.test(l));
  return Number(lines[lines.length - 1].trim().split(/\s+/)[0]);
}

function link(script) {
  return '#s=' + zlib.deflateRawSync(Buffer.from(script)).toString('base64url');
}

// The texts the menus show, in each language: the resources and po/en.po.
const MENUS = {
  'en-US': {
    titles: ['File', 'View', 'Session', 'Help'],
    items: {
      File: [['Save Picture...', 'Ctrl+S'], ['Reset', 'Ctrl+R'], ['-'], ['Exit', 'Ctrl+Q']],
      View: [['Pause', 'Space'], ['Full Screen', 'F11'], ['-'], ['Tank 1 (400 particles)', ''],
        ['Tank 2 (3,200 particles)', ''], ['Tank 3 (10,800 particles)', ''], ['Tank 4 (25,600 particles)', ''],
        ['Tank 5 (50,000 particles)', '']],
      Session: [['Record Session', ''], ['Play Session...', ''], ['Copy Link', ''], ['Stop Playing', 'F12']],
      Help: [['About Aquabox...', '']],
    },
    about: {caption: 'About Aquabox', texts: ['Aquabox Version 1.0', 'Copyright (C) 2026 Aquabox developers']},
    failure: 'Failed to initialize OpenGL',
    ended: 'Aquabox has ended.',
    again: 'Start Again',
  },
  ja: {
    titles: ['ﾌｧｲﾙ(F)', '表示(V)', 'ｾｯｼｮﾝ(S)', 'ﾍﾙﾌﾟ(H)'],
    items: {
      'ﾌｧｲﾙ(F)': [['画像の保存(S)...', 'Ctrl+S'], ['ﾘｾｯﾄ(R)', 'Ctrl+R'], ['-'], ['ｱﾌﾟﾘｹｰｼｮﾝの終了(X)', 'Ctrl+Q']],
      '表示(V)': [['一時停止(P)', 'Space'], ['全画面表示(U)', 'F11'], ['-'], ['ﾀﾝｸ 1 (400 粒子)', ''],
        ['ﾀﾝｸ 2 (3,200 粒子)', ''], ['ﾀﾝｸ 3 (10,800 粒子)', ''], ['ﾀﾝｸ 4 (25,600 粒子)', ''], ['ﾀﾝｸ 5 (50,000 粒子)', '']],
      'ｾｯｼｮﾝ(S)': [['ｾｯｼｮﾝの記録(R)', ''], ['ｾｯｼｮﾝの再生(P)...', ''], ['ﾘﾝｸのｺﾋﾟｰ(L)', ''], ['再生の停止(S)', 'F12']],
      'ﾍﾙﾌﾟ(H)': [['Aquabox のﾊﾞｰｼﾞｮﾝ情報(A)...', '']],
    },
    about: {caption: 'Aquaboxのﾊﾞｰｼﾞｮﾝ情報', texts: ['Aquabox Version 1.0', 'Copyright (C) 2026 Aquabox developers']},
    failure: 'OpenGLの初期化に失敗しました',
    ended: 'Aquabox は終了しました。',
    again: 'もう一度起動',
  },
};

// ---- The cases --------------------------------------------------------------------------

// The menu bar and every popup in the page's language, opened with the mouse and with the
// keyboard (Alt+F, the arrows, Enter and Esc).
async function menus(t, lang) {
  const texts = MENUS[lang];
  await t.start({lang});
  const page = await t.open();
  const shownTitles = await t.menuTitles(page);
  check(JSON.stringify(shownTitles) === JSON.stringify(texts.titles), `menu bar: ${shownTitles.join(' | ')}`);
  const titles = await page.$$('#menubar .title');
  for (let i = 0; i < titles.length; i++) {
    await titles[i].click();
    const items = (await t.openItems(page)).map((item) => item.slice(0, 2));
    const expected = texts.items[texts.titles[i]];
    check(JSON.stringify(items) === JSON.stringify(expected), `${texts.titles[i]}: ${JSON.stringify(items)}`);
    if (i === 0) {
      check(await t.standsStill(page), 'frames ran while a menu was open');
      await t.shot(page, 'file-menu');
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
  }
  check(await page.$('#menubar .popup:not([hidden])') === null, 'Esc left a popup open');
  await t.frames(page, 2);
  // The keyboard: Alt+F opens File, Right moves on to View, Down to its second item, Enter
  // chooses it (Full Screen); Esc leaves full screen.
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyF');
  await page.keyboard.up('Alt');
  check(JSON.stringify((await t.openItems(page)).map((i) => i.slice(0, 2))) === JSON.stringify(texts.items[texts.titles[0]]),
    'Alt+F did not open the File menu');
  const focused = () => page.evaluate(() => document.activeElement.querySelector('.label')?.textContent);
  check((await focused()) === texts.items[texts.titles[0]][0][0], 'Alt+F did not put the first item under the keyboard');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  const reached = await focused();
  check(reached === texts.items[texts.titles[1]][1][0], `Right, Down reached ${reached}`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 5000});
  check(await page.$eval('#menubar', (m) => getComputedStyle(m).display === 'none'), 'full screen shows the menu bar');
  await t.frames(page, 2);
  const inFull = await t.canvasSize(page);
  // The view fills what the browser gives the page (headless, the window does not grow),
  // the scene its square where that is taller than wide.
  const whole = await page.evaluate(() => [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]);
  const scene = whole[1] > whole[0] ? [whole[0], whole[0]] : whole;
  check(inFull[0] === scene[0] && inFull[1] === scene[1], `full screen canvas ${inFull} in ${whole}`);
  // The hidden menu bar takes no keyboard: after F10 the animation runs on and Esc still
  // leaves full screen.
  await page.keyboard.press('F10');
  check(!(await t.standsStill(page)), 'F10 in full screen gave the keyboard to the hidden menu bar');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
  await t.frames(page, 2);
  const dump = await t.dump(page);
  check(int32(dump['m_cx.bin']) === (await t.canvasSize(page))[0], 'the scene did not get the size back after full screen');
}

// The about box: icon, texts and OK; no frame runs while it is open; Enter and Esc close it.
async function about(t) {
  const texts = MENUS['en-US'];
  await t.start();
  const page = await t.open();
  for (const closeWith of ['Enter', 'Escape']) {
    await t.choose(page, 'Help', 'About Aquabox...');
    await page.waitForSelector('dialog.template[open]');
    const shown = await page.$eval('dialog.template[open]', (d) => ({
      caption: d.querySelector('.caption span').textContent,
      texts: Array.from(d.querySelectorAll('.text'), (e) => e.textContent),
      buttons: Array.from(d.querySelectorAll('.body button'), (e) => e.textContent),
      icon: (() => {
        const c = d.querySelector('canvas.icon');
        return c ? [c.width, c.height] : null;
      })(),
      focused: document.activeElement.textContent,
    }));
    check(shown.caption === texts.about.caption, `caption ${shown.caption}`);
    check(JSON.stringify(shown.texts) === JSON.stringify(texts.about.texts), `texts ${shown.texts}`);
    check(JSON.stringify(shown.buttons) === '["OK"]' && shown.focused === 'OK', `buttons ${shown.buttons}, focus on ${shown.focused}`);
    check(JSON.stringify(shown.icon) === '[32,32]', `icon ${shown.icon}`);
    check(await t.standsStill(page), 'frames ran while the about box was open');
    // Keys typed meanwhile are the dialog's.
    await t.holdKey(page, 'ArrowLeft', 100);
    if (closeWith === 'Enter') await t.shot(page, 'about');
    await page.keyboard.press(closeWith);
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await t.frames(page, 3);
  }
  const dump = await t.dump(page);
  check(floats(dump['m_azimuth.bin'])[0] === DEFAULTS.azimuth, 'a key held in the about box turned the camera');
}

// Keys act while the page has the focus: a held key turns the camera once per frame, and
// stops when the page loses the focus; arrows, Page Up/Down and Space do not scroll; a
// hidden page runs no frames and no burst of them when it comes back.
async function focusKeys(t) {
  await t.start();
  const page = await t.open();
  await page.evaluate(() => {
    window.defaults = [];
    window.addEventListener('keydown', (e) => window.defaults.push([e.key, e.defaultPrevented]));
  });
  await page.keyboard.down('ArrowLeft');
  await t.frames(page, 4);
  const other = await t.context.newPage();
  await other.bringToFront();
  const left = floats((await t.dump(page))['m_azimuth.bin'])[0];
  check(left > DEFAULTS.azimuth, 'Left held with the focus did not turn the camera');
  // The page is hidden too: no frame runs.
  check(await t.standsStill(page, 500), 'a hidden page ran frames');
  await page.bringToFront();
  const back = await page.evaluate(() => window.aquabox.frame);
  await sleep(300);
  const after = await page.evaluate(() => window.aquabox.frame);
  check(after - back <= 12, `${after - back} frames in 300 ms after coming back`);
  await page.keyboard.up('ArrowLeft');
  const still = floats((await t.dump(page))['m_azimuth.bin'])[0];
  check(still === left, `the key held when the focus went on turning the camera (${left} then ${still})`);
  for (const key of ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', ' ']) await page.keyboard.press(key);
  await page.keyboard.press(' '); // the pause goes again
  const defaults = await page.evaluate(() => window.defaults.filter(([k]) => k !== 'ArrowLeft'));
  check(defaults.length === 6 && defaults.every(([, prevented]) => prevented), `scroll keys: ${JSON.stringify(defaults)}`);
  await other.close();
}

// W lowers and S raises the iso level by the key that gives the letter, or on a layout
// without Latin letters by the key in the US place.
async function wsKeys(t) {
  await t.start();
  const page = await t.open();
  const cases = [
    {key: 'w', code: 'KeyW', sign: -1},
    {key: 's', code: 'KeyS', sign: 1},
    {key: 'z', code: 'KeyW', sign: 0},  // French: the key in W's place gives Z
    {key: 'w', code: 'KeyZ', sign: -1}, // and W is where Z is on a US keyboard
    {key: 'ц', code: 'KeyW', sign: -1}, // Russian: no Latin letter, the US place counts
    {key: 'ы', code: 'KeyS', sign: 1},
  ];
  for (const c of cases) {
    if (!t.chromium && c.key !== c.code.slice(3).toLowerCase()) continue;
    const before = floats((await t.dump(page))['m_isoLevel.bin'])[0];
    if (t.chromium) {
      await t.layoutKey(page, 'down', c.key, c.code);
      await t.frames(page, 3);
      await t.layoutKey(page, 'up', c.key, c.code);
    } else {
      await page.keyboard.down(c.key);
      await t.frames(page, 3);
      await page.keyboard.up(c.key);
    }
    await t.frames(page, 1);
    const change = floats((await t.dump(page))['m_isoLevel.bin'])[0] - before;
    check(Math.sign(change) === c.sign && Number.isInteger(change) && (c.sign === 0 || Math.abs(change) >= 3),
      `${c.key} (${c.code}) changed the iso level by ${change}`);
  }
  if (!t.chromium) console.log('firefox: the layouts other than US are not expressible, only W and S were tried');
}

// A drag moves the box by 0.005 a device pixel in the screen's plane, at the scale given;
// the pointer is captured, so a release outside the canvas ends the drag.
async function drag(t, scale) {
  await t.start();
  const page = await t.open('', {width: 500, height: 524, scale});
  const size = await t.canvasSize(page);
  const box = (await t.canvasBox(page)).box;
  check(size[0] === Math.round(box.width * scale) && size[1] === Math.round(box.height * scale),
    `canvas ${size} for ${box.width}x${box.height} CSS pixels at scale ${scale}`);
  const first = await t.dump(page);
  check(int32(first['m_cx.bin']) === size[0] && int32(first['m_cy.bin']) === size[1], 'the scene has not the canvas\'s size');
  const centre = await t.canvasBox(page);
  await t.drag(page, centre, {x: 40, y: -20});
  await t.frames(page, 2);
  const moved = await t.dump(page);
  const d = boxCentre(moved).map((v, k) => v - boxCentre(first)[k]);
  // At azimuth -1.5: right is (-sin, cos, 0) = (0.997, 0.071, 0); up is +z.
  const s = 40 * scale * 0.005;
  const expected = [s * Math.sin(1.5), s * Math.cos(1.5), 20 * scale * 0.005];
  check(d.every((v, k) => Math.abs(v - expected[k]) < 1e-4), `the box moved by ${d}, not ${expected}`);
  // Released above the canvas, over the menu bar.
  await page.mouse.move(centre.x, centre.y);
  await page.mouse.down();
  await page.mouse.move(centre.x, centre.box.y - 10, {steps: 5});
  await page.mouse.up();
  await t.frames(page, 1);
  check((await t.dump(page))['m_dragging.bin'][0] === 0, 'a release outside the canvas left the drag on');
  if (scale !== 1) await t.shot(page, 'scaled');
}

// Pause (the item checked, no frames), Reset (the scene from its start) and Save Picture
// (aquabox.png, the view as it shows, opaque), by their keys: Space, Ctrl+R and Ctrl+S
// do what the program's menu does, not what the browser would.
async function pauseResetSave(t) {
  await t.start();
  const page = await t.open();
  await page.evaluate(() => {
    window.notReloaded = true;
  });
  await t.holdKey(page, 'ArrowLeft', 200);
  await page.keyboard.press(' ');
  check(await t.standsStill(page), 'frames ran while paused');
  const titles = await page.$$('#menubar .title');
  await titles[1].click();
  const view = await t.openItems(page);
  check(view[0][0] === 'Pause' && view[0][2] === true, `paused, View shows ${JSON.stringify(view[0])}`);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyS');
  await page.keyboard.up('Control');
  const png = decode(await t.download('aquabox.png'));
  const shown = await t.picture(page);
  check(png.width === shown.width && png.height === shown.height, `aquabox.png is ${png.width}x${png.height}`);
  const result = compare(png, shown, {threshold: 0});
  check(result.differing === 0, `aquabox.png differs from the view in ${result.differing} pixels`);
  let opaque = true;
  for (let i = 3; i < png.rgba.length; i += 4) opaque = opaque && png.rgba[i] === 255;
  check(opaque, 'aquabox.png is not opaque');
  check(result.drawn > png.width * png.height / 20, 'the picture is nearly black');
  await page.keyboard.press(' ');
  await t.frames(page, 2);
  check(!(await t.openItems(page)).length, 'a popup is open');
  await titles[1].click();
  check((await t.openItems(page))[0][2] === false, 'running, Pause is still checked');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyR');
  await page.keyboard.up('Control');
  await t.frames(page, 2);
  const reset = await t.dump(page);
  check(floats(reset['m_azimuth.bin'])[0] === DEFAULTS.azimuth, 'Ctrl+R left the camera turned');
  check(JSON.stringify(floats(reset['m_boxMax.bin'])) === '[1,0.5,1]', 'Ctrl+R left the box where it was');
  check(await page.evaluate(() => window.notReloaded === true), 'Ctrl+R reloaded the page');
}

// Record Session, keys and a drag, Record Session again: session.txt downloaded, which
// aquabox-offscreen replays to the page's scene.
async function record(t) {
  await t.start();
  const page = await t.open();
  await t.holdKey(page, 'ArrowRight', 150);
  await t.choose(page, 'Session', 'Record Session');
  await t.frames(page, 2);
  await t.holdKey(page, 'ArrowUp', 200);
  await t.drag(page, await t.canvasBox(page), {x: -30, y: 25});
  await t.holdKey(page, 's', 150);
  await page.keyboard.press(' ');
  const titles = await page.$$('#menubar .title');
  await titles[2].click();
  check((await t.openItems(page))[0][2] === true, 'Record Session is not checked while recording');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await t.choose(page, 'Session', 'Record Session');
  const session = (await t.download('session.txt')).toString();
  // The last line is of the last frame, as a desktop recording's exit is: the README's
  // `tail -n 1 | cut -d ' ' -f 1` gives the frames to replay.
  const last = session.trimEnd().split('\n').pop();
  check(/^\d+ size \d+ \d+$/.test(last), `the recording ends with ${last}`);
  const frames = Number(last.split(' ')[0]);
  check(/^1 size \d+ \d+$/m.test(session) && /key Up down/.test(session) && /lbuttondown/.test(session),
    `the recording lacks what was done:\n${session.slice(0, 400)}`);
  const dump = await t.dump(page);
  sameDumps(dump, await t.offscreenDump(session, frames));
}

// A session played through the file chooser, dropped on the page, by ?play= or a link
// gives the offscreen runner's scene; the about box of a played `command about` waits for
// its OK.
async function play(t, how) {
  if (how === 'drop' && !t.chromium) throw new Skip('files are dropped through Chromium\'s DevTools protocol');
  await t.start();
  const script = readSession('played.txt');
  let page;
  if (how === 'query') {
    page = await t.open('?play=sessions/played.txt', {waitFrames: 0});
  } else if (how === 'link') {
    page = await t.open(link(script), {waitFrames: 0});
  } else if (how === 'drop') {
    page = await t.open();
    const client = await page.createCDPSession();
    const data = {items: [], files: [path.join(SESSIONS, 'played.txt')], dragOperationsMask: 1};
    const centre = await t.canvasBox(page);
    for (const type of ['dragEnter', 'dragOver', 'drop']) {
      await client.send('Input.dispatchDragEvent', {type, x: centre.x, y: centre.y, data});
    }
  } else {
    page = await t.open();
    const [chooser] = await Promise.all([page.waitForFileChooser(), t.choose(page, 'Session', 'Play Session...')]);
    await chooser.accept([path.join(SESSIONS, 'played.txt')]);
  }
  // The user's input is held back while the file plays.
  await t.frames(page, 5);
  await t.holdKey(page, 'PageDown', 100);
  await page.waitForSelector('dialog.template[open]', {timeout: 30000});
  await t.shot(page, 'played-about');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.aquabox.ended, {timeout: 60000});
  check(await page.$eval('#ended', (e) => e.textContent.includes('Aquabox has ended.')), 'the page does not say that the program has ended');
  sameDumps(await t.dump(page), await t.offscreenDump(script, lastFrame(script)));
}

// Stop Playing ends a file that would play for years: enabled only while it plays, the
// scene goes on live from where it is, and the recording that runs holds it all, so that
// the offscreen runner replays it to the page's scene.
async function stopPlaying(t) {
  await t.start();
  fs.writeFileSync(path.join(t.work, 'far.txt'), '1 size 500 360\n3 key Left down\n1000000000 command exit\n');
  const page = await t.open();
  const stopEnabled = async () => {
    await (await page.$$('#menubar .title'))[2].click();
    const items = await t.openItems(page);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    return items[3][3];
  };
  check(!(await stopEnabled()), 'Stop Playing is enabled with nothing playing');
  await t.choose(page, 'Session', 'Record Session');
  const [chooser] = await Promise.all([page.waitForFileChooser(), t.choose(page, 'Session', 'Play Session...')]);
  await chooser.accept([path.join(t.work, 'far.txt')]);
  await t.frames(page, 8);
  await t.holdKey(page, 'ArrowUp', 150);
  check(await stopEnabled(), 'Stop Playing is disabled while a file plays');
  const before = await t.dump(page);
  check(floats(before['m_polar.bin'])[0] === DEFAULTS.polar && int32(before['m_cx.bin']) === 500,
    'the user\'s key or size reached the scene while the file played');
  await t.choose(page, 'Session', 'Stop Playing');
  await t.frames(page, 2);
  check(!(await stopEnabled()), 'Stop Playing is still enabled after the stop');
  const size = await t.canvasSize(page);
  const live = await t.dump(page);
  check(int32(live['m_cx.bin']) === size[0] && int32(live['m_cy.bin']) === size[1], 'the scene did not get the page\'s size');
  const turned = floats(live['m_azimuth.bin'])[0];
  await t.frames(page, 3);
  check(floats((await t.dump(page))['m_azimuth.bin'])[0] === turned, 'the file\'s Left is still held');
  await t.holdKey(page, 'ArrowUp', 150);
  await page.keyboard.press(' ');
  await t.choose(page, 'Session', 'Record Session');
  const session = (await t.download('session.txt')).toString();
  const frames = lastFrame(session);
  check(/key Left up/.test(session) && /key Up down/.test(session) && !/command exit/.test(session),
    `the recording holds\n${session}`);
  const dump = await t.dump(page);
  check(floats(dump['m_polar.bin'])[0] > DEFAULTS.polar, 'Up after the stop did not tilt the camera');
  sameDumps(dump, await t.offscreenDump(session, frames));
}

// The camera and the iso level as the dump holds them.
async function camera(t, page) {
  const dump = await t.dump(page);
  return {azimuth: floats(dump['m_azimuth.bin'])[0], polar: floats(dump['m_polar.bin'])[0],
    distance: floats(dump['m_distance.bin'])[0], iso: floats(dump['m_isoLevel.bin'])[0], box: boxCentre(dump)};
}

// The number of times the key's step (32-bit, as PollKeys adds it) takes from to to, or 0.
function keySteps(from, to, step) {
  let v = from;
  for (let k = 1; k <= 200; k++) {
    v = Math.fround(v + step);
    if (v === to) return k;
  }
  return 0;
}

const STEP = Math.fround(0.1);

// By touch alone on a phone: each button of the pad holds its key (the camera turns,
// tilts and moves, the iso level changes by whole steps of the key and nothing else
// changes), two fingers turn and tilt, a pinch moves the camera, one finger drags the box;
// Record Session by the menu writes key lines that the offscreen runner replays to the
// page's scene.
async function touchKeys(t) {
  await t.start();
  const page = await t.open('', {device: 'Pixel 5'});
  check(await page.$eval('#pad', (p) => !p.hidden), 'the touch controls are not shown');
  await t.tapMenu(page, 'Session', 'Record Session');
  await t.frames(page, 2);
  const cases = [
    {how: ['button', '[aria-label="Left"]'], key: 'Left', member: 'azimuth', step: STEP},
    {how: ['button', '[aria-label="Right"]'], key: 'Right', member: 'azimuth', step: -STEP},
    {how: ['button', '[aria-label="Up"]'], key: 'Up', member: 'polar', step: STEP},
    {how: ['button', '[aria-label="Down"]'], key: 'Down', member: 'polar', step: -STEP},
    {how: ['button', '[aria-label="Page Down"]'], key: 'PageDown', member: 'distance', step: STEP},
    {how: ['button', '[aria-label="Page Up"]'], key: 'PageUp', member: 'distance', step: -STEP},
    {how: ['button', '[aria-label="W"]'], key: 'W', member: 'iso', step: -1},
    {how: ['button', '[aria-label="S"]'], key: 'S', member: 'iso', step: 1},
    {how: ['swipe', 0.3, 0], key: 'Right', member: 'azimuth', step: -STEP},
    {how: ['swipe', -0.3, 0], key: 'Left', member: 'azimuth', step: STEP},
    {how: ['swipe', 0, -0.3], key: 'Up', member: 'polar', step: STEP},
    {how: ['swipe', 0, 0.3], key: 'Down', member: 'polar', step: -STEP},
    {how: ['pinch', 0.15], key: 'PageUp', member: 'distance', step: -STEP},
    {how: ['pinch', -0.15], key: 'PageDown', member: 'distance', step: STEP},
  ];
  const canvas = (await t.canvasBox(page)).box;
  const mid = [canvas.x + canvas.width / 2, canvas.y + canvas.height / 2];
  for (const c of cases) {
    const before = await camera(t, page);
    if (c.how[0] === 'button') {
      await t.press(page, '#pad ' + c.how[1], 4);
    } else if (c.how[0] === 'swipe') {
      const by = [c.how[1] * canvas.width, c.how[2] * canvas.height];
      await t.twoFingers(page, [[mid[0] - 40, mid[1]], [mid[0] + 40, mid[1]]], [by, by]);
    } else {
      const d = c.how[1] * canvas.width;
      await t.twoFingers(page, [[mid[0] - 60, mid[1]], [mid[0] + 60, mid[1]]], [[-d, 0], [d, 0]]);
    }
    await t.frames(page, 2);
    const after = await camera(t, page);
    const steps = keySteps(before[c.member], after[c.member], c.step);
    const others = ['azimuth', 'polar', 'distance', 'iso'].filter((m) => m !== c.member && after[m] !== before[m]);
    check(steps >= 1 && others.length === 0,
      `${c.how.join(' ')} took ${c.member} from ${before[c.member]} to ${after[c.member]}, not by steps of ${c.key}; ` +
      `it changed ${others.join(' ') || 'nothing else'}`);
  }
  // One finger drags the box.
  const before = await camera(t, page);
  await t.fingers(page, 'touchStart', [mid]);
  for (let i = 1; i <= 8; i++) {
    await t.fingers(page, 'touchMove', [[mid[0] + 5 * i, mid[1] - 3 * i]]);
    await sleep(15);
  }
  await t.fingers(page, 'touchEnd', []);
  await t.frames(page, 2);
  const dragged = await camera(t, page);
  check(dragged.box[2] > before.box[2] && dragged.azimuth === before.azimuth, `a finger's drag moved the box to ${dragged.box}`);
  await t.shot(page, 'touched');
  await t.tapMenu(page, 'View', 'Pause');
  await t.tapMenu(page, 'Session', 'Record Session');
  const session = (await t.download('session.txt')).toString();
  const frames = lastFrame(session);
  for (const key of ['Left', 'Right', 'Up', 'Down', 'PageUp', 'PageDown', 'W', 'S']) {
    check(new RegExp(`key ${key} down`).test(session), `the recording has no ${key}:\n${session}`);
  }
  check(/lbuttondown/.test(session), 'the recording has no drag');
  sameDumps(await t.dump(page), await t.offscreenDump(session, frames));
}

// A phone upright shows the whole box: the scene gets the square of the view's width at
// its top (the rest is black), drawn as the offscreen runner draws that size, with nothing
// at its left and right borders. On its side the scene gets the whole view. The menus and
// the about box fit a screen 360 pixels wide, the items tall enough to tap; the page is not
// to zoom or scroll under the fingers.
async function touchFit(t) {
  await t.start();
  const page = await t.open('', {device: 'iPhone 13'});
  await t.frames(page, 40);
  await t.tapMenu(page, 'View', 'Pause');
  const frames = await page.evaluate(() => window.aquabox.frame);
  const size = await t.canvasSize(page);
  const view = await page.$eval('#view', (v) => [v.clientWidth * devicePixelRatio, v.clientHeight * devicePixelRatio]);
  check(size[0] === size[1] && Math.abs(size[0] - view[0]) <= 1 && view[1] > view[0], `upright: the canvas is ${size} in ${view}`);
  const box = (await t.canvasBox(page)).box;
  const top = await page.$eval('#view', (v) => v.getBoundingClientRect().top);
  check(Math.abs(box.y - top) < 1 && Math.abs(box.height - box.width) < 1, `upright: the canvas is at ${JSON.stringify(box)}`);
  const dump = await t.dump(page);
  check(int32(dump['m_cx.bin']) === size[0] && int32(dump['m_cy.bin']) === size[1], 'the scene has not the square');
  const web = await t.picture(page);
  const reference = await offscreenPicture(t.opts.offscreen, ['--frames', String(frames), '--size', `${size[0]}x${size[1]}`],
    path.join(t.work, 'offscreen.png'));
  const result = compare(web, reference, {threshold: 4});
  check(result.share <= 1, `upright: ${result.share.toFixed(2)} % of the pixels differ from the runner's`);
  const border = Math.ceil(web.width * 0.02);
  let atBorder = 0;
  for (let y = 0; y < web.height; y++) {
    for (const x of [...Array(border).keys(), ...Array.from({length: border}, (_, k) => web.width - 1 - k)]) {
      const i = (y * web.width + x) * 4;
      if (web.rgba[i] + web.rgba[i + 1] + web.rgba[i + 2] > 24) atBorder++;
    }
  }
  check(atBorder === 0, `upright: ${atBorder} pixels drawn at the left and right borders: the box is cut`);
  await t.shot(page, 'upright');

  const side = await t.open('', {device: 'iPhone 13 landscape'});
  const sideSize = await t.canvasSize(side);
  const sideView = await side.$eval('#view', (v) => [v.clientWidth * devicePixelRatio, v.clientHeight * devicePixelRatio]);
  check(Math.abs(sideSize[0] - sideView[0]) <= 1 && Math.abs(sideSize[1] - sideView[1]) <= 1, `on its side: the canvas is ${sideSize} in ${sideView}`);
  await t.shot(side, 'on-its-side');
  await side.close();

  const narrow = await t.context.newPage();
  await narrow.emulate({viewport: {width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
    userAgent: KnownDevices['Pixel 5'].userAgent});
  await narrow.goto(t.server.url + 'index.html');
  await narrow.waitForFunction(() => window.aquabox && window.aquabox.frame > 2);
  // Headless Chromium zooms on no synthesized pinch whatever the page says: what keeps a
  // phone's browser from zooming and scrolling is checked instead.
  const still = await narrow.evaluate(() => [document.querySelector('meta[name="viewport"]').content,
    getComputedStyle(document.documentElement).touchAction, getComputedStyle(document.body).touchAction]);
  check(/user-scalable=no/.test(still[0]) && /maximum-scale=1\b/.test(still[0]) && still[1] === 'none' && still[2] === 'none',
    `the page may zoom or scroll: ${still}`);
  // Every popup on the screen, its items tall enough for a finger; a tap on the next title
  // opens the next popup.
  const titles = await narrow.$$('#menubar .title');
  for (const [i, title] of titles.entries()) {
    await title.tap();
    const popup = await narrow.$$eval('#menubar .popup', (popups) => popups.map((p) => {
      const r = p.getBoundingClientRect();
      return {open: !p.hidden, inside: r.left >= 0 && r.right <= innerWidth,
        lowest: Math.min(...Array.from(p.querySelectorAll('.item'), (item) => item.getBoundingClientRect().height))};
    }));
    check(popup.findIndex((p) => p.open) === i && popup.filter((p) => p.open).length === 1,
      `tapping title ${i} opened ${JSON.stringify(popup.map((p) => p.open))}`);
    check(popup[i].inside && popup[i].lowest >= 40, `popup ${i} at 360 pixels: ${JSON.stringify(popup[i])}`);
  }
  await titles[titles.length - 1].tap();
  await t.tapMenu(narrow, 'Help', 'About Aquabox...');
  await narrow.waitForSelector('dialog.template[open]');
  const fits = await narrow.$eval('dialog.template[open]', (d) => [d, d.querySelector('button.default')].map((e) => {
    const r = e.getBoundingClientRect();
    return r.left >= 0 && r.right <= innerWidth;
  }));
  await t.shot(narrow, 'about-360');
  check(fits[0] && fits[1], `at 360 pixels the about box or its OK leaves the screen (${fits})`);
  await (await narrow.$('dialog.template[open] button.default')).tap();
  await narrow.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// Copy Link of a played file: the link on the clipboard plays it in a new page. Copy Link
// of a recording: the link holds the recording so far.
async function copyLink(t) {
  await t.start();
  const script = readSession('played.txt').replace(/^.*command (about|exit)\s*$/gm, '');
  fs.writeFileSync(path.join(t.work, 'live.txt'), script);
  const page = await t.open('?play=work/live.txt');
  if (t.chromium) {
    await t.context.overridePermissions(t.server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
  await t.choose(page, 'Session', 'Copy Link');
  await page.waitForSelector('#notice:not([hidden])');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  check(copied.startsWith(t.server.url + 'index.html#s='), `the link is ${copied.slice(0, 80)}`);
  const linked = (url) => zlib.inflateRawSync(Buffer.from(url.slice(url.indexOf('#s=') + 3), 'base64url')).toString();
  check(linked(copied) === script, 'the link holds another text');
  const second = await openPage(t.context, {width: 720, height: 744});
  await second.goto(copied);
  await second.waitForFunction((f) => window.aquabox && window.aquabox.frame >= f, {}, lastFrame(script) + 3);
  await second.keyboard.press(' ');
  const frames = await second.evaluate(() => window.aquabox.frame);
  const size = await t.canvasSize(second);
  // Once the text is over, the page goes on live at its own size.
  sameDumps(await t.dump(second), await t.offscreenDump(script + `${lastFrame(script) + 1} size ${size[0]} ${size[1]}\n`, frames));

  await page.bringToFront();
  await page.waitForFunction((f) => window.aquabox.frame > f, {}, lastFrame(script));
  await t.choose(page, 'Session', 'Record Session');
  await t.holdKey(page, 'ArrowLeft', 150);
  await t.choose(page, 'Session', 'Copy Link');
  await page.waitForFunction((before) => navigator.clipboard.readText().then((now) => now !== before), {}, copied);
  const recording = linked(await page.evaluate(() => navigator.clipboard.readText()));
  check(/^# aquabox session/.test(recording) && /^1 size \d+ \d+$/m.test(recording) && /key Left down/.test(recording),
    `the link of the recording holds\n${recording}`);
}

// View's tank items: one radio item per tank under the Tank group, the tank shown checked;
// choosing one resets the scene into it, and a recording holds it. ?tank= and ?threads= are
// read as --tank and --threads are, a wrong value shown in a message box, and the program
// goes on.
async function tank(t) {
  await t.start();
  let page = await t.open('?tank=1&threads=2');
  const titles = await page.$$('#menubar .title');
  await titles[1].click();
  check(await page.$eval('#menubar .popup:not([hidden]) .group', (g) => g.getAttribute('aria-label')) === 'Tank',
    'no Tank group in View');
  const tanks = (await t.openItems(page)).filter((item) => /^Tank /.test(item[0]));
  check(JSON.stringify(tanks.map((item) => item[2])) === '[true,false,false,false,false]',
    `the tank items' marks: ${JSON.stringify(tanks)}`);
  const roles = await page.$$eval('#menubar .popup:not([hidden]) .group .item', (items) => items.map((i) => i.getAttribute('role')));
  check(roles.every((r) => r === 'menuitemradio'), `the tank items are ${roles.join(', ')}`);
  await t.shot(page, 'tank-menu');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await t.holdKey(page, 'ArrowLeft', 200);
  check(floats((await t.dump(page))['m_azimuth.bin'])[0] !== DEFAULTS.azimuth, 'Left did not turn the camera');
  await t.choose(page, 'View', 'Tank 1 (400 particles)');
  await t.frames(page, 2);
  check(floats((await t.dump(page))['m_azimuth.bin'])[0] === DEFAULTS.azimuth, 'choosing the tank did not reset the scene');
  // A recording starts with the tank shown, and holds the tank chosen while it runs.
  await t.choose(page, 'Session', 'Record Session');
  await t.holdKey(page, 'ArrowUp', 150);
  await t.choose(page, 'View', 'Tank 1 (400 particles)');
  await t.holdKey(page, 'ArrowLeft', 150);
  await page.keyboard.press(' ');
  await t.choose(page, 'Session', 'Record Session');
  const session = (await t.download('session.txt')).toString();
  const frames = lastFrame(session);
  check(/^1 size \d+ \d+\n1 tank 1$/m.test(session) && /^([2-9]|\d\d+) tank 1$/m.test(session),
    `the recording lacks its tanks:\n${session.slice(0, 400)}`);
  sameDumps(await t.dump(page), await t.offscreenDump(session, frames));
  await page.close();
  for (const [query, expect] of [['?tank=6', "?tank needs a whole number from 1 to 5, not '6'"],
    ['?threads=x', "?threads: 'x' is not a number"],
    // Longer than the page once read: cut short it would have read as tank 3.
    [`?tank=${'0'.repeat(62)}3x`, `?tank: '${'0'.repeat(40)}…' is not a number`]]) {
    page = await t.open(query, {waitFrames: 0});
    const shown = await t.messageText(page);
    check(shown === expect, `${query}: the page says ${shown}`);
    await page.click('dialog.message[open] button.default');
    await t.frames(page, 2);
    check(!(await page.evaluate(() => window.aquabox.ended)), `${query}: the program did not go on`);
    await page.close();
  }
}

// A file or link that cannot be read or parsed: the offscreen runner's line in a message
// box, and nothing else changes.
async function badFile(t) {
  await t.start();
  const bad = path.join(t.work, 'bad.txt');
  fs.writeFileSync(bad, '1 key Left down\n2 key Up sideways\n');
  const big = path.join(t.work, 'big.txt');
  fs.writeFileSync(big, '');
  fs.truncateSync(big, 64 * 1024 * 1024 + 1);
  const runner = async (file) => {
    const run = await runOffscreen(t.opts.offscreen, ['--input', file, '--frames', '1']);
    check(run.status === 2, `aquabox-offscreen took ${file}`);
    return run.stderr.trim().replace(/^aquabox-offscreen: /, '').replace(file, path.basename(file))
      .replace(`'${bad}'`, "'bad.txt'").replace(`'${big}'`, "'big.txt'");
  };
  const cases = [
    {how: 'chooser', file: bad, expect: await runner(bad)},
    {how: 'chooser', file: big, expect: await runner(big)},
    {how: 'query', query: '?play=sessions/missing.txt', expect: "cannot read the input script 'sessions/missing.txt': No such file or directory"},
    {how: 'query', query: '?play=work/bad.txt', expect: (await runner(bad)).replace(/^bad\.txt/, 'work/bad.txt')},
    {how: 'link', query: '#s=AAAA', expect: "cannot read the input script 'link': its deflated data is damaged"},
    {how: 'link', query: '#s=not*base64', expect: "cannot read the input script 'link': it is not base64url text"},
  ];
  for (const c of cases) {
    const page = c.how === 'chooser' ? await t.open() : await t.open(c.query, {waitFrames: 0});
    if (c.how === 'chooser') {
      await t.holdKey(page, 'ArrowLeft', 150);
      const [chooser] = await Promise.all([page.waitForFileChooser(), t.choose(page, 'Session', 'Play Session...')]);
      await chooser.accept([c.file]);
    }
    const shown = await t.messageText(page);
    check(shown === c.expect, `${c.how}: the page says\n  ${shown}\nthe runner\n  ${c.expect}`);
    const before = await t.dump(page);
    await page.keyboard.press('Enter');
    await t.frames(page, 3);
    const after = await t.dump(page);
    check(after['m_glInitPending.bin'][0] === 0 && !(await page.evaluate(() => window.aquabox.ended)), `${c.how}: the program did not go on`);
    if (c.how === 'chooser') {
      check(floats(before['m_azimuth.bin'])[0] > DEFAULTS.azimuth &&
        floats(after['m_azimuth.bin'])[0] === floats(before['m_azimuth.bin'])[0], `${c.how}: the scene was reset`);
    }
    if (c === cases[0]) await t.shot(page, 'bad-file');
    await page.close();
  }
}

// Without WebGL the page shows the failure message in its language, and nothing runs.
async function noWebgl(t, lang) {
  await t.start({lang, webgl: false});
  const page = await t.open('', {waitFrames: 0});
  await page.waitForFunction(() => window.aquabox.failed, {timeout: 15000});
  const text = await page.$eval('#ended', (e) => e.textContent);
  check(text === MENUS[lang].failure, `the page says ${text}`);
  check(await page.evaluate(() => window.aquabox.frame === 0 && window.aquabox.ended), 'frames ran');
  check(await page.$eval('#menubar', (m) => m.hidden), 'the menu bar is still there');
  await t.shot(page, 'no-webgl');
}

// File > Exit: the page says the program has ended and starts it again on request. A
// recording that ran ends with the program and is downloaded: replayed to its exit, it
// gives the scene the page dumped at the exit.
async function exitAgain(t, lang) {
  const texts = MENUS[lang];
  await t.start({lang});
  const page = await t.open();
  await t.choose(page, texts.titles[2], texts.items[texts.titles[2]][0][0]);
  await t.holdKey(page, 'ArrowDown', 150);
  await t.choose(page, texts.titles[0], texts.items[texts.titles[0]][3][0]);
  await page.waitForFunction(() => window.aquabox.ended);
  const session = (await t.download('session.txt')).toString();
  check(/^\d+ command exit$/m.test(session), 'the recording does not end with the exit');
  sameDumps(await t.dump(page), await t.offscreenDump(session, lastFrame(session)));
  check(await t.standsStill(page), 'frames ran after the exit');
  check(await page.$eval('#ended p', (p) => p.textContent) === texts.ended, 'the page does not say the program has ended');
  await t.shot(page, 'ended');
  await Promise.all([page.waitForNavigation(), page.click('#ended button')]);
  await page.waitForFunction(() => window.aquabox.frame > 2);
  check(!(await page.evaluate(() => window.aquabox.ended)), 'started again, the program has ended');
}

// WEBGL_lose_context: no frame while the context is lost; restored, the animation goes on
// where it was, as the offscreen runner runs it.
async function contextLost(t) {
  await t.start();
  const page = await t.open();
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    window.lose = canvas.getContext('webgl2') ? canvas.getContext('webgl2').getExtension('WEBGL_lose_context')
      : canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    window.lose.loseContext();
  });
  await sleep(100);
  check(await t.standsStill(page), 'frames ran with the context lost');
  await page.evaluate(() => window.lose.restoreContext());
  await t.frames(page, 5);
  await page.keyboard.press(' ');
  const frames = await page.evaluate(() => window.aquabox.frame);
  const size = await t.canvasSize(page);
  sameDumps(await t.dump(page), await t.offscreenDump('', frames, size));
  const picture = await t.picture(page);
  check(drawnPixels(picture) > picture.width * picture.height / 20, 'nothing drawn after the restore');
  // Lost and restored while paused: the same picture again at once, and no frame counted.
  await page.evaluate(() => window.lose.loseContext());
  await sleep(100);
  await page.evaluate(() => window.lose.restoreContext());
  await sleep(300);
  check(await page.evaluate(() => window.aquabox.frame) === frames, 'a frame ran while paused');
  const again = compare(await t.picture(page), picture, {threshold: 0});
  check(again.differing === 0, `the paused picture differs after the restore in ${again.differing} pixels`);
}

// The liquid shows as aquabox-offscreen draws it: the paused view against the runner's
// picture of the same frame and size.
async function liquid(t) {
  await t.start();
  const page = await t.open('', {width: 700, height: 724});
  await t.frames(page, 40);
  await page.keyboard.press(' ');
  const frames = await page.evaluate(() => window.aquabox.frame);
  const size = await t.canvasSize(page);
  const web = await t.picture(page);
  const reference = await offscreenPicture(t.opts.offscreen, ['--frames', String(frames), '--size', `${size[0]}x${size[1]}`],
    path.join(t.work, 'offscreen.png'));
  const result = compare(web, reference, {threshold: 4});
  fs.writeFileSync(path.join(t.opts.out, `${t.browserName}-liquid-diff.png`), encode(result.diff));
  console.log(`liquid: frame ${frames} at ${size[0]}x${size[1]}: ${result.share.toFixed(3)} % of the pixels differ by more than 4 levels (largest ${result.largest})`);
  check(result.drawn > web.width * web.height / 10, 'the view shows almost nothing');
  check(result.share <= 1, `${result.share.toFixed(2)} % of the pixels differ`);
  await t.shot(page, 'liquid');
}

// The frames a second at 700 x 700 over 10 s (reported, not judged), with the animation
// frames the browser offered meanwhile.
async function frameRate(t) {
  await t.start();
  const page = await t.open('', {width: 700, height: 700});
  const bar = await page.$eval('#menubar', (m) => m.getBoundingClientRect().height);
  await page.setViewport({width: 700, height: 700 + Math.round(bar)});
  await t.frames(page, 3);
  const size = await t.canvasSize(page);
  await page.evaluate(() => {
    window.animationFrames = 0;
    const count = () => {
      window.animationFrames++;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  const start = await page.evaluate(() => [window.aquabox.frame, performance.now(), window.animationFrames]);
  await sleep(10000);
  const end = await page.evaluate(() => [window.aquabox.frame, performance.now(), window.animationFrames]);
  const seconds = (end[1] - start[1]) / 1000;
  console.log(`frame rate: ${((end[0] - start[0]) / seconds).toFixed(1)} frames/s at ${size[0]}x${size[1]} over ${seconds.toFixed(1)} s ` +
    `(${((end[2] - start[2]) / seconds).toFixed(1)} animation frames/s offered)`);
  check(end[0] > start[0], 'no frame ran');
}

// The frame rate of the big tanks in the page served as scripts/serve-web serves it
// (isolated, so on threads where the browser gives them): reported, not judged.
async function frameRateTanks(t) {
  await t.start({isolated: true});
  for (const tank of [3, 4, 5]) {
    const page = await t.open(`?tank=${tank}`, {width: 700, height: 700, waitFrames: 3});
    const threads = await page.evaluate(() => self.crossOriginIsolated);
    const start = await page.evaluate(() => [window.aquabox.frame, performance.now()]);
    await sleep(5000);
    const end = await page.evaluate(() => [window.aquabox.frame, performance.now()]);
    const seconds = (end[1] - start[1]) / 1000;
    console.log(`frame rate: tank ${tank}: ${((end[0] - start[0]) / seconds).toFixed(1)} frames/s over ` +
      `${seconds.toFixed(1)} s (${threads ? 'isolated, on threads' : 'not isolated, one thread'})`);
    check(end[0] > start[0], `no frame ran in tank ${tank}`);
    await page.close();
  }
}

// What the page loads (and its size after gzip) and the time from navigation to the first
// frame presented, on the local server (reported, not judged); everything the site holds,
// which the service worker keeps, stays within 250 KB after gzip. The server sends the
// page's files compressed to the browser, which asks for it, and as they are to a client
// that does not.
async function load(t) {
  await t.start();
  const page = await openPage(t.context, {width: 700, height: 724});
  await page.evaluateOnNewDocument(() => {
    const watch = () => {
      if (window.aquabox && window.aquabox.frame > 0) window.firstFrame = performance.now();
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  const loaded = [];
  const encodings = {};
  page.on('response', (r) => {
    if (!r.url().startsWith('http')) return;
    const name = new URL(r.url()).pathname.replace(/^\//, '');
    loaded.push(name);
    encodings[name] = r.headers()['content-encoding'] || 'identity';
  });
  await page.goto(t.server.url + 'index.html');
  await page.waitForFunction(() => window.firstFrame !== undefined, {timeout: 20000});
  const first = await page.evaluate(() => window.firstFrame);
  const ready = await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd);
  const names = [...new Set(loaded)].sort();
  for (const name of ['aquabox.js', 'aquabox.wasm', 'index.html']) {
    check(names.includes(name), `the page loaded ${names.join(', ')}`);
    check(encodings[name] === 'gzip', `${name} came ${encodings[name]}, not gzip-compressed`);
  }
  const plain = await fetch(t.server.url + 'aquabox.wasm', {headers: {'Accept-Encoding': 'identity'}});
  const bytes = Buffer.from(await plain.arrayBuffer());
  check(!plain.headers.get('content-encoding') && plain.headers.get('vary') === 'Accept-Encoding' &&
    bytes.equals(fs.readFileSync(path.join(t.opts.site, 'aquabox.wasm'))), 'without gzip the server sends another aquabox.wasm');
  // A visit loads the site's common files and one of its two builds: the one on threads
  // where the page is isolated, the other where it is not.
  const site = fs.readdirSync(t.opts.site).sort();
  const builds = {plain: ['aquabox.js', 'aquabox.wasm'],
    threads: ['aquabox-threads.js', 'aquabox-threads.wasm', 'aquabox-threads.worker.js']};
  const ofBuilds = new Set(Object.values(builds).flat());
  const common = site.filter((name) => !ofBuilds.has(name));
  const sizes = (name) => {
    const file = fs.readFileSync(path.join(t.opts.site, name));
    return [file.length, zlib.gzipSync(file, {level: 9}).length];
  };
  for (const [build, files] of Object.entries(builds)) {
    let raw = 0;
    let gzipped = 0;
    for (const name of [...common, ...files]) {
      const [r, g] = sizes(name);
      raw += r;
      gzipped += g;
    }
    console.log(`load (${build}): ${[...common, ...files].sort().join(', ')}: ${(raw / 1000).toFixed(1)} KB, ` +
      `${(gzipped / 1000).toFixed(1)} KB after gzip -9`);
    check(gzipped <= 250000, `a visit to the site (${build}) loads ${gzipped} bytes after gzip, more than 250 KB`);
  }
  console.log(`load: ${names.join(', ')} loaded at the first visit; first frame ${first.toFixed(0)} ms after ` +
    `navigation (the document ready after ${ready.toFixed(0)} ms)`);
}

// Offline: after one visit the service worker keeps the site; with no network (the browser
// offline, the server gone) the page opens again and the liquid shows, a ?play= file
// cannot be read and the page says so. Online again, a changed site is what the next visit
// gets. The manifest parses (the browser's own reading of it) and names the icons, which
// are the program's icon at their sizes.
async function offline(t) {
  if (!t.chromium) throw new Skip('offline mode and the manifest are read through Chromium\'s DevTools protocol');
  await t.start();
  const site = path.join(t.work, 'site');
  fs.cpSync(t.opts.site, site, {recursive: true});
  await t.server.close();
  const port = t.server.port;
  const again = (root) => serve(root, {'/sessions/': SESSIONS}, {port});
  t.server = await again(site);
  const page = await t.open();
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  const client = await page.createCDPSession();
  const manifest = await client.send('Page.getAppManifest');
  await client.detach();
  check(manifest.errors.length === 0, `the manifest: ${JSON.stringify(manifest.errors)}`);
  const data = JSON.parse(manifest.data);
  check(data.name === 'Aquabox' && data.display === 'standalone' && data.icons.length >= 2, `the manifest holds ${manifest.data}`);
  const icon32 = await page.evaluate(() => document.querySelector('link[rel="icon"]').href);
  const small = decode(Buffer.from(icon32.slice(icon32.indexOf(',') + 1), 'base64'));
  for (const icon of data.icons) {
    const picture = decode(fs.readFileSync(path.join(site, icon.src)));
    const n = Number(icon.sizes.split('x')[0]);
    check(picture.width === n && picture.height === n && icon.type === 'image/png', `${icon.src} is ${picture.width}x${picture.height}`);
    // Every pixel of the program's icon, enlarged.
    const k = n / small.width;
    let differing = 0;
    for (let y = 0; y < small.height; y++) {
      for (let x = 0; x < small.width; x++) {
        const a = (y * small.width + x) * 4;
        const b = ((y * k + Math.floor(k / 2)) * n + x * k + Math.floor(k / 2)) * 4;
        for (let c = 0; c < 4; c++) if (small.rgba[a + c] !== picture.rgba[b + c]) differing++;
      }
    }
    check(differing === 0, `${icon.src} is not the program's icon`);
  }

  await page.setOfflineMode(true);
  await t.server.close();
  await page.reload();
  await page.waitForFunction(() => window.aquabox && window.aquabox.frame > 40, {timeout: 30000});
  await page.keyboard.press(' ');
  const shown = await t.picture(page);
  check(drawnPixels(shown) > shown.width * shown.height / 10, 'offline, the view shows almost nothing');
  await t.shot(page, 'offline');
  await page.goto(t.server.url + 'index.html?play=sessions/played.txt');
  const why = await t.messageText(page);
  check(/^cannot read the input script 'sessions\/played\.txt': /.test(why), `offline, ?play= says ${why}`);

  fs.writeFileSync(path.join(site, 'index.html'),
    fs.readFileSync(path.join(site, 'index.html'), 'utf8').replace('<title>', '<meta name="site-update" content="2">\n<title>'));
  t.server = await again(site);
  await page.setOfflineMode(false);
  await page.goto(t.server.url + 'index.html?play=sessions/played.txt');
  await page.waitForFunction(() => window.aquabox && window.aquabox.frame > 2);
  check(await page.$('meta[name="site-update"]') !== null, 'online again, the visit did not get the changed site');
  check(await page.$('dialog.message[open]') === null, 'online again, ?play= could not read its file');
}

const CASES = {
  'liquid': liquid,
  'menus-en': (t) => menus(t, 'en-US'),
  'menus-ja': (t) => menus(t, 'ja'),
  'about': about,
  'focus-keys': focusKeys,
  'w-s-keys': wsKeys,
  'drag': (t) => drag(t, 1),
  'scale-2': (t) => drag(t, 2),
  'pause-reset-save': pauseResetSave,
  'record': record,
  'play-chooser': (t) => play(t, 'chooser'),
  'play-query': (t) => play(t, 'query'),
  'play-link': (t) => play(t, 'link'),
  'play-drop': (t) => play(t, 'drop'),
  'copy-link': copyLink,
  'stop-playing': stopPlaying,
  'touch-keys': touchKeys,
  'touch-fit': touchFit,
  'bad-file': badFile,
  'tank': tank,
  'no-webgl-en': (t) => noWebgl(t, 'en-US'),
  'no-webgl-ja': (t) => noWebgl(t, 'ja'),
  'exit-en': (t) => exitAgain(t, 'en-US'),
  'exit-ja': (t) => exitAgain(t, 'ja'),
  'context-lost': contextLost,
  'frame-rate': frameRate,
  'frame-rate-tanks': frameRateTanks,
  'load': load,
  'offline': offline,
};

async function main() {
  const opts = options(process.argv.slice(2));
  const run = CASES[opts.case];
  if (!run) throw new Error(`no case ${opts.case}: ${Object.keys(CASES).join(', ')}`);
  fs.mkdirSync(opts.out, {recursive: true});
  const t = new Fixture(opts);
  try {
    await run(t);
    const pages = t.context ? await t.context.pages() : [];
    const errors = pages.flatMap((p) => p.errors || []);
    check(errors.length === 0, `the page reported errors: ${errors.join('; ')}`);
  } finally {
    await t.close();
  }
}

if (require.main === module) {
  main().then(() => process.exit(0), (e) => {
    if (e instanceof Skip) {
      console.log(`skipped: ${e.message}`);
      process.exit(SKIP);
    }
    console.error(`${e.stack || e}`);
    process.exit(1);
  });
}

module.exports = {CASES};
