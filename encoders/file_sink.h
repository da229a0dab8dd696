// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runivo {

// The bytes of a file being encoded, written to its descriptor in large pieces as they
// come. The first failure is kept: later writes do nothing and status() tells it.
class FileSink {
  public:
    explicit FileSink(int fd) : m_fd(fd) {}

    void append(std::string_view bytes);
    // Writes what is buffered.
    Status flush();
    // Overwrites `bytes` at `offset`, before the end already written (a size, a flag).
    Status patch(std::int64_t offset, std::string_view bytes);
    // How many bytes the file has, the buffered ones included.
    std::int64_t size() const { return m_written + static_cast<std::int64_t>(m_buffer.size()); }
    const Status& status() const { return m_status; }

  private:
    int m_fd;
    std::string m_buffer;
    std::int64_t m_written = 0;
    Status m_status;
};

} // namespace runivo
