// SPDX-License-Identifier: GPL-3.0-or-later
#include "portable_file_access.h"

#include "hidden_name.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace runivo::files::portable {

namespace {

namespace stdfs = std::filesystem;

// The error number of a failed standard library call; one the system does not map to a
// number of its own is an I/O error.
int ErrorNumber(const std::error_code& code) {
    const std::error_condition condition = code.default_error_condition();
    return condition.category() == std::generic_category() && condition.value() != 0
               ? condition.value()
               : EIO;
}

WriteOutcome CreateError(int error) {
    return {error, Step::Create};
}

// The error of a stream that failed to open: the C library's number where it left one (the
// standard does not promise it), else access denied.
int OpenError() {
    return errno != 0 ? errno : EACCES;
}

// The file a chain of links ends in; a chain that ends in nothing gives the path itself,
// whose link is then replaced.
WriteOutcome ResolveTarget(const stdfs::path& path, stdfs::path& target) {
    constexpr int kMaxLinks = 40;
    stdfs::path current = path;
    for (int links = 0;; ++links) {
        std::error_code code;
        const stdfs::file_status status = stdfs::symlink_status(current, code);
        if (code || !stdfs::is_symlink(status)) {
            target = stdfs::exists(status) ? current : path;
            return {};
        }
        if (links == kMaxLinks)
            return CreateError(ELOOP);
        stdfs::path next = stdfs::read_symlink(current, code);
        if (code)
            return CreateError(ErrorNumber(code));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

} // namespace

WriteOutcome WriteFile(const std::string& path, std::string_view bytes, Links links) {
    if (path.empty())
        return CreateError(EINVAL);
    stdfs::path target = path;
    if (links == Links::Follow) {
        if (WriteOutcome resolved = ResolveTarget(path, target); resolved.error != 0)
            return resolved;
    }
    const std::string name = NameOf(target.string());
    if (name.empty())
        return CreateError(EISDIR);
    const stdfs::path folder = FolderOf(target.string());
    std::error_code code;
    if (!stdfs::is_directory(folder, code))
        return CreateError(ENOTDIR);

    const stdfs::file_status existing = stdfs::symlink_status(target, code);
    const bool present = stdfs::exists(existing) && !stdfs::is_symlink(existing);
    if (present && !stdfs::is_regular_file(existing))
        return CreateError(EACCES);

    const stdfs::path hidden = folder / HiddenNameFor(name);
    stdfs::remove(hidden, code); // left by a save that was killed, if any
    {
        errno = 0;
        std::ofstream out(hidden, std::ios::binary | std::ios::trunc);
        if (!out)
            return CreateError(OpenError());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            stdfs::remove(hidden, code);
            return {ENOSPC, Step::Write};
        }
    }
    if (present)
        stdfs::permissions(hidden, existing.permissions(), code);
    stdfs::rename(hidden, target, code);
    if (code) {
        const int error = ErrorNumber(code);
        stdfs::remove(hidden, code);
        return CreateError(error);
    }
    return {};
}

WriteOutcome WriteFileFrom(const std::string& path, const Filler& fill, Links links) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), &std::fclose);
    if (!scratch)
        return CreateError(errno ? errno : EIO);
    if (const int error = fill(fileno(scratch.get())); error != 0)
        return {error, Step::Write};
    std::string bytes;
    std::rewind(scratch.get());
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, scratch.get())) > 0;)
        bytes.append(chunk, n);
    if (std::ferror(scratch.get()))
        return {EIO, Step::Write};
    return WriteFile(path, bytes, links);
}

int ReadFile(const std::string& path, std::string& bytes, std::size_t limit) {
    std::error_code code;
    const stdfs::file_status status = stdfs::status(path, code);
    if (code && code != std::errc::no_such_file_or_directory)
        return ErrorNumber(code); // a loop of links, a name too long
    if (!stdfs::exists(status)) {
        const stdfs::path folder = FolderOf(path);
        return stdfs::is_directory(folder, code) ? ENOENT : ENOTDIR;
    }
    if (!stdfs::is_regular_file(status))
        return EACCES;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return OpenError();
    std::string read;
    char chunk[8192];
    while (read.size() < limit && in) {
        const std::size_t want = std::min(sizeof chunk, limit - read.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        read.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return EIO;
    bytes = std::move(read);
    return 0;
}

bool MayCreateFilesIn(const std::string& folder) {
    // No portable access check: a file is created and removed again.
    const stdfs::path probe = stdfs::path(folder) / HiddenNameFor("probe");
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out)
            return false;
    }
    std::error_code code;
    stdfs::remove(probe, code);
    return true;
}

} // namespace runivo::files::portable
