// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace runivo {

// Conversions between the document's code page 932 bytes and Unicode, used only where text
// meets the user: widgets and the command line. The byte-level rules that the core applies
// without Qt (lead bytes, cutting on a character boundary) are in model/cp932.h.
QString FromCp932(std::string_view bytes);

// The same text in UTF-8, for pages that declare that character set.
std::string Utf8FromCp932(std::string_view bytes);

// A character that code page 932 cannot hold becomes "?".
std::string ToCp932(const QString& text);

// True when every character of `text` has a code page 932 form.
bool FitsCp932(const QString& text);

} // namespace runivo
