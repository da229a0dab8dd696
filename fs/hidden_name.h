// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace runivo::files {

// The hidden name used while a new file is put in place beside the target `name`: short,
// so that a target name at the length limit still leaves room for it, and fixed for each
// target, so that one left behind by a killed save is cleared by the next save of the same
// file.
std::string HiddenNameFor(const std::string& name);

// The folder part of `path` ("." for a bare name, "/" for a name in the root) and its last
// name.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

} // namespace runivo::files
