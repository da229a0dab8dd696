// SPDX-License-Identifier: GPL-3.0-or-later
// The focused control is unmistakable: in a dialog whose default button is OK, the button
// with the focus wears a ring in the highlight colour and OK does not, in a light and in a
// dark palette.
#include "app/startup.h"
#include "dialogs/unit9_end_type_dialog.h"
#include "platform/fake_platform.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

using namespace runivo;

namespace {

// How many pixels of `widget` are drawn in (nearly) the highlight colour.
int HighlightPixels(QWidget& widget) {
    const QColor highlight = widget.palette().color(QPalette::Highlight);
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                         std::abs(c.blue() - highlight.blue()) <
                     40;
        }
    return count;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, QColor(0x4a, 0x9d, 0xff));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

} // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepareApplication(*qApp); }

    void focusedButtonWearsTheOnlyRing_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }
    void focusedButtonWearsTheOnlyRing() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        FakePlatform fake;
        Tendtypedialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        auto* cancel = d.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        QVERIFY(ok->isDefault());
        cancel->setFocus(Qt::OtherFocusReason); // a click or the program, not a key
        QTRY_VERIFY(cancel->hasFocus());
        // A ring two pixels wide round the button's face, against at most a trace on OK.
        const int perimeter = 2 * (cancel->width() + cancel->height());
        const int focused = HighlightPixels(*cancel);
        const int asDefault = HighlightPixels(*ok);
        QVERIFY2(focused >= perimeter, qPrintable(QString::number(focused)));
        QVERIFY2(asDefault * 4 < focused, qPrintable(QString::number(asDefault)));
    }
};

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
