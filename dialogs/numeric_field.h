// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace runivo {

// Reads an edit field's whole text as a signed 32-bit integer: leading blanks, an optional
// sign, then decimal digits or "$" and hexadecimal digits, and nothing after. Any other
// text, or a value that does not fit, is not an integer. One pass, no allocation.
std::optional<std::int32_t> StrictInteger(std::string_view text);

// The reading every numeric field uses at each keystroke: text that is not an integer is 0.
inline std::int32_t NumericFieldFilter(std::string_view text) {
    return StrictInteger(text).value_or(0);
}

// The low bits of the two's-complement form, read as the field's type: no clamping.
inline std::int16_t NarrowTo16(std::int32_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v)));
}
inline std::uint16_t NarrowToU16(std::int32_t v) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(v));
}
inline std::uint8_t NarrowToU8(std::int32_t v) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(v));
}

} // namespace runivo
