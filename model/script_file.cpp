#include "script_file.h"

#include "cp932.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo {

namespace {

constexpr std::size_t kRecordsOffset = 3;
constexpr std::size_t kConditionsOffset = 4;
constexpr std::size_t kConditionRowSize = 13;
constexpr std::size_t kPosXOffset = 56;
constexpr std::size_t kPosYOffset = 67;
constexpr std::size_t kWidthOffset = 78;
constexpr std::size_t kHeightOffset = 79;
constexpr std::size_t kSpeedXOffset = 80;
constexpr std::size_t kSpeedYOffset = 82;
constexpr std::size_t kAccelXOffset = 84;
constexpr std::size_t kAccelYOffset = 86;
constexpr std::size_t kFlagValueOffset = 88;
constexpr std::size_t kAnimeSpeedOffset = 90;
constexpr std::size_t kFlagOperationOffset = 91;
constexpr std::size_t kEndEraseOffset = 92;
constexpr std::size_t kSwitchesOffset = 93;
constexpr std::size_t kImageCountOffset = 103;
constexpr std::size_t kImageNamesOffset = 104;
constexpr std::size_t kImageNameSlot = kMaxStoredImageName + 1;

static_assert(kRecordsOffset + kRecordCount * kFileEventRecordSize == kScriptFileSize);
static_assert(kImageNamesOffset + kMaxStoredImages * kImageNameSlot == kFileEventRecordSize);

// The ten switches in their stored order.
constexpr bool EventRecord::*kSwitches[] = {
    &EventRecord::hasMove,       &EventRecord::hasSpeedX, &EventRecord::hasSpeedY,
    &EventRecord::hasAccelX,     &EventRecord::hasAccelY, &EventRecord::hasSize,
    &EventRecord::hasAnimeSpeed, &EventRecord::hasEnd,    &EventRecord::hasCharacter,
    &EventRecord::hasFlag,
};

// A view of one fixed-size slot of the record; every access stays inside it.
template <typename Bytes> struct Slot {
    Bytes* bytes;

    auto u8(std::size_t at) const { return bytes[at]; }
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    }
    std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }

    void put8(std::size_t at, unsigned value) const {
        bytes[at] = static_cast<std::uint8_t>(value);
    }
    void put16(std::size_t at, unsigned value) const {
        bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }

    // Length byte then the text; the rest of the slot stays as it is (zero).
    void putText(std::size_t at, std::string_view text, std::size_t capacity) const {
        const std::size_t length = cp932::wholeCharPrefixLength(text, capacity);
        bytes[at] = static_cast<std::uint8_t>(length);
        std::memcpy(bytes + at + 1, text.data(), length);
    }
    // A stored length above the slot's capacity is read as the capacity.
    std::string_view text(std::size_t at, std::size_t capacity) const {
        const std::size_t length = std::min<std::size_t>(bytes[at], capacity);
        return {reinterpret_cast<const char*>(bytes + at + 1), length};
    }
};

