// SPDX-License-Identifier: GPL-3.0-or-later
#include "safe_file.h"

#include "file_errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now so that a failing close is reported rather than lost.
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

  private:
    int m_fd;
};

Status LastError() {
    return StatusFromErrno(errno);
}

// A failure together with the step it belongs to.
struct StepStatus {
    Status status;
    WriteStep step = WriteStep::Create;
};

StepStatus CreateError(Status status) {
    return {std::move(status), WriteStep::Create};
}
StepStatus WriteError(Status status) {
    return {std::move(status), WriteStep::Write};
}

Status WriteFully(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        if (n == 0)
            return StatusFromErrno(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// In a folder that everyone may write and that has the sticky bit (such as /tmp), a link is
// followed only when it is the user's own or the folder owner's, as the kernel follows links
// in such folders: another user's link planted there must not point a save at a file of the
// user's that the planter could not write.
bool MayFollowLink(const std::string& link, const struct stat& linkInfo) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

// Where the bytes really go: a symbolic link is followed, so that saving replaces the file
// it points to rather than the link; a link to nothing is replaced as it always was. Each
// link is followed itself, so that each meets the rule above.
StepStatus ResolveTarget(const std::string& path, std::string& target) {
    constexpr int kMaxLinks = 40; // as many as the kernel follows in one path
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            target = path; // a chain that ends in nothing: the first link itself is replaced
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            target = std::move(current);
            return {};
        }
        if (links == kMaxLinks)
            return CreateError(StatusFromErrno(ELOOP));
        if (!MayFollowLink(current, info))
            return CreateError(StatusFromErrno(EACCES));
        std::string next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), next.data(), next.size());
        if (length < 0)
            return CreateError(LastError());
        next.resize(static_cast<std::size_t>(length));
        if (next.empty() || next.front() != '/')
            next = FolderOf(current) + '/' + next;
        current = std::move(next);
    }
}

// The hidden name used while a new file is put in place: short, so that a target name at
// the length limit still leaves room for it, and fixed for each target, so that one left
// behind by a killed save is cleared by the next save of the same file.
std::string HiddenNameFor(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hidden = ".runivo-";
    for (int shift = 60; shift >= 0; shift -= 4)
        hidden += kDigits[(hash >> shift) & 0xF];
    return hidden;
}

// What is known of the file being replaced.
struct Existing {
    bool present = false;
    struct stat info {};
};

// The new file takes over the permission bits and, where the user may, the owner of the
// file it replaces.
Status TakeOverAttributes(int fd, const Existing& existing) {
    if (!existing.present)
        return {};
    if (existing.info.st_uid != ::geteuid() || existing.info.st_gid != ::getegid()) {
        // Only root may; a file left with the new owner still gets the permission bits.
        [[maybe_unused]] const int owned = ::fchown(fd, existing.info.st_uid, existing.info.st_gid);
    }
    if (::fchmod(fd, existing.info.st_mode & 07777) != 0)
        return LastError();
    return {};
}

void SyncFolder(int folder) {
    // Makes the new name durable; the file is complete whether or not this works.
    FileDescriptor handle(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.valid())
        ::fsync(handle.get());
}

// Makes room for a file's new length beyond its present end before any of its bytes
// change, so that a full disk or a file size limit refuses a save in place while the old
// text is still whole. A failure takes back whatever part was reserved.
Status Reserve(int fd, off_t present, off_t wanted) {
    if (wanted <= present)
        return {};
    int error = 0;
    while (::fallocate(fd, 0, present, wanted - present) != 0 && (error = errno) == EINTR)
        error = 0;
    // File systems without it get the C library's way, which writes the new blocks.
    if (error == EOPNOTSUPP)
        error = ::posix_fallocate(fd, present, wanted - present);
    if (error == 0)
        return {};
    [[maybe_unused]] const int restored = ::ftruncate(fd, present);
    return StatusFromErrno(error);
}

