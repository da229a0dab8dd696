#include "output_pages.h"

namespace runivo {

namespace {

// "<!-- 次の行をbodyの内側にコピーして、この行と次の行は削除して下さい。>" in code page 932.
constexpr char kPasteHint[] =
    "<!-- \216\237\202\314\215s\202\360body\202\314\223\340\221\244\202\311\203R\203s\201[\202\265"
    "\202\304\201A\202\261\202\314\215s\202\306\216\237\202\314\215s\202\315\215\355\217\234\202"
    "\265\202\304\211\272\202\263\202\242\201B>";
constexpr char kPictureElement[] =
    "<img width=1 height=1 name=\"cImg\" style=\"position:absolute;display:none;\">";

} // namespace

std::string OutputFolder(std::string_view fileName, std::string_view executablePath) {
    const std::string_view source = fileName.empty() ? executablePath : fileName;
    const std::size_t slash = source.rfind('/');
    return slash == std::string_view::npos ? std::string()
                                           : std::string(source.substr(0, slash + 1));
}

Lines ClipboardLines(const Lines& program) {
    Lines lines;
    lines.reserve(program.size() + 2);
    lines.insert(lines.end(), program.begin(), program.end());
    lines.emplace_back(kPasteHint);
    lines.emplace_back(kPictureElement);
    return lines;
}

Lines NewPageLines(const Lines& program) {
    Lines lines{"<html>",        "<head>", "<title></title>", "</head>", "<body onLoad=\"boot()\">",
                kPictureElement, "",       "</body>"};
    lines.reserve(lines.size() + program.size() + 1);
    lines.insert(lines.end(), program.begin(), program.end());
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
