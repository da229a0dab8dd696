// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_setting.h"

#include <QLocale>
#include <QSettings>

namespace runivo {

namespace {

// ~/.config/runivo-editor/runivo-editor.conf
const QString kName = QStringLiteral("runivo-editor");
const QString kKey = QStringLiteral("language");

} // namespace

std::optional<InterfaceLanguage> ChosenLanguage() {
    const QSettings settings(kName, kName);
    // A missing key reads as an empty string, so LanguageOfCode judges it like any stored text.
    return LanguageOfCode(settings.value(kKey).toString());
}

void SaveLanguageChoice(InterfaceLanguage language) {
    // QSettings objects of the same name share their values within the process, so ChosenLanguage
    // sees the new choice at once, even before it reaches the disk.
    QSettings settings(kName, kName);
    settings.setValue(kKey, LanguageCode(language));
}

InterfaceLanguage StartLanguage() {
    return ChosenLanguage().value_or(LanguageFor(QLocale::system().uiLanguages()));
}

} // namespace runivo
