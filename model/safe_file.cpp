// SPDX-License-Identifier: GPL-3.0-or-later
#include "safe_file.h"

#include "file_errors.h"
#include "fs/file_access.h"

#include <cerrno>
#include <limits>
#include <utility>

namespace runivo {

Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep,
                       TemporaryFile temporary, LinkAtName link) {
    const files::WriteOutcome outcome = files::WriteFile(
        path, bytes,
        temporary == TemporaryFile::HiddenName ? files::Temporary::HiddenName
                                               : files::Temporary::UnnamedWherePossible,
        link == LinkAtName::Replace ? files::Links::Replace : files::Links::Follow);
    failedStep = outcome.step == files::Step::Write ? WriteStep::Write : WriteStep::Create;
    return StatusFromErrno(outcome.error);
}

Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep,
                       LinkAtName link) {
    return WriteFileSafely(path, bytes, failedStep, TemporaryFile::UnnamedWherePossible, link);
}

Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep) {
    return WriteFileSafely(path, bytes, failedStep, TemporaryFile::UnnamedWherePossible);
}

Status WriteFileSafely(const std::string& path, std::string_view bytes) {
    WriteStep ignored{};
    return WriteFileSafely(path, bytes, ignored);
}

Status WriteFileSafelyFrom(const std::string& path, const FileFiller& fill,
                           TemporaryFile temporary) {
    // The filler's own failure (a refusal, a cancel) comes back as it was, not as an error
    // number.
    Status filled;
    const files::WriteOutcome outcome = files::WriteFileFrom(
        path,
        [&](int fd) {
            filled = fill(fd);
            return filled.ok() ? 0 : ECANCELED;
        },
        temporary == TemporaryFile::HiddenName ? files::Temporary::HiddenName
                                               : files::Temporary::UnnamedWherePossible,
        files::Links::Follow);
    if (!filled.ok())
        return filled;
    return StatusFromErrno(outcome.error);
}

Status ReadFileSafely(const std::string& path, std::string& bytes, std::size_t limit,
                      Overlong overlong) {
    // A refusing read asks for one byte more than the limit, to tell a file that ends there
    // from a longer one; the length is counted as it is read, since a pseudo-file (those in
    // /proc) says it has none and yet never ends.
    const bool refuse = overlong == Overlong::Refuse;
    const std::size_t wanted =
        refuse && limit < std::numeric_limits<std::size_t>::max() ? limit + 1 : limit;
    std::string read;
    if (const int error = files::ReadFile(path, read, wanted); error != 0)
        return StatusFromErrno(error);
    if (read.size() > limit) {
        if (refuse)
            return ErrorStatus(kTooLargeMessage);
        read.resize(limit);
    }
    bytes = std::move(read);
    return {};
}

} // namespace runivo
