// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runivo {

// The language of the texts the program holds as typed (positions and condition values):
// arithmetic over the page and the character, and nothing else. A text is one complete
// expression of
//   expression = term { ("+" | "-") term }
//   term       = factor { ("*" | "/" | "%") factor }
//   factor     = "-" factor | number | name | "(" expression ")"
// with spaces between any two tokens, where a number is "0" or a digit 1 to 9 followed by
// digits, either with "." and one or more digits after it, and a name is one of
// w h x y vx vy ax ay fc fl. Two "+" or two "-" in a row are the browser's ++ and --, so
// they are refused; "- -1" with a space is two minus signs.
bool IsExpressionText(std::string_view text);

// What a text may hold, as the refusals say it.
inline constexpr char kExpressionLanguageText[] =
    "位置と実行条件の値に書けるのは、数（整数か小数）、w h x y vx vy ax ay fc fl の名前、"
    "+ - * / % の計算、かっこと空白だけです";

// The refusal of a text typed in field `place` ("イベント2の実行条件1の値", "x"): the place,
// the text (code page 932) quoted with its control characters shown as escapes, and what a
// text may hold. UTF-8, without the closing "。".
std::string ExpressionRefusal(std::string_view place, std::string_view text);

// The quotation of a script's text (code page 932) in a message: in 「」, in UTF-8, with its
// control characters shown as escapes.
std::string QuotedText(std::string_view text);

} // namespace runivo
