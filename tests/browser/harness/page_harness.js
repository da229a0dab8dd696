// Put into every page the browser tests open, before any script of the page runs, right
// after the seeded Math.random of runtime/seeded_random.js has been installed.
//
// It makes a page play as the editor's runtime plays a program: the page's timers run on a
// virtual clock that only play() advances (setInterval and setTimeout, with code strings
// run as global code or functions), every picture is complete at once, and after every
// frame the same fields are recorded. A frame is one run of the program's frame function,
// the code "doframe()" or a function named doframe.
(function () {
  "use strict";
  var globalEval = eval; // called by another name, so that code strings run as global code
  var timers = []; // in the order they were set: among timers due together, the first runs first
  var nextId = 1;
  var now = 0;
  var frames = 0; // frames run so far, over every call of play()
  // How long play() waits for the next frame, as the editor's runtime does.
  var kFrameWait = 60000;

  function setTimer(callback, milliseconds, args, repeat) {
    var ms = Math.trunc(Number(milliseconds));
    var interval = ms >= 1 ? ms : 1; // a run always moves the clock on
    var timer = {id: nextId++, callback: callback, args: args, interval: interval,
                 due: now + interval, repeat: repeat};
    timers.push(timer);
    return timer.id;
  }
  function clearTimer(id) {
    timers = timers.filter(function (t) { return t.id !== Number(id); });
  }
  window.setInterval = function (callback, ms) {
    return setTimer(callback, ms, Array.prototype.slice.call(arguments, 2), true);
  };
  window.setTimeout = function (callback, ms) {
    return setTimer(callback, ms, Array.prototype.slice.call(arguments, 2), false);
  };
  window.clearInterval = clearTimer;
  window.clearTimeout = clearTimer;

  Object.defineProperty(HTMLImageElement.prototype, "complete", {
    get: function () { return true; },
    configurable: true
  });

  function isFrame(callback) {
    return typeof callback === "function" ? callback.name === "doframe"
                                          : String(callback).trim() === "doframe()";
  }

  function nextTimer() {
    var next = null;
    for (var i = 0; i < timers.length; ++i)
      if (next === null || timers[i].due < next.due)
        next = timers[i];
    return next;
  }

  // The picture's name as the page wrote it: its address relative to the page's folder.
  function pictureName(image) {
    var base = new URL(".", location.href).href;
    var src = image.src;
    if (src.indexOf(base) === 0)
      src = src.slice(base.length);
    try {
      return decodeURIComponent(src);
    } catch (e) {
      return src;
    }
  }

  function number(name) {
    var value = window[name];
    return typeof value === "number" ? value : null;
  }

  // What the page shows, from the picture element; and, where the program keeps them as
  // globals of the page (the program for the old browser), its frame count, flag and run
  // counters.
  function record(image, frames) {
    var entry = {
      fc: frames,
      x: parseFloat(image.style.left),
      y: parseFloat(image.style.top),
      picture: pictureName(image),
      shown: image.style.display !== "none"
    };
    if (number("fc") !== null)
      entry.fc = window.fc;
    if (number("fl") !== null)
      entry.fl = window.fl;
    if (Array.isArray(window.evc))
      entry.evc = Array.prototype.slice.call(window.evc);
    return entry;
  }

  function run(timer) {
    now = timer.due;
    if (timer.repeat)
      timer.due += timer.interval;
    else
      clearTimer(timer.id);
    if (typeof timer.callback === "function")
      timer.callback.apply(window, timer.args);
    else
      globalEval(String(timer.callback));
  }

  window.__runivoHarness = {
    // Runs the page's timers until `count` frames have run, or no timer is left, or none is
    // due within a minute, or a script error; the picture element is found by `selector`.
    // Returns JSON: {frames: [...], error: text or null, width, height}.
    play: function (count, selector) {
      var image = document.querySelector(selector);
      var result = {frames: [], error: null, width: window.innerWidth,
                    height: window.innerHeight};
      if (!image) {
        result.error = "no picture element " + selector;
        return JSON.stringify(result);
      }
      var limit = now + kFrameWait;
      while (result.frames.length < count) {
        var timer = nextTimer();
        if (!timer || timer.due > limit)
          break;
        var frame = isFrame(timer.callback);
        try {
          run(timer);
        } catch (e) {
          result.error = String(e);
          break;
        }
        if (frame) {
          result.frames.push(record(image, ++frames));
          limit = now + kFrameWait;
        }
      }
      return JSON.stringify(result);
    },
    // Whether the page has loaded and its onload handlers have run.
    ready: function () { return document.readyState === "complete"; }
  };
})();
