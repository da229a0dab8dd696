// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

namespace runivo {

// Makes a window's menu bar reachable from the keyboard as desktop users expect, without
// mnemonic letters in the captions: F10, or Alt pressed and released alone, opens the first
// menu with its first item current. From there the menus' own keys apply: the arrows move,
// Enter runs the item, Escape leaves.
class MenuBarKeys : public QObject {
  public:
    MenuBarKeys(QWidget& window, QMenuBar& menuBar);

    // Opens the first menu that can be opened.
    void openFirstMenu();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool isForWindow(QObject* watched) const;

    QWidget& m_window;
    QMenuBar& m_menuBar;
    bool m_altAlone = false; // Alt is down and nothing else happened since
};

} // namespace runivo
