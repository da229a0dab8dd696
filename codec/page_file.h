// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "generator/output_pages.h"
#include "model/anime_script.h"

namespace runivo {

// The new page (newpage.htm) of `script`, whose program is `program` in `dialect`, as its
// file holds it: the current page carries the picture element its program looks up and is
// in UTF-8, which it declares; the exact page stays in the code page it was made in. Both
// programs write the page from here.
Lines NewPageFile(const AnimeScript& script, const Lines& program, Dialect dialect);

} // namespace runivo