void encodeRecord(const EventRecord& r, Slot<std::uint8_t> out) {
    out.putText(0, r.combinator.view(), decltype(r.combinator)::capacity);
    out.put8(3, r.runCount);
    for (std::size_t c = 0; c < r.conditions.size(); ++c) {
        const std::size_t at = kConditionsOffset + c * kConditionRowSize;
        out.put8(at, r.conditions[c].variable);
        out.putText(at + 1, r.conditions[c].value.view(), decltype(Condition::value)::capacity);
        out.put8(at + 12, r.conditions[c].comparison);
    }
    out.putText(kPosXOffset, r.posX.view(), PositionText::capacity);
    out.putText(kPosYOffset, r.posY.view(), PositionText::capacity);
    out.put8(kWidthOffset, static_cast<std::uint16_t>(r.width) & 0xFF);
    out.put8(kHeightOffset, static_cast<std::uint16_t>(r.height) & 0xFF);
    out.put16(kSpeedXOffset, static_cast<std::uint16_t>(r.speedX));
    out.put16(kSpeedYOffset, static_cast<std::uint16_t>(r.speedY));
    out.put16(kAccelXOffset, static_cast<std::uint16_t>(r.accelX));
    out.put16(kAccelYOffset, static_cast<std::uint16_t>(r.accelY));
    out.put16(kFlagValueOffset, static_cast<std::uint16_t>(r.flagValue));
    out.put8(kAnimeSpeedOffset, r.animeSpeed);
    out.put8(kFlagOperationOffset, r.flagOperation);
    out.put8(kEndEraseOffset, r.endErase ? 1 : 0);
    for (std::size_t s = 0; s < std::size(kSwitches); ++s)
        out.put8(kSwitchesOffset + s, r.*kSwitches[s] ? 1 : 0);
    // The record has room for 8 names: a longer list keeps its first 8.
    const std::size_t count = std::min(r.images.size(), kMaxStoredImages);
    out.put8(kImageCountOffset, static_cast<unsigned>(count));
    for (std::size_t j = 0; j < count; ++j)
        out.putText(kImageNamesOffset + j * kImageNameSlot, r.images[j], kMaxStoredImageName);
}

void decodeRecord(Slot<const std::uint8_t> in, EventRecord& r) {
    r.combinator = in.text(0, decltype(r.combinator)::capacity);
    r.runCount = in.u8(3);
    for (std::size_t c = 0; c < r.conditions.size(); ++c) {
        const std::size_t at = kConditionsOffset + c * kConditionRowSize;
        r.conditions[c].variable = in.u8(at);
        r.conditions[c].value = in.text(at + 1, decltype(Condition::value)::capacity);
        r.conditions[c].comparison = in.u8(at + 12);
    }
    r.posX = in.text(kPosXOffset, PositionText::capacity);
    r.posY = in.text(kPosYOffset, PositionText::capacity);
    r.width = in.u8(kWidthOffset);
    r.height = in.u8(kHeightOffset);
    r.speedX = in.s16(kSpeedXOffset);
    r.speedY = in.s16(kSpeedYOffset);
    r.accelX = in.s16(kAccelXOffset);
    r.accelY = in.s16(kAccelYOffset);
    r.flagValue = in.s16(kFlagValueOffset);
    r.animeSpeed = in.u8(kAnimeSpeedOffset);
    r.flagOperation = in.u8(kFlagOperationOffset);
    r.endErase = in.u8(kEndEraseOffset) != 0;
    for (std::size_t s = 0; s < std::size(kSwitches); ++s)
        r.*kSwitches[s] = in.u8(kSwitchesOffset + s) != 0;
    const std::size_t count = std::min<std::size_t>(in.u8(kImageCountOffset), kMaxStoredImages);
    r.images.clear();
    r.images.reserve(count);
    for (std::size_t j = 0; j < count; ++j)
        r.images.emplace_back(in.text(kImageNamesOffset + j * kImageNameSlot, kMaxStoredImageName));
}

// ---- file steps ----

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
    // Closes now so that a failing close is reported rather than lost.
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

  private:
    int m_fd;
};

FileStatus lastError() {
    return StatusFromErrno(errno);
}

// Reads until `size` bytes are in or the file ends; returns the count, or -1 on error.
long readFully(int fd, std::uint8_t* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

FileStatus writeFully(int fd, const std::uint8_t* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (n == 0)
            return {FileError::DiskFull, 0};
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Where the record really goes: a symbolic link is followed, so that saving replaces the
// file it points to rather than the link.
std::string saveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target(resolved);
            std::free(resolved);
            return target;
        }
    }
    return path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A replaced file keeps its permissions; a new one gets the usual ones for the user.
