// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"
#include "model/listing.h"

#include <optional>
#include <string>

namespace runivo {

// The three editing commands of the main window, as the history tells them apart.
enum class EditCommand { CreateEvent, EditLine, DeleteItem };

// What the user acted on: the command and the listing line selected when it started
// (none, or its index with its tag when it has one).
struct EditedItem {
    EditCommand command = EditCommand::EditLine;
    std::optional<int> line;
    std::optional<LineTag> tag;
};

// The name of one step of the history in the user's words (UTF-8), for example
// "イベント3を作成" or "イベント2の速度変更を削除", from the command and the document before
// and after it.
std::string StepName(const EditedItem& item, const AnimeScript& before, const AnimeScript& after);

} // namespace runivo
