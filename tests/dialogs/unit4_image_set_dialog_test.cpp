// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/cp932_codec.h"
#include "dialogs/unit4_image_set_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/child_widget.h"
#include "tests/support/modal_driver.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

namespace {

using test::child;

// Checks the image list dialog by pressing its buttons and comparing two views of the result: the
// names in the list widget and the working copy behind it. File picks are queued beforehand in the
// fake platform, which also records the file dialogs, messages and help requests the tests look
// at. Most tests start editing with beginEdit() and stay on the working copy; the last one runs
// the modal call to show when the caller's list changes.
void press(QWidget& dialog, const char* button) {
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Reads the names from the widget rather than from working(), so that a test can notice the two
// drifting apart.
QStringList shownNames(QWidget& dialog) {
    QStringList names;
    auto* list = child<QListWidget>(dialog, "ListBox1");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

ImageList names(std::initializer_list<const char*> list) {
    return ImageList(list.begin(), list.end());
}

} // namespace

// There is no shared fixture: a test function builds its own FakePlatform first and the dialog
// second, so the dialog is destroyed before the platform object.
class ImageSetDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void addAppendsPickedNames();
    void insertGoesBeforeSelection_data();
    void insertGoesBeforeSelection();
    void deleteRemovesSelectedOnly();
    void limitsAreRefusedWithMessage_data();
    void limitsAreRefusedWithMessage();
    void okStoresAndCancelLeavesList();
};

void ImageSetDialogTest::addAppendsPickedNames() {
    FakePlatform fake;
    Timagesetdialog d;
    d.beginEdit(names({"a.gif"}));
    // One entry answers one file dialog, in order, and nullopt stands for a cancelled pick. The
    // paths use both kinds of separator and mixed case: what is stored is the part after the last
    // separator, in lower case, so CAT1.GIF becomes cat1.gif.
    fake.openFiles = {QStringLiteral("C:\\ANIME\\CAT1.GIF"), std::nullopt,
                      QStringLiteral("/home/u/ソフト/Bird.Png"), QStringLiteral("/x/cat1.gif")};
    for (int i = 0; i < 4; ++i)
        press(d, "Button1");
    // The cancelled pick changed nothing; the same name may come twice.
    QCOMPARE(d.working(), names({"a.gif", "cat1.gif", "bird.png", "cat1.gif"}));
    QCOMPARE(shownNames(d), QStringList({"a.gif", "cat1.gif", "bird.png", "cat1.gif"}));
    // The cancelled pick also opened a file dialog, so there are four requests for three added
    // names.
    QCOMPARE(fake.fileDialogs.size(), std::size_t(4));
    QCOMPARE(fake.fileDialogs[0].key, QStringLiteral("image"));
    QCOMPARE(fake.fileDialogs[0].filters,
             QStringList{QStringLiteral("Imagefile (*.gif *.jpg *.png)")});
    QCOMPARE(fake.fileDialogs[0].defaultSuffix, QStringLiteral("gif"));
    QVERIFY(fake.shown.empty());
}

void ImageSetDialogTest::insertGoesBeforeSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("second selected") << 1 << QStringList{"first", "new.gif", "second", "third"};
    QTest::newRow("first selected") << 0 << QStringList{"new.gif", "first", "second", "third"};
    // Row -1 means no current item; the new name then goes to the end, as with Button1.
    QTest::newRow("nothing selected") << -1 << QStringList{"first", "second", "third", "new.gif"};
}

void ImageSetDialogTest::insertGoesBeforeSelection() {
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    FakePlatform fake;
    Timagesetdialog d;
    d.beginEdit(names({"first", "second", "third"}));
    child<QListWidget>(d, "ListBox1")->setCurrentRow(selected);
    fake.openFiles = {QStringLiteral("C:\\NEW.GIF")};
    press(d, "Button3");
    QCOMPARE(shownNames(d), after);
    ImageList expected;
    // The names are plain ASCII, so their UTF-8 bytes can be compared directly with the stored
    // ones.
    for (const QString& n : after)
        expected.push_back(n.toStdString());
    QCOMPARE(d.working(), expected);
}

void ImageSetDialogTest::deleteRemovesSelectedOnly() {
    FakePlatform fake;
    Timagesetdialog d;
    d.beginEdit(names({"a.gif", "b.gif", "c.gif"}));
    auto* list = child<QListWidget>(d, "ListBox1");
    // Clears the current row explicitly, so this case does not depend on what beginEdit() selects.
    // Deleting must then do nothing.
    list->setCurrentRow(-1);
    press(d, "Button2");
    QCOMPARE(d.working(), names({"a.gif", "b.gif", "c.gif"}));
    list->setCurrentRow(1);
    press(d, "Button2");
    QCOMPARE(d.working(), names({"a.gif", "c.gif"}));
    QCOMPARE(shownNames(d), QStringList({"a.gif", "c.gif"}));
}

