// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runivo {

// Appends a picture's file name as the inside of a JavaScript double-quoted string: a
// double quote, a backslash, a line feed and a carriage return become \", \\, \n and \r, so
// that no name can end the literal or the line early; "<" becomes \x3C, so that no name can
// close, open or comment out the script element around it. A code page 932 double-byte
// character is copied whole where a browser reads it back as that character in a Shift_JIS
// page (ShiftJisReadsPair), so its second byte (which may be 0x5C) is never escaped; any
// other pair, and a lead byte that starts no pair, becomes "?".
void AppendPictureNameLiteral(std::string& out, std::string_view name);

// Whether a page would ask for the picture somewhere other than its own folder: as the
// browser reads the address (spaces and controls around it, tabs and line breaks in it
// dropped), it begins with "/" or "\" (the site's root, another host) or holds a ":" before
// its first "/" (a scheme: another host, a file, code). "img/a.gif" and "../a.gif" stay.
bool PictureNameLeavesFolder(std::string_view name);

} // namespace runivo
