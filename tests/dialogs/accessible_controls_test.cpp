// SPDX-License-Identifier: GPL-3.0-or-later
// What the accessibility bus is told about the controls whose Qt defaults say too little:
// named drop-down lists, the grid-width ruler, the grid images and plain frames.
#include "dialogs/accessible_controls.h"
#include "dialogs/grid_image.h"
#include "dialogs/grid_ruler.h"
#include "dialogs/unit3_speed_dialog.h"
#include "platform/fake_platform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

using namespace runivo;

class AccessibleControlsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallAccessibleControls(); }

    // The interface may be made while the form is still being built, before its name is
    // set (a form file fills a list before it names it), so the name is read when asked.
    void dropDownListsAreAnnouncedByTheirNames_data() {
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("announced");
        QTest::newRow("own name") << "条件1 比較"
                                  << ""
                                  << "条件1 比較";
        QTest::newRow("beside a label") << ""
                                        << "速さ"
                                        << "以下";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "以下";
    }
    void dropDownListsAreAnnouncedByTheirNames() {
        QFETCH(QString, ownName);
        QFETCH(QString, label);
        QFETCH(QString, announced);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* caption = new QLabel(label, &form);
        auto* list = new QComboBox(&form);
        layout->addWidget(caption);
        layout->addWidget(list);
        list->addItems({"以上", "以下"});
        list->setCurrentIndex(1);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        list->setAccessibleName(ownName);
        if (!label.isEmpty())
            caption->setBuddy(list);

        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), announced);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("以下"));
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), label.isEmpty() ? 0 : 1);
        if (!labels.isEmpty())
            QCOMPARE(labels.first().first->text(QAccessible::Name), label);

        // Its items are its child, and its press action opens and closes them.
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->object(), list->view());
        QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
        form.show();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(list->view()->isVisible());
        QVERIFY(iface->state().expanded);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!list->view()->isVisible());
    }

    // The ruler is a slider: its value is the grid spacing, and setting it redraws the
    // grid as dragging the divider does.
    void gridRulerIsASliderOfTheSpacing() {
        FakePlatform fake;
        Txyspeeddialog dialog;
        auto* ruler = dialog.findChild<GridRuler*>("Header1");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ruler);
        QCOMPARE(iface->role(), QAccessible::Slider);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("グリッド幅の目盛り"));
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), ruler->gridSection());
        QCOMPARE(value->maximumValue().toInt(), GridRuler::kMaxGridSection);

        const QString before = dialog.findChild<QLabel*>("Label2")->text();
        value->setCurrentValue(48);
        QCOMPARE(ruler->gridSection(), 48);
        QVERIFY(dialog.findChild<QLabel*>("Label2")->text() != before);
        value->setCurrentValue(1000);
        QCOMPARE(ruler->gridSection(), GridRuler::kMaxGridSection);
        QCOMPARE(iface->childCount(), 0);
    }

    // Qt calls a plain frame a border, which the bus shows as a window frame.
    void plainFramesArePanesAndSeparators_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("role");
        QTest::newRow("panel") << int(QFrame::Panel) << int(QAccessible::Pane);
        QTest::newRow("no frame") << int(QFrame::NoFrame) << int(QAccessible::Pane);
        QTest::newRow("bevel line") << int(QFrame::HLine) << int(QAccessible::Separator);
        QTest::newRow("upright line") << int(QFrame::VLine) << int(QAccessible::Separator);
    }
    void plainFramesArePanesAndSeparators() {
        QFETCH(int, shape);
        QFETCH(int, role);
        QFrame frame;
        frame.setFrameShape(QFrame::Shape(shape));
        QCOMPARE(int(QAccessible::queryAccessibleInterface(&frame)->role()), role);
        // Kinds built on a frame keep what Qt gives them.
        QLabel label(QStringLiteral("x"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText);
    }

    void gridImageIsAPicture() {
        GridImage image;
        image.setAccessibleName(QStringLiteral("速度グリッド"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&image);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("速度グリッド"));
    }
};

QTEST_MAIN(AccessibleControlsTest)
#include "accessible_controls_test.moc"
