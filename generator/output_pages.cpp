// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_pages.h"

namespace runivo {

namespace {

// "<!-- 次の行をbodyの内側にコピーして、この行と次の行は削除して下さい。>" in code page 932.
constexpr char kPasteHint[] =
    "<!-- \216\237\202\314\215s\202\360body\202\314\223\340\221\244\202\311\203R\203s\201[\202\265"
    "\202\304\201A\202\261\202\314\215s\202\306\216\237\202\314\215s\202\315\215\355\217\234\202"
    "\265\202\304\211\272\202\263\202\242\201B>";
constexpr char kShiftJisDeclaration[] =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">";
constexpr char kPictureElement[] =
    "<img width=1 height=1 name=\"cImg\" style=\"position:absolute;display:none;\">";

// "<!-- 次の行をbodyの内側に移して下さい（この行は削除してかまいません）。スクリプトはそのままで、
// ページが読み込まれると動き出します。 -->" in code page 932. The current program starts
// itself, so the picture element is all that has to move; the comment is closed, so a hint
// left in place hides nothing.
constexpr char kCurrentPasteHint[] =
    "<!-- \216\237\202\314\215s\202\360body\202\314\223\340\221\244\202\311\210\332\202\265\202"
    "\304\211\272\202\263\202\242\201i\202\261\202\314\215s\202\315\215\355\217\234\202\265\202"
    "\304\202\251\202\334\202\242\202\334\202\271\202\361\201j\201B\203X\203N\203\212\203v\203g"
    "\202\315\202\273\202\314\202\334\202\334\202\305\201A\203y\201[\203W\202\252\223\307\202"
    "\335\215\236\202\334\202\352\202\351\202\306\223\256\202\253\217o\202\265\202\334\202\267"
    "\201B -->";

std::string PictureElement(Dialect dialect, std::string_view pictureId) {
    if (dialect == Dialect::Exact)
        return kPictureElement;
    return "<img id=\"" + std::string(pictureId) +
           "\" alt=\"\" width=1 height=1 style=\"position:absolute;display:none;\">";
}

} // namespace

Lines ClipboardLines(const Lines& program, Dialect dialect, std::string_view pictureId) {
    Lines lines;
    lines.reserve(program.size() + 2);
    lines.insert(lines.end(), program.begin(), program.end());
    lines.emplace_back(dialect == Dialect::Exact ? kPasteHint : kCurrentPasteHint);
    lines.emplace_back(PictureElement(dialect, pictureId));
    return lines;
}

Lines NewPageLines(const Lines& program, Dialect dialect, std::string_view pictureId) {
    if (dialect == Dialect::Exact) {
        // The program's bytes are code page 932; the declaration, the template's own, makes
        // a browser read them so rather than as windows-1252, where the second byte of many
        // a double-byte character in a picture name would be a backslash.
        Lines lines{"<html>",          "<head>",  kShiftJisDeclaration,
                    "<title></title>", "</head>", "<body onLoad=\"boot()\">",
                    kPictureElement,   "",        "</body>"};
        lines.reserve(lines.size() + program.size() + 1);
        lines.insert(lines.end(), program.begin(), program.end());
        lines.emplace_back("</html>");
        return lines;
    }
    // A page of today: a doctype, its character set, and the program inside the body after
    // the picture, where it starts itself once the page has loaded.
    Lines lines{"<!DOCTYPE html>", "<html>",  "<head>", "<meta charset=\"UTF-8\">",
                "<title></title>", "</head>", "<body>", PictureElement(dialect, pictureId)};
    lines.reserve(lines.size() + program.size() + 2);
    lines.insert(lines.end(), program.begin(), program.end());
    lines.emplace_back("</body>");
    lines.emplace_back("</html>");
    return lines;
}

Lines TestPageLines(Lines templateLines, const Lines& program) {
    templateLines.reserve(templateLines.size() + program.size() + 1);
    templateLines.insert(templateLines.end(), program.begin(), program.end());
    templateLines.emplace_back("</html>");
    return templateLines;
}

std::string TextOfList(const Lines& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace runivo
