// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace runivo {

namespace {

// Every row the same height, whatever the face's own line spacing.
class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kListingItemHeight);
        return size;
    }
};

} // namespace

void ApplyListingFont(QListWidget& box) {
    QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // 14 pixels keeps both cell widths whole (7 and 14); at 13 a half-width cell would be
    // 6.5 pixels and the columns would drift apart.
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferFullHinting);
    box.setFont(font);
    box.setItemDelegate(new FixedHeightDelegate(&box));
    box.setUniformItemSizes(true);
}

} // namespace runivo
