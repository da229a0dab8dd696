// SPDX-License-Identifier: GPL-3.0-or-later
// make_random_scripts SEED COUNT DIR: writes the scripts 0 .. COUNT-1 of the set made from
// SEED as DIR/script-0000.rnv and so on, for the browser comparison, and DIR/companion.rnv,
// script COUNT without random numbers, to share a page with each of them.
#include "model/script_file.h"
#include "random_scripts.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

template <typename Number> bool read(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

int main(int argc, char** argv) {
    std::uint32_t seed = 0;
    int count = 0;
    if (argc != 4 || !read(argv[1], seed) || !read(argv[2], count) || count < 0) {
        std::fputs("usage: make_random_scripts SEED COUNT DIR\n", stderr);
        return 2;
    }
    const std::string folder = argv[3];
    auto write = [&folder](const char* name, const runivo::AnimeScript& script) {
        const runivo::Status status = runivo::WriteScriptFile(folder + name, script);
        if (!status.ok())
            std::fprintf(stderr, "%s%s: %s\n", folder.c_str(), name, status.message.c_str());
        return status.ok();
    };
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/script-%04d.rnv", i);
        if (!write(name, runivo::test::RandomScript(seed, i)))
            return 1;
    }
    using runivo::test::WithoutRandomNumbers;
    return write("/companion.rnv", WithoutRandomNumbers(runivo::test::RandomScript(seed, count)))
               ? 0
               : 1;
}
