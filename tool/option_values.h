// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace runivo::tool {

// An option's value read as a whole decimal number of the value's type: false for an empty
// text, anything after the digits, or a number the type cannot hold.
template <typename Number> bool ReadNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// A page size "WxH" with both sides positive.
inline bool ReadSize(std::string_view text, int& width, int& height) {
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos && ReadNumber(text.substr(0, cross), width) &&
           ReadNumber(text.substr(cross + 1), height) && width > 0 && height > 0;
}

// What is wrong with the value `text` of the option `name` (without its "--") unless it is
// a whole number from `least` to `most`; empty when it is one, and then it is in `value`.
template <typename Number>
std::string NumberProblem(std::string_view name, std::string_view text, Number least, Number most,
                          Number& value) {
    Number read{};
    if (ReadNumber(text, read) && read >= least && read <= most) {
        value = read;
        return {};
    }
    return "--" + std::string(name) + " の値「" + std::string(text) + "」は " +
           std::to_string(least) + " から " + std::to_string(most) + " の整数です";
}

// The same for a page size "WxH" whose sides are at most `most`.
inline std::string SizeProblem(std::string_view text, int most, int& width, int& height) {
    int w = 0, h = 0;
    if (ReadSize(text, w, h) && w <= most && h <= most) {
        width = w;
        height = h;
        return {};
    }
    return "--size の値「" + std::string(text) + "」は 幅x高さ、それぞれ 1 から " +
           std::to_string(most) + " の整数です";
}

} // namespace runivo::tool
