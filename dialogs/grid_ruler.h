// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

class QStandardItemModel;

namespace runivo {

// The grid-width ruler: a header with two uncaptioned sections whose divider the user
// drags; the first section's width is the grid's pixel spacing. The second section only
// provides the divider, and the ruler's 129-pixel length bounds the first section: at its
// widest the first section fills the ruler (above 128 only the axes remain on the grid) and
// the handle section lies past the ruler's end.
class GridRuler : public QHeaderView {
    Q_OBJECT
  public:
    static constexpr int kLength = 129;
    static constexpr int kHandleSection = 8;
    static constexpr int kMaxGridSection = kLength;

    explicit GridRuler(QWidget* parent = nullptr);

    int gridSection() const { return sectionSize(0); }
    void setGridSection(int width) { resizeSection(0, width); }

  private:
    QStandardItemModel* m_model;
};

} // namespace runivo
