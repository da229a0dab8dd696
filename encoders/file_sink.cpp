// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_sink.h"

#include "model/file_errors.h"

#include <cerrno>
#include <unistd.h>

namespace runivo {

namespace {

// Gathers appended bytes in memory and writes them with pwrite at offsets it counts itself, so
// patching earlier bytes does not move where the next append lands.
constexpr std::size_t kBufferSize = 256 * 1024;

Status WriteAt(int fd, std::string_view bytes, std::int64_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so it is reported as ENOSPC instead of being
        // retried forever.
        if (n <= 0)
            return StatusFromErrno(n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return {};
}

} // namespace

void FileSink::append(std::string_view bytes) {
    if (!m_status.ok())
        return;
    m_buffer.append(bytes);
    if (m_buffer.size() >= kBufferSize)
        flush();
}

Status FileSink::flush() {
    if (m_status.ok() && !m_buffer.empty()) {
        m_status = WriteAt(m_fd, m_buffer, m_written);
        m_written += static_cast<std::int64_t>(m_buffer.size());
        m_buffer.clear();
    }
    return m_status;
}

Status FileSink::patch(std::int64_t offset, std::string_view bytes) {
    // The buffer goes out first, or bytes still in it could later overwrite the patch.
    if (flush().ok())
        m_status = WriteAt(m_fd, bytes, offset);
    return m_status;
}

} // namespace runivo
