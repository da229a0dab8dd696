// SPDX-License-Identifier: GPL-3.0-or-later
#include "visible_controls.h"

namespace runivo {

namespace {

// Copies text byte by byte, swapping control characters for printable escapes and passing
// everything else through unchanged.
constexpr char kHex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, unsigned value, int digits) {
    // Takes the highest digit first: with two digits the shifts are 4 and 0, so 0x1B gives 1, then
    // B.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

} // namespace

std::string VisibleControls(std::string_view text, TextBytes bytes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            AppendHex(out, b, 2);
        } else if (bytes == TextBytes::Utf8 && b == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080 to U+009F, which a terminal may take as CSI, OSC and the like.
            out += "\\u00";
            AppendHex(out, static_cast<unsigned char>(text[++i]), 2);
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

} // namespace runivo
