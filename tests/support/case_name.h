// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runivo::test {

// A parameterised case's name that a reader of the test output recognises, made from a
// text of the case (a path, a field's text). GoogleTest allows only letters, digits and
// '_' in it, so ASCII letters and digits are kept, the characters that tell numbers apart
// are spelt out ("minus", "plus", "dollar", "dot", "space", "tab"), a byte above 0x7F is
// written as 'x' and its two hex digits, and every other character separates words. The
// case's index comes first, which keeps two cases of the same text apart:
// "5_space_space_42", "13_dollar_1F", "0_empty" for "".
inline std::string CaseName(std::size_t index, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name = std::to_string(index);
    bool inWord = false;
    const auto word = [&](std::string_view part) {
        name += '_';
        name += part;
        inWord = false;
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            if (!inWord)
                name += '_';
            name += c;
            inWord = true;
        } else if (byte > 0x7F) {
            word(std::string{'x', kHex[byte >> 4], kHex[byte & 0xF]});
        } else if (c == '-') {
            word("minus");
        } else if (c == '+') {
            word("plus");
        } else if (c == '$') {
            word("dollar");
        } else if (c == '.') {
            word("dot");
        } else if (c == ' ') {
            word("space");
        } else if (c == '\t') {
            word("tab");
        } else {
            inWord = false;
        }
    }
    return text.empty() ? name + "_empty" : name;
}

} // namespace runivo::test
