// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace runivo {

// The desktop's style with a focus ring that cannot be missed: a solid two-pixel ring in
// the palette's highlight colour, with a thin line of the base colour inside it so that it
// stands out on light and dark palettes alike, drawn whenever a control has the focus
// (not only after a key moved it). A default button keeps its own, quieter frame, so the
// focused button is the only one with a ring.
class FocusRingStyle : public QProxyStyle {
  public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace runivo
