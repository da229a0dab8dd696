// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's runtime against Chromium, Firefox and WebKit, frame by frame.
//
//   node differential.mjs --bin DIR --maker FILE --template FILE [--count N] [--set S]
//        [--frames F] [--engines chromium,firefox,webkit] [--pages test,current,pasted]
//        [--jobs J] [--screenshots DIR] [--keep DIR] [--samples DIR]
//
// Makes N random scripts (the maker program, set S), takes the samples' scripts from DIR
// (each folder with one script and its pictures) and for each one the trace of
// `runivo-tool play` and its pages: the test page (template plus the exact program,
// `runivo-tool testpage`), the page of the program for current browsers (`runivo-tool html
// --dialect current`), and a page of a user's own with two clipboard texts of that program
// pasted in (`runivo-tool script --dialect current`: this script and one without random
// numbers). Every page is played in every engine under the page harness; each picture's
// record of each frame must equal its script's trace, and the user's page must keep its
// own names. A difference prints the script, the first frame that differs and both
// records. Exits 0 when everything agrees, 1 otherwise, 77 without the npm packages.
import {execFile} from 'node:child_process';
import {copyFile, mkdtemp, mkdir, readdir, rm, writeFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';
import {enginesModule, runMain} from './harness_start.mjs';

const kEngineNames = ['chromium', 'firefox', 'webkit'];

const run = promisify(execFile);

function options(argv) {
  const o = {count: 50, set: 1, frames: 300, engines: kEngineNames.join(','), pages: 'test,current,pasted',
             jobs: 2, width: 640, height: 480};
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in o) && !['bin', 'maker', 'template', 'screenshots', 'keep', 'samples'].includes(key))
      throw new Error(`unknown option ${argv[i]}`);
    o[key] = argv[i + 1];
  }
  for (const key of ['count', 'set', 'frames', 'jobs'])
    o[key] = Number(o[key]);
  if (!o.bin || !o.maker || !o.template)
    throw new Error('--bin, --maker and --template are needed');
  o.engines = o.engines.split(',');
  o.pages = o.pages.split(',');
  return o;
}

// A page of a user's own, with scripts and names of its own (x, fc, boot), into which two
// clipboard texts of the program for current browsers are pasted as their hints say: the
// picture element into the body, the program where it was pasted.
function ownPage(first, second) {
  const pictureOf = (text) => text.split(/\r?\n/).filter((line) => line.startsWith('<img'));
  const programOf = (text) => text.split(/\r?\n/).filter((line) => !line.startsWith('<img') && !line.startsWith('<!--'));
  return ['<!DOCTYPE html>', '<html>', '<head>', '<meta charset="UTF-8">', '<title>My page</title>',
          '<script>var x = "mine"; var fc = "mine"; function boot(){ return "mine"; }</script>',
          '</head>', '<body>', '<p>Two characters on my own page.</p>',
          ...pictureOf(first), ...pictureOf(second), ...programOf(first), ...programOf(second),
          '</body>', '</html>', ''].join('\r\n');
}

// What the page's own script must still see after playing: nothing of it was replaced.
const kOwnNames = '[window.x, window.fc, typeof boot === "function" && boot(), ' +
                  'navigator.appName !== "Microsoft Internet Explorer" && !("posLeft" in document.body.style)]';
const kOwnNamesIntact = JSON.stringify(['mine', 'mine', 'mine', true]);

// The pages a script is played in: the file, the picture elements and whose trace each
// must follow, whether the program's globals are recorded, and how the page is written.
const kPages = {
  test: {file: 'testpage.htm', globals: true,
         pictures: (item) => [{selector: 'img[name="cImg"]', trace: item.trace}],
         write: (o, item, folder) => tool(o, ['testpage', item.script, '--template', o.template, '--out', folder])},
  current: {file: 'newpage.htm', globals: false,
            pictures: (item) => [{selector: 'img[id^="runivo"]', trace: item.trace}],
            write: (o, item, folder) => tool(o, ['html', item.script, '--dialect', 'current', '--out', folder])},
  pasted: {file: 'ownpage.htm', globals: false, check: kOwnNames, expected: kOwnNamesIntact,
           pictures: (item) => [{selector: `#${item.id}`, trace: item.trace},
                                {selector: `#${item.companion.id}`, trace: item.companion.trace}],
           write: async (o, item, folder) => writeFile(path.join(folder, 'ownpage.htm'),
                                                       ownPage(item.clipboard, item.companion.clipboard))},
};

