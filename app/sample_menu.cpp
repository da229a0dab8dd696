// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_menu.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QMenu>

namespace runivo {

void ListSamplesIn(QMenu& menu, std::function<void(const Sample&)> open) {
    // The menu is both sender and context, so this connection ends with it and the captured
    // reference cannot outlive it.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, open = std::move(open)] {
        menu.clear();
        const QList<Sample> samples = SamplesBeside(platform().executablePath());
        // Each action keeps its own copy of the sample, because the list is gone when the action
        // is triggered.
        for (const Sample& sample : samples)
            QObject::connect(menu.addAction(sample.title), &QAction::triggered, &menu,
                             [open, sample] { open(sample); });
        if (samples.isEmpty())
            menu.addAction(
                    QCoreApplication::translate("SampleMenu", "（サンプルが見つかりません）"))
                ->setEnabled(false);
    });
}

} // namespace runivo
