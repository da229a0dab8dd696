#pragma once

#include "output_pages.h"

#include <string>

namespace runivo {

// The result of writing or reading an output text file; `message` (UTF-8, without the
// closing "。" that the error box adds) is empty on success.
struct TextFileStatus {
    std::string message;
    bool ok() const { return message.empty(); }
};

// Creates or replaces `path` with the text of `lines`.
// Failures: "ファイル %s を作成できません" (the path) or "ストリーム書き込みエラー".
TextFileStatus WriteLines(const std::string& path, const Lines& lines);

// Reads a text file into lines (CR LF or LF ends). Failure: "ファイル %s は開けません",
// with `shownName` for %s.
TextFileStatus ReadLines(const std::string& path, const std::string& shownName, Lines& lines);

} // namespace runivo
