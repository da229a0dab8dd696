// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runivo {

// Appends a picture's file name as the inside of a JavaScript double-quoted string: a
// double quote, a backslash, a line feed and a carriage return become \", \\, \n and \r, so
// that no name can end the literal or the line early; "<" becomes \x3C, so that no name can
// close, open or comment out the script element around it. Code page 932 double-byte
// characters are copied whole, so their second byte (which may be 0x5C) is never escaped;
// a lead byte that starts no valid character becomes "?".
void AppendPictureNameLiteral(std::string& out, std::string_view name);

} // namespace runivo
