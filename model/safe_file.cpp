// SPDX-License-Identifier: GPL-3.0-or-later
#include "safe_file.h"

#include "file_errors.h"
#include "fs/file_access.h"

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

Status ReadFileSafely(const std::string& path, std::string& bytes, std::size_t limit) {
    return StatusFromErrno(files::ReadFile(path, bytes, limit));
}

} // namespace runivo
