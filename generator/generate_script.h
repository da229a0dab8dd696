// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "model/anime_script.h"
#include "model/status.h"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

namespace runivo {

// Refusals. Events beyond ten, or more than 255 pictures, only reach the generator from
// a document built outside the editor; they are refused rather than written with indexes
// that the program's 8-bit counters would wrap.
inline constexpr char kNoCharacterMessage[] = "キャラクタが未定です";
inline constexpr char kTooManyEventsMessage[] = "イベントの数が多すぎます（10個まで）";
inline constexpr char kTooManyPicturesMessage[] = "絵の数が多すぎます（全部で255個まで）";
// Follows the place of the field where the marker begins, in the program's lines as the
// page holds them: "イベント2の実行条件1の値" and the like.
inline constexpr char kMarkupInExpressionMessage[] =
    "には「</script」「<script」「<!--」を書けません";
inline constexpr std::size_t kMaxPictures = 255;

// The JavaScript expression of one event's conditions (code page 932 bytes); event k
// (1..10) uses run counter k - 1. The rows are joined by "&&" when the event's combinator
// is "&&" and by "||" for any other. An event with no row in use (only a file written
// elsewhere holds one) is written as it is: the empty text, or "()&&evc[..]<.." with a run
// count, which the browser reports as a script error.
std::string ConditionExpression(const EventRecord& record, int k);
// Where each condition row's value begins in the text; npos for a row not written.
using ConditionValueStarts =
    std::array<std::size_t, std::tuple_size_v<decltype(EventRecord::conditions)>>;
// The same, appended to `out`; `valueStarts`, when given, gets the offsets in `out`.
void AppendConditionExpression(std::string& out, const EventRecord& record, int k,
                               ConditionValueStarts* valueStarts = nullptr);

// Appends the program's lines (code page 932 bytes) to `lines`; on a refusal (a Status of
// kind Refusal) appends nothing.
Status GenerateScript(const AnimeScript& script, std::vector<std::string>& lines,
                      Dialect dialect = Dialect::Exact);

// The id of the picture element that the current program of `script` looks up: "runivo"
// and eight hexadecimal digits, the same for the same script, so that the programs of two
// scripts on one page each move their own picture.
std::string PictureElementId(const AnimeScript& script);

} // namespace runivo
