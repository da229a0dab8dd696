// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_menu.h"

#include "app/language_setting.h"
#include "platform/platform.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

namespace runivo {

namespace {

void Choose(InterfaceLanguage language) {
    // The comparison is with the saved choice, not with the running language. While nothing is
    // saved, the optional is empty and equals neither language, so even picking the language
    // already in use is stored.
    if (ChosenLanguage() == language)
        return;
    SaveLanguageChoice(language);
    // Going back to the running language before a restart is saved without a message, since the
    // next start changes nothing.
    if (language != CurrentLanguage())
        platform().showPlain(QCoreApplication::translate(
            "LanguageMenu", "言語は次にRunivo editorを起動したときに切り替わります。"));
}

} // namespace

void ConnectLanguageMenu(QAction& japanese, QAction& english) {
    auto* group = new QActionGroup(&japanese); // owned by the first item
    group->addAction(&japanese);
    group->addAction(&english);
    // setChecked emits toggled but not triggered, so marking the item here does not run Choose.
    const InterfaceLanguage shown = ChosenLanguage().value_or(CurrentLanguage());
    (shown == InterfaceLanguage::Japanese ? japanese : english).setChecked(true);
    QObject::connect(&japanese, &QAction::triggered, [] { Choose(InterfaceLanguage::Japanese); });
    QObject::connect(&english, &QAction::triggered, [] { Choose(InterfaceLanguage::English); });
}

} // namespace runivo
