// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_name.h"

#include "model/cp932.h"
#include "shift_jis_pairs.h"

namespace runivo {

void AppendPictureNameLiteral(std::string& out, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const auto lead = static_cast<unsigned char>(c);
        if (cp932::IsLeadByte(lead)) {
            const unsigned char trail =
                i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
            if (ShiftJisReadsPair(lead, trail)) {
                out += c;
                out += name[++i];
            } else {
                // A pair the browser has no character for, or a lead byte that starts
                // none, would join the browser's reading of what follows: its second byte
                // may be read as a backslash, or the escape's backslash or the closing
                // quote as its second byte.
                out += '?';
                if (cp932::IsTrailByte(trail))
                    ++i;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '<':
            // The same character to the program, but no longer "<" to the page around it.
            out += "\\x3C";
            break;
        default:
            out += c;
        }
    }
}

bool PictureNameLeavesFolder(std::string_view name) {
    // The address parser drops spaces and controls before the address and tabs and line
    // breaks inside it; none of these bytes, nor ":" or "/", is ever the second byte of a
    // double-byte character, and the first byte left begins a character.
    std::size_t at = 0;
    while (at < name.size() && static_cast<unsigned char>(name[at]) <= 0x20)
        ++at;
    if (at < name.size() && (name[at] == '/' || name[at] == '\\'))
        return true;
    for (; at < name.size(); ++at) {
        if (name[at] == '/')
            return false;
        if (name[at] == ':')
            return true;
    }
    return false;
}

} // namespace runivo
