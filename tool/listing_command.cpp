// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool listing [--tags] [--language ja|en] FILE.rnv: the main window's listing of a
// script file, in Japanese as the file's own unless English is asked for.
#include "command.h"
#include "language/listing_words.h"
#include "model/listing.h"
#include "tool_io.h"

#include <cstdio>
#include <unistd.h>

namespace runivo::tool {

namespace {

int RunListing(const Invocation& call) {
    const std::optional<std::string> code = call.value("language");
    const std::optional<InterfaceLanguage> language =
        code ? LanguageOfCode(QString::fromStdString(*code)) : InterfaceLanguage::Japanese;
    if (!language)
        return UsageError(call, "--language の値「" + *code + "」は ja か en です");
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    const bool withTags = call.isSet("tags");
    // On a terminal the file's text is read, not kept: its control characters are shown as
    // escapes. Into a file or a pipe its bytes go unchanged.
    const bool terminal = isatty(STDOUT_FILENO) == 1;

    ScriptListing listing;
    BuildListing(script, listing, ListingWordsFor(*language));
    for (std::size_t k = 0; k < listing.lines.size(); ++k) {
        // An event's line is tagged "record,kind"; the initial settings carry no tag.
        if (const LineTarget& target = listing.targets[k]; withTags && target.record > 0)
            std::printf("%d,%d\t", target.record, static_cast<int>(target.kind));
        PrintCp932(listing.lines[k], terminal);
        std::fputc('\n', stdout);
    }
    return FinishOutput();
}

const Registration registration{
    {"listing",
     {"FILE.rnv"},
     "Prints the main window's listing of a script file.",
     {{"tags", nullptr, "puts each event line's tag (record,kind) and a tab before it"},
      {"language", "ja|en",
       "the language of the fixed words: ja (the default, as the file's own listing) or en"}},
     RunListing}};

} // namespace

} // namespace runivo::tool
