// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_file.h"

#include "cp932_codec.h"
#include "generator/generate_script.h"

namespace runivo {

Lines NewPageFile(const AnimeScript& script, const Lines& program, Dialect dialect) {
    if (dialect == Dialect::Exact)
        return NewPageLines(program, dialect);
    Lines page = NewPageLines(program, dialect, PictureElementId(script));
    // The generated lines are still code page 932 bytes, so conversion comes last and covers the
    // whole page, exactly once per line.
    for (std::string& line : page)
        line = Utf8FromCp932(line);
    return page;
}

} // namespace runivo
