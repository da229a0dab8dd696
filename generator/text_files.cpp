#include "text_files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace runivo {

namespace {

constexpr char kWriteError[] = "ストリーム書き込みエラー";

TextFileStatus cannotCreate(const std::string& path) {
    return {"ファイル " + path + " を作成できません"};
}
TextFileStatus cannotOpen(const std::string& shownName) {
    return {"ファイル " + shownName + " は開けません"};
}

// Writes all of `text`; false on any failure, a short write on a full disk included.
bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TextFileStatus WriteLines(const std::string& path, const Lines& lines) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return cannotCreate(path);
    const bool written = writeAll(fd, TextOfList(lines));
    // A full disk may only show when the data is flushed at close.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed)
        return {kWriteError};
    return {};
}

TextFileStatus ReadLines(const std::string& path, const std::string& shownName, Lines& lines) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(shownName);
    std::string text;
    char chunk[8192];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return cannotOpen(shownName);
        }
        if (n == 0)
            break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);

    Lines read;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos)
            end = text.size();
        if (end > begin && text[end - 1] == '\r')
            --end;
        read.emplace_back(text, begin, end - begin);
        begin = next;
    }
    lines = std::move(read);
    return {};
}

} // namespace runivo
