// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace runivo {

// The languages the programs speak. Japanese is the program's own: its texts are the
// sources; English comes from the translation built into the program.
enum class InterfaceLanguage { Japanese, English };

// Japanese when the first of the user's interface languages is Japanese, English otherwise.
InterfaceLanguage LanguageFor(const QStringList& uiLanguages);

// "ja" and "en", as the settings and the command lines write them.
QString LanguageCode(InterfaceLanguage language);
std::optional<InterfaceLanguage> LanguageOfCode(const QString& code);

// Loads the translation of `language` for this process: QCoreApplication::translate (and so
// tr()) answers in it once a QCoreApplication exists, and Translate() at once. Japanese
// needs no translation of the program's texts, only Qt's own (the standard buttons).
void UseLanguage(InterfaceLanguage language);
InterfaceLanguage CurrentLanguage();

// `text` (UTF-8) in the current language, from the translation of `context`.
QString Translate(const char* context, const char* text);
// The same in `language`, whatever the current one.
QString TranslateInto(InterfaceLanguage language, const char* context, const char* text);

} // namespace runivo
