// SPDX-License-Identifier: GPL-3.0-or-later
#include "show_status.h"

#include "language/message_translation.h"
#include "platform.h"

#include <QString>

namespace runivo {

// With QtPlatform installed, either box runs modally, so this call returns only once the user has
// closed it.
void ShowStatus(const Status& status) {
    const QString text = MessageSentence(status.message);
    // There is no default case, so a StatusKind without its own case shows nothing.
    switch (status.kind) {
    case StatusKind::Ok:
        break;
    case StatusKind::Error:
        platform().showError(text);
        break;
    case StatusKind::Refusal:
        platform().showPlain(text);
        break;
    }
}

} // namespace runivo
