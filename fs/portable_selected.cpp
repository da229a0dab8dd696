// SPDX-License-Identifier: GPL-3.0-or-later
// The writer and reader of a build without the Linux calls: the standard library's.
#include "file_access.h"
#include "portable_file_access.h"

namespace runivo::files {

WriteOutcome WriteFile(const std::string& path, std::string_view bytes, Temporary, Links links) {
    return portable::WriteFile(path, bytes, links);
}

WriteOutcome WriteFileFrom(const std::string& path, const Filler& fill, Temporary, Links links) {
    return portable::WriteFileFrom(path, fill, links);
}

int ReadFile(const std::string& path, std::string& bytes, std::size_t limit) {
    return portable::ReadFile(path, bytes, limit);
}

bool MayCreateFilesIn(const std::string& folder) {
    return portable::MayCreateFilesIn(folder);
}

} // namespace runivo::files
