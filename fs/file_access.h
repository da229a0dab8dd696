// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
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

// Writes a file's contents through `fd`, open for reading and writing at its start (it may
// seek and read back); returns 0 or the error number that fails the write.
using Filler = std::function<int(int fd)>;

// The same as WriteFile with what `fill` writes into the temporary file, so that a long
// output is written as it is made. Where the file must be written in place, the contents
// are made in full first in an unnamed file of the temporary folder.
WriteOutcome WriteFileFrom(const std::string& path, const Filler& fill, Temporary temporary,
                           Links links);

// Reads the first `limit` bytes of the regular file `path`; anything else is refused
// (EACCES) without being read, so that reading never blocks.
int ReadFile(const std::string& path, std::string& bytes, std::size_t limit);

// Whether the user may create files in `folder` ("." for the working folder).
bool MayCreateFilesIn(const std::string& folder);

} // namespace runivo::files
