// SPDX-License-Identifier: GPL-3.0-or-later
// What every dialog of Unit4 to Unit13 shares: caption, the three buttons, Help, Enter and
// Escape, a fixed size.
#include "dialogs/unit13_flag_set_dialog.h"
#include "dialogs/unit4_image_set_dialog.h"
#include "dialogs/unit5_event_dialog.h"
#include "dialogs/unit6_frame_timing_dialog.h"
#include "dialogs/unit7_anime_speed_dialog.h"
#include "dialogs/unit8_image_size_dialog.h"
#include "dialogs/unit9_end_type_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <functional>
#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

namespace {

struct Form {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    // Runs the entry operation on throw-away fields; returns its result.
    std::function<bool(QDialog&)> run;
    const char* caption;
    int helpContext;
};

template <class T> std::function<std::unique_ptr<QDialog>()> maker() {
    return [] { return std::make_unique<T>(); };
}

const std::vector<Form>& forms() {
    static const std::vector<Form> all = {
        {"Unit4", maker<Timagesetdialog>(),
         [](QDialog& d) {
             ImageList l;
             return static_cast<Timagesetdialog&>(d).EditImageSet(l);
         },
         "キャラクタ設定", 3},
        {"Unit5", maker<Teventdialog>(),
         [](QDialog& d) {
             EventRecord r = BlankRecord();
             r.conditions[0].variable = 0;
             return static_cast<Teventdialog&>(d).EditCondition(r);
         },
         "イベント条件", 9},
        {"Unit6", maker<Tframetimingdialog>(),
         [](QDialog& d) {
             std::uint16_t t = 100;
             return static_cast<Tframetimingdialog&>(d).EditFrameTiming(t);
         },
         "フレームタイミング設定", 7},
        {"Unit7", maker<Tanimespeeddialog>(),
         [](QDialog& d) {
             std::uint8_t s = 1;
             return static_cast<Tanimespeeddialog&>(d).EditAnimeSpeed(s, 100, 2);
         },
         "アニメスピード設定", 8},
        {"Unit8", maker<Timagesizedialog>(),
         [](QDialog& d) {
             std::int16_t w = 32, h = 32;
             return static_cast<Timagesizedialog&>(d).EditImageSize(w, h);
         },
         "イメージサイズ設定", 22},
        {"Unit9", maker<Tendtypedialog>(),
         [](QDialog& d) {
             bool e = true;
             return static_cast<Tendtypedialog&>(d).EditEndType(e);
         },
         "終了方法設定", 11},
        {"Unit13", maker<Tflagsetdialog>(),
         [](QDialog& d) {
             std::uint8_t op = 0;
             std::int16_t v = 0;
             return static_cast<Tflagsetdialog&>(d).EditFlag(op, v);
         },
         "フラグ設定", 10},
    };
    return all;
}

QPushButton* button(QWidget& d, const char* name) {
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsAndButtons();
    void helpEnterAndEscape();
    void everyFieldHasAName();
};

void FormsTest::captionsAndButtons() {
    FakePlatform fake;
    for (const Form& form : forms()) {
        auto d = form.make();
        QCOMPARE(d->windowTitle(), QString::fromUtf8(form.caption));
        QVERIFY2(d->isModal(), form.name);
        // The size is fixed by the time the dialog appears.
        d->show();
        QCOMPARE(d->minimumSize(), d->maximumSize());
        d->hide();
        QCOMPARE(button(*d, "OKBtn")->text(), QStringLiteral("OK"));
        QCOMPARE(button(*d, "CancelBtn")->text(), QStringLiteral("キャンセル"));
        QCOMPARE(button(*d, "HelpBtn")->text(), QStringLiteral("ヘルプ"));
        QVERIFY2(button(*d, "OKBtn")->isDefault(), form.name);
        QVERIFY2(!button(*d, "CancelBtn")->isDefault() && !button(*d, "HelpBtn")->isDefault(),
                 form.name);
    }
}

void FormsTest::helpEnterAndEscape() {
    for (const Form& form : forms()) {
        FakePlatform fake;
        auto d = form.make();
        bool openAfterHelp = false;
        bool focusOnOk = false;
        test::whenModalShown([&](QWidget* w) {
            focusOnOk = QTest::qWaitFor(
                [w] { return QApplication::focusWidget() == button(*w, "OKBtn"); }, 1000);
            QTest::mouseClick(button(*w, "HelpBtn"), Qt::LeftButton);
            openAfterHelp = w->isVisible();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY2(form.run(*d), form.name);
        QVERIFY2(openAfterHelp, form.name);
        QVERIFY2(focusOnOk, form.name);
        QCOMPARE(fake.helpContexts, std::vector<int>{form.helpContext});

        test::whenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY2(!form.run(*d), form.name);
    }
}

void FormsTest::everyFieldHasAName() {
    // A screen reader names a field by its label's buddy or by its own accessible name.
    FakePlatform fake;
    for (const Form& form : forms()) {
        auto d = form.make();
        QSet<QWidget*> labelled;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->buddy())
                labelled.insert(l->buddy());
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            QVERIFY2(labelled.contains(e) || !e->accessibleName().isEmpty(),
                     qPrintable(QStringLiteral("%1 %2").arg(form.name, e->objectName())));
    }
}

QTEST_MAIN(FormsTest)
#include "shared_dialog_behaviour_test.moc"
