// SPDX-License-Identifier: GPL-3.0-or-later
// How every harness script starts and ends: it needs the npm packages of this folder, runs
// in the engines `--engines a,b` names (or its own default), and exits 77 without the
// packages (a skip to CTest) and 2 on a failure of its own.
import {existsSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const kSkipped = 77;
const here = path.dirname(fileURLToPath(import.meta.url));

// The engines module, or null, with the exit status set, when puppeteer-core is missing:
// it is imported only once the packages are known to be there.
export async function enginesModule() {
  if (!existsSync(path.join(here, 'node_modules', 'puppeteer-core'))) {
    console.log(`puppeteer-core is not installed in ${here}: run scripts/setup.sh (npm ci)`);
    process.exitCode = kSkipped;
    return null;
  }
  return import('./engines.mjs');
}

export function enginesAsked(defaults) {
  const at = process.argv.indexOf('--engines');
  return at > 0 ? process.argv[at + 1].split(',') : defaults;
}

export function runMain(main) {
  main().catch((error) => {
    console.error(error.stack || String(error));
    process.exitCode = 2;
  });
}
