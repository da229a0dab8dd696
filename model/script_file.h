#pragma once

#include "anime_script.h"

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
// beyond what the writer can produce are cut to their limits; fileName and modified are
// left alone.
void DecodeScript(std::span<const std::uint8_t, kScriptFileSize> record, AnimeScript& script);

enum class FileError {
    None,
    NotFound,
    InvalidName, // path not found or file name not valid
    TooManyOpenFiles,
    AccessDenied,
    NoSuchDrive,
    ShortFile,
    DiskFull,
    Other,
};

struct FileStatus {
    FileError error = FileError::None;
    int code = 0; // the operating system's error number, for Other

    bool ok() const { return error == FileError::None; }
    // The user-facing text (UTF-8), without the closing "。" that the error box adds.
    std::string message() const;
};

FileStatus StatusFromErrno(int errorNumber);

// Writes the record to `path` (the file system's bytes) through a temporary file in the
// same folder that replaces the target only when complete, so a failed save leaves the
// previous file as it was. Does not touch `modified`.
FileStatus WriteScriptFile(const std::string& path, const AnimeScript& script);

// Reads the first record of `path` into `script`, which the caller has reset; on success
// also sets fileName to `path`. On failure the script is left as the caller reset it.
FileStatus ReadScriptFile(const std::string& path, AnimeScript& script);

} // namespace runivo
