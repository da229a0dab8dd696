// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932.h"

#include <cerrno>
#include <iconv.h>

namespace runivo::cp932 {

std::size_t WholeCharPrefixLength(std::string_view text, std::size_t limit) {
    std::size_t i = 0;
    while (i < text.size()) {
        // A lead byte with nothing after it counts as one byte wide, so the scan ends exactly at
        // the end of the text.
        const std::size_t width =
            IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        // With the bytes 83 41 83 42 and a limit of 3, the second character would end at 4, so the
        // result is 2.
        if (i + width > limit)
            break;
        i += width;
    }
    return i;
}

std::size_t AfterLastSeparator(std::string_view text, std::string_view separators) {
    std::size_t result = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The second byte can equal an ASCII separator, as 5C equals the backslash, so both bytes
        // are passed over unexamined.
        if (IsLeadByte(b) && i + 1 < text.size()) {
            i += 2;
            continue;
        }
        if (separators.find(static_cast<char>(b)) != std::string_view::npos)
            result = i + 1;
        ++i;
    }
    return result;
}

std::string ToUtf8(std::string_view text) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    const iconv_t converter = iconv_open("UTF-8", "WINDOWS-31J");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    char buffer[64];
    char* in = const_cast<char*>(text.data());
    std::size_t left = text.size();
    while (left > 0) {
        char* at = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &left, &at, &room);
        out.append(buffer, static_cast<std::size_t>(at - buffer));
        // E2BIG only means that the 64-byte buffer is full: iconv has moved in and left past what
        // it converted, and the next round goes on from there.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte that starts no character, or a lead byte at the end.
            out += kReplacement;
            ++in;
            --left;
        }
    }
    iconv_close(converter);
    return out;
}

} // namespace runivo::cp932
