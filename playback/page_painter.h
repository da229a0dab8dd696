// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview_session.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace runivo {

class PictureStore;

// The character as the page shows it, in page coordinates: its picture stretched to its
// size, or a labelled placeholder when the picture could not be read.
void PaintCharacter(QPainter& painter, const CharacterState& character,
                    const PictureStore* pictures);

enum class PageBackground { White, Transparent };

// The page at its own size as the preview shows it, without its trail: white (or, for an
// animation over other things, transparent, in Format_ARGB32_Premultiplied), with the
// character when it is visible. `target` is reused when it already has the size.
void RenderPage(QImage& target, QSize page, const CharacterState& character,
                const PictureStore* pictures, PageBackground background = PageBackground::White);

} // namespace runivo