// Runs `work` over `items` with at most `limit` at a time.
async function pool(items, limit, work) {
  let next = 0;
  const workers = Array.from({length: Math.min(limit, items.length)}, async () => {
    while (next < items.length) {
      const item = items[next++];
      await work(item);
    }
  });
  await Promise.all(workers);
}

const kFields = ['fc', 'x', 'y', 'picture', 'shown', 'fl', 'evc'];

// The first frame where the engine's record differs from the trace, on every field the
// engine records; null when they agree.
function firstDifference(trace, played) {
  const frames = Math.max(trace.length, played.length);
  for (let i = 0; i < frames; ++i) {
    const expected = trace[i];
    const actual = played[i];
    if (!expected || !actual)
      return {frame: i + 1, expected: expected || null, actual: actual || null};
    for (const field of kFields) {
      if (!(field in actual))
        continue;
      if (JSON.stringify(actual[field]) !== JSON.stringify(expected[field]))
        return {frame: i + 1, field, expected, actual};
    }
  }
  return null;
}

function tool(o, args) {
  return run(path.join(o.bin, 'runivo-tool'), args, {maxBuffer: 1 << 26});
}

// The samples' scripts copied among the random ones as sample-N.rnv, each with the pictures
// of its folder, which its pages show.
async function copySamples(o, work) {
  const samples = [];
  if (!o.samples)
    return samples;
  const folders = (await readdir(o.samples, {withFileTypes: true}))
    .filter((entry) => entry.isDirectory() && entry.name !== 'maker').map((entry) => entry.name).sort();
  for (const [i, folder] of folders.entries()) {
    const files = await readdir(path.join(o.samples, folder));
    const script = files.find((file) => file.endsWith('.rnv'));
    if (!script)
      continue;
    const name = `sample-${i}`;
    await copyFile(path.join(o.samples, folder, script), path.join(work, 'scripts', `${name}.rnv`));
    samples.push({name, pictures: files.filter((file) => /\.(png|gif)$/i.test(file))
                                        .map((file) => path.join(o.samples, folder, file))});
  }
  return samples;
}

// The script's name, file, seed, trace and clipboard text for current browsers.
async function prepare(o, work, index) {
  const name = typeof index === 'string' ? index : `script-${String(index).padStart(4, '0')}`;
  const script = path.join(work, 'scripts', `${name}.rnv`);
  const seed = typeof index === 'string' ? 1 : 1000 + index;
  const played = await tool(o, ['play', script, '--frames', String(o.frames), '--seed', String(seed),
                                '--size', `${o.width}x${o.height}`]);
  const trace = played.stdout.split('\n').filter((line) => line).map((line) => JSON.parse(line));
  const clipboard = (await tool(o, ['script', '--dialect', 'current', script])).stdout;
  const id = /<img id="([^"]+)"/.exec(clipboard)[1];
  return {name, script, seed, trace, clipboard, id};
}

async function writePages(o, work, item) {
  const folder = path.join(work, 'pages', item.name);
  await mkdir(folder, {recursive: true});
  for (const kind of o.pages)
    await kPages[kind].write(o, item, folder);
  for (const picture of item.pictures || [])
    await copyFile(picture, path.join(folder, path.basename(picture)));
}

async function listing(o, script) {
  return (await tool(o, ['listing', script])).stdout;
}

function pageUrl(server, item, kind) {
  return `${server.url}pages/${item.name}/${kPages[kind].file}?seed=${item.seed}`;
}

