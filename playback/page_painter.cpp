// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_painter.h"

#include "picture_store.h"

#include <QPainter>

namespace runivo {

namespace {
// Draws a page into an image. RenderPage prepares the target and its background, then
// PaintCharacter draws the character's picture, or a tinted box with the picture's name when there
// is none. PaintCharacter doesn't restore the pen, brush and render hint it sets on the caller's
// painter.
const QColor kPlaceholder(200, 40, 40);
} // namespace

void PaintCharacter(QPainter& painter, const CharacterState& character,
                    const PictureStore* pictures) {
    const QRectF box(character.topLeft, QSizeF(character.size));
    // Without a store the placeholder is drawn, as for a picture the store lacks.
    const QImage* image = pictures ? pictures->picture(character.picture) : nullptr;
    if (image) {
        // A picture drawn at another size is smoothed, as browsers draw it.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, *image);
        return;
    }
    painter.setPen(QPen(kPlaceholder, 1));
    painter.setBrush(QColor(kPlaceholder.red(), kPlaceholder.green(), kPlaceholder.blue(), 40));
    // Moved in by half a pen width, the outline stays inside the box instead of straddling its
    // edge.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(box, Qt::AlignCenter | Qt::TextWrapAnywhere, character.picture);
}

void RenderPage(QImage& target, QSize page, const CharacterState& character,
                const PictureStore* pictures, PageBackground background) {
    const bool transparent = background == PageBackground::Transparent;
    const QImage::Format format =
        transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (target.size() != page || target.format() != format)
        target = QImage(page, format);
    // A reused target still holds the page drawn before, so it is cleared even when no character
    // follows.
    target.fill(transparent ? Qt::transparent : Qt::white);
    if (!character.visible)
        return;
    QPainter painter(&target);
    PaintCharacter(painter, character, pictures);
}

} // namespace runivo
