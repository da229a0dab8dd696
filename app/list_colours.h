// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QListWidget;

namespace runivo {

inline const QColor kListBackground{64, 128, 128};
inline const QColor kListText{Qt::white};

// The list box's colours for the session. The background and text commands share one
// colour dialog, so it opens with whichever colour was chosen last in either.
class ListColours {
  public:
    explicit ListColours(QListWidget& box);

    void chooseBackground() { choose(QPalette::Base); }
    void chooseText() { choose(QPalette::Text); }

  private:
    void choose(QPalette::ColorRole role);

    QListWidget& m_box;
    QColor m_dialogColour{Qt::black};
};

} // namespace runivo
