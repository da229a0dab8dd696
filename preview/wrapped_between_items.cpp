// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapped_between_items.h"

#include <QFontMetrics>

namespace runivo {

// Fills each line greedily, measuring it whole with the next item added and starting a new line
// when that is too wide. The separator at a break is dropped.
QString JoinWrappedBetween(const QStringList& items, const QString& separator,
                           const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& item : items) {
        const QString longer = line.isEmpty() ? item : line + separator + item;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = item;
    }
    // Empty here when there were no items, and the result is then an empty string.
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace runivo
