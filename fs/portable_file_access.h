// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_access.h"

// The writer and reader in the standard library alone, for systems without the Linux calls.
// They keep the rules that the standard library can express: the new contents are written
// under the hidden name and renamed over the target (a rename that replaces is atomic where
// the system has one), links are followed or replaced, anything but a regular file is
// refused. What they cannot do: sync the data, keep the owner, follow the sticky-folder rule,
// write in place in a folder that takes no new file, or work relative to an open folder (a
// target whose path is at the system's limit leaves no room for the hidden name).
namespace runivo::files::portable {

WriteOutcome WriteFile(const std::string& path, std::string_view bytes, Links links);
// The filler's output is made in a scratch file and written from memory, whole.
WriteOutcome WriteFileFrom(const std::string& path, const Filler& fill, Links links);
int ReadFile(const std::string& path, std::string& bytes, std::size_t limit);
bool MayCreateFilesIn(const std::string& folder);

} // namespace runivo::files::portable
