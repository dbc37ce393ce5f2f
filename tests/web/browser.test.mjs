// The game's page in headless Chromium: the main menu shows its art with every font packaged, a
// run that plays itself ends with the desktop's progress, a reload keeps it, and the fetch
// transport's tests pass in a page of their own. Run by scripts/web-test.sh, which passes:
//   FLUMO_WEB_SITE        the folder served (build-web/app)
//   FLUMO_WEB_MODULES     node_modules holding playwright-core
//   FLUMO_MENU_SHOT       the desktop's PNG of the main menu at 1280x720
//   FLUMO_DESKTOP_REPORT  the desktop's headless report of ?autoplay=WEIGHT_LIFTING&seed=1
//   FLUMO_WEB_TESTS       the folder of test_engine_web.js, the fetch transport's tests
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';

const { chromium } = createRequire(path.join(process.env.FLUMO_WEB_MODULES, 'x.js'))('playwright-core');

const site = process.env.FLUMO_WEB_SITE;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.svg': 'image/svg+xml' };
// A minute of play plus the menus, at real time.
const runLimitMs = 6 * 60 * 1000;

let server, browser, origin;

// The fetch transport's tests (tests/engine/backend/web) in a page of their own, and the answers
// they ask for. Returns false for other addresses.
function fetchTestRoute(name, request, response) {
  const route = name.match(/^\/fetch-test\/(.*)$/)?.[1];
  if (route === undefined) return false;
  const text = (status, body) =>
    response.writeHead(status, { 'Content-Type': 'text/plain' }).end(body);
  const program = (file, type) => {
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(path.join(process.env.FLUMO_WEB_TESTS, file)).pipe(response);
  };
  switch (route) {
    case 'page.html':
      response.writeHead(200, { 'Content-Type': 'text/html' }).end(
        '<!doctype html><script>var Module = { print: (t) => console.log(t), ' +
        'printErr: (t) => console.error(t) };</script><script src="test_engine_web.js"></script>');
      break;
    case 'test_engine_web.js': program(route, types['.js']); break;
    case 'test_engine_web.wasm': program(route, types['.wasm']); break;
    case 'small': text(200, 'a small file'); break;
    case 'big': text(200, 'x'.repeat(64 * 1024)); break;
    case 'slow': setTimeout(() => text(200, 'a late answer'), 400); break;
    case 'hang': break;
    case 'drop': request.socket.destroy(); break;
    case 'echo': {
      const parts = [];
      request.on('data', (part) => parts.push(part));
      request.on('end', () => text(200,
        `${request.method} ${request.headers['content-type']} ${Buffer.concat(parts)}`));
      break;
    }
    default: text(404, 'no such file');
  }
  return true;
}

before(async () => {
  server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (fetchTestRoute(name, request, response)) return;
    const file = path.join(site, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: process.env.FLUMO_CHROMIUM || '/usr/bin/chromium',
    // A container's /dev/shm is often too small for the page's canvas and data.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader',
           '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  server?.closeAllConnections();
  server?.close();
});

// Opens the page with the query, taps to start, and keeps the page's console for failures.
async function start(context, query) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push(String(error)));
  page.lines = lines;
  await page.goto(`${origin}/index.html${query}`);
  await page.waitForFunction(() => window.flumoState === 'ready', null, { timeout: 120000 });
  await page.click('#start');
  return page;
}

async function finished(page) {
  await page.waitForFunction(() => ['finished', 'failed'].includes(window.flumoState), null,
                             { timeout: runLimitMs, polling: 1000 });
  const state = await page.evaluate(() => ({
    state: window.flumoState, code: window.flumoExitCode, report: window.flumoRunReport }));
  assert.equal(state.state, 'finished', page.lines.slice(-20).join('\n'));
  assert.equal(state.code, 0, page.lines.slice(-20).join('\n'));
  assert.ok(state.report, 'the page exposes no run report');
  await page.waitForFunction(() => !window.flumoSyncing && !window.flumoSyncAgain, null,
                             { timeout: 30000 });
  await page.close();
  return state.report;
}

