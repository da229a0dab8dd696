// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program walked in English: the main window with a listing that has
// every kind of line, each dialog as its entry operation opens it, the about box, the
// preview, the history window, the help window on every topic, and the messages the
// commands show. No text a user meets (a widget's text, title, tooltip, accessible name,
// a list's items, a menu's items, a message box) may hold a Japanese character, apart from
// the language menu's "日本語", which names the language in itself. Every label and button
// must be wide and tall enough for its text (the CTest runs it again at twice the scale).
// The same walk in Japanese gives exactly the texts of data/japanese_texts.txt (rewritten by
// running the test with RUNIVO_WRITE_TEXTS=<that file> after a change of the Japanese texts).
#include "app/edit_menu.h"
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "language/interface_language.h"
#include "platform/fake_platform.h"
#include "platform/help_viewer.h"
#include "platform/qt_platform.h"
#include "tests/support/dialog_table.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_fixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QtTest>
#include <QUndoView>

using namespace runivo;

namespace {

// Kana, kanji, and the full-width forms and punctuation Japanese text uses.
bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

// The widget's place among the program's windows, by object names.
QString PathOf(const QObject* o) {
    QStringList names;
    for (; o != nullptr; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

struct ShownText {
    QString where;
    QString text;
};

void Add(std::vector<ShownText>& out, const QString& where, const QString& text) {
    if (!text.isEmpty())
        out.push_back({where, text});
}

void AddAction(std::vector<ShownText>& out, const QAction* action, const QString& where) {
    if (action->isSeparator())
        return;
    Add(out, where + QStringLiteral(" text"), action->text());
    Add(out, where + QStringLiteral(" toolTip"),
        action->toolTip() == QString(action->text()).remove(QLatin1Char('&')) ? QString()
                                                                              : action->toolTip());
    if (const QMenu* menu = action->menu())
        for (const QAction* item : menu->actions())
            AddAction(out, item,
                      where + QLatin1Char('/') +
                          (item->menu() ? item->menu()->objectName() : item->objectName()));
}

// Every text the user meets in `root` and what it holds.
std::vector<ShownText> TextsOf(QWidget* root) {
    std::vector<ShownText> out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString at = PathOf(w);
        if (w->isWindow())
            Add(out, at + QStringLiteral(" windowTitle"), w->windowTitle());
        for (const char* property : {"text", "title", "placeholderText"}) {
            const QVariant value = w->property(property);
            if (value.typeId() == QMetaType::QString)
                Add(out, at + QLatin1Char(' ') + QLatin1String(property), value.toString());
        }
        Add(out, at + QStringLiteral(" toolTip"), w->toolTip());
        Add(out, at + QStringLiteral(" accessibleName"), w->accessibleName());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Add(out, at + QStringLiteral(" item %1").arg(i), combo->itemText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int r = 0; r < view->model()->rowCount(); ++r)
                Add(out, at + QStringLiteral(" row %1").arg(r),
                    view->model()->index(r, 0).data().toString());
        if (auto* browser = qobject_cast<QTextBrowser*>(w))
            Add(out, at + QStringLiteral(" page"), browser->document()->toPlainText());
        if (qobject_cast<QMenu*>(w) == nullptr)
            for (const QAction* action : w->actions())
                AddAction(
                    out, action,
                    at + QLatin1Char('/') +
                        (action->menu() ? action->menu()->objectName() : action->objectName()));
    }
    return out;
}

// The language menu names each language in itself; sample titles are the samples' own.
bool Exempt(const ShownText& shown) {
    return shown.where.contains(QLatin1String("/languageJa1")) ||
           shown.where.contains(QLatin1String("/samples1/"));
}

// The names a user meets on the disk and in the language menu, which the help quotes as
// they are: the folder the samples are copied to, a copy's name, the language itself.
QString WithoutQuotedNames(QString text) {
    for (const char* name : {"Runivo サンプル", "ねこ (2)", "日本語"})
        text.remove(QString::fromUtf8(name));
    return text;
}

QStringList JapaneseTexts(const std::vector<ShownText>& texts) {
    QStringList found;
    for (const ShownText& shown : texts) {
        const QString text = shown.where.endsWith(QLatin1String(" page"))
                                 ? WithoutQuotedNames(shown.text)
                                 : shown.text;
        if (HasJapanese(text) && !Exempt(shown))
            found << shown.where + QStringLiteral(": ") + text.left(200);
    }
    return found;
}

// The room a control leaves for its text: a label's contents, a button's face less its
// margins, a check box or a radio button less its indicator.
QSize RoomForText(QWidget* w) {
    const QStyle* style = w->style();
    QSize room = w->contentsRect().size();
    if (qobject_cast<QPushButton*>(w))
        room -= QSize(2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w), 0);
    else if (qobject_cast<QCheckBox*>(w))
        room -= QSize(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w),
                      0);
    else if (qobject_cast<QRadioButton*>(w))
        room -= QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w),
                      0);
    return room;
}

