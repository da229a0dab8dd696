// SPDX-License-Identifier: GPL-3.0-or-later
// The writer and reader on Linux: unnamed files (O_TMPFILE) linked into place, links checked
// one by one, space reserved before a file is written in place, each step synced.
#include "file_access.h"
#include "hidden_name.h"
#include "system_calls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo::files {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            Calls().close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd) {
        if (m_fd >= 0)
            Calls().close(m_fd);
        m_fd = fd;
    }
    // Closes now so that a failing close is reported rather than lost.
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return Calls().close(fd);
    }

  private:
    int m_fd;
};

WriteOutcome CreateError(int error) {
    return {error, Step::Create};
}
WriteOutcome WriteError(int error) {
    return {error, Step::Write};
}

int WriteFully(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = Calls().write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// In a folder that everyone may write and that has the sticky bit (such as /tmp), a link is
// followed only when it is the user's own or the folder owner's, as the kernel follows links
// in such folders: another user's link planted there must not point a save at a file of the
// user's that the planter could not write.
bool MayFollowLink(const std::string& link, const struct stat& linkInfo) {
    struct stat folder {};
    if (Calls().stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

// Where the bytes really go: a symbolic link is followed, so that saving replaces the file
// it points to rather than the link; a link to nothing is replaced as it always was. Each
// link is followed itself, so that each meets the rule above.
WriteOutcome ResolveTarget(const std::string& path, std::string& target) {
    constexpr int kMaxLinks = 40; // as many as the kernel follows in one path
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (Calls().lstat(current.c_str(), &info) != 0) {
            target = path; // a chain that ends in nothing: the first link itself is replaced
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            target = std::move(current);
            return {};
        }
        if (links == kMaxLinks)
            return CreateError(ELOOP);
        if (!MayFollowLink(current, info))
            return CreateError(EACCES);
        std::string next(PATH_MAX, '\0');
        const ssize_t length = Calls().readlink(current.c_str(), next.data(), next.size());
        if (length < 0)
            return CreateError(errno);
        next.resize(static_cast<std::size_t>(length));
        if (next.empty() || next.front() != '/')
            next = FolderOf(current) + '/' + next;
        current = std::move(next);
    }
}

// What is known of the name being replaced.
struct Existing {
    bool present = false; // a file (not a link) the new one takes over from
    bool link = false;    // a symbolic link replaced as itself
    struct stat info {};
};

// The new file takes over the permission bits and, where the user may, the owner of the
// file it replaces.
int TakeOverAttributes(int fd, const Existing& existing) {
    if (!existing.present)
        return 0;
    if (existing.info.st_uid != ::geteuid() || existing.info.st_gid != ::getegid()) {
        // Only root may; a file left with the new owner still gets the permission bits.
        [[maybe_unused]] const int owned =
            Calls().fchown(fd, existing.info.st_uid, existing.info.st_gid);
    }
    if (Calls().fchmod(fd, existing.info.st_mode & 07777) != 0)
        return errno;
    return 0;
}

void SyncFolder(int folder) {
    // Makes the new name durable; the file is complete whether or not this works.
    FileDescriptor handle(Calls().openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (handle.valid())
        Calls().fsync(handle.get());
}

// Makes room for a file's new length beyond its present end before any of its bytes
// change, so that a full disk or a file size limit refuses a save in place while the old
// text is still whole. A failure takes back whatever part was reserved.
int Reserve(int fd, off_t present, off_t wanted) {
    if (wanted <= present)
        return 0;
    int error = 0;
    while (Calls().fallocate(fd, 0, present, wanted - present) != 0 && (error = errno) == EINTR)
        error = 0;
    // File systems without it get the C library's way, which writes the new blocks.
    if (error == EOPNOTSUPP)
        error = Calls().posix_fallocate(fd, present, wanted - present);
    if (error == 0)
        return 0;
    [[maybe_unused]] const int restored = Calls().ftruncate(fd, present);
    return error;
}

// Writes over the existing file itself: the only way when its folder takes no new file.
// The name is the file itself, its links already followed: a link put in its place since
// then is not followed.
WriteOutcome WriteInPlace(int folder, const std::string& name, std::string_view bytes) {
    FileDescriptor file(Calls().openat(
        folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0));
    if (!file.valid())
        return CreateError(errno);
    struct stat info {};
    if (Calls().fstat(file.get(), &info) != 0)
        return CreateError(errno);
    if (!S_ISREG(info.st_mode))
        return CreateError(EACCES);
    if (const int reserved = Reserve(file.get(), info.st_size, static_cast<off_t>(bytes.size()));
        reserved != 0)
        return WriteError(reserved);
    int error = WriteFully(file.get(), bytes);
    if (error == 0 && Calls().ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (error == 0 && Calls().fsync(file.get()) != 0)
        error = errno;
    if (error == 0 && file.close() != 0)
        error = errno;
    return WriteError(error);
}

// What a file is filled with: bytes at hand, or what a filler writes as it makes them.
struct Content {
    std::string_view bytes;
    const Filler* fill = nullptr;
};

int Put(int fd, const Content& content) {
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
        void* data = m_size ? ::mmap(nullptr, m_size, PROT_READ, MAP_SHARED, fd, 0) : nullptr;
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

// An unnamed scratch file in the folder `where`, gone when closed.
int ScratchFileIn(const std::string& where) {
    const int fd = Calls().open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string name = where + "/runivo-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
}

// A scratch file in the temporary folder ($TMPDIR), else in /tmp: a TMPDIR the user may not
// write (one inherited from another user) must not stop a save.
int ScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    if (folder && *folder && std::string_view(folder) != "/tmp") {
        if (const int fd = ScratchFileIn(folder); fd >= 0)
            return fd;
    }
    return ScratchFileIn("/tmp");
}

// Writes `content` over the existing file itself. A filler's output is made in full first
// (in `filled`, the new file already written, or else in a scratch file), so that the old
// file changes only once the new contents are complete.
WriteOutcome WriteInPlace(int folder, const std::string& name, const Content& content,
                          int filled = -1) {
    if (!content.fill)
        return WriteInPlace(folder, name, content.bytes);
    FileDescriptor scratch(-1);
    if (filled < 0) {
        scratch.reset(ScratchFile());
        if (!scratch.valid())
            return CreateError(errno);
        if (const int put = (*content.fill)(scratch.get()); put != 0)
            return WriteError(put);
        filled = scratch.get();
    }
    const MappedFile made(filled);
    if (!made.valid())
        return WriteError(errno);
    return WriteInPlace(folder, name, made.bytes());
}

// Fills a new file and makes it durable; the caller names it.
WriteOutcome Fill(FileDescriptor& file, const Content& content, const Existing& existing) {
    int error = Put(file.get(), content);
    if (error == 0)
        error = TakeOverAttributes(file.get(), existing);
    if (error == 0 && Calls().fsync(file.get()) != 0)
        error = errno;
    return WriteError(error);
}

// Gives the unnamed file `fd` the name `name` in `folder`.
int LinkUnnamed(int fd, int folder, const std::string& name) {
    if (Calls().linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    // Without the privilege to link by descriptor, link through /proc.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return Calls().linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
}

// Writing over the file itself reaches every name it has: a file whose links are not to be
// followed is written so only when it has no other name (a hard link elsewhere).
bool MayWriteInPlace(const Existing& existing, Links links) {
    return links == Links::Follow || existing.info.st_nlink <= 1;
}

WriteOutcome ReplaceSafely(int folder, const std::string& name, const Content& content,
                           const Existing& existing, Temporary temporary, Links links) {
    const std::string hidden = HiddenNameFor(name);
    Calls().unlinkat(folder, hidden.c_str(), 0); // left by a save that was killed, if any

    FileDescriptor file(temporary == Temporary::UnnamedWherePossible
                            ? Calls().openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666)
                            : -1);
    const bool unnamed = file.valid();
    if (!unnamed) {
        if (temporary == Temporary::UnnamedWherePossible && errno != EOPNOTSUPP &&
            errno != EISDIR && errno != EINVAL)
            return CreateError(errno);
        // No unnamed files here: the hidden name holds the file while it is written.
        file.reset(
            Calls().openat(folder, hidden.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666));
        if (!file.valid())
            return CreateError(errno);
    }
    const auto discard = [&] {
        if (!unnamed)
            Calls().unlinkat(folder, hidden.c_str(), 0);
    };
    if (WriteOutcome filled = Fill(file, content, existing); filled.error != 0) {
        discard();
        return filled;
    }
    if (unnamed) {
        // A new name needs no rename: the complete file gets its name in one step.
        if (!existing.present && !existing.link && LinkUnnamed(file.get(), folder, name) == 0) {
            if (file.close() != 0)
                return WriteError(errno);
            return {};
        }
        // Linux cannot link a file over an existing name, so the complete file takes the
        // hidden name for the moment between these two calls; a kill in that moment leaves
        // it for the next save of this target to clear.
        if (LinkUnnamed(file.get(), folder, hidden) != 0)
            return CreateError(errno);
    }
    if (Calls().renameat(folder, hidden.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        Calls().unlinkat(folder, hidden.c_str(), 0);
        // In a folder with the sticky bit (such as /tmp) only a file's owner may replace
        // it, though others may write it: then it is written in place. A link there is
        // never written through.
        if (existing.present && (error == EPERM || error == EACCES))
            return MayWriteInPlace(existing, links)
                       ? WriteInPlace(folder, name, content, file.get())
                       : CreateError(EACCES);
        return CreateError(error);
    }
    // The data is already synced, so a failing close can lose nothing of it.
    if (file.close() != 0)
        return WriteError(errno);
    return {};
}

} // namespace

namespace {

WriteOutcome WriteContent(const std::string& path, const Content& content, Temporary temporary,
                          Links links) {
    if (path.empty())
        return CreateError(EINVAL);
    std::string target = path;
    if (links == Links::Follow) {
        if (WriteOutcome resolved = ResolveTarget(path, target); resolved.error != 0)
            return resolved;
    }
    const std::string name = NameOf(target);
    if (name.empty())
        return CreateError(EISDIR);
    FileDescriptor folder(
        Calls().open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
    if (!folder.valid()) {
        // Creating in a folder that does not exist: the path, not the file, is missing.
        return CreateError(errno == ENOENT ? ENOTDIR : errno);
    }

    Existing existing;
    if (Calls().fstatat(folder.get(), name.c_str(), &existing.info, AT_SYMLINK_NOFOLLOW) == 0) {
        existing.link = S_ISLNK(existing.info.st_mode);
        existing.present = !existing.link;
    } else if (errno != ENOENT) {
        return CreateError(errno);
    }
    // A link still here is replaced as itself: one to nothing, or any when links are
    // replaced.
    if (existing.present) {
        if (!S_ISREG(existing.info.st_mode) ||
            Calls().faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
            return CreateError(EACCES);
        if (Calls().faccessat(folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
            return MayWriteInPlace(existing, links) ? WriteInPlace(folder.get(), name, content)
                                                    : CreateError(EACCES);
    }
    WriteOutcome result = ReplaceSafely(folder.get(), name, content, existing, temporary, links);
    if (result.error == 0)
        SyncFolder(folder.get());
    return result;
}

} // namespace

WriteOutcome WriteFile(const std::string& path, std::string_view bytes, Temporary temporary,
                       Links links) {
    return WriteContent(path, Content{bytes}, temporary, links);
}

WriteOutcome WriteFileFrom(const std::string& path, const Filler& fill, Temporary temporary,
                           Links links) {
    return WriteContent(path, Content{{}, &fill}, temporary, links);
}

int ReadFile(const std::string& path, std::string& bytes, std::size_t limit) {
    struct stat info {};
    if (Calls().stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return errno;
        // A missing file in a folder that exists, or a path through a missing folder.
        struct stat folder {};
        const bool folderExists =
            Calls().stat(FolderOf(path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
        return folderExists ? ENOENT : ENOTDIR;
    }
    if (!S_ISREG(info.st_mode))
        return EACCES;
    // Without blocking, in case the name now stands for a FIFO.
    FileDescriptor file(
        Calls().open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!file.valid())
        return errno;
    if (Calls().fstat(file.get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EACCES;

    std::string read;
    char chunk[8192];
    // Whole chunks, as some pseudo-files read only in multiples of their entries; what is
    // read past the limit is cut off at the end.
    while (read.size() < limit) {
        const ssize_t n = Calls().read(file.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        read.append(chunk, static_cast<std::size_t>(n));
    }
    if (file.close() != 0)
        return errno;
    if (read.size() > limit)
        read.resize(limit);
    bytes = std::move(read);
    return 0;
}

bool MayCreateFilesIn(const std::string& folder) {
    return Calls().faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace runivo::files
