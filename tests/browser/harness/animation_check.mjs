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
import {runMain} from './harness_start.mjs';
import {pictureDecoded, showEachCase, videoLoaded} from './shown_animation.mjs';

const kShots = 3;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Run in the page: resolves once the picture or the video's frame at the time is shown,
// with "ok" or why not.
function showExpression(c) {
  if (c.element !== 'video')
    return pictureDecoded();
  return videoLoaded(c, 'loadeddata', `v.pause();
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
      await new Promise((ok) => requestAnimationFrame(ok));`);
}

async function main() {
  const engines = await showEachCase({
    pageOptions: (c) => ({background: c.background}),
    show: showExpression,
    // The frame reaches the screen a little after the event, and headless Chromium now and
    // then takes a screenshot of the video's layer as it was before the seek: a few of
    // them, apart, of which one must show the frame.
    take: async (page, c, stem) => {
      for (let shot = 0; shot < kShots; ++shot) {
        await sleep(400);
        await page.screenshot(`${stem}-${shot}.png`);
      }
    },
  });
  if (engines)
    console.log(`animations shown in ${engines.join(', ')}`);
}

runMain(main);
