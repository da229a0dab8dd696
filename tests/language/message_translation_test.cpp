// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/step_names.h"
#include "generator/generate_script.h"
#include "language/interface_language.h"
#include "language/message_translation.h"
#include "model/file_errors.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <QRegularExpression>

namespace runivo {
namespace {

bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

template <class Case> std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class English : public ::testing::Test {
  protected:
    void SetUp() override { UseLanguage(InterfaceLanguage::English); }
    void TearDown() override { UseLanguage(InterfaceLanguage::Japanese); }
};

AnimeScript WithEvents(int count) {
    AnimeScript script;
    script.eventCount = static_cast<std::uint8_t>(count);
    return script;
}

struct MessageCase {
    const char* name;
    std::string japanese; // as the program's own parts make it
    const char* english;
};

// Messages made by the real producers, fixed and from patterns, some nested.
std::vector<MessageCase> Messages() {
    const AnimeScript two = WithEvents(2);
    return {
        {"FileNotFound", StatusFromErrno(ENOENT).message, "File not found"},
        {"OtherErrno", StatusFromErrno(EIO).message, "I/O error (5)"},
        {"DiskFull", StatusFromErrno(ENOSPC).message, "The disk is full"},
        {"NoCharacter", kNoCharacterMessage, "The character has no picture yet"},
        {"MarkupInACondition", std::string("イベント3の実行条件2の値") + kMarkupInExpressionMessage,
         "The value of condition 2 in event 3 may not contain “</script”, “<script” or “<!--”"},
        {"CreateEvent", StepName({EditCommand::CreateEvent, std::nullopt, std::nullopt}, {}, two),
         "Create event 2"},
        {"EditAnAction",
         StepName({EditCommand::EditLine, 12, LineTag{1, LineKind::Move}}, two, two),
         "Edit Move in event 1"},
        {"DeleteAnAction",
         StepName({EditCommand::DeleteItem, 12, LineTag{2, LineKind::Flag}}, two, two),
         "Delete Change flag from event 2"},
        {"InitialSetting", StepName({EditCommand::EditLine, 6, std::nullopt}, two, two),
         "Change the frame timing"},
        // a user's text inside a pattern stays as it is
        {"FieldWithTheUsersText", "イベント1の場所移動のx「w/ねこ」: 式として読めません",
         "The x of The move in event 1 “w/ねこ”: this is not an expression"},
    };
}

class MessageTranslation : public English, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTranslation, SaysTheMessageInEnglish) {
    EXPECT_EQ(TranslatedMessage(GetParam().japanese).toStdString(), GetParam().english);
}

TEST_P(MessageTranslation, LeavesTheJapaneseAsItIsInJapanese) {
    UseLanguage(InterfaceLanguage::Japanese);
    EXPECT_EQ(TranslatedMessage(GetParam().japanese).toStdString(), GetParam().japanese);
}

INSTANTIATE_TEST_SUITE_P(Producers, MessageTranslation, ::testing::ValuesIn(Messages()),
                         NameOf<MessageCase>);

TEST_F(English, EveryStepNameOfTheHistoryIsEnglish) {
    AnimeScript before = WithEvents(2);
    AnimeScript after = before;
    after.records[2].hasFlag = true; // the action the chooser added
    std::vector<EditedItem> items = {{EditCommand::DeleteItem, 9, LineTag{2, LineKind::Header}},
                                     {EditCommand::EditLine, 9, LineTag{2, LineKind::Header}},
                                     {EditCommand::EditLine, 10, LineTag{2, LineKind::Condition}},
                                     {EditCommand::EditLine, 11, LineTag{2, LineKind::Program}}};
    for (int line = 0; line <= 8; ++line)
        items.push_back({EditCommand::EditLine, line, std::nullopt});
    for (int kind = static_cast<int>(LineKind::Move); kind <= static_cast<int>(LineKind::End);
         ++kind)
        items.push_back({EditCommand::EditLine, 12, LineTag{2, static_cast<LineKind>(kind)}});
    for (const EditedItem& item : items) {
        const QString name = TranslatedMessage(StepName(item, before, after));
        EXPECT_FALSE(HasJapanese(name)) << name.toStdString();
    }
    EXPECT_EQ(TranslatedMessage(StepName(items[3], before, after)).toStdString(),
              "Add Change flag to event 2");
}

TEST_F(English, EndsASentenceWithItsOwnFullStop) {
    EXPECT_EQ(MessageSentence(kNoCharacterMessage).toStdString(),
              "The character has no picture yet.");
    UseLanguage(InterfaceLanguage::Japanese);
    EXPECT_EQ(MessageSentence(kNoCharacterMessage).toStdString(), "キャラクタが未定です。");
}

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

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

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

TEST(LanguageCodes, ReadBackWhatTheyWrite) {
    for (InterfaceLanguage language : {InterfaceLanguage::Japanese, InterfaceLanguage::English})
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("de")), std::nullopt);
    EXPECT_EQ(LanguageOfCode(QString()), std::nullopt);
}

} // namespace
} // namespace runivo
