// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runivo {

// Whether today's browsers read the two bytes `lead` `trail` as one character in a page
// declared Shift_JIS (the Shift_JIS decoder of the WHATWG Encoding Standard). Each pair it
// reads is the same character in code page 932, the script's own encoding. A pair it does
// not read turns into a replacement character, and an ASCII second byte is then read again
// on its own: a 0x5C second byte becomes a backslash.
bool ShiftJisReadsPair(unsigned char lead, unsigned char trail);

} // namespace runivo
