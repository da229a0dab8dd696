// SPDX-License-Identifier: GPL-3.0-or-later
// An exported animation on a page of its own, as the format checks show it: a case
// {name, file, element ("img" or "video"), type (for a video's canPlayType)} in an <img> or
// a <video> at the page's top left.
import {readFile, writeFile} from 'node:fs/promises';
import path from 'node:path';
import {enginesAsked, enginesModule} from './harness_start.mjs';

export function animationPage(c, {background = '#fff', loop = false} = {}) {
  const place = 'position:absolute;left:0;top:0';
  const element = c.element === 'video'
    ? `<video id="shown" muted${loop ? ' loop' : ''} preload="auto" style="${place}"></video>`
    : `<img id="shown" src="${c.file}" style="${place}">`;
  return `<!DOCTYPE html>
<html><head><meta charset="UTF-8"><title>${c.name}</title></head>
<body style="margin:0;overflow:hidden;background:${background}">${element}</body></html>
`;
}

// Run in the page: resolves with "ok" once the picture is decoded, or why not.
export function pictureDecoded() {
  return `document.getElementById('shown').decode().then(() => 'ok', (e) => 'not decoded: ' + e)`;
}

// Run in the page: resolves once the video has had `event` and `then` (statements of an
// async function, holding the video as v) has run, with "ok" or why not. It uses events
// only: the page harness holds the page's timers.
export function videoLoaded(c, event, then) {
  return `(async () => {
    const v = document.getElementById('shown');
    if (!v.canPlayType(${JSON.stringify(c.type)}))
      return 'cannot play ${c.type}';
    // From memory: the test server answers no range requests, without which Chromium
    // cannot seek.
    const file = await (await fetch(${JSON.stringify(c.file)})).blob();
    const loaded = new Promise((ok, fail) => {
      v.addEventListener('${event}', ok, {once: true});
      v.addEventListener('error', () => fail(new Error('media error ' + (v.error && v.error.code))));
    });
    v.src = URL.createObjectURL(file);
    await loaded;
    ${then}
    return 'ok';
  })().catch((e) => String(e))`;
}

// Shows each case of DIR/cases.json (DIR the first argument) on a page of its own, in each
// engine asked, and closes the page after: a page left open would go on playing beside the
// next. Once a page shows its case, `take(page, c, stem)` keeps what is seen under the stem
// DIR/ENGINE-NAME; DIR/ENGINE-NAME.txt says why the engine shows nothing. Returns the
// engines, or null when the npm packages are missing.
export async function showEachCase({pageOptions, show, take}) {
  const engines = enginesAsked(['chromium', 'firefox']);
  const module = await enginesModule();
  if (!module)
    return null;
  const dir = process.argv[2];
  const cases = JSON.parse(await readFile(path.join(dir, 'cases.json'), 'utf8'));
  for (const c of cases)
    await writeFile(path.join(dir, `${c.name}.htm`), animationPage(c, pageOptions(c)));
  await module.inEachEngine(engines, dir, async (engine, name, server) => {
    for (const c of cases) {
      const page = await engine.newPage();
      await page.open(`${server.url}${c.name}.htm`, c.width, c.height);
      const shown = await page.evaluate(show(c));
      const stem = path.join(dir, `${name}-${c.name}`);
      if (shown === 'ok')
        await take(page, c, stem);
      else
        await writeFile(`${stem}.txt`, `${shown}\n`);
      await page.close();
    }
  });
  return engines;
}
