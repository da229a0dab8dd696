// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_name.h"

#include "model/cp932.h"

namespace runivo {

namespace {

constexpr bool IsTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

} // namespace

void AppendPictureNameLiteral(std::string& out, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (cp932::IsLeadByte(static_cast<unsigned char>(c))) {
            if (i + 1 < name.size() && IsTrailByte(static_cast<unsigned char>(name[i + 1]))) {
                out += c;
                out += name[++i];
            } else {
                // A lead byte that starts no character would join the browser's reading of
                // whatever follows, an escape's backslash or the closing quote included.
                out += '?';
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

} // namespace runivo
