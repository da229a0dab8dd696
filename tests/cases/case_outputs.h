// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/cp932_codec.h"
#include "generator/generate_script.h"
#include "model/listing.h"
#include "model/script_file.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

// What a case's files hold, made from its script.
namespace runivo::test {

// Frames of the play trace: a few seconds at the usual timings, enough for events to fire.
inline constexpr int kPlayFrames = 40;

struct CaseScript {
    Status status;
    AnimeScript script;
};

inline CaseScript ReadCaseScript(const std::filesystem::path& file) {
    CaseScript read;
    ResetScript(read.script);
    read.status = ReadScriptFile(file.string(), read.script);
    return read;
}

// The main window's listing, one UTF-8 line each (as runivo-tool listing prints it).
inline std::string ListingText(const AnimeScript& script) {
    ScriptListing listing;
    BuildListing(script, listing);
    std::string text;
    for (const std::string& line : listing.lines)
        text += FromCp932(line).toStdString() + '\n';
    return text;
}

// The generated program, one line each.
inline std::string ProgramText(const AnimeScript& script, Dialect dialect) {
    std::vector<std::string> lines;
    if (const Status status = GenerateScript(script, lines, dialect); !status.ok())
        return "refused: " + status.message + '\n';
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return FromCp932(text).toStdString();
}

// A case's folder name as a test name: letters, digits and underscores.
inline std::string CaseTestName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace runivo::test