// Writes over the existing file itself: the only way when its folder takes no new file.
// The name is the file itself, its links already followed: a link put in its place since
// then is not followed.
StepStatus WriteInPlace(int folder, const std::string& name, std::string_view bytes) {
    FileDescriptor file(
        ::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.valid())
        return CreateError(LastError());
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return CreateError(LastError());
    if (!S_ISREG(info.st_mode))
        return CreateError(StatusFromErrno(EACCES));
    if (Status reserved = Reserve(file.get(), info.st_size, static_cast<off_t>(bytes.size()));
        !reserved.ok())
        return WriteError(std::move(reserved));
    Status status = WriteFully(file.get(), bytes);
    if (status.ok() && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        status = LastError();
    if (status.ok() && ::fsync(file.get()) != 0)
        status = LastError();
    if (status.ok() && file.close() != 0)
        status = LastError();
    return WriteError(std::move(status));
}

// What a file is filled with: bytes at hand, or what a filler writes as it makes them.
struct Content {
    std::string_view bytes;
    const FileFiller* fill = nullptr;
};

Status Put(int fd, const Content& content) {
    return content.fill ? (*content.fill)(fd) : WriteFully(fd, content.bytes);
}

// The complete contents of the file `fd`, mapped for reading: what a filler wrote, put in
// place where no new file can be made, without holding it all in memory.
class MappedFile {
  public:
    explicit MappedFile(int fd) {
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            return;
        m_size = static_cast<std::size_t>(info.st_size);
        if (m_size == 0) {
            m_valid = true;
            return;
        }
        void* data = ::mmap(nullptr, m_size, PROT_READ, MAP_SHARED, fd, 0);
        if (data != MAP_FAILED) {
            m_data = data;
            m_valid = true;
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (m_data)
            ::munmap(m_data, m_size);
    }
    bool valid() const { return m_valid; }
    std::string_view bytes() const {
        return m_data ? std::string_view(static_cast<const char*>(m_data), m_size)
                      : std::string_view();
    }

  private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_valid = false;
};

// An unnamed scratch file in the temporary folder, gone when closed.
int ScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    const std::string where = folder && *folder ? folder : "/tmp";
    const int fd = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string name = where + "/runivo-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
}

// Writes `content` over the existing file itself. A filler's output is made in full first
// (in `filled`, the new file already written, or else in a scratch file), so that the old
// file changes only once the new contents are complete.
StepStatus WriteInPlace(int folder, const std::string& name, const Content& content,
                        int filled = -1) {
    if (!content.fill)
        return WriteInPlace(folder, name, content.bytes);
    FileDescriptor scratch;
    if (filled < 0) {
        scratch.reset(ScratchFile());
        if (!scratch.valid())
            return CreateError(LastError());
        if (Status put = (*content.fill)(scratch.get()); !put.ok())
            return WriteError(std::move(put));
        filled = scratch.get();
    }
    const MappedFile made(filled);
    if (!made.valid())
        return WriteError(LastError());
    return WriteInPlace(folder, name, made.bytes());
}

// Fills a new file and makes it durable; the caller names it.
StepStatus Fill(FileDescriptor& file, const Content& content, const Existing& existing) {
    Status status = Put(file.get(), content);
    if (status.ok())
        status = TakeOverAttributes(file.get(), existing);
    if (status.ok() && ::fsync(file.get()) != 0)
        status = LastError();
    return WriteError(std::move(status));
}

// Gives the unnamed file `fd` the name `name` in `folder`.
int LinkUnnamed(int fd, int folder, const std::string& name) {
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    // Without the privilege to link by descriptor, link through /proc.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
}

StepStatus ReplaceSafely(int folder, const std::string& name, const Content& content,
                         const Existing& existing, TemporaryFile temporary) {
    const std::string hidden = HiddenNameFor(name);
    ::unlinkat(folder, hidden.c_str(), 0); // left by a save that was killed, if any

    FileDescriptor file(temporary == TemporaryFile::UnnamedWherePossible
                            ? ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666)
                            : -1);
    const bool unnamed = file.valid();
    if (!unnamed) {
        if (temporary == TemporaryFile::UnnamedWherePossible && errno != EOPNOTSUPP &&
            errno != EISDIR && errno != EINVAL)
            return CreateError(LastError());
        // No unnamed files here: the hidden name holds the file while it is written.
        file.reset(::openat(folder, hidden.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666));
        if (!file.valid())
            return CreateError(LastError());
    }
    const auto discard = [&] {
        if (!unnamed)
            ::unlinkat(folder, hidden.c_str(), 0);
    };
    if (StepStatus filled = Fill(file, content, existing); !filled.status.ok()) {
        discard();
        return filled;
    }
    if (unnamed) {
        // A new file needs no rename: the complete file gets its name in one step.
        if (!existing.present && LinkUnnamed(file.get(), folder, name) == 0) {
            if (file.close() != 0)
                return WriteError(LastError());
            return {};
        }
        // Linux cannot link a file over an existing name, so the complete file takes the
        // hidden name for the moment between these two calls; a kill in that moment leaves
        // it for the next save of this target to clear.
        if (LinkUnnamed(file.get(), folder, hidden) != 0)
            return CreateError(LastError());
    }
    if (::renameat(folder, hidden.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, hidden.c_str(), 0);
        // In a folder with the sticky bit (such as /tmp) only a file's owner may replace
        // it, though others may write it: then it is written in place.
        if (existing.present && (error == EPERM || error == EACCES))
            return WriteInPlace(folder, name, content, file.get());
        return CreateError(StatusFromErrno(error));
    }
    // The data is already synced, so a failing close can lose nothing of it.
    if (file.close() != 0)
        return WriteError(LastError());
    return {};
}

