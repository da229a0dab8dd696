// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_support.h"

#include "dialogs/accessible_controls.h"
#include "platform/help_key.h"
#include "platform/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace runivo {

namespace {

// Fixes its dialog's size once, on the first show event: the show event reaches the dialog
// before its window is mapped, so the window manager never sees a resizable border.
class SizeFixer : public QObject {
  public:
    explicit SizeFixer(QDialog& dialog) : QObject(&dialog), m_dialog(dialog) {
        dialog.installEventFilter(this);
    }

    void fixNow() {
        if (m_done)
            return;
        m_done = true;
        m_dialog.removeEventFilter(this);
        // A form may take the fixed border back after preparing (the resizable preview).
        if (!m_dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint))
            return;
        m_dialog.adjustSize();
        m_dialog.setFixedSize(m_dialog.size());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show)
            fixNow();
        return false;
    }

  private:
    QDialog& m_dialog;
    bool m_done = false;
};

// The fixer carries no meta-object of its own, so it is told from the dialog's other
// children by its C++ type.
SizeFixer* SizeFixerOf(QDialog& dialog) {
    for (QObject* child : dialog.children())
        if (auto* fixer = dynamic_cast<SizeFixer*>(child))
            return fixer;
    return nullptr;
}

} // namespace

void FixSizeWhenFirstShown(QDialog& dialog) {
    if (!SizeFixerOf(dialog))
        new SizeFixer(dialog); // owned by the dialog
}

void PrepareDialog(QDialog& dialog, int helpContext, QAbstractButton* helpButton) {
    InstallAccessibleControls();
    dialog.setModal(true);
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FixSizeWhenFirstShown(dialog);
    SetHelpContext(dialog, helpContext);
    if (helpButton) {
        if (auto* push = qobject_cast<QPushButton*>(helpButton))
            push->setAutoDefault(false);
        QObject::connect(helpButton, &QAbstractButton::clicked, &dialog,
                         [helpContext] { platform().showHelp(helpContext); });
    }
}

namespace {

// Gives the focus to its button whenever the dialog opens: a dialog is reused for the
// whole run, and each use starts on OK, whatever had the focus when it last closed.
class FocusAtOpening : public QObject {
  public:
    FocusAtOpening(QDialog& dialog, QWidget& target) : QObject(&dialog), m_target(target) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_target.setFocus();
        return false;
    }

  private:
    QWidget& m_target;
};

} // namespace

void SetUpButtons(QDialog& dialog, const DialogButtons& buttons, int helpContext) {
    PrepareDialog(dialog, helpContext, buttons.help);
    if (buttons.ok) {
        QObject::connect(buttons.ok, &QAbstractButton::clicked, &dialog, &QDialog::accept);
        new FocusAtOpening(dialog, *buttons.ok); // owned by the dialog
    }
    if (buttons.cancel)
        QObject::connect(buttons.cancel, &QAbstractButton::clicked, &dialog, &QDialog::reject);
}

namespace {

// A window that has never been shown has no frame yet: the window manager adds its title
// bar and border only when it maps the window. Take the frame of a window that is on
// screen instead, so that a dialog is centred with its frame also the first time.
QMargins ExpectedFrame(const QWidget& window) {
    if (window.isVisible() || window.frameGeometry() != window.geometry())
        return {}; // the frame is known
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->isWindow()) {
            const QRect outer = other->frameGeometry();
            const QRect inner = other->geometry();
            return {inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom()};
        }
    }
    return {};
}

} // namespace

void CentreOnScreen(QDialog& dialog) {
    QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = dialog.frameGeometry().marginsAdded(ExpectedFrame(dialog));
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft()); // a window's position is that of its frame
}

int RunCentred(QDialog& dialog) {
    // Centring needs the final size.
    if (SizeFixer* fixer = SizeFixerOf(dialog))
        fixer->fixNow();
    CentreOnScreen(dialog);
    return dialog.exec();
}

} // namespace runivo
