// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "status.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace runivo {

// The step at which writing a file failed: creating or opening it, or putting its bytes in.
enum class WriteStep { Create, Write };

// Creates or replaces the file `path` (the file system's bytes) with `bytes`, so that a
// failure or a kill at any moment leaves either the previous file or the new one, whole,
// and no temporary file behind. The new contents are written to an unnamed file in the
// target's folder that gets the target's name only when complete; where the file system
// cannot create unnamed files, to a hidden file of a fixed name that the next save of the
// same target clears away.
//
// - A symbolic link is followed: the file it points to is replaced, the link stays. In a
//   folder that everyone may write and that has the sticky bit (such as /tmp), only a link
//   of the user's own or of the folder's owner is followed, as the kernel follows links
//   there; any other is refused with the access-denied message and left alone.
// - An existing target keeps its permission bits (and, where the user may, its owner).
// - An existing target that is not a regular file, or that the user may not write, is
//   refused with the access-denied message and left alone.
// - A writable file in a folder the user may not write is written in place, since no file
//   can be created beside it. Its new length is reserved before the first byte changes, so
//   that a full disk or a file size limit refuses the save and leaves the file as it was.
Status WriteFileSafely(const std::string& path, std::string_view bytes);
// The same, also telling which step failed.
Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep);

// How the new contents are held until they take the target's place: an unnamed file where
// the file system has them, else the hidden name; or the hidden name in any case, which is
// what the tests use to run the second way on a file system that has the first.
enum class TemporaryFile { UnnamedWherePossible, HiddenName };

// What a symbolic link at the target's own name stands for. A file the user named follows
// it, as above. A file of a fixed name that the program writes beside a script (its pages)
// replaces the link itself with a regular file, in one rename: a folder unpacked from
// elsewhere may hold a link of that name pointing out of it, and an output must not write
// outside its folder. For the same reason such a file is never written in place while it
// has another name (a hard link): where it could only be written in place, it is refused.
enum class LinkAtName { Follow, Replace };

Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep,
                       TemporaryFile temporary, LinkAtName link = LinkAtName::Follow);
Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep,
                       LinkAtName link);

// What ReadFileSafely does with a file longer than its limit: reads its first `limit`
// bytes, or refuses it with the too-large message and reads nothing more. The length is
// counted while reading, not taken from the file's size: a pseudo-file (those in /proc)
// says it has none and yet never ends.
enum class Overlong { ReadFirst, Refuse };

// Writes a file's contents through `fd`, open for reading and writing at its start: it may
// seek and read back what it wrote. What it returns other than success fails the save.
using FileFiller = std::function<Status(int fd)>;

// Creates or replaces `path` as WriteFileSafely does, with what `fill` writes into the
// temporary file, so that a long output is written as it is made rather than held in
// memory; a failure (or any status but success) from `fill` leaves the previous file whole
// and no temporary file. Where the file must be written in place, the new contents are made
// in full first in an unnamed file of the temporary folder ($TMPDIR, else /tmp).
Status WriteFileSafelyFrom(const std::string& path, const FileFiller& fill,
                           TemporaryFile temporary = TemporaryFile::UnnamedWherePossible);

// Reads the first `limit` bytes (all, by default) of the regular file `path` into `bytes`.
// Anything else (a folder, a FIFO, a device, a socket) is refused with the access-denied
// message without being read, so that reading never blocks; a missing folder in the path
// gives the invalid-name message rather than file-not-found.
Status ReadFileSafely(const std::string& path, std::string& bytes,
                      std::size_t limit = std::numeric_limits<std::size_t>::max(),
                      Overlong overlong = Overlong::ReadFirst);

} // namespace runivo
