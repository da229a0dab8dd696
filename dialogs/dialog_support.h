#pragma once

class QDialog;
class QAbstractButton;

namespace runivo {

// Gives a form the behaviour every dialog of the editor shares: modal, fixed border,
// and a Help button that shows the form's help topic and leaves the dialog open.
void prepareDialog(QDialog& dialog, int helpContext, QAbstractButton* helpButton);

// Fixes the dialog to its laid-out size the first time it is about to appear (or is
// centred by runCentred), as long as it still asks for a fixed border then. Laying a dialog
// out shapes every label's text, so doing it when the form is created would make start-up
// pay for every dialog the user may never open.
void fixSizeWhenFirstShown(QDialog& dialog);

// Centres the dialog on its screen and runs it modally; returns QDialog::exec()'s result.
int runCentred(QDialog& dialog);

// Moves the dialog to the centre of the screen it will appear on.
void centreOnScreen(QDialog& dialog);

} // namespace runivo
