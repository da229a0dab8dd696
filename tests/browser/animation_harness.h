// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exported animations' cases handed to a script of the browser harness, which shows
// each in Chromium and Firefox and leaves what it saw in the cases' folder.

#include "tests/support/headless_chromium.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace runivo::test {

struct HarnessRun {
    QString skipped; // why the browsers cannot be run here; empty when they ran
    QString failure; // what went wrong when they did
    QString output;  // what the harness printed
};

// Writes `cases` to DIR/cases.json and runs `script` on DIR, killing it after `timeoutMs`.
inline HarnessRun RunAnimationHarness(const char* script, const QString& dir,
                                      const QJsonArray& cases, int timeoutMs) {
    HarnessRun run;
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString harness = QStringLiteral(RUNIVO_HARNESS_DIR);
    if (node.isEmpty() || !QFileInfo::exists(harness + "/node_modules/puppeteer-core") ||
        !ChromiumInstalled()) {
        run.skipped = QStringLiteral("no node, harness packages or Chromium: the browsers "
                                     "cannot be run");
        return run;
    }
    QFile list(dir + QStringLiteral("/cases.json"));
    if (!list.open(QIODevice::WriteOnly) || list.write(QJsonDocument(cases).toJson()) < 0) {
        run.failure = QStringLiteral("cases.json cannot be written");
        return run;
    }
    list.close();
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(node, {harness + QLatin1Char('/') + QLatin1String(script), dir});
    if (!check.waitForFinished(timeoutMs)) {
        check.kill();
        check.waitForFinished();
        run.failure = QStringLiteral("the browsers took over %1 s").arg(timeoutMs / 1000);
    }
    run.output = QString::fromUtf8(check.readAll());
    if (run.failure.isEmpty() && check.exitCode() == 77)
        run.skipped = run.output;
    else if (run.failure.isEmpty() && check.exitCode() != 0)
        run.failure = QStringLiteral("the harness exited with %1").arg(check.exitCode());
    return run;
}

} // namespace runivo::test
