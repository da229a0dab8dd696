// SPDX-License-Identifier: GPL-3.0-or-later
// The three engines behind one small interface: an engine makes pages and is closed with
// them; a page opens an address at a given viewport size, evaluates an expression and takes
// a screenshot. Chromium and Firefox are driven
// by puppeteer-core (Firefox over WebDriver BiDi), WebKitGTK by WebKitWebDriver over plain
// W3C WebDriver on a loopback port. Only the Debian browsers are used; nothing is
// downloaded.
import {spawn} from 'node:child_process';
import {writeFile} from 'node:fs/promises';
import net from 'node:net';
import puppeteer from 'puppeteer-core';
import {startServer} from './server.mjs';

const kChromium = '/usr/bin/chromium';
const kFirefox = '/usr/bin/firefox-esr';
const kWebDriver = '/usr/bin/WebKitWebDriver';
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A page of a puppeteer browser.
class PuppeteerPage {
  constructor(page) { this.page = page; }
  async open(url, width, height) {
    await this.page.setViewport({width, height});
    await this.page.goto(url, {waitUntil: 'load'});
  }
  evaluate(expression) { return this.page.evaluate(expression); }
  async screenshot(file) { await this.page.screenshot({path: file}); }
  // A screenshot of the rectangle {x, y, width, height} of the page: PNG bytes in base64.
  capture(clip) { return this.page.screenshot({clip, encoding: 'base64'}); }
  close() { return this.page.close(); }
}

class PuppeteerEngine {
  static async launch(name) {
    const options = name === 'firefox'
      ? {browser: 'firefox', executablePath: kFirefox, headless: true}
      : {browser: 'chrome', executablePath: kChromium, headless: true,
         // As root Chromium refuses its sandbox; the pages are the tests' own.
         args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                '--disable-background-networking', '--disable-component-update',
                '--no-first-run']};
    const engine = new PuppeteerEngine();
    engine.name = name;
    engine.browser = await puppeteer.launch(options);
    return engine;
  }
  async newPage() { return new PuppeteerPage(await this.browser.newPage()); }
  close() { return this.browser.close(); }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One WebKitWebDriver process with one session: one MiniBrowser window.
class WebDriverPage {
  static async start(display) {
    const page = new WebDriverPage();
    const port = await freePort();
    page.base = `http://127.0.0.1:${port}`;
    page.driver = spawn(kWebDriver, [`--port=${port}`, '--host=127.0.0.1'], {
      env: {...process.env, DISPLAY: display},
      stdio: ['ignore', 'ignore', 'pipe'],
      detached: true,
    });
    page.driverLog = '';
    page.driver.stderr.on('data', (chunk) => { page.driverLog = (page.driverLog + chunk).slice(-4000); });
    for (let tries = 0; ; ++tries) {
      try {
        await page.request('GET', '/status');
        break;
      } catch (error) {
        if (tries > 100)
          throw new Error(`WebKitWebDriver did not answer: ${error.message}\n${page.driverLog}`);
        await sleep(100);
      }
    }
    const session = await page.request('POST', '/session', {
      capabilities: {alwaysMatch: {
        'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
      }},
    });
    page.session = session.sessionId;
    // WebKit arms the script timeout with the page's own setTimeout, which the harness's
    // clock would run as one of the page's timers: no timeout, no timer.
    await page.command('POST', '/timeouts', {script: null});
    return page;
  }
  async request(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: body ? {'Content-Type': 'application/json'} : {},
      body: body ? JSON.stringify(body) : undefined,
    });
    const answer = await response.json();
    if (!response.ok)
      throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }
  command(method, what, body) { return this.request(method, `/session/${this.session}${what}`, body); }
  evaluate(expression) {
    return this.command('POST', '/execute/sync', {script: `return (${expression});`, args: []});
  }
  // The window is made as large as the page needs: its frame and any bars around the page
  // are measured once and added.
  async open(url, width, height) {
    if (this.size !== `${width}x${height}`) {
      let rect = {width, height};
      for (let tries = 0; tries < 4; ++tries) {
        await this.command('POST', '/window/rect', rect);
        await this.command('POST', '/url', {url: 'about:blank'});
        const inner = await this.evaluate('[window.innerWidth, window.innerHeight]');
        if (inner[0] === width && inner[1] === height)
          break;
        rect = {width: rect.width + width - inner[0], height: rect.height + height - inner[1]};
      }
      this.size = `${width}x${height}`;
    }
    await this.command('POST', '/url', {url});
  }
  async screenshot(file) {
    const png = await this.command('GET', '/screenshot');
    await writeFile(file, Buffer.from(png, 'base64'));
  }
  async quit() {
    try {
      await this.command('DELETE', '');
    } catch {}
    try {
      process.kill(-this.driver.pid, 'SIGTERM');
    } catch {}
  }
}

class WebKitEngine {
  static async launch(display) {
    const engine = new WebKitEngine();
    engine.name = 'webkit';
    engine.display = display;
    engine.pages = [];
    return engine;
  }
  // Every page is a window of its own driver, kept for the engine's life.
  async newPage() {
    const page = await WebDriverPage.start(this.display);
    this.pages.push(page);
    return page;
  }
  async close() { await Promise.all(this.pages.map((page) => page.quit())); }
}

// Starts an X server for WebKit on a free display number; stop() ends it.
export async function startXvfb() {
  for (let number = 90; number < 140; ++number) {
    const display = `:${number}`;
    const server = spawn('Xvfb', [display, '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
                         {stdio: 'ignore', detached: true});
    let exited = false;
    server.on('exit', () => { exited = true; });
    await sleep(700);
    if (!exited)
      return {display, stop: () => { try { process.kill(-server.pid, 'SIGTERM'); } catch {} }};
  }
  throw new Error('no free X display for Xvfb');
}

export async function launchEngine(name, display) {
  if (name === 'webkit')
    return WebKitEngine.launch(display);
  return PuppeteerEngine.launch(name);
}

// Serves `folder` on a loopback port, starts every engine named (and an X server when WebKit
// is among them), runs `work(engine, name, server)` in all of them at once, and tears it all
// down again whatever happens.
export async function inEachEngine(names, folder, work) {
  const server = await startServer(folder);
  const xvfb = names.includes('webkit') ? await startXvfb() : null;
  try {
    await Promise.all(names.map(async (name) => {
      const engine = await launchEngine(name, xvfb && xvfb.display);
      try {
        await work(engine, name, server);
      } finally {
        await engine.close();
      }
    }));
  } finally {
    if (xvfb)
      xvfb.stop();
    await server.close();
  }
}
