// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/interface_language.h"
#include "model/listing.h"

namespace runivo {

// The fixed words of the main window's listing in `language`: Japanese as the file's own
// listing has them, or their translation, with the label column as wide as the longest
// translated label needs.
ListingWords ListingWordsFor(InterfaceLanguage language);

} // namespace runivo
