// The editor's runtime against Chromium, Firefox and WebKit, frame by frame.
//
//   node differential.mjs --bin DIR --maker FILE --template FILE [--count N] [--set S] [--frames F]
//        [--engines chromium,firefox,webkit] [--pages test,current] [--jobs J]
//        [--screenshots DIR] [--keep DIR]
//
// Makes N random scripts (the maker program, set S), and for each one the test
// page (template plus the exact program, `runivo-tool testpage`), the page of the program
// for current browsers (`runivo-tool html --dialect current`) and the trace of
// `runivo-tool play`. Every page is played in every engine under the page harness and its
// record of each frame must equal the trace's. A difference prints the script, the first
// frame that differs and both records. Exits 0 when everything agrees, 1 otherwise.
import {execFile} from 'node:child_process';
import {existsSync} from 'node:fs';
import {mkdtemp, mkdir, rm} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import {startServer} from './server.mjs';

// Exit code that CTest reads as "skipped": the npm packages are not installed here.
const kSkipped = 77;
const here = path.dirname(fileURLToPath(import.meta.url));
const kEngineNames = ['chromium', 'firefox', 'webkit'];

const run = promisify(execFile);

function options(argv) {
  const o = {count: 50, set: 1, frames: 300, engines: kEngineNames.join(','), pages: 'test,current',
             jobs: 2, width: 640, height: 480};
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in o) && !['bin', 'maker', 'template', 'screenshots', 'keep'].includes(key))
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

// The pages a script is played in: the file name, the picture element, how it is written.
const kPages = {
  test: {file: 'testpage.htm', selector: 'img[name="cImg"]',
         write: (o, script, folder) => ['testpage', script, '--template', o.template, '--out', folder]},
  current: {file: 'newpage.htm', selector: 'img[id^="runivo"]',
            write: (o, script, folder) => ['html', script, '--dialect', 'current', '--out', folder]},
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

async function prepare(o, work, index) {
  const name = `script-${String(index).padStart(4, '0')}`;
  const script = path.join(work, 'scripts', `${name}.rnv`);
  const folder = path.join(work, 'pages', name);
  await mkdir(folder, {recursive: true});
  const tool = path.join(o.bin, 'runivo-tool');
  for (const page of o.pages)
    await run(tool, kPages[page].write(o, script, folder));
  const seed = 1000 + index;
  const played = await run(tool, ['play', script, '--frames', String(o.frames), '--seed', String(seed),
                                  '--size', `${o.width}x${o.height}`], {maxBuffer: 1 << 26});
  const trace = played.stdout.split('\n').filter((line) => line).map((line) => JSON.parse(line));
  return {name, script, seed, trace};
}

async function listing(o, script) {
  const {stdout} = await run(path.join(o.bin, 'runivo-tool'), ['listing', script]);
  return stdout;
}

async function playInEngine(o, server, page, item, kind) {
  const url = `${server.url}pages/${item.name}/${kPages[kind].file}?seed=${item.seed}`;
  await page.open(url, o.width, o.height);
  for (let tries = 0; !(await page.evaluate('window.__runivoHarness && window.__runivoHarness.ready()')); ++tries) {
    if (tries > 200)
      throw new Error(`${url} did not load`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const answer = JSON.parse(await page.evaluate(
    `window.__runivoHarness.play(${o.frames}, ${JSON.stringify(kPages[kind].selector)})`));
  return answer;
}

async function main() {
  const o = options(process.argv.slice(2));
  if (!existsSync(path.join(here, 'node_modules', 'puppeteer-core'))) {
    console.log(`puppeteer-core is not installed in ${here}: run scripts/setup.sh (npm ci)`);
    process.exitCode = kSkipped;
    return;
  }
  const {launchEngine, startXvfb} = await import('./engines.mjs');
  const started = Date.now();
  const work = o.keep || await mkdtemp(path.join(os.tmpdir(), 'runivo-differential-'));
  await mkdir(path.join(work, 'scripts'), {recursive: true});
  await run(o.maker, [String(o.set), String(o.count), path.join(work, 'scripts')]);

  const items = [];
  await pool([...Array(o.count).keys()], 4, async (i) => { items[i] = await prepare(o, work, i); });
  const server = await startServer(work);
  const xvfb = o.engines.includes('webkit') ? await startXvfb() : null;
  const failures = [];
  let compared = 0;
  const frameCounts = items.map((item) => item.trace.length);
  try {
    await Promise.all(o.engines.map(async (engineName) => {
      const engine = await launchEngine(engineName, xvfb && xvfb.display);
      try {
        const pages = [];
        for (let j = 0; j < o.jobs; ++j)
          pages.push(await engine.newPage());
        const tasks = items.flatMap((item) => o.pages.map((kind) => ({item, kind})));
        let next = 0;
        await Promise.all(pages.map(async (page) => {
          while (next < tasks.length) {
            const {item, kind} = tasks[next++];
            let answer;
            try {
              answer = await playInEngine(o, server, page, item, kind);
            } catch (error) {
              failures.push({engine: engineName, kind, item, message: String(error)});
              continue;
            }
            ++compared;
            if (answer.width !== o.width || answer.height !== o.height) {
              failures.push({engine: engineName, kind, item,
                             message: `the page was ${answer.width}x${answer.height}, not ${o.width}x${o.height}`});
              continue;
            }
            const difference = firstDifference(item.trace, answer.frames);
            if (difference || answer.error)
              failures.push({engine: engineName, kind, item, difference, message: answer.error});
          }
        }));
        if (o.screenshots) {
          await mkdir(o.screenshots, {recursive: true});
          for (const kind of o.pages) {
            const item = items[0];
            const url = `${server.url}pages/${item.name}/${kPages[kind].file}?seed=${item.seed}`;
            await pages[0].open(url, o.width, o.height);
            await pages[0].evaluate(`window.__runivoHarness.play(40, ${JSON.stringify(kPages[kind].selector)})`);
            await pages[0].screenshot(path.join(o.screenshots, `${engineName}-${kind}page.png`));
          }
        }
      } finally {
        await engine.close();
      }
    }));
  } finally {
    if (xvfb)
      xvfb.stop();
    await server.close();
  }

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
  console.log(`${o.count} scripts (${full} played all ${o.frames} frames, the others ended), ` +
              `${o.pages.join(' and ')} pages, ${o.engines.join(', ')}: ${compared} runs compared, ` +
              `${failures.length} differ; ${seconds} s`);
  if (!o.keep)
    await rm(work, {recursive: true, force: true});
  process.exitCode = failures.length ? 1 : 0;
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 2;
});
