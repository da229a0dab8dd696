// SPDX-License-Identifier: GPL-3.0-or-later
#include "unusable_texts.h"

#include "model/expression_text.h"
#include "picture_name.h"

#include <algorithm>

namespace runivo {

namespace {

// Finds the texts of a script that its page cannot carry and words the refusals. UnusableTexts
// walks the records and notes each bad text with its field; the two message functions name that
// field through FieldPlace and explain the rule broken, which differs for expressions and picture
// names.
constexpr char kPictureText[] =
    "絵はページのフォルダにあるファイルの名前で、「/」や「\\」で始めることも、最初の「/」"
    "より前に「:」を書くこともできません";

void AddIfUnusable(std::vector<UnusableText>& out, std::string_view text,
                   const ExpressionField& field) {
    if (!IsExpressionText(text))
        out.push_back({field, std::string(text)});
}

} // namespace

std::vector<UnusableText> UnusableTexts(const ScriptContent& script) {
    std::vector<UnusableText> out;
    // Record 0 holds the start settings and events begin at record 1, so the capped count is also
    // the index of the last record looked at.
    const int last = std::min<int>(script.eventCount, kMaxEvents);
    using Kind = ExpressionField::Kind;
    const EventRecord& start = script.records[0];
    AddIfUnusable(out, start.posX.view(), {0, Kind::PositionX});
    AddIfUnusable(out, start.posY.view(), {0, Kind::PositionY});
    for (int k = 1; k <= last; ++k) {
        const EventRecord& e = script.records[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; r < e.conditions.size() && e.conditions[r].inUse(); ++r)
            AddIfUnusable(out, e.conditions[r].value.view(), {k, Kind::ConditionValue, r});
        // The position texts of an event without a move are passed over, whatever they hold.
        if (e.hasMove) {
            AddIfUnusable(out, e.posX.view(), {k, Kind::PositionX});
            AddIfUnusable(out, e.posY.view(), {k, Kind::PositionY});
        }
    }
    // A second pass, from record 0 this time, so that the start settings' pictures are included
    // and picture names follow all the expressions.
    for (int k = 0; k <= last; ++k) {
        const ImageList& images = script.records[static_cast<std::size_t>(k)].images;
        for (std::size_t j = 0; j < images.size(); ++j)
            if (PictureNameLeavesFolder(images[j]))
                out.push_back({{k, Kind::PictureName, j}, images[j]});
    }
    return out;
}

std::string UnusableTextsMessage(const std::vector<UnusableText>& unusable) {
    std::string message = "このスクリプトには、ページに書けない値があります";
    bool expressions = false;
    bool pictures = false;
    for (const UnusableText& u : unusable) {
        message += "\n" + FieldPlace(u.field) + QuotedText(u.text);
        (u.field.kind == ExpressionField::Kind::PictureName ? pictures : expressions) = true;
    }
    message += '\n';
    if (expressions)
        message += std::string(kExpressionLanguageText) + "。";
    if (pictures)
        message += std::string(kPictureText) + "。";
    return message + "それぞれのダイアログで直すまで、スクリプトを作成できません";
}

std::string UnusableTextMessage(const UnusableText& unusable) {
    const std::string place = FieldPlace(unusable.field);
    // A picture name gets the reason and the picture rule here; any other kind is worded by
    // ExpressionRefusal.
    if (unusable.field.kind == ExpressionField::Kind::PictureName)
        return place + QuotedText(unusable.text) + "はページの外を指しています。" + kPictureText;
    return ExpressionRefusal(place, unusable.text);
}

} // namespace runivo
