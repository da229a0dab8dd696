// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code page 932 at the byte level, for the core that has no Qt: where characters begin and
// end, so that texts are cut and scanned without splitting a double-byte character. The
// conversion to and from Unicode where text meets the user is the Qt codec in
// codec/cp932_codec.h; the core decodes only the texts its messages quote (ToUtf8).
namespace runivo::cp932 {

// First byte of a double-byte character in code page 932.
constexpr bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A byte that may follow a lead byte as the second byte of its character.
constexpr bool IsTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Length of the longest prefix of `text` that is at most `limit` bytes and ends on a
// character boundary, so that a cut never leaves a lone lead byte behind.
std::size_t WholeCharPrefixLength(std::string_view text, std::size_t limit);

// Index just past the last byte equal to one of `separators` that is a character of its
// own (never the second byte of a double-byte character); 0 when there is none.
std::size_t AfterLastSeparator(std::string_view text, std::string_view separators);

// `text` in UTF-8, for a message of the core that quotes a script's text; a byte that starts
// no character of the code page becomes U+FFFD.
std::string ToUtf8(std::string_view text);

} // namespace runivo::cp932
