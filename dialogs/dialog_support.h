// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QAbstractButton;

namespace runivo {

// The buttons every dialog of the editor has; a form without Cancel or Help leaves them out.
struct DialogButtons {
    QAbstractButton* ok = nullptr;
    QAbstractButton* cancel = nullptr;
    QAbstractButton* help = nullptr;
};

// The one set-up of a dialog's buttons: prepareDialog with its Help button and help
// context, OK accepts, Cancel rejects, and OK takes the keyboard focus at every opening.
void SetUpButtons(QDialog& dialog, const DialogButtons& buttons, int helpContext);

// Sets up a form whose buttons carry the names every dialog form gives them (OKBtn,
// CancelBtn, HelpBtn): its controls on the dialog, then setUpButtons.
template <class Form> void SetUpForm(QDialog& dialog, Form& form, int helpContext) {
    form.setupUi(&dialog);
    SetUpButtons(dialog, {form.OKBtn, form.CancelBtn, form.HelpBtn}, helpContext);
}

// Gives a form the behaviour every dialog of the editor shares: modal, fixed border,
// and a Help button that shows the form's help topic and leaves the dialog open.
void PrepareDialog(QDialog& dialog, int helpContext, QAbstractButton* helpButton);

// Fixes the dialog to its laid-out size the first time it is about to appear (or is
// centred by runCentred), as long as it still asks for a fixed border then. Laying a dialog
// out shapes every label's text, so doing it when the form is created would make start-up
// pay for every dialog the user may never open.
void FixSizeWhenFirstShown(QDialog& dialog);

// Centres the dialog on its screen and runs it modally; returns QDialog::exec()'s result.
int RunCentred(QDialog& dialog);

// Moves the dialog to the centre of the screen it will appear on.
void CentreOnScreen(QDialog& dialog);

} // namespace runivo
