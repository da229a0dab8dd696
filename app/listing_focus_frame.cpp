// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing_focus_frame.h"

#include <QEvent>
#include <QListWidget>
#include <QPainter>

namespace runivo {

ListingFocusFrame::ListingFocusFrame(QListWidget& list) : QWidget(list.viewport()), m_list(list) {
    setObjectName(QStringLiteral("ListingFocusFrame"));
    // Clicks and wheel turns pass through to the list, although the frame covers its whole
    // viewport.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(list.viewport()->rect());
    // Both are watched because focus changes arrive at the list and size changes at its viewport.
    list.installEventFilter(this);
    list.viewport()->installEventFilter(this);
    connect(&list, &QListWidget::currentRowChanged, this, [this] { update(); });
    show();
}

bool ListingFocusFrame::shown() const {
    return m_list.hasFocus() && m_list.currentRow() < 0;
}

bool ListingFocusFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_list.viewport())
            setGeometry(m_list.viewport()->rect());
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // update() only schedules a paint, so shown() is asked again after the list has handled
        // the event.
        if (watched == &m_list)
            update();
        break;
    default:
        break;
    }
    // The filter only observes; returning true would keep the event from the list.
    return false;
}

void ListingFocusFrame::paintEvent(QPaintEvent*) {
    if (!shown())
        return;
    QPainter painter(this);
    QPen pen(m_list.palette().color(QPalette::Text), 1, Qt::DotLine);
    painter.setPen(pen);
    // A one-pixel pen paints one pixel beyond the rectangle's width and height. In a frame 100
    // wide the rectangle starts at 1 with width 97 and paints up to 98, leaving pixel 99 free to
    // match pixel 0 on the left.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace runivo
