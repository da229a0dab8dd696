// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generate_script.h"
#include "generator/picture_name.h"
#include "generator/unusable_texts.h"
#include "script_fixtures.h"

#include <gtest/gtest.h>
#include <string>

namespace runivo {
namespace {

using test::AddEvent;
using test::NewScript;

TEST(UnusableTexts, PictureNamesThatLeaveTheFolder) {
    for (const char* name :
         {"/a.gif", "//127.0.0.2/a", "\\\\host\\a.gif", "\\a.gif", "http://h/a.gif", "javascript:1",
          "data:image/gif", "C:\\a.gif", "file:a.gif", " //h/a", "\t//h/a", "/\t/h/a", "\x01/a",
          "ht\ntp://h/a"})
        EXPECT_TRUE(PictureNameLeavesFolder(name)) << name;
    // A folder part, the folder above, a colon after the first "/", a query or a fragment;
    // ソ ends in 0x5C, a second byte and no backslash.
    for (const char* name : {"a.gif", "img/a.gif", "../a.gif", "img/a:b.gif", "a\\b.gif", "?x",
                             "#x", "\x83\x5C.gif", "\x82\xcb\x82\xb1.gif", ""})
        EXPECT_FALSE(PictureNameLeavesFolder(name)) << name;
}

// Only the texts a program writes count: rows after the first one not in use, an event's
// move without its switch and slots past the last event are never written.
TEST(UnusableTexts, AreTheTextsTheProgramWrites) {
    AnimeScript script = NewScript({"a.gif", "//h/b.gif"});
    script.records[0].posY = "y;";
    EventRecord& e1 = AddEvent(script);
    e1.conditions[1] = {ConditionVariable::FrameCount, ShortText<10>{"f()"}, Comparison::Equal};
    e1.conditions[3] = {ConditionVariable::FrameCount, ShortText<10>{"g()"}, Comparison::Equal};
    e1.posX = "not moved";
    EventRecord& e2 = AddEvent(script);
    e2.hasMove = true;
    e2.posY = "h-";
    e2.images = {"javascript:"};
    script.records[3].conditions[0] = {ConditionVariable::CharacterX, ShortText<10>{"past"},
                                       Comparison::AtLeast};

    std::vector<std::string> messages;
    for (const UnusableText& unusable : UnusableTexts(script))
        messages.push_back(FieldPlace(unusable.field) + " " + unusable.text);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "初期設定の開始位置のy座標 y;", "イベント1の実行条件2の値 f()",
                            "イベント2の場所移動のy座標 h-", "初期設定の絵2の名前 //h/b.gif",
                            "イベント2の絵1の名前 javascript:"}));
}

TEST(UnusableTexts, GeneratorRefusesWithTheFirstFieldAndAppendsNothing) {
    constexpr char kLanguage[] =
        "は式として使えません。位置と実行条件の値に書けるのは、数（整数か小数）、w h x y vx "
        "vy ax ay fc fl の名前、+ - * / % の計算、かっこと空白だけです";
    AnimeScript condition = NewScript();
    AddEvent(condition);
    AddEvent(condition).conditions[0].value = "eval(name)";

    // Control characters show as escapes; a double-byte character as itself.
    AnimeScript controls = NewScript();
    controls.records[0].posX = "1\x1b]0;\x07";
    AnimeScript fullWidth = NewScript();
    fullWidth.records[0].posY = "\x82\x97/2";

    AnimeScript picture = NewScript({"a.gif", "http://h/"});
    struct Case {
        const AnimeScript& script;
        std::string message;
    } const cases[] = {
        {condition, std::string("イベント2の実行条件1の値「eval(name)」") + kLanguage},
        {controls, std::string("初期設定の開始位置のx座標「1\\x1B]0;\\x07」") + kLanguage},
        {fullWidth, std::string("初期設定の開始位置のy座標「ｗ/2」") + kLanguage},
        {picture, "初期設定の絵2の名前「http://h/」はページの外を指しています。絵はページのフォルダ"
                  "にあるファイルの名前で、「/」や「\\」で始めることも、最初の「/」より前に「:」を"
                  "書くこともできません"},
    };
    for (const Dialect dialect : {Dialect::Exact, Dialect::Current})
        for (const Case& c : cases) {
            std::vector<std::string> lines{"kept"};
            const Status status = GenerateScript(c.script, lines, dialect);
            EXPECT_EQ(status.kind, StatusKind::Refusal);
            EXPECT_EQ(status.message, c.message);
            EXPECT_EQ(lines, std::vector<std::string>{"kept"});
        }
}

} // namespace
} // namespace runivo