mode_t modeFor(const std::string& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ScriptFileRecord EncodeScript(const AnimeScript& script) {
    ScriptFileRecord record{};
    Slot<std::uint8_t> head{record.data()};
    head.put16(0, script.frameTiming);
    head.put8(2, script.eventCount);
    for (std::size_t i = 0; i < kRecordCount; ++i)
        encodeRecord(script.records[i],
                     Slot<std::uint8_t>{record.data() + kRecordsOffset + i * kFileEventRecordSize});
    return record;
}

void DecodeScript(std::span<const std::uint8_t, kScriptFileSize> record, AnimeScript& script) {
    Slot<const std::uint8_t> head{record.data()};
    script.frameTiming = head.u16(0);
    script.eventCount = std::min<std::uint8_t>(head.u8(2), kMaxEvents);
    // The spare slot stays as the caller reset it: removing an event copies it down.
    for (std::size_t i = 0; i < kSpareRecord; ++i)
        decodeRecord(
            Slot<const std::uint8_t>{record.data() + kRecordsOffset + i * kFileEventRecordSize},
            script.records[i]);
}

std::string FileStatus::message() const {
    switch (error) {
    case FileError::None:
        return {};
    case FileError::NotFound:
        return "ファイルが見つかりません";
    case FileError::InvalidName:
        return "不正なファイル名です";
    case FileError::TooManyOpenFiles:
        return "オープンしたファイルが多すぎます";
    case FileError::AccessDenied:
        return "ファイルへのアクセスが拒否されました";
    case FileError::NoSuchDrive:
        return "無効なドライブです";
    case FileError::ShortFile:
        return "ファイルの末尾以降を読み込みました";
    case FileError::DiskFull:
        return "ディスクがいっぱいです";
    case FileError::Other:
        break;
    }
    return "I/O エラー (" + std::to_string(code) + ")";
}

FileStatus StatusFromErrno(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return {};
    case ENOENT:
        return {FileError::NotFound, errorNumber};
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return {FileError::InvalidName, errorNumber};
    case EMFILE:
    case ENFILE:
        return {FileError::TooManyOpenFiles, errorNumber};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder cannot be read or replaced as a script
        return {FileError::AccessDenied, errorNumber};
    case ENODEV:
    case ENXIO:
        return {FileError::NoSuchDrive, errorNumber};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may not grow any further: the record did not fit
        return {FileError::DiskFull, errorNumber};
    default:
        return {FileError::Other, errorNumber};
    }
}

FileStatus WriteScriptFile(const std::string& path, const AnimeScript& script) {
    const ScriptFileRecord record = EncodeScript(script);
    if (path.empty())
        return StatusFromErrno(EINVAL);
    const std::string target = saveTarget(path);
    // A hidden name of its own in the target's folder, so that the rename stays on one file
    // system and a target name at the length limit still leaves room for it.
    std::string temporary = folderOf(target) + "/.runivo-save-XXXXXX";
    if (temporary.size() >= PATH_MAX)
        return StatusFromErrno(ENAMETOOLONG);
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        // Creating in a folder that does not exist: the path, not the file, is missing.
        return errno == ENOENT ? StatusFromErrno(ENOTDIR) : lastError();
    }
    FileStatus status = writeFully(file.get(), record.data(), record.size());
    if (status.ok() && ::fchmod(file.get(), modeFor(target)) != 0)
        status = lastError();
    if (status.ok() && ::fsync(file.get()) != 0)
        status = lastError();
    if (status.ok() && file.close() != 0)
        status = lastError();
    if (status.ok() && ::rename(temporary.c_str(), target.c_str()) != 0)
        status = lastError();
    if (!status.ok()) {
        ::unlink(temporary.c_str());
        return status;
    }
    // Make the rename itself durable; the new file is complete whether or not this works.
    FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return {};
}

FileStatus ReadScriptFile(const std::string& path, AnimeScript& script) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return lastError();
    ScriptFileRecord record{};
    const long count = readFully(file.get(), record.data(), record.size());
    if (count < 0)
        return lastError();
    if (file.close() != 0)
        return lastError();
    if (static_cast<std::size_t>(count) < record.size())
        return {FileError::ShortFile, 0};
    DecodeScript(record, script);
    script.fileName = path;
    return {};
}

} // namespace runivo