// The texts that need more room than their control gives them: they are cut off on the
// screen. A line is allowed to overhang by a pixel of its leading.
QStringList ClippedControls(QWidget* root) {
    QStringList clipped;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        bool wraps = false;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->textFormat() == Qt::RichText || label->text().startsWith('<'))
                continue;
            text = label->text();
            wraps = label->wordWrap();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
        }
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        const QSize room = RoomForText(w);
        QSize needed;
        if (wraps) {
            needed = QSize(0, w->heightForWidth(w->width()));
        } else {
            const QStringList lines = text.split('\n');
            for (const QString& line : lines)
                needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(line)));
            needed.setHeight(metrics.height() * static_cast<int>(lines.size()) - 2);
        }
        if (needed.width() > room.width() ||
            needed.height() > (wraps ? w->height() : room.height()))
            clipped << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                           .arg(PathOf(w), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    return clipped;
}

QDialog* FormOf(Forms& forms, const QMetaObject* form) {
    for (QWidget* w : forms.all())
        if (w->metaObject() == form)
            return static_cast<QDialog*>(w);
    return nullptr;
}

// Everything the walk meets, in the order it meets it; `clipped` collects what does not fit.
struct Walk {
    std::vector<ShownText> texts;
    QStringList clipped;
    int messages = 0;

    void look(QWidget* window) {
        const std::vector<ShownText> found = TextsOf(window);
        texts.insert(texts.end(), found.begin(), found.end());
        clipped << ClippedControls(window);
    }
};

void WalkDialogs(Forms& forms, Walk& walk) {
    for (const test::DialogRow& row : test::Dialogs()) {
        QDialog* dialog = FormOf(forms, row.form);
        QVERIFY(dialog);
        test::whenModalShown([&](QWidget* shown) {
            walk.look(shown);
            static_cast<QDialog*>(shown)->reject();
        });
        row.open(*dialog);
    }
    test::whenModalShown([&](QWidget* shown) {
        walk.look(shown);
        static_cast<QDialog*>(shown)->reject();
    });
    forms.AboutBox().exec();
}

void WalkPreview(Forms& forms, const AnimeScript& script, Walk& walk) {
    Tpreviewdialog& preview = forms.previewdialog();
    QVERIFY(preview.beginPreview(script, "/nowhere/runivo-editor"));
    preview.show();
    QTest::qWait(300); // a few frames: the state line and the counters fill in
    walk.look(&preview);
    preview.findChild<QAbstractButton*>(QStringLiteral("Button4"))
        ->click(); // "保存 ...", cancelled
    preview.close();
}

// One step in the history, named as the command names it, then the history window.
void WalkHistory(Tmain& main, Walk& walk) {
    main.ListBox1()->setCurrentRow(6); // the frame timing
    test::whenModalShown([](QWidget* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("80"));
        shown->findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->click();
    });
    main.Button2()->click();
    main.editMenu().showHistoryWindow();
    walk.look(main.editMenu().historyWindow());
    walk.look(&main); // the undo item names the step
    main.editMenu().historyWindow()->close();
}

void WalkHelp(Walk& walk) {
    static const QRegularExpression topicName(QStringLiteral("^topic-(\\d+)\\.html$"));
    const QStringList files = QDir(QStringLiteral(":/help")).entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        if (const auto match = topicName.match(file); match.hasMatch()) {
            showHelpTopic(match.captured(1).toInt());
            QCOMPARE(helpBrowser()->source().fileName(), file); // the topic, not the contents
            walk.look(helpBrowser()->window());
        }
    helpBrowser()->window()->close();
}

