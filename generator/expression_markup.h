// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runivo {

// A field of the script whose text the program holds as typed: a start or move position,
// a condition row's value, or a picture name (a string literal of the program).
struct ExpressionField {
    enum class Kind : std::uint8_t { PositionX, PositionY, ConditionValue, PictureName };
    int record = 0; // 0 for the initial settings, k for event k
    Kind kind = Kind::PositionX;
    std::size_t row = 0; // the condition row (0 to 3), or the picture's place in its list
};

// The field as the user knows it: "イベント2の実行条件1の値", "初期設定の開始位置のx座標",
// "イベント3の絵2の名前" and the like.
std::string FieldPlace(const ExpressionField& field);

// Where a field's text begins in the program: the index of its line and the offset there.
struct FieldInProgram {
    std::size_t line;
    std::size_t offset;
    ExpressionField field;
};

// Where the first "</script", "<script" or "<!--" (in any letter case) begins in `text`;
// npos when there is none. In a page any of them ends, opens or hides a script element.
std::size_t FindMarkup(std::string_view text);

// The place, as the refusal names it ("イベント2の実行条件1の値" and the like), of the field
// where the first of these markers begins in the lines that hold the script's fields, read
// as the page holds them: whole lines, the fields joined with the program's own text.
// `fields` lists the fields in the order of the lines; empty when no line holds a marker.
std::string MarkupInProgram(const std::vector<std::string>& lines,
                            const std::vector<FieldInProgram>& fields);

} // namespace runivo
