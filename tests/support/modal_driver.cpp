// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_driver.h"

#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace runivo::test {

namespace {
// Lets a test act on a dialog whose exec() blocks its caller: single-shot timers, fired by the
// dialog's own event loop, look every 5 ms for a visible modal widget other than the one active at
// registration, then run the action once or give up silently after the timeout.
void poll(std::shared_ptr<std::function<void(QWidget*)>> action, QWidget* notThis,
          std::shared_ptr<QElapsedTimer> clock, int timeoutMs) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != notThis && modal->isVisible()) {
        (*action)(modal);
        return;
    }
    if (clock->elapsed() > timeoutMs)
        return;
    QTimer::singleShot(5, [=] { poll(action, notThis, clock, timeoutMs); });
}
} // namespace

void whenModalShown(std::function<void(QWidget*)> action, int timeoutMs) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto shared = std::make_shared<std::function<void(QWidget*)>>(std::move(action));
    QWidget* current = QApplication::activeModalWidget();
    QTimer::singleShot(0, [=] { poll(shared, current, clock, timeoutMs); });
}

void whenModalShownThen(std::function<void(QWidget*)> first, std::function<void(QWidget*)> second) {
    whenModalShown([first = std::move(first), second = std::move(second)](QWidget* w) {
        // Registered before first runs, while w is still active: that excludes w, and lets second
        // reach a dialog that first opens and blocks on.
        whenModalShown(second);
        first(w);
    });
}

} // namespace runivo::test
