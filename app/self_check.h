// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace runivo {

class Tmain;

// `runivo-editor --self-check FILE.rnv` (see `ReadEditorCommandLine`): checks an installed
// or unpacked copy of the editor without a user. It opens the script in the real main
// window as the command line would, reads the test page's template from where the test
// command looks for it, opens every help topic in the help window and lists the samples
// where "サンプルを開く" looks for them, printing one line for each on standard output.

struct SelfCheckReport {
    bool ok = true;
    QStringList lines; // one per check: "script: ...", "template: ...", "help: ...", "samples: ..."
};

// Runs the checks with the program's main window and the platform in use; messages the
// commands show count as failures.
SelfCheckReport CheckInstallation(Tmain& main, const QString& scriptPath);

// The whole check as the program's start: its own forms and a desktop platform whose
// message boxes are printed instead of waiting for a click. Returns the exit status:
// 0 when everything was found, 1 otherwise.
int RunSelfCheck(const QString& scriptPath);

} // namespace runivo
