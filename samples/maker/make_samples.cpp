// SPDX-License-Identifier: GPL-3.0-or-later
// make_samples FOLDER: writes every sample's script and pictures under FOLDER (the
// repository's samples/), each sample in a folder of its own. The READMEs are written by
// hand and left alone.
#include "model/safe_file.h"
#include "sample_files.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_samples FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path root(argv[1]);
        for (const runivo::samples::SampleFile& file : runivo::samples::SampleFiles()) {
            const std::filesystem::path path = root / std::filesystem::path(file.path);
            std::error_code error;
            std::filesystem::create_directories(path.parent_path(), error);
            const runivo::Status status = runivo::WriteFileSafely(path.string(), file.bytes);
            if (error || !status.ok()) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(),
                             error ? error.message().c_str() : status.message.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_samples: %s\n", failure.what());
        return 1;
    }
    return 0;
}
