// SPDX-License-Identifier: GPL-3.0-or-later
#include "hidden_name.h"

#include <cstdint>

namespace runivo::files {

std::string HiddenNameFor(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    // Hashing each byte as unsigned keeps the name the same whether or not plain char is signed.
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hidden = ".runivo-";
    // Highest four bits first, leading zeros kept: 8 characters of prefix and 16 digits make 24.
    for (int shift = 60; shift >= 0; shift -= 4)
        hidden += kDigits[(hash >> shift) & 0xF];
    return hidden;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/a" the substring would be empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace runivo::files
