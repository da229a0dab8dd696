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
import {writeFile} from 'node:fs/promises';
import {performance} from 'node:perf_hooks';
import {runMain} from './harness_start.mjs';
import {pictureDecoded, showEachCase, videoLoaded} from './shown_animation.mjs';

// The least time from one screenshot to the next: a few dozen over the while.
const kPaceMs = 20;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Run in the page: resolves once the picture is shown or the video plays, with "ok" or why
// not.
function showExpression(c) {
  if (c.element !== 'video')
    return pictureDecoded();
  return videoLoaded(c, 'canplaythrough', 'await v.play();');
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
  const engines = await showEachCase({
    pageOptions: () => ({loop: true}),
    show: showExpression,
    take: async (page, c, stem) => writeFile(`${stem}.json`, JSON.stringify(await takeRow(page, c))),
  });
  if (engines)
    console.log(`animations taken in ${engines.join(', ')}`);
}

runMain(main);
