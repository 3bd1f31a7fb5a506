// The picture harness (build-web/picture-harness/harness.html) in a browser.
//
//   await withHarness(browserName, harnessDir, async (page) => ...) -> what the body returns
//   readPicture(raw) -> {width, height, rgba}
//
// withHarness serves the harness's folder, starts the browser, opens harness.html in a
// page of 720 x 720 CSS pixels and, once the body is done, closes them again; page.errors
// holds the page's error messages. readPicture: a picture the harness read back
// (window.harness.read(): base64 RGBA rows bottom up) with its rows top down.
'use strict';

const {launch, openPage} = require('./browsers');
const {serve} = require('./server');
const {flipRows} = require('./png');

async function withHarness(browserName, harnessDir, body) {
  const server = await serve(harnessDir);
  try {
    const browser = await launch(browserName);
    try {
      const page = await openPage(browser, {width: 720, height: 720});
      page.errors = [];
      page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
      page.on('pageerror', (e) => page.errors.push(String(e.message || e)));
      await page.goto(server.url + 'harness.html');
      return await body(page);
    } finally {
      await browser.close();
    }
  } finally {
    await server.close();
  }
}

function readPicture({width, height, rgba}) {
  return flipRows({width, height, rgba: new Uint8Array(Buffer.from(rgba, 'base64'))});
}

module.exports = {withHarness, readPicture};