void ImageSetDialogTest::limitsAreRefusedWithMessage_data() {
    QTest::addColumn<int>("namesBefore");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // File dialogs opened by one button press. A full list is refused before asking for a file,
    // hence 0; a bad name is known after the pick, hence 1.
    QTest::addColumn<int>("fileDialogs");
    QTest::newRow("ninth name") << 8 << "C:\\A.GIF"
                                << QStringLiteral("絵は8個までしか登録できません。") << 0;
    // Nine letters and ".GIF" make 13 bytes, one over the limit. The message quotes the name as
    // picked, not in lower case.
    QTest::newRow("13 bytes") << 0 << "C:\\ABCDEFGHI.GIF"
                              << QStringLiteral("ファイル名「ABCDEFGHI.GIF」は長すぎます。"
                                                "半角12文字（12バイト）までです。")
                              << 1;
    // Five double-byte characters and ".gif" make 10 + 4 = 14 bytes. Counted in characters it
    // would be 9 and pass, so this row proves that bytes are counted.
    QTest::newRow("double-byte over 12 bytes")
        << 0 << "/p/ねこねこね.gif"
        << QStringLiteral(
               "ファイル名「ねこねこね.gif」は長すぎます。半角12文字（12バイト）までです。")
        << 1;
    QTest::newRow("not in code page 932")
        << 0 << "/p/😀.gif"
        << QStringLiteral("ファイル名「😀.gif」はShift_JISで表せない文字を含んでいます。") << 1;
}

void ImageSetDialogTest::limitsAreRefusedWithMessage() {
    QFETCH(int, namesBefore);
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(int, fileDialogs);
    FakePlatform fake;
    Timagesetdialog d;
    // Round brackets pick the count-and-value constructor. Repeated names are allowed, so eight
    // times "a.gif" makes a full list.
    const ImageList before(static_cast<std::size_t>(namesBefore), "a.gif");
    d.beginEdit(before);
    for (const char* button : {"Button1", "Button3"}) {
        // Assigned anew for both buttons, because a refusal of a full list leaves the queued path
        // unused.
        fake.openFiles = {path};
        press(d, button);
        QCOMPARE(d.working(), before);
    }
    // The program's own refusals: plain boxes whose text is the whole sentence.
    QCOMPARE(fake.plains(), QStringList({message, message}));
    QVERIFY(fake.errors().isEmpty());
    // Both buttons were pressed once, hence twice the number for one press.
    QCOMPARE(int(fake.fileDialogs.size()), 2 * fileDialogs);
}

void ImageSetDialogTest::okStoresAndCancelLeavesList() {
    FakePlatform fake;
    Timagesetdialog d;
    ImageList images = names({"a.gif", "b.gif"});

    fake.openFiles = {QStringLiteral("C:\\C.GIF")};
    // The script must be registered before EditImageSet, which returns after the dialog closes. It
    // adds c.gif and then cancels, so the caller's list must stay as it was.
    test::whenModalShown([](QWidget* w) {
        press(*w, "Button1");
        press(*w, "CancelBtn");
    });
    QVERIFY(!d.EditImageSet(images));
    QCOMPARE(images, names({"a.gif", "b.gif"}));

    // The dialog opens on the given list, not on what the last call left.
    QStringList shownAtOpening;
    test::whenModalShown([&](QWidget* w) {
        shownAtOpening = shownNames(*w);
        child<QListWidget>(*w, "ListBox1")->setCurrentRow(0);
        press(*w, "Button2");
        // The row is set again before the second delete, so the test does not rely on which item
        // is current after the first.
        child<QListWidget>(*w, "ListBox1")->setCurrentRow(0);
        press(*w, "Button2");
        // OKBtn still works after this press, so help does not close the dialog.
        press(*w, "HelpBtn");
        press(*w, "OKBtn");
    });
    QVERIFY(d.EditImageSet(images));
    QCOMPARE(shownAtOpening, QStringList({"a.gif", "b.gif"}));
    // An empty list is a valid result: OK returns true and stores it.
    QVERIFY(images.empty());
    QCOMPARE(fake.helpContexts, std::vector<int>{3});
    QCOMPARE(d.windowTitle(), QStringLiteral("キャラクタ設定"));
}

QTEST_MAIN(ImageSetDialogTest)
#include "unit4_image_set_dialog_test.moc"
