// SPDX-License-Identifier: GPL-3.0-or-later
// Errors told in the script's terms: what the engine's text says is wrong.
#include "model/anime_script.h"
#include "playback/script_error_text.h"

#include <gtest/gtest.h>

using namespace runivo;

namespace {

// An error in a timer's own code, told by what went wrong: the engine's text, but for the
// kinds of fault the user can fix in a field. Only a text that starts as a syntax error is
// one; a thrown error that merely mentions the word keeps its own text.
TEST(ScriptErrorText, TheFaultIsReadFromTheStartOfTheEnginesText) {
    const struct {
        const char* engine;
        const char* told;
    } cases[] = {
        {"SyntaxError: Unexpected token", "setTimeout: 式として読めません"},
        {"Error: SyntaxError", "setTimeout: Error: SyntaxError"},
        {"TypeError: not a SyntaxError", "setTimeout: TypeError: not a SyntaxError"},
        {"ReferenceError: abc is not defined", "setTimeout: abc という名前はありません"},
        {"Error: ReferenceError: abc is not defined",
         "setTimeout: Error: ReferenceError: abc is not defined"},
    };
    const AnimeScript script;
    for (const auto& c : cases) {
        ScriptError error;
        error.kind = ScriptError::Thrown;
        error.message = QString::fromUtf8(c.engine);
        error.where = QStringLiteral("setTimeout");
        EXPECT_EQ(DescribeScriptError(error, script, {}, {}).message.toStdString(), c.told)
            << c.engine;
    }
}

} // namespace
