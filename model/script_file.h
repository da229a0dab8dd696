// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "anime_script.h"
#include "status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace runivo {

inline constexpr std::size_t kScriptFileSize = 2499;
inline constexpr std::size_t kFileEventRecordSize = 208;
inline constexpr std::size_t kMaxStoredImages = 8;
inline constexpr std::size_t kMaxStoredImageName = 12;

using ScriptFileRecord = std::array<std::uint8_t, kScriptFileSize>;

ScriptFileRecord EncodeScript(const AnimeScript& script);

// Fills `script` (already reset by the caller) from a record. Stored lengths and counts
// beyond what the writer can produce are cut to their limits; fileName is left alone.
void DecodeScript(std::span<const std::uint8_t, kScriptFileSize> record, AnimeScript& script);

// Writes the record to `path` (the file system's bytes) with WriteFileSafely, so a failed
// save leaves the previous file as it was.
Status WriteScriptFile(const std::string& path, const AnimeScript& script);

// Reads the first record of the regular file `path` into `script`, which the caller has
// reset; on success also sets fileName to `path`. On failure the script is left as the caller reset
// it.
Status ReadScriptFile(const std::string& path, AnimeScript& script);

} // namespace runivo
