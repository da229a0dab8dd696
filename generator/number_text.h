// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace runivo {

// Decimal text without padding; "-" only for negative values.
inline void AppendSigned(std::string& out, std::int16_t value) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

inline void AppendInt(std::string& out, int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

inline void AppendUnsigned(std::string& out, unsigned value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A value or position typed by the user is an expression; one with a division is rounded
// down so that the browser gets whole pixels or whole counts.
inline void AppendValueText(std::string& out, std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        out += text;
        return;
    }
    out += "Math.floor(";
    out += text;
    out += ')';
}

} // namespace runivo
