// Plays the browser build in Debian's headless Chromium, the way a player on a phone would: skips the story
// intro to the home scene, taps play, solves level 1 of pack 1 with touches on the canvas (the layout's stored
// solution), sees the completed dialog, reloads and finds the progress kept; checks the shaping of Hindi
// and Bangla against the desktop's record, takes phone-sized screenshots, and fails on any console error.
// Prints the first download's size with brotli, which must stay within 2 MB.
//   node tests/web/browser_test.mjs [BUILD_DIR] [SCREENSHOT_DIR]
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync, mkdirSync } from 'node:fs';
import { brotliCompressSync, constants as zlib } from 'node:zlib';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const source = join(here, '..', '..');
const build = process.argv[2] || join(source, 'build-web');
const shots = process.argv[3] || join(build, 'screenshots');
mkdirSync(shots, { recursive: true });
const DOWNLOAD_LIMIT = 2 * 1024 * 1024;
let passed = 0, failed = 0;

function check(name, ok, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// The first download is everything the page fetches before the game runs.
function downloadSize() {
  let raw = 0, brotli = 0;
  for (const f of readdirSync(build)) {
    if (!/^index\.(html|js|wasm|data)$/.test(f)) continue;
    const body = readFileSync(join(build, f));
    raw += body.length;
    brotli += brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { raw, brotli };
}

const state = (page) => page.evaluate(() => JSON.parse(Module.ccall('gt_state', 'string', [], [])));

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    try {
      last = await state(page);
      if (test(last)) return last;
    } catch { /* the module is not up yet */ }
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
}

// Canvas pixels to page (CSS) coordinates.
async function toPage(page, [x, y]) {
  return page.evaluate(([px, py]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [r.left + (px * r.width) / c.width, r.top + (py * r.height) / c.height];
  }, [x, y]);
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function tap(page, cdp, at) {
  const p = await toPage(page, at);
  await touch(cdp, 'touchStart', [p]);
  await page.waitForTimeout(60);
  await touch(cdp, 'touchEnd', []);
}

async function drag(page, cdp, from, to) {
  const a = await toPage(page, from), b = await toPage(page, to);
  await touch(cdp, 'touchStart', [a]);
  for (let i = 1; i <= 8; i++) {
    await page.waitForTimeout(30);
    await touch(cdp, 'touchMove', [[a[0] + ((b[0] - a[0]) * i) / 8, a[1] + ((b[1] - a[1]) * i) / 8]]);
  }
  await touch(cdp, 'touchEnd', []);
}

async function screenPoint(page, name) {
  return page.evaluate((n) => JSON.parse(Module.ccall('gt_screen_point', 'string', ['string'], [n])), name);
}

// A fresh install opens with the story intro. As a player would, touch the sky until the skip button shows
// (after the story's first three seconds) and press it (or start, at the story's end); that opens the first
// level, whose home button leads to the home scene.
async function passStory(page, cdp, what) {
  const end = Date.now() + 90 * 1000;
  let last;
  while (Date.now() < end) {
    try {
      last = await state(page);
    } catch {
      await page.waitForTimeout(200);  // the module is not up yet
      continue;
    }
    if (last.scene === 'HomeScene') return last;
    if (last.scene === 'Start') {
      const button = (await screenPoint(page, 'SkipButton')) || (await screenPoint(page, 'StartButton'));
      const sky = await page.evaluate(() => [canvas.width / 2, canvas.height * 0.2]);
      await tap(page, cdp, button || sky);
    } else if (last.scene.startsWith('LP') && last.touchActive) {
      const home = await screenPoint(page, 'Home-Button');
      if (home) await tap(page, cdp, home);
    }
    await page.waitForTimeout(700);
  }
  throw new Error(`timed out getting past the story to ${what}; last state ${JSON.stringify(last)}`);
}

async function openPhone(browser, url, width, height, scale) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  return { context, page, errors, cdp: await context.newCDPSession(page) };
}

const size = downloadSize();
console.log(`first download: ${(size.raw / 1048576).toFixed(2)} MB raw, ${(size.brotli / 1048576).toFixed(2)} MB with brotli (limit 2 MB)`);
check('first download within 2 MB with brotli', size.brotli <= DOWNLOAD_LIMIT, `${size.brotli} bytes`);

const server = await serve(build, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: findChromium(), headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
try {
  // A phone of 390x844 points at three device pixels a point.
  const phone = await openPhone(browser, url, 390, 844, 3);
  const { page, cdp } = phone;
  await passStory(page, cdp, 'the home scene');
  const dims = await page.evaluate(() => [canvas.width, canvas.height]);
  check('canvas drawn at the device pixel ratio', dims[0] === 1170 && dims[1] === 2532, dims.join('x'));
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(shots, 'home-390x844.png') });

  const play = await screenPoint(page, 'PlayButton');
  check('home shows the play button', play !== null);
  await tap(page, cdp, play);
  let s = await waitFor(page, 'level 1 of pack 1 taking touch',
    (x) => x.scene.startsWith('LP') && x.touchActive && Object.keys(x.cells).length > 0, 60);
  check('play opens level 1 of pack 1', s.pack === 1 && s.level === 1, `${s.scene} pack ${s.pack} level ${s.level}`);
  await page.screenshot({ path: join(shots, 'level-390x844.png') });

  const layout = JSON.parse(readFileSync(join(source, 'assets/levels/pack-01.json'))).levels.find((l) => l.level === 1);
  for (const move of layout.solution) {
    if (move.slide) {
      const [c0, r0, c1, r1] = move.slide;
      await drag(page, cdp, s.cells[`${c0},${r0}`], s.cells[`${c1},${r1}`]);
    } else {
      const [c, r] = move.turn;
      await tap(page, cdp, s.cells[`${c},${r}`]);
    }
    await page.waitForTimeout(700);
  }
  s = await waitFor(page, 'the completed dialog', (x) => x.completedDialog, 60);
  check('solving the level shows the completed dialog', s.completedDialog && s.goalAchieved);
  await page.screenshot({ path: join(shots, 'completed-390x844.png') });
  const progress = { open: s.pack1Open, stars: s.pack1Stars };
  check('the win opens level 2 and keeps the ghosts caught', progress.open === 2 && progress.stars > 0,
    JSON.stringify(progress));

  // The saved game reaches the browser's storage in the background; then a reload must find it.
  await page.waitForFunction(() => Module.gtPersisted(), null, { timeout: 10000 });
  await page.reload();
  s = await waitFor(page, 'the home scene after the reload', (x) => x.scene === 'HomeScene', 60);
  check('progress kept over a reload', s.pack1Open === progress.open && s.pack1Stars === progress.stars,
    JSON.stringify({ open: s.pack1Open, stars: s.pack1Stars }));

  // Hindi and Bangla: shaped as on the desktop, and drawn.
  const golden = JSON.parse(readFileSync(join(here, 'shaping_golden.json')));
  for (const c of golden.cases) {
    const runs = await page.evaluate(([t, px]) => JSON.parse(Module.ccall('gt_shape', 'string', ['string', 'number'], [t, px])),
      [c.text, golden.pixelSize]);
    check(`"${c.text}" shapes as on the desktop`, JSON.stringify(runs) === JSON.stringify(c.runs));
  }
  for (const lang of ['Hindi', 'Bangla']) {
    const ok = await page.evaluate((l) => Module.ccall('gt_set_language', 'number', ['string'], [l]), lang);
    check(`language ${lang} available`, ok === 1);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(shots, `home-${lang}-390x844.png`) });
  }
  check('no console errors (390x844)', phone.errors.length === 0, phone.errors.join(' | '));
  await phone.context.close();

  // A second phone shape, 412x915 points: the home scene and a level.
  const other = await openPhone(browser, url, 412, 915, 2.625);
  await passStory(other.page, other.cdp, 'the home scene (412x915)');
  await other.page.waitForTimeout(1500);
  await other.page.screenshot({ path: join(shots, 'home-412x915.png') });
  await tap(other.page, other.cdp, await screenPoint(other.page, 'PlayButton'));
  await waitFor(other.page, 'a level (412x915)', (x) => x.scene.startsWith('LP') && x.touchActive, 60);
  await other.page.waitForTimeout(800);
  await other.page.screenshot({ path: join(shots, 'level-412x915.png') });
  // The browser's back goes to the game and does not leave the page.
  await other.page.goBack();
  await other.page.waitForTimeout(800);
  check('browser back stays on the game', other.page.url() === url && (await state(other.page)).scene !== '',
    other.page.url());
  check('no console errors (412x915)', other.errors.length === 0, other.errors.join(' | '));
  await other.context.close();

  // A browser without WebAssembly gets a clear message instead of a broken page.
  const old = await browser.newContext({ viewport: { width: 390, height: 844 } });
  await old.addInitScript(() => { delete globalThis.WebAssembly; });
  const oldPage = await old.newPage();
  await oldPage.goto(url);
  const message = await oldPage.locator('#message').innerText({ timeout: 5000 });
  check('a browser without WebAssembly is told so', /needs a browser with WebAssembly/.test(message), message);
  await old.close();
} catch (e) {
  check('browser run', false, e.message);
  for (const c of browser.contexts())
    for (const p of c.pages()) await p.screenshot({ path: join(shots, 'failure.png') }).catch(() => {});
} finally {
  await browser.close();
  server.close();
}
console.log(`screenshots in ${shots}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
