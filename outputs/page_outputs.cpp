// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_outputs.h"

#include "checked_program.h"
#include "codec/page_file.h"
#include "generator/text_files.h"

namespace runivo {

namespace {

// The pages have fixed names, so they are written in their folder and never through a
// link of that name, which could point anywhere.
PageOutput WritePage(const OutputPlace& place, const char* name, const Lines& lines) {
    std::string path = OutputPath(place, name);
    if (Status status = WriteLines(path, lines, LinkAtName::Replace); !status.ok())
        return {std::move(status), {}};
    return {{}, std::move(path)};
}

} // namespace

PageOutput WriteNewPage(const AnimeScript& script, const OutputPlace& place, Dialect dialect) {
    Lines program;
    if (Status status = CheckedProgram(script, dialect, program); !status.ok())
        return {std::move(status), {}};
    return WritePage(place, kNewPageName, NewPageFile(script, program, dialect));
}

PageOutput WriteTestPage(const AnimeScript& script, const OutputPlace& place,
                         const std::string& templatePath, const std::string& templateShownName) {
    Lines program;
    if (Status status = CheckedProgram(script, Dialect::Exact, program); !status.ok())
        return {std::move(status), {}};
    Lines templateLines;
    if (Status status = ReadLines(templatePath, templateShownName, templateLines); !status.ok())
        return {std::move(status), {}};
    return WritePage(place, kTestPageName, TestPageLines(std::move(templateLines), program));
}

} // namespace runivo
