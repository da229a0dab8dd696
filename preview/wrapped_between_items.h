// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace runivo {

// `items` joined by `separator` into lines no wider than `width`, a line broken only
// between two items and never inside one (an item wider than `width` has a line of its own).
// A label's own wrapping would break Japanese text between any two characters.
QString JoinWrappedBetween(const QStringList& items, const QString& separator,
                           const QFontMetrics& metrics, int width);

} // namespace runivo
