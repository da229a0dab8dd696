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
    // The address parser drops these bytes, and none of them, nor ":" or "/", is ever the
    // second byte of a double-byte character; the first byte left begins a character.
    auto dropped = [](char c) { return c == '\t' || c == '\n' || c == '\r'; };
    auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t first = 0;
    while (first < name.size() && trimmed(name[first]))
        ++first;
    std::string address;
    for (const char c : name.substr(first))
        if (!dropped(c))
            address += c;
    if (address.empty())
        return false;
    if (address.front() == '/' || address.front() == '\\')
        return true;
    const std::size_t colon = address.find(':');
    return colon != std::string::npos && colon < address.find('/');
}

} // namespace runivo