// Mean difference per channel (0..255) of two PNGs, both drawn at 64x36, measured in the page.
async function difference(page, a, b) {
  return page.evaluate(async ([first, second]) => {
    const pixels = async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = 64;
      canvas.height = 36;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, 64, 36);
      return context.getImageData(0, 0, 64, 36).data;
    };
    const [p, q] = [await pixels(first), await pixels(second)];
    let sum = 0;
    for (let i = 0; i < p.length; i += 4)
      sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
    return sum / (p.length / 4 * 3);
  }, [a.toString('base64'), b.toString('base64')]);
}

test('the page shows the main menu with its art', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await start(context, '');
  await page.waitForFunction(() => Module.flumoScene === 'MainMenu', null, { timeout: 60000 });
  // The start fade lasts well under two seconds.
  await page.waitForTimeout(3000);
  const shot = await page.locator('#canvas').screenshot();
  fs.writeFileSync(path.join(path.dirname(site), 'web-main-menu.png'), shot);
  const reference = fs.readFileSync(process.env.FLUMO_MENU_SHOT);
  const black = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = 64;
    canvas.height = 36;
    canvas.getContext('2d').fillRect(0, 0, 64, 36);
    return canvas.toDataURL('image/png').split(',')[1];
  });
  const fromBlack = await difference(page, reference, Buffer.from(black, 'base64'));
  const fromDesktop = await difference(page, shot, reference);
  assert.ok(fromBlack > 40, `the desktop's menu is nearly black (${fromBlack})`);
  assert.ok(fromDesktop < 12, `the page's menu differs from the desktop's by ${fromDesktop} a channel`);

  // Every face the text renderer opens is packaged: a missing one falls back to Latin glyphs.
  const named = fs.readFileSync(
    new URL('../../engine/backend/sdl/FontFiles.cpp', import.meta.url), 'utf8');
  const faces = [...named.matchAll(/fonts \+ "([^"]+)"/g)]
    .map((match) => `/usr/share/fonts/truetype/${match[1]}`);
  assert.ok(faces.length > 0, 'no font file named in FontFiles.cpp');
  const absent = await page.evaluate(
    (files) => files.filter((file) => !Module.FS.analyzePath(file).exists), faces);
  assert.deepEqual(absent, [], 'fonts not packaged');
  await context.close();
});

test('a run that plays itself ends with the desktop progress, and a reload keeps it', async () => {
  const desktop = JSON.parse(fs.readFileSync(process.env.FLUMO_DESKTOP_REPORT, 'utf8')).progress;
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const report = await finished(await start(context, '?autoplay=WEIGHT_LIFTING&seed=1'));
  fs.writeFileSync(path.join(path.dirname(site), 'web-autoplay.json'),
                   JSON.stringify(report, null, 2));
  const played = report.progress;
  assert.deepEqual(played.autoplay.levels_played, ['WEIGHT_LIFTING']);
  for (const field of ['kkal', 'stars', 'games_played'])
    assert.deepEqual(played[field], desktop[field], field);
  assert.ok(played.stars.WEIGHT_LIFTING > 0, 'the run earned no star');

  // Saves are copied to IndexedDB after each save and at the end; a new page reads them back.
  const again = (await finished(await start(context, '?frames=120'))).progress;
  for (const field of ['kkal', 'stars', 'games_played'])
    assert.deepEqual(again[field], played[field], field);
  await context.close();
});

test('the fetch transport answers, fails and gives up as it should, in the browser', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  // A program that traps never sets its result.
  const crashed = new Promise((resolve) => page.on('pageerror', (error) => resolve(String(error))));
  await page.goto(`${origin}/fetch-test/page.html`);
  const failed = await Promise.race([
    page.waitForFunction(() => window.flumoTestsFailed !== undefined, null, { timeout: 120000 })
      .then(() => page.evaluate(() => window.flumoTestsFailed)),
    crashed]);
  assert.equal(failed, 0, lines.join('\n'));
  // A page that ran nothing would fail nothing too.
  assert.ok(lines.some((line) => /\[  PASSED  \] [1-9]\d* tests?/.test(line)), lines.join('\n'));
  await context.close();
});
