// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression_markup.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace runivo {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string FieldPlace(const ExpressionField& field) {
    const std::string owner =
        field.record == 0 ? "初期設定" : "イベント" + std::to_string(field.record);
    switch (field.kind) {
    case ExpressionField::Kind::PositionX:
        return owner + (field.record == 0 ? "の開始位置のx座標" : "の場所移動のx座標");
    case ExpressionField::Kind::PositionY:
        return owner + (field.record == 0 ? "の開始位置のy座標" : "の場所移動のy座標");
    case ExpressionField::Kind::ConditionValue:
        return owner + "の実行条件" + std::to_string(field.row + 1) + "の値";
    case ExpressionField::Kind::PictureName:
        return owner + "の絵" + std::to_string(field.row + 1) + "の名前";
    }
    return owner;
}

std::size_t FindMarkup(std::string_view text) {
    static constexpr std::array<std::string_view, 3> kMarkup = {"</script", "<script", "<!--"};
    // Every marker is ASCII and begins with "<", which is never the second byte of a
    // double-byte character (those start at 0x40 but "<" is 0x3C).
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        for (std::string_view marker : kMarkup)
            if (StartsWithNoCase(text.substr(at), marker))
                return at;
    return std::string_view::npos;
}

std::string MarkupInProgram(const std::vector<std::string>& lines,
                            const std::vector<FieldInProgram>& fields) {
    for (auto first = fields.begin(); first != fields.end();) {
        const auto last = std::find_if(first, fields.end(), [first](const FieldInProgram& f) {
            return f.line != first->line;
        });
        const std::size_t at = FindMarkup(lines[first->line]);
        if (at != std::string_view::npos) {
            // The field whose text the marker begins in: the last one to begin at or before
            // it (no marker begins in the program's own text on these lines).
            auto owner = first;
            for (auto f = first; f != last && f->offset <= at; ++f)
                owner = f;
            return FieldPlace(owner->field);
        }
        first = last;
    }
    return {};
}

} // namespace runivo
