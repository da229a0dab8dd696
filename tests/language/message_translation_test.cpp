// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/edit_commands.h"
#include "generator/generate_script.h"
#include "language/interface_language.h"
#include "language/message_translation.h"
#include "model/file_errors.h"
#include "tests/support/recording_entry_operations.h"
#include "tests/support/script_fixtures.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <QRegularExpression>

namespace runivo {
namespace {

// True when at least one character is Japanese: the ranges hold the CJK punctuation with both
// kana, the kanji, and the full-width and half-width forms. The curly quotes of the English
// messages lie outside them.
bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

// Gives GoogleTest the end of each test's name, so a case's name must be unique in its suite and
// hold only letters, digits or underscores. It works for any case type with a name member.
template <class Case> std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The chosen language outlives a test, so SetUp sets it each time and TearDown goes back to
// Japanese, even when the test switched it on the way.
class English : public ::testing::Test {
  protected:
    void SetUp() override { UseLanguage(InterfaceLanguage::English); }
    void TearDown() override { UseLanguage(InterfaceLanguage::Japanese); }
};

// The name of the step the command makes, or nothing when it makes none.
std::string StepName(const std::optional<EditStep>& step) {
    return step ? step->name : std::string();
}

// The Japanese is a std::string because many cases join or compute it at run time. The English is
// compared with a std::string, so by content and not by pointer.
struct MessageCase {
    const char* name;
    std::string japanese; // as the program's own parts make it
    const char* english;
};

// Messages made by the real producers, fixed and from patterns, some nested.
std::vector<MessageCase> Messages() {
    // With two events in the script, the one that CreateEvent adds is number 3. The second member
    // of a LineTarget is the event's number, 0 for the initial settings.
    const AnimeScript two = test::TwoEvents();
    test::RecordingEntryOperations dialogs;
    // GoogleTest asks for this list when it registers the tests, before any SetUp has chosen
    // English. The order of the parts can differ between the languages: "イベント3の実行条件2" becomes
    // "condition 2 in event 3".
    return {
        {"FileNotFound", StatusFromErrno(ENOENT).message, "File not found"},
        {"OtherErrno", StatusFromErrno(EIO).message, "I/O error (5)"},
        {"DiskFull", StatusFromErrno(ENOSPC).message, "The disk is full"},
        {"NoCharacter", kNoCharacterMessage, "The character has no picture yet"},
        {"MarkupInACondition", std::string("イベント3の実行条件2の値") + kMarkupInExpressionMessage,
         "The value of condition 2 in event 3 may not contain “</script”, “<script” or “<!--”"},
        {"CreateEvent", StepName(CreateEvent(two, dialogs)), "Create event 3"},
        {"EditAnAction", StepName(EditSelectedLine(two, LineTarget{LineKind::Move, 1, 0}, dialogs)),
         "Edit Move in event 1"},
        {"DeleteAnAction", StepName(DeleteSelectedItem(two, LineTarget{LineKind::Flag, 1, 0})),
         "Delete Change flag from event 1"},
        {"DeleteAnEvent", StepName(DeleteSelectedItem(two, LineTarget{LineKind::Header, 2, 0})),
         "Delete event 2"},
        {"InitialSetting",
         StepName(EditSelectedLine(two, LineTarget{LineKind::FrameTiming, 0, 0}, dialogs)),
         "Change the frame timing"},
        // a user's text inside a pattern stays as it is
        {"FieldWithTheUsersText", "イベント1の場所移動のx「w/ねこ」: 式として読めません",
         "The x of The move in event 1 “w/ねこ”: this is not an expression"},
    };
}

// English already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MessageTranslation : public English, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTranslation, SaysTheMessageInEnglish) {
    EXPECT_EQ(TranslatedMessage(GetParam().japanese).toStdString(), GetParam().english);
}

TEST_P(MessageTranslation, LeavesTheJapaneseAsItIsInJapanese) {
    // The fixture has just chosen English, so the test has to switch back itself before it
    // translates.
    UseLanguage(InterfaceLanguage::Japanese);
    EXPECT_EQ(TranslatedMessage(GetParam().japanese).toStdString(), GetParam().japanese);
}

// Both tests above run once for each message, under names such as
// Producers/MessageTranslation.SaysTheMessageInEnglish/DiskFull.
INSTANTIATE_TEST_SUITE_P(Producers, MessageTranslation, ::testing::ValuesIn(Messages()),
                         NameOf<MessageCase>);

// Every step an edit or a delete of any line of the listing makes, and a new event.
TEST_F(English, EveryStepNameOfTheHistoryIsEnglish) {
    const AnimeScript script = test::EveryKindOfLine();
    ScriptListing listing;
    BuildListing(script, listing);
    test::RecordingEntryOperations dialogs;
    dialogs.picked = ActionKind::Move;
    std::vector<std::string> names = {StepName(CreateEvent(script, dialogs))};
    // The commands return a step and cannot change the const script, so the targets listed at the
    // start stay right for every turn, also after a delete.
    for (const LineTarget& target : listing.targets) {
        names.push_back(StepName(EditSelectedLine(script, target, dialogs)));
        names.push_back(StepName(DeleteSelectedItem(script, target)));
    }
    int named = 0;
    for (const std::string& name : names) {
        // A command that makes no step for its line gives an empty name, which is neither
        // translated nor counted.
        if (name.empty())
            continue;
        ++named;
        const QString english = TranslatedMessage(name);
        // A text without a translation comes back unchanged, so Japanese left in the result shows
        // a step name, or a part of one, that the catalogue lacks.
        EXPECT_FALSE(HasJapanese(english)) << name << " -> " << english.toStdString();
    }
    // Without this the test would also pass if the commands made no steps at all.
    EXPECT_GT(named, 20);
}

TEST_F(English, EndsASentenceWithItsOwnFullStop) {
    // The message itself ends without a full stop; MessageSentence adds the one of the language in
    // use, "." or "。".
    EXPECT_EQ(MessageSentence(kNoCharacterMessage).toStdString(),
              "The character has no picture yet.");
    UseLanguage(InterfaceLanguage::Japanese);
    EXPECT_EQ(MessageSentence(kNoCharacterMessage).toStdString(), "キャラクタが未定です。");
}

// A text the catalogue does not know, Japanese or not, is shown as it came instead of being
// dropped or replaced.
TEST_F(English, KeepsAnUnknownTextAsItIs) {
    EXPECT_EQ(TranslatedMessage("まだ誰も訳していない文").toStdString(), "まだ誰も訳していない文");
    EXPECT_EQ(TranslatedMessage("ReferenceError: q is not defined").toStdString(),
              "ReferenceError: q is not defined");
}

struct LanguageCase {
    const char* name;
    QStringList uiLanguages;
    InterfaceLanguage expected;
};

// LanguageFor gets its list as an argument and no test here switches the language, so the English
// fixture is not needed.
class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

// Only the first entry decides: {"en-GB", "ja-JP"} gives English although Japanese follows, and
// "ja" counts with or without a region. An empty list gives English too.
TEST_P(LanguageChoice, IsJapaneseOnlyWhenTheFirstLanguageIs) {
    EXPECT_EQ(LanguageFor(GetParam().uiLanguages), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    UiLanguages, LanguageChoice,
    ::testing::Values(
        LanguageCase{"JapaneseJapan", {"ja-JP", "en-US"}, InterfaceLanguage::Japanese},
        LanguageCase{"JapaneseAlone", {"ja"}, InterfaceLanguage::Japanese},
        LanguageCase{"EnglishFirst", {"en-GB", "ja-JP"}, InterfaceLanguage::English},
        LanguageCase{"French", {"fr-FR"}, InterfaceLanguage::English},
        LanguageCase{"TheCLocale", {"C"}, InterfaceLanguage::English},
        LanguageCase{"None", {}, InterfaceLanguage::English}),
    NameOf<LanguageCase>);

// Each language must survive the way to its code and back. An unknown code gives nullopt and not a
// default, so the caller can tell it from a real choice.
TEST(LanguageCodes, ReadBackWhatTheyWrite) {
    for (InterfaceLanguage language : {InterfaceLanguage::Japanese, InterfaceLanguage::English})
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("de")), std::nullopt);
    EXPECT_EQ(LanguageOfCode(QString()), std::nullopt);
}

} // namespace
} // namespace runivo
