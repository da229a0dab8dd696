// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QMenuBar;
class QWidget;

namespace runivo {

// Makes a window's menu bar reachable from the keyboard as desktop users expect, without
// mnemonic letters in the captions: F10, or Alt pressed and released alone, opens the first
// menu with its first item current. From there the menus' own keys apply: the arrows move,
// Enter runs the item, Escape leaves.
class MenuBarKeys : public QObject, private QAbstractNativeEventFilter {
  public:
    MenuBarKeys(QWidget& window, QMenuBar& menuBar);
    ~MenuBarKeys() override;

    // Opens the first menu that can be opened.
    void openFirstMenu();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    bool isForWindow(QObject* watched) const;
    bool pointerTakenSince(quint64 time) const;

    QWidget& m_window;
    QMenuBar& m_menuBar;
    bool m_altAlone = false; // Alt is down and nothing else happened since
    quint64 m_altPressedAt = 0;
    quint64 m_pointerTakenAt = 0; // when another program last took the pointer, or 0
};

} // namespace runivo
