// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "model/output_path.h"
#include "model/status.h"

#include <string>

namespace runivo {

struct AnimeScript;

// A page written for a script: the failure, or the path (the file system's bytes) it went
// to. Nothing is written after a refusal or a file error, and the script is never changed.
struct PageOutput {
    Status status;
    std::string path;
};

// "新規HTMLファイルに作成": newpage.htm in the place's folder, the whole page in the
// character set it declares.
PageOutput WriteNewPage(const AnimeScript& script, const OutputPlace& place, Dialect dialect);

// "テスト": testpage.htm in the place's folder, the template's lines then the exact program.
// The template is read from `templatePath`; a failure to read it names `templateShownName`.
PageOutput WriteTestPage(const AnimeScript& script, const OutputPlace& place,
                         const std::string& templatePath, const std::string& templateShownName);

} // namespace runivo