// The messages the commands show, as the scripted desktop records them.
void WalkMessages(Tmain& main, FakePlatform& fake, Walk& walk) {
    main.document().start(test::NewScript({}));
    main.Makescript1Click(); // no character
    AnimeScript markup = test::NewScript();
    markup.records[0].posX = "<script>";
    main.document().start(markup);
    main.Makescript1Click(); // markup in a position
    main.document().start(test::NewScript());
    main.Makescript1Click();    // copied, with the hint
    main.currentscript1Click(); // the other hint
    main.OpenScriptFile("/nowhere/missing.rnv");
    main.Open1Click();      // the file dialogs, cancelled
    main.namedsave1Click(); // the file dialogs, cancelled
    ScriptContent changed = main.document().content();
    changed.frameTiming = 80;
    main.document().apply(EditStep{"a change", changed});
    fake.answers.push_back(SaveAnswer::Cancel);
    main.New1Click(); // the save question
    for (const FakePlatform::Shown& shown : fake.shown)
        walk.texts.push_back({QStringLiteral("message %1").arg(++walk.messages), shown.text});
    for (const FileDialogSettings& dialog : fake.fileDialogs)
        walk.texts.push_back({QStringLiteral("file dialog ") + dialog.key,
                              dialog.title + QLatin1Char(' ') + dialog.filters.join(';')});
}

// The message boxes themselves: their titles and buttons.
void WalkMessageBoxes(Walk& walk) {
    QtPlatform desktop;
    const auto look = [&](QWidget* shown) {
        walk.look(shown);
        static_cast<QMessageBox*>(shown)->reject();
    };
    test::whenModalShown(look);
    desktop.showError(QStringLiteral("error"));
    test::whenModalShown(look);
    desktop.showPlain(QStringLiteral("plain"));
    test::whenModalShown(look);
    desktop.askYesNoCancel(QStringLiteral("question"));
}

Walk WalkEverything(InterfaceLanguage language) {
    UseLanguage(language);
    Walk walk;
    {
        FakePlatform fake;
        Forms forms;
        Tmain& main = forms.main();
        const AnimeScript script = test::EveryKindOfLine(); // pictures named in ASCII
        main.document().start(script);
        main.show();
        walk.look(&main);
        WalkDialogs(forms, walk);
        WalkPreview(forms, script, walk);
        WalkHistory(main, walk);
        WalkMessages(main, fake, walk);
    }
    WalkHelp(walk);
    WalkMessageBoxes(walk);
    return walk;
}

// The texts as lines "where<tab>text", leaving out the help pages, which are documents of
// their own rather than texts of the windows.
QString Lines(const std::vector<ShownText>& texts) {
    QString text;
    for (const ShownText& shown : texts)
        if (!shown.where.endsWith(QLatin1String(" page")))
            text += shown.where + QLatin1Char('\t') + QString(shown.text).replace('\n', "\\n") +
                    QLatin1Char('\n');
    return text;
}

} // namespace

class LanguageWalkTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { UseLanguage(InterfaceLanguage::Japanese); }

    void everyWindowInEnglishHasNoJapanese() {
        const Walk walk = WalkEverything(InterfaceLanguage::English);
        QVERIFY(walk.texts.size() > 100); // the walk did reach the windows
        QCOMPARE(walk.messages, 6);
        const QStringList japanese = JapaneseTexts(walk.texts);
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
    }

    void everyWindowInEnglishFitsItsTexts() {
        const Walk walk = WalkEverything(InterfaceLanguage::English);
        QVERIFY2(walk.clipped.isEmpty(), qPrintable(walk.clipped.join('\n')));
    }

    void everyWindowInJapaneseFitsItsTexts() {
        const Walk walk = WalkEverything(InterfaceLanguage::Japanese);
        QVERIFY2(walk.clipped.isEmpty(), qPrintable(walk.clipped.join('\n')));
    }

    void theJapaneseWalkGivesTheProgramsOwnTexts() {
        const Walk walk = WalkEverything(InterfaceLanguage::Japanese);
        if (qEnvironmentVariableIsSet("RUNIVO_WRITE_TEXTS")) {
            QFile out(qEnvironmentVariable("RUNIVO_WRITE_TEXTS"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(Lines(walk.texts).toUtf8());
        }
        QFile expected(QStringLiteral(RUNIVO_JAPANESE_TEXTS));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QStringList want = QString::fromUtf8(expected.readAll()).split('\n');
        const QStringList got = Lines(walk.texts).split('\n');
        // A change meant to the Japanese texts is taken into the file by running this test
        // with RUNIVO_WRITE_TEXTS set to it.
        for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i)
            QVERIFY2(got.value(i) == want.value(i),
                     qPrintable(QStringLiteral("line %1: %2, expected %3 (an intended change: run "
                                               "with RUNIVO_WRITE_TEXTS=%4)")
                                    .arg(i + 1)
                                    .arg(got.value(i), want.value(i), expected.fileName())));
    }
};

QTEST_MAIN(LanguageWalkTest)
#include "language_walk_test.moc"
