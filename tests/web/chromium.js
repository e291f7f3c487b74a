// chromium.js URL SHOTDIR PROFILEDIR: a new player in headless Chromium on a phone's screen
// (390 x 844 CSS pixels at pixel ratio 3, touch only) takes the first card, taps through the
// story's pages and the sky dive,
// grabs on the play screen until an egg hatches, catches the creature, and reloads the page:
// the creature must still be there. Prints the download and memory figures.
'use strict';
const puppeteer = require('puppeteer-core');
const fs = require('fs');
const path = require('path');

const [url, shots, profile] = process.argv.slice(2);
fs.mkdirSync(shots, {recursive: true});
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
let page;

function fail(why) { throw new Error(why); }
// The state dump the scripted runs read, with which of the named objects are active.
const watched = ['LoaderCover', 'BlockInteractionMask', 'PopupCatch', 'PopupRemove', 'btnGo', 'btnGrab'];
const state = () => page.evaluate(names => {
  if (!window.Module || !Module.fzState) return null;
  const s = Module.fzState();
  s.active = names.filter(n => Module.fzActive(n));
  return s;
}, watched);

// Waits (real time: the page runs on the browser's clock) until test(state) holds.
async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let s = null;
  while (Date.now() < end) {
    s = await state();
    if (s && test(s)) return s;
    await new Promise(r => setTimeout(r, 100));
  }
  fail(`timed out after ${seconds} s waiting for ${what} (scene ${s && s.scene}, popups ${s && JSON.stringify(s.popups)}, ` +
       `tutorial ${s && JSON.stringify(s.tutorial)}, guide ${s && JSON.stringify(s.guide)}, claw ${s && JSON.stringify(s.claw)}, active ${s && JSON.stringify(s.active)})`);
}
const active = (s, name) => s.active.includes(name);

