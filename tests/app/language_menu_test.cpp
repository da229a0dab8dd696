// SPDX-License-Identifier: GPL-3.0-or-later
// "言語 (Language)": the editor starts in the desktop's language until the user chooses one
// in the menu; the choice is kept in the settings and used from the next start, which the
// editor says when the choice differs from the language it speaks now.
#include "app/language_setting.h"
#include "app/unit1_main_window.h"
#include "platform/fake_platform.h"

#include <QAction>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using namespace runivo;

namespace {

QAction* Item(Tmain& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class LanguageMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // The settings of a test run, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QSettings settings(QStringLiteral("runivo-editor"), QStringLiteral("runivo-editor"));
        settings.clear();
        UseLanguage(InterfaceLanguage::Japanese);
    }

    void startsInTheDesktopsLanguageUntilOneIsChosen() {
        // The tests run under LANGUAGE=ja.
        QCOMPARE(ChosenLanguage(), std::nullopt);
        QCOMPARE(StartLanguage(), InterfaceLanguage::Japanese);
        SaveLanguageChoice(InterfaceLanguage::English);
        QCOMPARE(StartLanguage(), InterfaceLanguage::English);
        SaveLanguageChoice(InterfaceLanguage::Japanese);
        QCOMPARE(StartLanguage(), InterfaceLanguage::Japanese);
    }

    void aSettingOfNoKnownLanguageCountsAsNone() {
        QSettings settings(QStringLiteral("runivo-editor"), QStringLiteral("runivo-editor"));
        settings.setValue(QStringLiteral("language"), QStringLiteral("de"));
        settings.sync();
        QCOMPARE(ChosenLanguage(), std::nullopt);
        QCOMPARE(StartLanguage(), InterfaceLanguage::Japanese);
    }

    void choosingKeepsTheLanguageAndSaysWhenItTakesEffect() {
        FakePlatform fake;
        Tmain w;
        QAction* japanese = Item(w, "languageJa1");
        QAction* english = Item(w, "languageEn1");
        QVERIFY(japanese && english);
        QVERIFY(japanese->isChecked() && !english->isChecked());

        english->trigger();
        QVERIFY(english->isChecked() && !japanese->isChecked());
        QCOMPARE(ChosenLanguage(), InterfaceLanguage::English);
        QCOMPARE(fake.shown.size(), std::size_t{1});
        QCOMPARE(fake.shown[0].kind, FakePlatform::Shown::Plain);
        QCOMPARE(fake.shown[0].text,
                 QStringLiteral("言語は次にRunivo editorを起動したときに切り替わります。"));

        english->trigger(); // the same choice again: nothing new to say
        QCOMPARE(fake.shown.size(), std::size_t{1});

        japanese->trigger(); // back to the language it speaks: nothing changes at the start
        QCOMPARE(ChosenLanguage(), InterfaceLanguage::Japanese);
        QCOMPARE(fake.shown.size(), std::size_t{1});
    }

    void theMenuShowsTheChoiceKeptEvenBeforeTheNextStart() {
        SaveLanguageChoice(InterfaceLanguage::English);
        FakePlatform fake;
        Tmain w; // still speaking Japanese: the choice is for the next start
        QVERIFY(Item(w, "languageEn1")->isChecked());
        QVERIFY(!Item(w, "languageJa1")->isChecked());
    }
};

QTEST_MAIN(LanguageMenuTest)
#include "language_menu_test.moc"
