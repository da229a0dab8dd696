// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runivo {

// The two programs made from one script. Exact is the program for the old browser the
// editor was first written for, kept byte for byte; Current plays the same frames in
// today's browsers and keeps to itself on a page of the user's own.
enum class Dialect { Exact, Current };

} // namespace runivo