// Taps an object where the player sees it: its reference point through the page's 9:16 fit.
async function tap(name, optional) {
  // Where the tutorial's focus guide points at it, its hot spot takes the tap.
  const g = (await state()).guide;
  const p = (g && g.ready && g.active && g.target && g.target.endsWith(name)) ? {x: g.x, y: g.y}
                                                                         : await page.evaluate(n => Module.fzPoint(n), name);
  if (!p && optional) return false;
  if (!p) fail(`there is no ${name} to tap (guide ${JSON.stringify(g)}, active ${JSON.stringify((await state()).active)})`);
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return {x: r.left, y: r.top, w: r.width, h: r.height}; });
  const scale = Math.min(box.w / 1080, box.h / 1920);
  const x = box.x + (box.w - 1080 * scale) / 2 + p.x * scale, y = box.y + (box.h - 1920 * scale) / 2 + p.y * scale;
  await page.touchscreen.tap(x, y);
  return true;
}
// A finger drawn through reference points (1080 x 1920) with the touch screen.
async function swipe(points) {
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return {x: r.left, y: r.top, w: r.width, h: r.height}; });
  const scale = Math.min(box.w / 1080, box.h / 1920);
  const at = p => ({x: box.x + (box.w - 1080 * scale) / 2 + p[0] * scale, y: box.y + (box.h - 1920 * scale) / 2 + p[1] * scale});
  const first = at(points[0]);
  await page.touchscreen.touchStart(first.x, first.y);
  for (const p of points.slice(1)) {
    const q = at(p);
    for (let i = 0; i < 10; ++i) { await page.touchscreen.touchMove(q.x, q.y); await new Promise(r => setTimeout(r, 30)); }
  }
  await page.touchscreen.touchEnd();
}
const shot = name => page.screenshot({path: path.join(shots, name)});
async function stored() {
  const end = Date.now() + 20000;
  while (await page.evaluate(() => Module.fzSyncPending())) {
    if (Date.now() > end) fail('the save is not stored in IndexedDB after 20 s');
    await new Promise(r => setTimeout(r, 50));
  }
  if (!(await page.evaluate(() => Module.fzStoredCount || 0))) fail('nothing was stored in IndexedDB');
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  let bytes = 0;
  try {
    page = await browser.newPage();
    page.on('console', m => { if (/error|abort/i.test(m.text())) console.log('page:', m.text()); });
    page.on('pageerror', e => console.log('page error:', e.message));
    page.on('response', async r => { const len = Number(r.headers()['content-length'] || 0); bytes += len; });
    await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/150.0 Mobile Safari/537.36'});
    const started = Date.now();
    await page.goto(url);
    let s = await until('the story', s => s.scene === 'StoryScreen' && !active(s, 'LoaderCover'), 120);
    console.log(`chromium: the story after ${((Date.now() - started) / 1000).toFixed(1)} s, ${(bytes / 1e6).toFixed(2)} MB downloaded`);
    await shot('1-story.png');
    // OK takes the first card; each page's button turns it, the last one leaves the story.
    await tap('btnOkay');
    const settled = s => (s.panels || []).every(p => !p.transitioning);
    for (let turn = 0; ; ++turn) {
      s = await until('a story page', s => s.scene !== 'StoryScreen' || settled(s), 10);
      if (s.scene !== 'StoryScreen') break;
      if (turn === 10) fail('ten taps and the story goes on');
      if (turn === 1) await shot('1b-story-page.png');
      await tap('btnContinue', true);
      await new Promise(r => setTimeout(r, 300));
    }
    await until('the sky dive', s => s.scene === 'CharacterSkyDiveScreen' && !active(s, 'LoaderCover') && active(s, 'btnGo'), 30);
    await shot('2-sky-dive.png');
    await tap('btnGo');
    s = await until('the play screen', s => s.scene === 'PlayScreen' && !active(s, 'LoaderCover'), 30);
    await shot('3-play.png');
    // Where the tutorial's focus guide points at an object, only its hot spot takes a tap: wait
    // until the guide has settled there.
    const guided = (s, name) => s.guide && s.guide.ready && s.guide.active && s.guide.target.endsWith(name);
    for (let grab = 1; ; ++grab) {
      // The tutorial's first lesson hides GRAB until the player has swiped the claw; the egg it
      // drops in comes a moment after the play screen.
      s = await until('the claw over an egg at rest', s => s.claw && s.claw.ready && s.prizesAtRest && (s.prizes || []).length &&
                      ((s.tutorial && s.tutorial.step === 'swipe') || active(s, 'btnGrab')), 60);
      if (s.tutorial && s.tutorial.step === 'swipe') {
        await swipe([[s.claw.screenX, 1000], [s.prizes[0].screenX, 1000]]);
        await until('the focus guide on GRAB', s => guided(s, 'btnGrab'), 20);
      }
      await until('the claw and GRAB', s => s.claw && s.claw.ready && s.prizesAtRest && active(s, 'btnGrab') &&
                  (!(s.guide && s.guide.active) || guided(s, 'btnGrab')), 60);
      await tap('btnGrab');
      s = await until('the grab to end', s => active(s, 'PopupCatch') || (s.claw && s.claw.grabs >= grab && s.claw.ready), 60);
      if (active(s, 'PopupCatch')) break;
      if (grab === 10) fail('ten grabs and no egg');
    }
    await until('the catch popup', s => (s.guide && s.guide.active) ? guided(s, 'btnCatch') : !active(s, 'BlockInteractionMask'), 20);
    await shot('4-catch.png');
    await tap('btnCatch');
    s = await until('the creature in its slot', s => !active(s, 'PopupCatch') && s.claw.ready &&
                    s.data.fuzzletDatas.some(f => f && f.fuzzletId > 0), 20);
    let caught = s.data.fuzzletDatas.map(f => f && f.fuzzletId);
    // The game saved as the grab ended; the page stores the save in IndexedDB right after.
    await stored();
    const heap = await page.evaluate(() => Module.HEAP8.length);
    await shot('5-caught.png');
    console.log(`chromium: caught ${JSON.stringify(caught)}; memory ${(heap / 1048576).toFixed(0)} MiB`);

    // FUZZLET_WEB_PLAY_SECONDS=N: N seconds more play (the tutorial's guide followed, the claw
    // aimed over a prize before each grab, what hatches caught, any other popup backed out of)
    // before the reload, for the memory figure of a longer session.
    const playFor = Number(process.env.FUZZLET_WEB_PLAY_SECONDS || 0);
    if (playFor > 0) {
      let grabs = 0, peak = heap;
      const seen = new Set();
      const end = Date.now() + playFor * 1000;
      while (Date.now() < end) {
        s = await state();
        peak = Math.max(peak, await page.evaluate(() => Module.HEAP8.length));
        (s.popups || []).concat([s.scene]).forEach(n => seen.add(n));
        // Whatever is on the screen: follow the tutorial's guide, catch what hatches, back out of
        // any other popup, else aim over a prize and grab.
        const others = (s.popups || []).filter(p => p !== 'PopupCatch');
        if (s.guide && s.guide.active) {
          if (s.guide.ready) await tap(s.guide.target.split('/').pop(), true);
        } else if (others.length || active(s, 'PopupRemove')) {
          await page.keyboard.press('Escape');
        } else if (active(s, 'PopupCatch')) {
          // A hatchling is caught; an evolution is only shown, with OKAY.
          if (!await tap('btnCatch', true)) await tap('btnOkey', true);
        } else if (s.claw && s.claw.ready && s.prizesAtRest && active(s, 'btnGrab')) {
          const prizes = s.prizes || [];
          if (prizes.length) await swipe([[s.claw.screenX, 1000], [prizes[grabs % prizes.length].screenX, 1000]]);
          if (await tap('btnGrab', true)) ++grabs;
        }
        await new Promise(r => setTimeout(r, 500));
      }
      console.log(`chromium: the longer play met ${[...seen].join(', ')}; tutorial stage ${s.tutorial ? s.tutorial.stage : '-'}`);
      await shot('5b-played.png');
      console.log(`chromium: ${playFor} s more play, ${grabs} grabs; memory ${(peak / 1048576).toFixed(0)} MiB at most`);
      // Back to a settled screen (a popup left open may hold a choice not yet saved).
      for (let i = 0; i < 20 && (await state()).popups.length; ++i) {
        s = await state();
        // With every slot full a catch only leads to the no-room step: let the last one go.
        if (s.popups.some(p => p !== 'PopupCatch') || active(s, 'PopupRemove') || !active(s, 'PopupCatch')) await page.keyboard.press('Escape');
        else if (!await tap('btnOkey', true)) await tap('btnRelease', true);
        await new Promise(r => setTimeout(r, 500));
      }
      s = await until('the claw after the last grab', s => s.claw && s.claw.ready && !(s.popups || []).length, 60);
      caught = s.data.fuzzletDatas.map(f => f && f.fuzzletId);
      await stored();
    }

    await page.reload();
    // A player still in the tutorial comes back to the machine, one past it to the menu.
    s = await until('the game after the reload', s => ['PlayScreen', 'MenuScreen'].includes(s.scene) && !active(s, 'LoaderCover'), 120);
    const again = s.data.fuzzletDatas.map(f => f && f.fuzzletId);
    await shot('6-reloaded.png');
    if (JSON.stringify(again) !== JSON.stringify(caught)) fail(`after the reload the slots hold ${JSON.stringify(again)}, not ${JSON.stringify(caught)}`);
    console.log('chromium: the caught creature is still there after a reload');
    console.log('1 passed, 0 failed');
  } finally {
    await browser.close();
  }
})().catch(e => { console.log('chromium: ' + e.message); console.log('0 passed, 1 failed'); process.exit(1); });
