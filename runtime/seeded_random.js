// Math.random made repeatable: mulberry32 over a 32-bit seed. The editor's runtime and the
// browser harness both install this very text, so a run draws the same numbers everywhere.
// Every step is 32-bit integer arithmetic, and the result is an integer divided by 2^32,
// which every engine computes exactly.
(function (seed) {
  var state = seed >>> 0;
  Math.random = function () {
    state = (state + 0x6d2b79f5) >>> 0;
    var t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
})
