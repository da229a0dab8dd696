// SPDX-License-Identifier: GPL-3.0-or-later
// A web server on the loopback interface for the pages under test. Every HTML page it
// serves gets one script tag put in right after its <head> tag (after its doctype where it
// has no head), loading the seeded Math.random and the page harness, so that they run
// before any script of the page. Every GIF is made on the spot (pictures.mjs).
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {pictureFor} from './pictures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');

// The text that pages load as /__runivo_harness.js?seed=S.
export async function harnessText(seed) {
  const random = await readFile(path.join(root, 'runtime/seeded_random.js'), 'latin1');
  const harness = await readFile(path.join(here, 'page_harness.js'), 'latin1');
  return `${random.trim()}(${seed >>> 0});\n${harness}`;
}

const kTag = (seed) => `<script src="/__runivo_harness.js?seed=${seed >>> 0}"></script>`;

// The page's bytes with the harness tag put in; the page stays in its own encoding.
export function withHarness(bytes, seed) {
  const text = bytes.toString('latin1');
  const tag = kTag(seed);
  let at = 0;
  const head = /<head(\s[^>]*)?>/i.exec(text);
  const doctype = /^\s*<!doctype[^>]*>/i.exec(text);
  if (head)
    at = head.index + head[0].length;
  else if (doctype)
    at = doctype[0].length;
  return Buffer.concat([bytes.subarray(0, at), Buffer.from(tag, 'latin1'), bytes.subarray(at)]);
}

// Serves the pages under `folder`.
export async function startServer(folder) {
  const harnessCache = new Map();
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://localhost');
      if (url.pathname === '/__runivo_harness.js') {
        const seed = Number(url.searchParams.get('seed') || 0);
        if (!harnessCache.has(seed))
          harnessCache.set(seed, await harnessText(seed));
        response.writeHead(200, {'Content-Type': 'text/javascript'});
        response.end(harnessCache.get(seed));
        return;
      }
      const name = decodeURIComponent(url.pathname);
      if (/\.gif$/i.test(name)) {
        response.writeHead(200, {'Content-Type': 'image/gif'});
        response.end(pictureFor(path.posix.basename(name)));
        return;
      }
      const file = path.join(folder, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
      const bytes = await readFile(file);
      if (/\.html?$/i.test(file)) {
        const seed = Number(url.searchParams.get('seed') || 0);
        // No charset in the header: the page's own declaration decides, as from a file.
        response.writeHead(200, {'Content-Type': 'text/html', 'Cache-Control': 'no-store'});
        response.end(withHarness(bytes, seed));
      } else {
        response.writeHead(200);
        response.end(bytes);
      }
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
