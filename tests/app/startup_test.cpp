// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application's name and Qt's Japanese button texts, and the forms created
// once and kept hidden.
#include "app/forms.h"
#include "app/startup.h"
#include "app/unit14_about_box.h"
#include "app/unit1_main_window.h"
#include "platform/fake_platform.h"
#include "platform/qt_platform.h"
#include "tests/support/modal_driver.h"

#include <csignal>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepareApplication(*qApp); }

    void applicationName() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Runivo editor"));
    }

    // Past the file size limit a save then fails with the disk-full message, instead of the
    // kernel's signal ending the editor.
    void fileSizeSignalIsIgnored() {
        struct sigaction action {};
        QCOMPARE(::sigaction(SIGXFSZ, nullptr, &action), 0);
        QVERIFY(action.sa_handler == SIG_IGN);
    }

    void questionButtonsAreJapanese() {
        QtPlatform desktop;
        QStringList texts;
        test::whenModalShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                texts << box->button(b)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        desktop.askYesNoCancel(QStringLiteral("現在のスクリプトを保存しますか？"));
        QCOMPARE(texts, (QStringList{"はい(&Y)", "いいえ(&N)", "キャンセル"}));
    }

    void dialogButtonsAreJapanese() {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Help);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QCOMPARE(box.button(QDialogButtonBox::Help)->text(), QStringLiteral("ヘルプ"));
    }

    void formsStartHidden() {
        FakePlatform fake;
        Forms forms;
        // Only the main window exists at start-up; a dialog is made when first needed.
        QCOMPARE(forms.created(), std::vector<QWidget*>{&forms.main()});
        TAboutBox& about = forms.AboutBox();
        QCOMPARE(&forms.AboutBox(), &about); // the same form for the whole run
        QCOMPARE(forms.all().size(), std::size_t{14});
        QCOMPARE(forms.created().size(), std::size_t{14});
        const auto windows = QApplication::topLevelWidgets();
        QVERIFY(windows.size() >= 14);
        for (QWidget* w : windows)
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(forms.main().windowTitle(), QStringLiteral("Runivo"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
