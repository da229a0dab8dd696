// SPDX-License-Identifier: GPL-3.0-or-later
// The page harness's own promises, in every engine: timers wait for play() and run on its
// virtual clock in due order (ties in the order they were set), setTimeout runs once with
// its arguments, code strings run as global code, cleared timers never run, pictures are
// complete at once, and frames are counted for the picture their program showed.
//
//   node clock_check.mjs [--engines chromium,firefox,webkit]
// Exits 0 when every engine keeps them, 1 otherwise, 77 without the npm packages.
import {mkdtemp, rm, writeFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {enginesAsked, enginesModule, runMain} from './harness_start.mjs';


const kPage = `<!DOCTYPE html>
<html><head><meta charset="UTF-8"><title>clock</title></head><body>
<img id="other" src="other.gif" style="position:absolute">
<img id="p" style="position:absolute;display:none">
<script>
var log = [];
var t = function () { return window.__runivoHarness.now(); };
setTimeout("log.push('string ' + t() + ' ' + (typeof this.log))", 30);
setTimeout(function (a, b) { log.push('function ' + a + b + ' ' + t()); }, 20, 'x', 'y');
clearTimeout(setTimeout(function () { log.push('cleared'); }, 10));
var n = 0;
var every = setInterval(function () {
  log.push('interval ' + t());
  if (++n == 3) clearInterval(every);
}, 15);
setTimeout(function () { log.push('tie first'); }, 45);
setTimeout(function () { log.push('tie second'); }, 45);
var picture = new Image();
picture.src = "missing.gif";
log.push('complete ' + picture.complete);
var image = document.getElementById('p');
var left = 0;
function doframe() { left += 1; image.style.left = left + 'px'; }
window.onload = function () { image.style.display = ''; setInterval(doframe, 100); };
</script>
</body></html>
`;

const kBeforePlay = JSON.stringify(['complete true']);
const kAfterPlay = JSON.stringify(['complete true', 'interval 15', 'function xy 20', 'string 30 object',
                                   'interval 30', 'interval 45', 'tie first', 'tie second']);

async function main() {
  const engines = enginesAsked(['chromium', 'firefox', 'webkit']);
  const module = await enginesModule();
  if (!module)
    return;
  const work = await mkdtemp(path.join(os.tmpdir(), 'runivo-clock-'));
  await writeFile(path.join(work, 'clock.htm'), kPage);
  const failures = [];
  try {
    await module.inEachEngine(engines, work, async (engine, name, server) => {
      const page = await engine.newPage();
      await page.open(`${server.url}clock.htm?seed=1`, 640, 480);
      // Real time passes, but no timer of the page runs before play().
      await new Promise((resolve) => setTimeout(resolve, 300));
      const before = JSON.stringify(await page.evaluate('log.slice()'));
      const answer = JSON.parse(await page.evaluate('window.__runivoHarness.play(2, ["#p", "#other"], false)'));
      const after = JSON.stringify(await page.evaluate('log.slice()'));
      const frames = JSON.stringify(answer.frames.map((list) => list.map((f) => [f.fc, f.x, f.shown])));
      const checks = [['before play', before, kBeforePlay], ['after play', after, kAfterPlay],
                      ['frames', frames, JSON.stringify([[[1, 1, true], [2, 2, true]], []])],
                      ['error', String(answer.error), 'null']];
      for (const [what, actual, expected] of checks)
        if (actual !== expected)
          failures.push(`${name}, ${what}: ${actual}\n   expected ${expected}`);
    });
  } finally {
    await rm(work, {recursive: true, force: true});
  }
  for (const failure of failures)
    console.log(failure);
  console.log(`page harness clock in ${engines.join(', ')}: ${failures.length ? 'FAILED' : 'as promised'}`);
  process.exitCode = failures.length ? 1 : 0;
}

runMain(main);
