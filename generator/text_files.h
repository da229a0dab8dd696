// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/safe_file.h"
#include "model/status.h"
#include "output_pages.h"

#include <string>

namespace runivo {

// Creates or replaces `path` with the text of `lines`, through WriteFileSafely, so that a
// failed or killed write leaves the previous page whole.
// Errors: "ファイル %s を作成できません" (the path) when the file cannot be created or
// replaced, "ストリーム書き込みエラー" when its text cannot be written (a full disk).
// A page of a fixed name is written with LinkAtName::Replace: in its folder, never through
// a link.
Status WriteLines(const std::string& path, const Lines& lines,
                  LinkAtName link = LinkAtName::Follow);

// Reads a text file into lines (CR LF or LF ends); only a regular file is read. Error:
// "ファイル %s は開けません", with `shownName` for %s.
Status ReadLines(const std::string& path, const std::string& shownName, Lines& lines);

} // namespace runivo
