// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/interface_language.h"

#include <optional>

namespace runivo {

// The language the user chose in the menu, kept in the editor's settings; none until the
// user chooses one.
std::optional<InterfaceLanguage> ChosenLanguage();
void SaveLanguageChoice(InterfaceLanguage language);

// The language the editor starts in: the user's choice, else the desktop's (Japanese when its
// first interface language is Japanese, English otherwise).
InterfaceLanguage StartLanguage();

} // namespace runivo
