// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <cstddef>
#include <optional>
#include <QString>
#include <string>
#include <string_view>

namespace runivo {

// The script file keeps at most this many names per list, each at most this many bytes.
inline constexpr std::size_t kMaxImageNames = 8;
inline constexpr std::size_t kMaxImageNameBytes = 12;

// The name a picked file enters the image list with: the part after the last "\", ":" or
// "/" (a character of its own, never the second byte of a double-byte one), with the
// single-byte letters A-Z folded to lower case.
std::string ImageNameOfPath(std::string_view cp932Path);

// The same part of a path as the user sees it, for messages and the code page check.
QString FileNamePartOf(const QString& path);

// The program's own refusals (shown in a plain box): when a list of `count` names can take
// no further name,
std::optional<Status> ImageCountRefusal(std::size_t count);

// and when the file name of `path` cannot be kept as a name.
std::optional<Status> ImageNameRefusal(const QString& path);

} // namespace runivo
