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

std::string EventName(int k) {
    return "イベント" + std::to_string(k);
}

} // namespace

bool HoldsMarkup(std::string_view expression) {
    static constexpr std::array<std::string_view, 3> kMarkup = {"</script", "<script", "<!--"};
    // Every marker is ASCII and begins with "<", which is never the second byte of a
    // double-byte character (those start at 0x40 but "<" is 0x3C).
    for (std::size_t at = expression.find('<'); at != std::string_view::npos;
         at = expression.find('<', at + 1))
        for (std::string_view marker : kMarkup)
            if (StartsWithNoCase(expression.substr(at), marker))
                return true;
    return false;
}

std::string MarkupInExpressions(const AnimeScript& script) {
    const EventRecord& start = script.records[0];
    if (HoldsMarkup(start.posX.view()))
        return "初期設定の開始位置のx座標";
    if (HoldsMarkup(start.posY.view()))
        return "初期設定の開始位置のy座標";
    for (int k = 1; k <= script.eventCount && k < kRecordCount; ++k) {
        const EventRecord& e = script.records[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; r < e.conditions.size() && e.conditions[r].inUse(); ++r)
            if (HoldsMarkup(e.conditions[r].value.view()))
                return EventName(k) + "の実行条件" + std::to_string(r + 1) + "の値";
        if (e.hasMove && HoldsMarkup(e.posX.view()))
            return EventName(k) + "の場所移動のx座標";
        if (e.hasMove && HoldsMarkup(e.posY.view()))
            return EventName(k) + "の場所移動のy座標";
    }
    return {};
}

} // namespace runivo
