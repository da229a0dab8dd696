// Put into every page the browser tests open, before any script of the page runs, right
// after the seeded Math.random of runtime/seeded_random.js has been installed.
//
// It makes a page play as the editor's runtime plays a program: the page's timers run on a
// virtual clock that only play() advances (setInterval and setTimeout, with code strings
// run as global code or functions), every picture is complete at once, and after every
// frame the same fields are recorded. A frame is one run of a program's frame function,
// the code "doframe()" or a function named doframe. A page may hold several programs: a
// frame timer belongs to the picture that its program showed right before setting it: the
// first picture, not yet taken by another frame timer, that was hidden when the page had
// been read or when the timer that sets it began, and is shown now.
(function () {
  "use strict";
  var globalEval = eval; // called by another name, so that code strings run as global code
  var timers = []; // in the order they were set: among timers due together, the first runs first
  var nextId = 1;
  var now = 0;
  var frames = new Map(); // picture element -> frames its program has run so far
  // How long play() waits for the next frame, as the editor's runtime does.
  var kFrameWait = 60000;

  function isFrame(callback) {
    return typeof callback === "function" ? callback.name === "doframe"
                                          : String(callback).trim() === "doframe()";
  }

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
  var owners = new Map(); // frame timer id -> its picture element
  var hidden = []; // the pictures hidden at the last look
  function lookForHidden() {
    hidden = Array.prototype.filter.call(document.images, function (image) {
      return image.style.display === "none";
    });
  }
  document.addEventListener("DOMContentLoaded", lookForHidden, true);
  function claim(id) {
    var taken = new Set(owners.values());
    for (var i = 0; i < hidden.length; ++i) {
      var image = hidden[i];
      if (image.style.display !== "none" && !taken.has(image)) {
        owners.set(id, image);
        return;
      }
    }
  }
  window.setInterval = function (callback, ms) {
    var id = setTimer(callback, ms, Array.prototype.slice.call(arguments, 2), true);
    if (isFrame(callback))
      claim(id);
    return id;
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

  // What the page shows, from the picture element; and, with `globals` (a page of the
  // program for the old browser, which keeps its state in globals of the page), its frame
  // count, flag and run counters.
  function record(image, frames, globals) {
    var entry = {
      fc: frames,
      x: parseFloat(image.style.left),
      y: parseFloat(image.style.top),
      picture: pictureName(image),
      shown: image.style.display !== "none"
    };
    if (globals) {
      entry.fc = number("fc");
      entry.fl = number("fl");
      entry.evc = Array.isArray(window.evc) ? Array.prototype.slice.call(window.evc) : null;
    }
    return entry;
  }

  function run(timer) {
    lookForHidden();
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
    // Runs the page's timers until the program of each picture element (found by the
    // selectors) has run `count` frames, or no timer is left, or none is due within a
    // minute, or a script error; `globals` as for record(). Returns JSON: {frames: [one
    // list per selector], error: text or null, width, height}.
    play: function (count, selectors, globals) {
      var images = selectors.map(function (s) { return document.querySelector(s); });
      var result = {frames: images.map(function () { return []; }), error: null,
                    width: window.innerWidth, height: window.innerHeight};
      var missing = selectors.filter(function (s, i) { return !images[i]; });
      if (missing.length) {
        result.error = "no picture element " + missing.join(", ");
        return JSON.stringify(result);
      }
      // A picture is done when it has its frames, or when its program's frame timer has
      // been cleared (the animation ended).
      var ended = function (image) {
        var owned = false;
        owners.forEach(function (owner) { owned = owned || owner === image; });
        return owned && !timers.some(function (t) { return owners.get(t.id) === image; });
      };
      var done = function () {
        return images.every(function (image, i) {
          return result.frames[i].length >= count || ended(image);
        });
      };
      var limit = now + kFrameWait;
      while (!done()) {
        var timer = nextTimer();
        if (!timer || timer.due > limit)
          break;
        var image = isFrame(timer.callback) ? owners.get(timer.id) : undefined;
        try {
          run(timer);
        } catch (e) {
          result.error = String(e);
          break;
        }
        if (image) {
          var n = (frames.get(image) || 0) + 1;
          frames.set(image, n);
          var which = images.indexOf(image);
          // Only a frame of a picture still wanted holds off the end of the wait.
          if (which >= 0 && result.frames[which].length < count) {
            result.frames[which].push(record(image, n, globals));
            limit = now + kFrameWait;
          }
        }
      }
      return JSON.stringify(result);
    },
    // Whether the page has loaded and its onload handlers have run.
    ready: function () { return document.readyState === "complete"; },
    // The virtual time in milliseconds.
    now: function () { return now; }
  };
})();
