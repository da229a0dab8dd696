// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expression_markup.h"
#include "model/anime_script.h"

#include <string>
#include <vector>

namespace runivo {

// A text of the script that its program would carry as code of the file's own making: a
// position or condition value outside the expression language (IsExpressionText), or a
// picture name that leads the page away from its folder (PictureNameLeavesFolder).
struct UnusableText {
    ExpressionField field;
    std::string text; // code page 932, as the script holds it
};

// Every text of `script` that its programs would write and that cannot be used, in the
// order of the program: the start position, then each event's conditions and move; the
// pictures of every list the picture table holds come last.
std::vector<UnusableText> UnusableTexts(const ScriptContent& script);

// The refusal of one unusable text, naming its field.
std::string UnusableTextMessage(const UnusableText& unusable);

// What the editor says on opening a script with unusable texts: each field with its text on
// a line of its own, then what a text may hold and where to mend it.
std::string UnusableTextsMessage(const std::vector<UnusableText>& unusable);

} // namespace runivo
