// The page isolated by its server (as scripts/serve-web serves it) loads the program on
// threads, aquabox-threads.js, and the page that is not isolated the one without; both play
// the same sessions to the same scene as aquabox-offscreen, bit for bit: a short one in tank
// 1, and the big tanks' determinism sessions (tank 2 then 3, tank 4 then 2), the isolated
// page on three threads.
//
//   node threads-test.js --browser chromium|firefox --site DIR --offscreen BIN
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {parseArgs} = require('../lib/args');
const {launch, openPage} = require('../lib/browsers');
const {serve} = require('../lib/server');
const {runOffscreen} = require('../lib/reference');

const SESSIONS = path.join(__dirname, 'sessions');
const DETERMINISM = path.join(__dirname, '..', '..', 'determinism');

function fail(message) {
  console.error(`threads-test: ${message}`);
  process.exit(1);
}

async function pageDump(browser, site, isolated, session) {
  const server = await serve(site, {'/sessions/': session.dir}, {isolated});
  try {
    const page = await openPage(browser);
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e.message || e)));
    const threads = isolated ? session.threads : '';
    await page.goto(server.url + `index.html?play=sessions/${session.name}${threads}`);
    await page.waitForFunction(() => window.aquabox !== undefined && window.aquabox.ended, {timeout: 180000});
    const loaded = await page.evaluate(() => ({
      isolated: self.crossOriginIsolated,
      scripts: [...document.scripts].map((s) => s.src.replace(/^.*\//, '')).filter(Boolean),
    }));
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
    await page.close();
    const dump = {};
    for (const [name, b64] of Object.entries(files)) dump[name] = Buffer.from(b64, 'base64');
    return {loaded, errors, dump};
  } finally {
    await server.close();
  }
}

async function offscreenDump(bin, session) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-threads-'));
  try {
    const state = path.join(dir, 'state');
    const run = await runOffscreen(bin, ['--input', path.join(session.dir, session.name), '--frames',
      String(session.last), '--dump-state', state]);
    if (run.status !== 0) fail(`aquabox-offscreen failed: ${run.stderr.trim()}`);
    const dump = {};
    for (const name of fs.readdirSync(state)) dump[name] = fs.readFileSync(path.join(state, name));
    return dump;
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// The sessions: the big tanks' with the exit after their last frame, in a folder of their own.
function sessions(dir) {
  const out = [{name: 'threads.txt', dir: SESSIONS, last: 90, threads: ''}];
  for (const [name, last] of [['tank2.txt', 300], ['tank4.txt', 160]]) {
    fs.writeFileSync(path.join(dir, name), fs.readFileSync(path.join(DETERMINISM, name), 'utf8') + `${last} command exit\n`);
    out.push({name, dir, last, threads: '&threads=3'});
  }
  return out;
}

async function main() {
  const opts = parseArgs(process.argv.slice(2), {required: ['browser', 'site', 'offscreen']});
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'aquabox-tank-sessions-'));
  const browser = await launch(opts.browser);
  try {
    for (const session of sessions(dir)) {
      const reference = await offscreenDump(opts.offscreen, session);
      for (const [isolated, script] of [[true, 'aquabox-threads.js'], [false, 'aquabox.js']]) {
        const {loaded, errors, dump} = await pageDump(browser, opts.site, isolated, session);
        const what = `${isolated ? 'the isolated page' : 'the page that is not isolated'} playing ${session.name}`;
        if (errors.length) fail(`${what} reported: ${errors.join('; ')}`);
        if (loaded.isolated !== isolated) fail(`${what}: crossOriginIsolated is ${loaded.isolated}`);
        if (!loaded.scripts.includes(script)) fail(`${what} loaded ${loaded.scripts.join(', ')}, not ${script}`);
        const names = Object.keys(reference).sort();
        if (JSON.stringify(Object.keys(dump).sort()) !== JSON.stringify(names)) fail(`${what} dumped ${Object.keys(dump).join(' ')}`);
        const differing = names.filter((n) => !dump[n].equals(reference[n]));
        if (differing.length) fail(`${what}: members that differ from aquabox-offscreen's: ${differing.join(' ')}`);
        console.log(`threads-test: ${what} ran ${script}, the scene as aquabox-offscreen's`);
      }
    }
  } finally {
    await browser.close().catch(() => {});
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

main().catch((e) => fail(e.stack || String(e)));
