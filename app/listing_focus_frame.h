// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;

namespace runivo {

// A list without a current line draws no focus mark at all, and the listing stays without
// one until the user picks a line: this frame, laid over the list's viewport, shows that
// the list has the keyboard focus meanwhile. It is drawn in the list's text colour, so it
// follows the colours the user chooses.
class ListingFocusFrame : public QWidget {
  public:
    explicit ListingFocusFrame(QListWidget& list);

    // True while the frame is drawn.
    bool shown() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QListWidget& m_list;
};

} // namespace runivo
