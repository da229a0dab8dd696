#include "dialog_support.h"

#include "dialogs/accessible_controls.h"
#include "platform/platform.h"

#include <QAbstractButton>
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
SizeFixer* sizeFixerOf(QDialog& dialog) {
    for (QObject* child : dialog.children())
        if (auto* fixer = dynamic_cast<SizeFixer*>(child))
            return fixer;
    return nullptr;
}

} // namespace

void fixSizeWhenFirstShown(QDialog& dialog) {
    if (!sizeFixerOf(dialog))
        new SizeFixer(dialog); // owned by the dialog
}

void prepareDialog(QDialog& dialog, int helpContext, QAbstractButton* helpButton) {
    installAccessibleControls();
    dialog.setModal(true);
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fixSizeWhenFirstShown(dialog);
    if (helpButton) {
        if (auto* push = qobject_cast<QPushButton*>(helpButton))
            push->setAutoDefault(false);
        QObject::connect(helpButton, &QAbstractButton::clicked, &dialog,
                         [helpContext] { platform().showHelp(helpContext); });
    }
}

void centreOnScreen(QDialog& dialog) {
    QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

int runCentred(QDialog& dialog) {
    // Centring needs the final size.
    if (SizeFixer* fixer = sizeFixerOf(dialog))
        fixer->fixNow();
    centreOnScreen(dialog);
    return dialog.exec();
}

} // namespace runivo
