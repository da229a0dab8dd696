// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/listing.h"

#include <string>
#include <vector>

class QListWidget;

namespace runivo {

// The main window's list box as the listing sees it. Each item's code page 932 bytes are
// kept beside it, so a refresh compares bytes and never converts unchanged lines.
class ListBoxView : public ListingView {
  public:
    explicit ListBoxView(QListWidget& box);

    int count() const override;
    std::string_view item(int index) const override;
    void removeAt(int index) override;
    void append(std::string_view line) override;

    void clear();

  private:
    QListWidget& m_box;
    std::vector<std::string> m_items;
};

} // namespace runivo
