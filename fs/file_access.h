// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The operating system's part of writing and reading files: everything here speaks in error
// numbers (errno values, 0 for success), which the model turns into its messages.
namespace runivo::files {

// The step at which writing a file failed: creating or opening it, or putting its bytes in.
enum class Step { Create, Write };

struct WriteOutcome {
    int error = 0;
    Step step = Step::Create;
};

// How the new contents are held until they take the target's place: an unnamed file where
// the file system has them, else a hidden name; or the hidden name in any case.
enum class Temporary { UnnamedWherePossible, HiddenName };

// What a symbolic link at the target's name stands for: the file it points to (which is
// replaced, the link staying), or a name in its folder like any other (the link itself is
// replaced by the new file and what it pointed to is left alone).
enum class Links { Follow, Replace };

// Creates or replaces `path` with `bytes` so that a failure or a kill at any moment leaves
// either the previous file or the new one, whole (model/safe_file.h tells the rules).
WriteOutcome WriteFile(const std::string& path, std::string_view bytes, Temporary temporary,
                       Links links);

// Reads the first `limit` bytes of the regular file `path`; anything else is refused
// (EACCES) without being read, so that reading never blocks.
int ReadFile(const std::string& path, std::string& bytes, std::size_t limit);

// Whether the user may create files in `folder` ("." for the working folder).
bool MayCreateFilesIn(const std::string& folder);

} // namespace runivo::files
