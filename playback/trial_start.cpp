// SPDX-License-Identifier: GPL-3.0-or-later
#include "trial_start.h"

#include "preview_session.h"

namespace runivo {

Status TrialStart(const AnimeScript& script) {
    PreviewSession session;
    if (Status status = session.load(script); !status.ok())
        return status;
    if (session.error())
        return RefusalStatus(session.errorText().message.toStdString());
    return {};
}

} // namespace runivo
