// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit8_image_size_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

// Checks that the image size dialog pairs each number with the right label and stores both as
// signed 16-bit values. The order differs between the two sides: EditImageSize takes width first,
// while Edit1 holds the height and Edit2 the width. Each test registers its input with
// whenModalShown before opening the dialog.
class ImageSizeDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void heightBesideTateAndWidthBesideYoko();
    void typedTextIsReadAndNarrowed();
};

void ImageSizeDialogTest::heightBesideTateAndWidthBesideYoko() {
    FakePlatform fake;
    Timagesizedialog d;
    // Different values, so that swapped fields would show up.
    std::int16_t width = 48, height = 32;
    QString tate, yoko;
    test::whenModalShown([&](QWidget* w) {
        // The buddy is the widget the label belongs to. It comes back as a plain QWidget, hence
        // the text is read as a property.
        tate =
            w->findChild<QLabel*>(QStringLiteral("Label5"))->buddy()->property("text").toString();
        yoko =
            w->findChild<QLabel*>(QStringLiteral("Label6"))->buddy()->property("text").toString();
        // Changes the height before Cancel, so the unchanged 32 below proves that the edit was
        // dropped.
        w->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("5"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    QVERIFY(!d.EditImageSize(width, height));
    QCOMPARE(tate, QStringLiteral("32"));
    QCOMPARE(yoko, QStringLiteral("48"));
    QCOMPARE(width, std::int16_t(48));
    QCOMPARE(height, std::int16_t(32));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("縦幅"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("横幅"));
}

void ImageSizeDialogTest::typedTextIsReadAndNarrowed() {
    FakePlatform fake;
    Timagesizedialog d;
    struct Case {
        const char* height;
        const char* width;
        std::int16_t storedHeight, storedWidth;
    };
    // Invalid text is stored as 0, 70000 wraps to 70000 - 65536 = 4464, and $10 is hexadecimal 16.
    for (const Case& c :
         {Case{"0", "-5", 0, -5}, Case{"abc", "70000", 0, 4464}, Case{"$10", "64", 16, 64}}) {
        // Starts at 1, which no case expects, so a value left unwritten fails.
        std::int16_t width = 1, height = 1;
        test::whenModalShown([&](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("Edit1"))
                ->setText(QString::fromLatin1(c.height));
            w->findChild<QLineEdit*>(QStringLiteral("Edit2"))
                ->setText(QString::fromLatin1(c.width));
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY(d.EditImageSize(width, height));
        QCOMPARE(height, c.storedHeight);
        QCOMPARE(width, c.storedWidth);
    }
}

QTEST_MAIN(ImageSizeDialogTest)
#include "unit8_image_size_dialog_test.moc"
