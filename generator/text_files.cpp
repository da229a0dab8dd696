// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_files.h"

#include "model/safe_file.h"

namespace runivo {

namespace {

// Writes lines out as one text and splits a text file back into lines, turning file failures into
// Japanese status messages. TextOfList and ReadLines mirror each other: the first ends each line
// with CR LF, the second leaves the line ends off.
constexpr char kWriteError[] = "ストリーム書き込みエラー";

Status CannotCreate(const std::string& path) {
    return ErrorStatus("ファイル " + path + " を作成できません");
}
Status CannotOpen(const std::string& shownName) {
    return ErrorStatus("ファイル " + shownName + " は開けません");
}

} // namespace

Status WriteLines(const std::string& path, const Lines& lines, LinkAtName link) {
    WriteStep failedStep{};
    if (WriteFileSafely(path, TextOfList(lines), failedStep, link).ok())
        return {};
    // The step tells a file that could not be made, whose path is named, from text that could not
    // be written.
    return failedStep == WriteStep::Create ? CannotCreate(path) : ErrorStatus(kWriteError);
}

Status ReadLines(const std::string& path, const std::string& shownName, Lines& lines) {
    std::string text;
    if (!ReadFileSafely(path, text).ok())
        return CannotOpen(shownName);
    // Filled apart and moved at the end, so a failed read leaves `lines` as it was.
    Lines read;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // A last line without a line feed still counts, while a final line feed adds no empty
        // line: "a\r\nb" and "a\r\nb\r\n" both give "a" and "b".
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
