// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace runivo::samples {

// One file of the samples: its path under samples/ (UTF-8, "ねこ/ねこ.rnv") and its bytes.
struct SampleFile {
    std::string path;
    std::string bytes;
};

// Every script and picture of the samples, as the maker writes them: the same bytes on
// every run, so that the committed files can be checked against it.
std::vector<SampleFile> SampleFiles();

} // namespace runivo::samples
