// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932.h"

namespace runivo::cp932 {

std::size_t WholeCharPrefixLength(std::string_view text, std::size_t limit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t width =
            IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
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

} // namespace runivo::cp932
