// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runivo::test {

// Every picture name a random script uses, in code page 932; one is Japanese.
const std::vector<std::string>& RandomPictureNames();

// Script number `index` of the set made from `seed`: the same numbers always give the same
// script. Over a set, every action, condition variable, comparison, combinator, run count
// and end type occurs. Positions stay well below a million pixels for the first few hundred
// frames, the range in which browsers give an element's style position back exactly.
AnimeScript RandomScript(std::uint32_t seed, int index);

// The same script with every random-number condition turned into one on the frame count:
// a second program on a page that draws no random number leaves the first one's draws
// to it alone.
AnimeScript WithoutRandomNumbers(AnimeScript script);

} // namespace runivo::test
