// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/command_line_words.h"
#include "command.h"
#include "program_version.h"
#include "tool_io.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QStringList>

namespace runivo::tool {

namespace {

// Writes a command's pattern on one line, with no newline, for both the full usage and the usage
// after an error. Every option stands in brackets, a required one too: gif gives "runivo-tool gif
// [--out F.gif] [--frames N] [--seed S] [--size WxH] FILE.rnv".
std::string UsageLine(const Command& command) {
    std::string line = std::string("runivo-tool ") + command.name;
    for (const CommandOption& option : command.options) {
        line += std::string(" [--") + option.name;
        if (option.valueName != nullptr)
            line += std::string(" ") + option.valueName;
        line += ']';
    }
    for (const char* argument : command.arguments)
        line += std::string(" ") + argument;
    return line;
}

// Writes by length, so a "%" or a zero byte in the text goes out as it is.
void Print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int PrintOut(const std::string& text) {
    Print(stdout, text);
    return FinishOutput();
}

// A linear search whose first match wins. The pointer leads into the vector of Commands(), so it
// holds only while nothing more is registered.
const Command* FindCommand(const std::string& name) {
    for (const Command& command : Commands())
        if (name == command.name)
            return &command;
    return nullptr;
}

} // namespace

// Invocation has no public way to be filled; as its friend, this struct sets the private members,
// and only after the checks that the accessors rely on.
struct InvocationBuilder {
    // Parses a subcommand's part of the command line; nothing on a usage error, with
    // `problem` saying what is wrong.
    static std::optional<Invocation> parse(const Command& command, const QStringList& words,
                                           std::string& problem) {
        QCommandLineParser parser;
        for (const CommandOption& option : command.options) {
            QCommandLineOption qtOption(QString::fromLatin1(option.name),
                                        QString::fromUtf8(option.description));
            // A value name is what makes Qt take a value for the option; without one it is a
            // switch and the next word stays a positional argument.
            if (option.valueName != nullptr)
                qtOption.setValueName(QString::fromLatin1(option.valueName));
            parser.addOption(qtOption);
        }
        // parse() reports failure to the caller, whereas process() would print its own message and
        // end the program.
        if (!parser.parse(words)) {
            problem = ParserProblem(parser, words);
            return std::nullopt;
        }
        Invocation call;
        // Only the address is kept, so the Command must outlive the Invocation; RunTool passes one
        // from the static list.
        call.m_command = &command;
        for (const QString& argument : parser.positionalArguments()) {
            if (argument.isEmpty()) {
                problem = "空のファイル名は使えません";
                return std::nullopt;
            }
            // A file name never starts with "-", even after "--": it is a mistyped option
            // far more often than a file.
            if (argument.startsWith(QLatin1Char('-'))) {
                problem = "「" + BytesOfWord(argument) + "」はファイル名に使えません（./" +
                          BytesOfWord(argument) + " と書けます）";
                return std::nullopt;
            }
            call.m_arguments.push_back(BytesOfWord(argument));
        }
        // The count so far is also the index of the first missing name: with {"FILE.rnv"} and no
        // argument, index 0 names FILE.rnv. For a command that requires an argument, this check is
        // what lets file() call front().
        if (call.m_arguments.size() < command.arguments.size()) {
            problem = std::string(command.arguments[call.m_arguments.size()]) + " がありません";
            return std::nullopt;
        }
        // Here the required count is the index of the first surplus word: with one required and
        // two given, the second is named.
        if (call.m_arguments.size() > command.arguments.size()) {
            problem = "余分な引数「" + call.m_arguments[command.arguments.size()] + "」があります";
            return std::nullopt;
        }
        for (const CommandOption& option : command.options) {
            const QString name = QString::fromLatin1(option.name);
            if (!parser.isSet(name))
                continue;
            // A switch has no values in the parser, so one null string takes their place and
            // front() below is valid for both kinds.
            const QStringList values =
                option.valueName != nullptr ? parser.values(name) : QStringList{QString()};
            // Given twice, or with an empty value: not what anyone means.
            if (parser.optionNames().count(name) > 1) {
                problem = std::string("--") + option.name + " が二度あります";
                return std::nullopt;
            }
            // Looking at the first value is enough, since a repeated option has already been
            // refused.
            if (option.valueName != nullptr && values.front().isEmpty()) {
                problem = std::string("--") + option.name + " の値が空です";
                return std::nullopt;
            }
            call.m_options.emplace(option.name, BytesOfWord(values.front()));
        }
        return call;
    }
};

// A switch that was given yields an empty string, not nothing.
std::optional<std::string> Invocation::value(std::string_view option) const {
    const auto found = m_options.find(option);
    if (found == m_options.end())
        return std::nullopt;
    return found->second;
}

// The list is built on the first call, so a static Registration in another file can add to it
// however the files' initialisers are ordered. That order also decides the order of the usage
// text.
std::vector<Command>& Commands() {
    static std::vector<Command> list;
    return list;
}

std::string UsageText() {
    std::string text = "usage:\n";
    for (const Command& command : Commands()) {
        text += "  " + UsageLine(command) + "\n";
        text += std::string("      ") + command.summary + "\n";
        for (const CommandOption& option : command.options)
            text += std::string("      --") + option.name + ": " + option.description + "\n";
    }
    text += "  runivo-tool --help\n      Prints this text.\n";
    text += "  runivo-tool --version\n      Prints the version.\n";
    return text;
}

namespace {

constexpr char kHelpHint[] = "runivo-tool --help で全部のコマンドの使い方を表示します。\n";

// The one line that says what is wrong.
void PrintProblem(const std::string& problem) {
    PrintMessage("runivo-tool: " + problem + "。");
}

// A command line that names no subcommand it can run.
int CommandLineError(const std::string& problem) {
    PrintProblem(problem);
    Print(stderr, kHelpHint);
    return kExitUsage;
}

// Takes the Command itself, because a failed parse leaves no Invocation to hand to UsageError.
int CommandError(const Command& command, const std::string& problem) {
    PrintProblem(problem);
    Print(stderr, "usage: " + UsageLine(command) + "\n" + kHelpHint);
    return kExitUsage;
}

} // namespace

int UsageError(const Invocation& call, const std::string& problem) {
    return CommandError(call.command(), problem);
}

// Parses in two passes: the first knows only --help and --version and stops at the subcommand's
// name, the second reads the remaining words against that subcommand's own options. So "gif
// --help" reaches the second pass, where gif has no such option, and is a usage error.
int RunTool(int argc, char** argv) {
    const QStringList words = CommandLineWords(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // Everything after the subcommand's name belongs to the subcommand.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(words))
        return CommandLineError(ParserProblem(parser, words));
    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(help) && rest.isEmpty() && !parser.isSet(version))
        return PrintOut(UsageText());
    if (parser.isSet(version) && rest.isEmpty() && !parser.isSet(help))
        return PrintOut(std::string("runivo-tool ") + kProgramVersion + "\n");
    // Both options with no command give the first message; "--help gif" leaves gif in rest and
    // gives the second.
    if (parser.isSet(help) || parser.isSet(version))
        return CommandLineError(rest.isEmpty() ? "--help と --version は一緒に使えません"
                                               : "--help と --version はコマンドの前に置けません");
    if (rest.isEmpty())
        return CommandLineError("コマンドがありません");

    const Command* command = FindCommand(BytesOfWord(rest.front()));
    if (command == nullptr)
        return CommandLineError("コマンド「" + BytesOfWord(rest.front()) + "」はありません");
    // The command's name gives up its place to the program's name: from "runivo-tool gif a.rnv
    // --out b.gif", rest is "gif a.rnv --out b.gif" and the second pass gets "runivo-tool a.rnv
    // --out b.gif". Left in place, the name would be skipped as the program's.
    QStringList commandWords = rest;
    commandWords.front() = words.front(); // the parser skips the program's name
    std::string problem;
    const std::optional<Invocation> call =
        InvocationBuilder::parse(*command, commandWords, problem);
    if (!call)
        return CommandError(*command, problem);
    return command->run(*call);
}

} // namespace runivo::tool
