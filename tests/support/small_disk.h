// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace runivo::test {

// A file system of `size` (mount's form, "64k") mounted at `folder` for as long as this
// lives, for a disk that fills up, or with MS_RDONLY in `flags` one that takes no file even
// from root: the tests run as root, who may mount one.
class SmallDisk {
  public:
    SmallDisk(const std::filesystem::path& folder, const std::string& size, unsigned long flags = 0)
        : m_folder(folder) {
        std::filesystem::create_directories(m_folder);
        const std::string options = "size=" + size + ",mode=0755";
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", flags, options.c_str()) == 0;
        if (!m_mounted)
            m_error = std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    // Why mounting failed, for the test's message.
    const std::string& error() const { return m_error; }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

  private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_error;
};

} // namespace runivo::test
