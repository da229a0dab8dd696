// SPDX-License-Identifier: GPL-3.0-or-later
// How fast an exported animation plays in a browser: each file of a case list is shown in
// an <img> or a playing <video>, and one row of the page is taken as a screenshot, again
// and again for a while, each timed.
//
//   node animation_speed.mjs DIR [--engines chromium,firefox]
// DIR/cases.json lists {name, file, element ("img" or "video"), type (for a video's
// canPlayType), width, height, row (the row taken), seconds (how long)}. Writes
// DIR/ENGINE-NAME.json, the screenshots as [{ms, png}, ...] (milliseconds from the first,
// halfway through the taking; the row as PNG bytes in base64), or DIR/ENGINE-NAME.txt
// saying why the engine shows nothing. Exits 0 when every case was taken or told why not,
// 2 on a failure of the harness, 77 without the npm packages.
//
// Screenshots, not the element drawn into a canvas: a canvas is given the first frame of an
// animated picture, whatever the page shows.
import {existsSync} from 'node:fs';
import {readFile, writeFile} from 'node:fs/promises';
import path from 'node:path';
import {performance} from 'node:perf_hooks';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
// The least time from one screenshot to the next: a few dozen over the while.
const kPaceMs = 20;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function pageFor(c) {
  const place = 'position:absolute;left:0;top:0';
  const element = c.element === 'video'
    ? `<video id="shown" muted loop preload="auto" style="${place}"></video>`
    : `<img id="shown" src="${c.file}" style="${place}">`;
  return `<!DOCTYPE html>
<html><head><meta charset="UTF-8"><title>${c.name}</title></head>
<body style="margin:0;overflow:hidden;background:#fff">${element}</body></html>
`;
}

// Run in the page: resolves once the picture is shown or the video plays, with "ok" or why
// not. It uses events only: the page harness holds the page's timers.
function showExpression(c) {
  if (c.element !== 'video')
    return `document.getElementById('shown').decode().then(() => 'ok', (e) => 'not decoded: ' + e)`;
  return `(async () => {
    const v = document.getElementById('shown');
    if (!v.canPlayType(${JSON.stringify(c.type)}))
      return 'cannot play ${c.type}';
    // From memory: the test server answers no range requests.
    const file = await (await fetch(${JSON.stringify(c.file)})).blob();
    const ready = new Promise((ok, fail) => {
      v.addEventListener('canplaythrough', ok, {once: true});
      v.addEventListener('error', () => fail(new Error('media error ' + (v.error && v.error.code))));
    });
    v.src = URL.createObjectURL(file);
    await ready;
    await v.play();
    return 'ok';
  })().catch((e) => String(e))`;
}

async function takeRow(page, c) {
  const shots = [];
  const clip = {x: 0, y: c.row, width: c.width, height: 1};
  const start = performance.now();
  for (let next = start; performance.now() - start < c.seconds * 1000; next += kPaceMs) {
    await sleep(next - performance.now());
    const before = performance.now();
    const png = await page.capture(clip);
    const after = performance.now();
    shots.push({ms: (before + after) / 2 - start, png});
  }
  return shots;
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
      if (shown === 'ok')
        await writeFile(`${stem}.json`, JSON.stringify(await takeRow(page, c)));
      else
        await writeFile(`${stem}.txt`, `${shown}\n`);
      // A page left open would go on playing beside the next.
      await page.close();
    }
  });
  console.log(`animations taken in ${engines.join(', ')}`);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 2;
});
