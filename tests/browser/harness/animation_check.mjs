// SPDX-License-Identifier: GPL-3.0-or-later
// The exported animations as browsers show them: each file of a case list in an <img> or a
// paused <video> at a chosen time, over a page of a chosen colour, taken as a screenshot.
//
//   node animation_check.mjs DIR [--engines chromium,firefox]
// DIR/cases.json lists {name, file, element ("img" or "video"), type (for a video's
// canPlayType), time (seconds, where the video is sought) and frameStart (where the frame
// shown there starts), width, height, background}. Writes DIR/ENGINE-NAME-0.png and the
// next screenshots to -1 and -2, or
// DIR/ENGINE-NAME.txt saying why the engine shows nothing. Exits 0 when every screenshot was
// taken or told why not, 2 on a failure of the harness, 77 without the npm packages.
import {existsSync} from 'node:fs';
import {readFile, writeFile} from 'node:fs/promises';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const kShots = 3;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function pageFor(c) {
  const place = 'position:absolute;left:0;top:0';
  const element = c.element === 'video'
    ? `<video id="shown" muted preload="auto" style="${place}"></video>`
    : `<img id="shown" src="${c.file}" style="${place}">`;
  return `<!DOCTYPE html>
<html><head><meta charset="UTF-8"><title>${c.name}</title></head>
<body style="margin:0;overflow:hidden;background:${c.background}">${element}</body></html>
`;
}

// Run in the page: resolves once the picture or the video's frame at the time is shown,
// with "ok" or why not. It uses events only: the page harness holds the page's timers.
function showExpression(c) {
  if (c.element !== 'video')
    return `document.getElementById('shown').decode().then(() => 'ok', (e) => 'not decoded: ' + e)`;
  return `(async () => {
    const v = document.getElementById('shown');
    if (!v.canPlayType(${JSON.stringify(c.type)}))
      return 'cannot play ${c.type}';
    // From memory: the test server answers no range requests, without which Chromium
    // cannot seek.
    const file = await (await fetch(${JSON.stringify(c.file)})).blob();
    const loaded = new Promise((ok, fail) => {
      v.addEventListener('loadeddata', ok);
      v.addEventListener('error', () => fail(new Error('media error ' + (v.error && v.error.code))));
    });
    v.src = URL.createObjectURL(file);
    await loaded;
    v.pause();
    const seeked = new Promise((ok) => v.addEventListener('seeked', ok, {once: true}));
    // Where the engine tells when a frame is composited, wait for the sought one: the
    // seek's event can come before it reaches the screen.
    const presented = 'requestVideoFrameCallback' in v ? new Promise((ok) => {
      const wait = (now, frame) =>
        frame.mediaTime >= ${c.frameStart} ? ok() : v.requestVideoFrameCallback(wait);
      v.requestVideoFrameCallback(wait);
    }) : Promise.resolve();
    v.currentTime = ${c.time};
    await seeked;
    await presented;
    // And two of the page's own frames after it, so that the screenshot is taken of a
    // composition that holds it.
    for (let i = 0; i < 2; ++i)
      await new Promise((ok) => requestAnimationFrame(ok));
    return 'ok';
  })().catch((e) => String(e))`;
}

async function main() {
  if (!existsSync(path.join(here, 'node_modules', 'puppeteer-core'))) {
    console.log(`puppeteer-core is not installed in ${here}: run scripts/setup.sh (npm ci)`);
    process.exitCode = 77;
    return;
  }
  const {inEachEngine} = await import('./engines.mjs');
  const dir = process.argv[2];
  const at = process.argv.indexOf('--engines');
  const engines = at > 0 ? process.argv[at + 1].split(',') : ['chromium', 'firefox'];
  const cases = JSON.parse(await readFile(path.join(dir, 'cases.json'), 'utf8'));
  for (const c of cases)
    await writeFile(path.join(dir, `${c.name}.htm`), pageFor(c));
  await inEachEngine(engines, dir, async (engine, name, server) => {
    for (const c of cases) {
      const page = await engine.newPage();
      await page.open(`${server.url}${c.name}.htm`, c.width, c.height);
      const shown = await page.evaluate(showExpression(c));
      const stem = path.join(dir, `${name}-${c.name}`);
      if (shown !== 'ok') {
        await writeFile(`${stem}.txt`, `${shown}\n`);
        continue;
      }
      // The frame reaches the screen a little after the event, and headless Chromium now
      // and then takes a screenshot of the video's layer as it was before the seek: a few
      // of them, apart, of which one must show the frame.
      for (let shot = 0; shot < kShots; ++shot) {
        await sleep(400);
        await page.screenshot(`${stem}-${shot}.png`);
      }
    }
  });
  console.log(`animations shown in ${engines.join(', ')}`);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 2;
});
