// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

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
    static constexpr std::pair<char, std::string_view> kSpelt[] = {{'-', "minus"},  {'+', "plus"},
                                                                   {'$', "dollar"}, {'.', "dot"},
                                                                   {' ', "space"},  {'\t', "tab"}};
    std::string name = std::to_string(index);
    bool inWord = false;
    const auto word = [&](std::string_view part) {
        name += '_';
        name += part;
        inWord = false;
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const auto spelt = std::find_if(std::begin(kSpelt), std::end(kSpelt),
                                        [c](const auto& entry) { return entry.first == c; });
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            if (!inWord)
                name += '_';
            name += c;
            inWord = true;
        } else if (byte > 0x7F) {
            word(std::string{'x', kHex[byte >> 4], kHex[byte & 0xF]});
        } else if (spelt != std::end(kSpelt)) {
            word(spelt->second);
        } else {
            inWord = false;
        }
    }
    return text.empty() ? name + "_empty" : name;
}

} // namespace runivo::test
