// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cp932.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace runivo {

// A code page 932 text of at most N bytes. Whatever is assigned is cut to N bytes,
// backing off to a whole character so that no lone lead byte is ever stored.
template <std::size_t N> class ShortText {
    static_assert(N > 0 && N <= 255, "the length must fit one byte");

  public:
    static constexpr std::size_t kCapacity = N;

    ShortText() = default;
    explicit ShortText(std::string_view text) { assign(text); }

    ShortText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    ShortText& operator=(const char* text) { return *this = std::string_view(text); }
    ShortText& operator=(const std::string& text) { return *this = std::string_view(text); }

    void assign(std::string_view text) {
        m_size = static_cast<std::uint8_t>(cp932::WholeCharPrefixLength(text, N));
        std::copy_n(text.data(), m_size, m_bytes.data());
    }

    std::string_view view() const { return {m_bytes.data(), m_size}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

  private:
    std::array<char, N> m_bytes{};
    std::uint8_t m_size = 0;
};

} // namespace runivo
