// SPDX-License-Identifier: GPL-3.0-or-later
// The samples' characters drawn letter by letter; the outline is added when they are
// painted (sample_pictures.cpp), so the grids hold only the figures' own colours and leave
// a free row and column at every edge for it.
#include "sample_drawings.h"

namespace runivo::samples {

// clang-format off
const PixelGrid kCatStep1 = {
    "................",
    "................",
    "..........o..o..",
    "..........oooo..",
    ".o.......oooooo.",
    ".o.......okooko.",
    "..o......oooooo.",
    "..o......ooppoo.",
    "..ooooooooooooo.",
    "..oooooooooooo..",
    "..owwwwwwwwwoo..",
    "..oooooooooooo..",
    "..oo.oo...oo.oo.",
    "..oo.oo...oo.oo.",
    "................",
    "................",
};

// Head and body use the same cells as kCatStep1; just the tail and legs change, so the cat steps
// in place while the script's speed carries it. The left-facing pictures are mirrored from these
// same two grids, so an edit here shows in both directions.
const PixelGrid kCatStep2 = {
    "................",
    "................",
    "..........o..o..",
    "..........oooo..",
    "o........oooooo.",
    ".o.......okooko.",
    ".o.......oooooo.",
    "..o......ooppoo.",
    "..ooooooooooooo.",
    "..oooooooooooo..",
    "..owwwwwwwwwoo..",
    "..oooooooooooo..",
    "...ooo....ooo...",
    "...oo......oo...",
    "................",
    "................",
};

// The three bird grids keep the body in the same cells, with the eye at row 7, column 12 (counting
// from 0), so that only the wing seems to move.
const PixelGrid kBirdWingUp = {
    "................",
    "................",
    ".....l..........",
    ".....ll.........",
    "......ll........",
    "......lll.......",
    ".......lll..bb..",
    "..bb...lllbbkby.",
    "...bbbbbbbbbbyy.",
    "....bwwwwwwbb...",
    ".....bbbbbbb....",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// Serves two of the four steps: BirdScript lists up, level, down, level, so the wing passes the
// middle both ways without a fourth grid.
const PixelGrid kBirdWingLevel = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "............bb..",
    "..bb.lllllbbkby.",
    "...bbbbbbbbbbyy.",
    "....bwwwwwwbb...",
    ".....bbbbbbb....",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// The wing crosses the body here: in rows 9 and 10 its l cells replace w and b cells, then it
// continues below the belly.
const PixelGrid kBirdWingDown = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "............bb..",
    "..bb......bbkby.",
    "...bbbbbbbbbbyy.",
    "....bwwlllwbb...",
    ".....bblllbb....",
    "......lll.......",
    ".....ll.........",
    ".....l..........",
    "................",
    "................",
};

// The start record's one picture, at x -40. The event at frame 10 switches to the running pair,
// and no later event sets this one again.
const PixelGrid kRabbitStanding = {
    "................",
    ".........ww.ww..",
    ".........pw.pw..",
    ".........pw.pw..",
    ".........ww.ww..",
    "........wwwwww..",
    "........wwwkww..",
    "........wwwwwwp.",
    "...wwwwwwwwwww..",
    "..wwwwwwwwwwww..",
    ".wwwwwwwwwwww...",
    "..wwwwwwwwwww...",
    "...ww.....ww....",
    "...ww.....ww....",
    "...ww.....ww....",
    "................",
};

// The stride at full stretch: the feet in row 12 reach columns 1 and 14.
const PixelGrid kRabbitRunning1 = {
    "................",
    "................",
    "..........ww.ww.",
    ".........pww.pw.",
    "........wwwwww..",
    "........wwwkww..",
    "........wwwwwwp.",
    "...wwwwwwwwwww..",
    "..wwwwwwwwwwww..",
    ".wwwwwwwwwwww...",
    "..wwwwwwwwwwww..",
    "..ww........ww..",
    ".ww..........ww.",
    "................",
    "................",
    "................",
};

// The legs gather and the head sinks one row, the eye going from row 5 to row 6, while the back
// stays at row 7 and now runs into the nose.
const PixelGrid kRabbitRunning2 = {
    "................",
    "................",
    "................",
    "..........ww.ww.",
    ".........pww.pw.",
    "........wwwwww..",
    "........wwwkww..",
    "...wwwwwwwwwwwp.",
    "..wwwwwwwwwwww..",
    ".wwwwwwwwwwww...",
    "..wwwwwwwwwww...",
    "....www..www....",
    ".....ww..ww.....",
    "................",
    "................",
    "................",
};

// Stays up through all three hops, since the hopAgain event sets no pictures; the height comes
// from the script's speed and acceleration.
const PixelGrid kRabbitJumping = {
    "................",
    "..........ww....",
    ".........pw..ww.",
    ".........pw.pw..",
    ".........wwww...",
    "........wwwwww..",
    "........wwwkww..",
    "........wwwwwwp.",
    "...wwwwwwwwwww..",
    "..wwwwwwwwwwww..",
    ".wwwwwwwwwwww...",
    "..wwwwwwwwww....",
    "..www....www....",
    "................",
    "................",
    "................",
};

// From row 11, column 7, the n cells bend to column 6 here and to column 8 in kBalloonSwayRight;
// the balloon itself is identical.
const PixelGrid kBalloonSwayLeft = {
    "................",
    ".....rrrrr......",
    "....rrrrrrr.....",
    "...rwwrrrrrr....",
    "...rwrrrrrrr....",
    "...rrrrrrrrr....",
    "...rrrrrrrrr....",
    "....rrrrrrr.....",
    ".....rrrrr......",
    "......rrr.......",
    ".......r........",
    ".......n........",
    "......n.........",
    "......n.........",
    ".......n........",
    "........n.......",
};

// Drawn out because flipping the other grid would move the w highlight across and shift the knot
// from column 7 to 8.
const PixelGrid kBalloonSwayRight = {
    "................",
    ".....rrrrr......",
    "....rrrrrrr.....",
    "...rwwrrrrrr....",
    "...rwrrrrrrr....",
    "...rrrrrrrrr....",
    "...rrrrrrrrr....",
    "....rrrrrrr.....",
    ".....rrrrr......",
    "......rrr.......",
    ".......r........",
    ".......n........",
    "........n.......",
    "........n.......",
    ".......n........",
    "......n.........",
};
// clang-format on

} // namespace runivo::samples
