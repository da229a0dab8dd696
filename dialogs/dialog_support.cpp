#include "dialog_support.h"

#include "dialogs/accessible_controls.h"
#include "platform/platform.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace runivo {

void prepareDialog(QDialog& dialog, int helpContext, QAbstractButton* helpButton) {
    installAccessibleControls();
    dialog.setModal(true);
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.adjustSize();
    dialog.setFixedSize(dialog.size());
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
    centreOnScreen(dialog);
    return dialog.exec();
}

} // namespace runivo
