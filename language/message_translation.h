// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace runivo {

// A message made in Japanese by a part of the program that knows no languages (the file
// layer, the generator, the editing commands, the playback), in the current language: a
// fixed text is looked up as it is; a text made from a pattern ("イベント%1を作成") is
// matched against the known patterns, its pattern translated and each filled-in part
// translated the same way in turn. Parts that no pattern knows (file names, the user's
// texts, numbers, the engine's own English) stay as they are.
QString TranslatedMessage(std::string_view utf8);

// The message as a sentence, as a message box or the tool shows it: with the closing
// full stop of the current language.
QString MessageSentence(std::string_view utf8);

} // namespace runivo
