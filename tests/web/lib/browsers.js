// Starts Debian's Chromium and Firefox ESR headless through puppeteer-core, which downloads
// no browser of its own. The executables are found on PATH, or named by
// AQUABOX_CHROMIUM and AQUABOX_FIREFOX.
//
// Chromium draws WebGL with its software renderer (SwiftShader through ANGLE), so no GPU
// is needed. Firefox draws WebGL through the system's OpenGL, Mesa's software renderer
// here, which it reaches only through an X display even when headless: without DISPLAY,
// a private Xvfb server is started for it and ended with the browser. Both run with
// fresh, throw-away profiles and without any traffic of their own (updates, sync,
// component downloads).
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const BROWSERS = {
  chromium: {variable: 'AQUABOX_CHROMIUM', names: ['chromium', 'chromium-browser']},
  firefox: {variable: 'AQUABOX_FIREFOX', names: ['firefox-esr', 'firefox']},
};

// What Chromium needs to draw WebGL without a GPU and to stay off the network.
const CHROMIUM_ARGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

// Firefox's counterparts: WebGL on the software renderer it would otherwise refuse,
// nothing fetched, nothing asked at the first start.
const FIREFOX_PREFS = {
  'webgl.force-enabled': true,
  'webgl.disabled': false,
  'app.update.enabled': false,
  'app.update.auto': false,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'datareporting.policy.dataSubmissionEnabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'extensions.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'toolkit.telemetry.enabled': false,
};

function isRoot() {
  return typeof process.getuid === 'function' && process.getuid() === 0;
}

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch (e) {
      // not in this folder
    }
  }
  return null;
}

// The executable of the browser ('chromium' or 'firefox'), or null when there is none.
function executable(name) {
  const browser = BROWSERS[name];
  if (!browser) throw new Error(`unknown browser ${JSON.stringify(name)}: chromium or firefox`);
  const set = process.env[browser.variable];
  if (set) return set;
  for (const n of browser.names) {
    const found = onPath(n);
    if (found) return found;
  }
  return null;
}

// Starts Xvfb on a free display number; resolves to {display, stop()}.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = onPath('Xvfb');
    if (!xvfb) {
      reject(new Error('Firefox needs an X display for WebGL: install Debian\'s xvfb or set DISPLAY'));
      return;
    }
    const child = spawn(xvfb, ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1280x1024x24'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    // Ended with this process too, whatever way it ends.
    const end = () => child.kill();
    process.on('exit', end);
    let number = '';
    let errors = '';
    const timer = setTimeout(() => {
      child.kill();
      reject(new Error('Xvfb did not start within 20 s'));
    }, 20000);
    child.stderr.on('data', (d) => { errors += d; });
    // Once the display is there, the rejection is of no effect.
    child.on('exit', (code) => {
      clearTimeout(timer);
      process.removeListener('exit', end);
      reject(new Error(`Xvfb ended at start (${code}): ${errors.trim().split('\n').pop()}`));
    });
    child.stdio[3].on('data', (d) => {
      number += d;
      if (!number.includes('\n')) return;
      clearTimeout(timer);
      resolve({
        display: ':' + number.trim(),
        stop: () => new Promise((done) => {
          if (child.exitCode !== null) return done();
          child.once('exit', () => done());
          child.kill();
        }),
      });
    });
  });
}

// Starts the browser headless. options.args: more command-line arguments;
// options.prefs: more Firefox preferences.
async function launch(name, options = {}) {
  const executablePath = executable(name);
  if (!executablePath) {
    throw new Error(`no ${name} found: install Debian's ${BROWSERS[name].names[0]} or set ${BROWSERS[name].variable}`);
  }
  const common = {executablePath, headless: true, timeout: 60000, protocolTimeout: 180000, defaultViewport: null};
  const extra = options.args || [];
  if (name === 'chromium') {
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    const args = [...CHROMIUM_ARGS, ...(isRoot() ? ['--no-sandbox'] : []), ...extra];
    return puppeteer.launch({...common, browser: 'chrome', args});
  }
  const xvfb = process.env.DISPLAY ? null : await startXvfb();
  let browser;
  try {
    // Firefox keeps its profile under the temporary folder; puppeteer removes it on close.
    browser = await puppeteer.launch({
      ...common,
      browser: 'firefox',
      args: extra,
      extraPrefsFirefox: {...FIREFOX_PREFS, ...(options.prefs || {})},
      env: xvfb ? {...process.env, DISPLAY: xvfb.display} : process.env,
    });
  } catch (e) {
    if (xvfb) await xvfb.stop();
    throw e;
  }
  if (xvfb) {
    const close = browser.close.bind(browser);
    browser.close = async () => {
      try {
        await close();
      } finally {
        await xvfb.stop();
      }
    };
  }
  return browser;
}

// A new page, of a browser or of one of its contexts, whose viewport is width x height CSS
// pixels at the scale given.
async function openPage(browserOrContext, {width = 800, height = 800, deviceScaleFactor = 1} = {}) {
  const page = await browserOrContext.newPage();
  await page.setViewport({width, height, deviceScaleFactor});
  return page;
}

module.exports = {launch, openPage};