StepStatus WriteSafely(const std::string& path, const Content& content, TemporaryFile temporary) {
    if (path.empty())
        return CreateError(StatusFromErrno(EINVAL));
    std::string target;
    if (StepStatus resolved = ResolveTarget(path, target); !resolved.status.ok())
        return resolved;
    const std::string name = NameOf(target);
    if (name.empty())
        return CreateError(StatusFromErrno(EISDIR));
    FileDescriptor folder(::open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        // Creating in a folder that does not exist: the path, not the file, is missing.
        return CreateError(errno == ENOENT ? StatusFromErrno(ENOTDIR) : LastError());
    }

    Existing existing;
    if (::fstatat(folder.get(), name.c_str(), &existing.info, 0) == 0)
        existing.present = true;
    else if (errno != ENOENT)
        return CreateError(LastError());
    if (existing.present) {
        if (!S_ISREG(existing.info.st_mode) ||
            ::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
            return CreateError(StatusFromErrno(EACCES));
        if (::faccessat(folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
            return WriteInPlace(folder.get(), name, content);
    }
    StepStatus result = ReplaceSafely(folder.get(), name, content, existing, temporary);
    if (result.status.ok())
        SyncFolder(folder.get());
    return result;
}

} // namespace

Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep,
                       TemporaryFile temporary) {
    StepStatus result = WriteSafely(path, Content{bytes}, temporary);
    failedStep = result.step;
    return std::move(result.status);
}

Status WriteFileSafelyFrom(const std::string& path, const FileFiller& fill,
                           TemporaryFile temporary) {
    return WriteSafely(path, Content{{}, &fill}, temporary).status;
}

Status WriteFileSafely(const std::string& path, std::string_view bytes, WriteStep& failedStep) {
    return WriteFileSafely(path, bytes, failedStep, TemporaryFile::UnnamedWherePossible);
}

Status WriteFileSafely(const std::string& path, std::string_view bytes) {
    WriteStep ignored{};
    return WriteFileSafely(path, bytes, ignored);
}

Status ReadFileSafely(const std::string& path, std::string& bytes, std::size_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return LastError();
        // A missing file in a folder that exists, or a path through a missing folder.
        struct stat folder {};
        const bool folderExists =
            ::stat(FolderOf(path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
        return StatusFromErrno(folderExists ? ENOENT : ENOTDIR);
    }
    if (!S_ISREG(info.st_mode))
        return StatusFromErrno(EACCES);
    // Without blocking, in case the name now stands for a FIFO.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid())
        return LastError();
    if (::fstat(file.get(), &info) != 0)
        return LastError();
    if (!S_ISREG(info.st_mode))
        return StatusFromErrno(EACCES);

    std::string read;
    char chunk[8192];
    while (read.size() < limit) {
        const std::size_t want = std::min(sizeof chunk, limit - read.size());
        const ssize_t n = ::read(file.get(), chunk, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        if (n == 0)
            break;
        read.append(chunk, static_cast<std::size_t>(n));
    }
    if (file.close() != 0)
        return LastError();
    bytes = std::move(read);
    return {};
}

} // namespace runivo