// Plays the page: the harness's answer, and what the page's own names are afterwards.
async function playInEngine(o, server, page, item, kind, frames = o.frames) {
  const url = pageUrl(server, item, kind);
  await page.open(url, o.width, o.height);
  for (let tries = 0; !(await page.evaluate('window.__runivoHarness && window.__runivoHarness.ready()')); ++tries) {
    if (tries > 200)
      throw new Error(`${url} did not load`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const selectors = kPages[kind].pictures(item).map((p) => p.selector);
  const answer = JSON.parse(await page.evaluate(
    `window.__runivoHarness.play(${frames}, ${JSON.stringify(selectors)}, ${kPages[kind].globals})`));
  if (kPages[kind].check)
    answer.own = JSON.stringify(await page.evaluate(kPages[kind].check));
  return answer;
}

// Every failure of one page in one engine, as {message, difference}.
function compare(o, item, kind, answer) {
  const failures = [];
  if (answer.error)
    failures.push({message: answer.error});
  if (answer.width !== o.width || answer.height !== o.height)
    failures.push({message: `the page was ${answer.width}x${answer.height}, not ${o.width}x${o.height}`});
  if (kPages[kind].check && answer.own !== kPages[kind].expected)
    failures.push({message: `the page's own names became ${answer.own}`});
  kPages[kind].pictures(item).forEach((picture, i) => {
    const difference = firstDifference(picture.trace, answer.frames[i] || []);
    if (difference)
      failures.push({message: `picture ${picture.selector}`, difference});
  });
  return failures;
}

async function main() {
  const o = options(process.argv.slice(2));
  const module = await enginesModule();
  if (!module)
    return;
  const started = Date.now();
  const work = o.keep || await mkdtemp(path.join(os.tmpdir(), 'runivo-differential-'));
  await mkdir(path.join(work, 'scripts'), {recursive: true});
  await run(o.maker, [String(o.set), String(o.count), path.join(work, 'scripts')]);

  const samples = await copySamples(o, work);
  const items = [];
  await pool([...Array(o.count).keys()], 4, async (i) => { items[i] = await prepare(o, work, i); });
  for (const sample of samples)
    items.push({...await prepare(o, work, sample.name), pictures: sample.pictures});
  // The second program on a user's page draws no random number, so that the first one's
  // draws stay its own.
  const companion = await prepare(o, work, 'companion');
  for (const item of items)
    item.companion = companion;
  await pool(items, 4, (item) => writePages(o, work, item));
  const failures = [];
  let compared = 0;
  const frameCounts = items.map((item) => item.trace.length);
  await module.inEachEngine(o.engines, work, async (engine, engineName, server) => {
    const pages = [];
    for (let j = 0; j < o.jobs; ++j)
      pages.push(await engine.newPage());
    const tasks = items.flatMap((item) => o.pages.map((kind) => ({item, kind})));
    let next = 0;
    await Promise.all(pages.map(async (page) => {
      while (next < tasks.length) {
        const {item, kind} = tasks[next++];
        try {
          const answer = await playInEngine(o, server, page, item, kind);
          ++compared;
          for (const failure of compare(o, item, kind, answer))
            failures.push({engine: engineName, kind, item, ...failure});
        } catch (error) {
          failures.push({engine: engineName, kind, item, message: String(error)});
        }
      }
    }));
    if (o.screenshots) {
      await mkdir(o.screenshots, {recursive: true});
      for (const kind of o.pages) {
        await playInEngine(o, server, pages[0], items[0], kind, 40);
        await pages[0].screenshot(path.join(o.screenshots, `${engineName}-${kind}page.png`));
      }
    }
  });

  for (const f of failures.slice(0, 5)) {
    console.log(`== ${f.item.name} in ${f.engine}, ${kPages[f.kind].file} (seed ${f.item.seed})`);
    if (f.message)
      console.log(`   ${f.message}`);
    if (f.difference) {
      const d = f.difference;
      console.log(`   first difference at frame ${d.frame}${d.field ? `, field ${d.field}` : ''}`);
      console.log(`   runivo-tool play: ${JSON.stringify(d.expected)}`);
      console.log(`   ${f.engine.padEnd(16)}: ${JSON.stringify(d.actual)}`);
    }
    console.log((await listing(o, f.item.script)).replace(/^/gm, '   | '));
  }
  if (failures.length > 5)
    console.log(`... and ${failures.length - 5} more`);
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  const full = frameCounts.filter((n) => n >= o.frames).length;
  console.log(`${o.count} scripts and ${samples.length} samples (${full} played all ${o.frames} frames, the others ended), ` +
              `${o.pages.join(' and ')} pages, ${o.engines.join(', ')}: ${compared} runs compared, ` +
              `${failures.length} differ; ${seconds} s`);
  if (!o.keep)
    await rm(work, {recursive: true, force: true});
  process.exitCode = failures.length ? 1 : 0;
}

runMain(main);
