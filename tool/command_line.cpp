// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/command_line_words.h"
#include "command.h"
#include "language/interface_language.h"
#include "program_version.h"
#include "tool_io.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>

namespace runivo::tool {

namespace {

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

void Print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int PrintOut(const std::string& text) {
    Print(stdout, text);
    return FinishOutput();
}

const Command* FindCommand(const std::string& name) {
    for (const Command& command : Commands())
        if (name == command.name)
            return &command;
    return nullptr;
}

} // namespace

struct InvocationBuilder {
    // Parses a subcommand's part of the command line; nothing on a usage error.
    static std::optional<Invocation> parse(const Command& command, const QStringList& words) {
        QCommandLineParser parser;
        for (const CommandOption& option : command.options) {
            QCommandLineOption qtOption(QString::fromLatin1(option.name),
                                        QString::fromUtf8(option.description));
            if (option.valueName != nullptr)
                qtOption.setValueName(QString::fromLatin1(option.valueName));
            parser.addOption(qtOption);
        }
        if (!parser.parse(words))
            return std::nullopt;
        Invocation call;
        for (const QString& argument : parser.positionalArguments()) {
            if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
                return std::nullopt;
            call.m_arguments.push_back(BytesOfWord(argument));
        }
        if (call.m_arguments.size() != command.arguments.size())
            return std::nullopt;
        for (const CommandOption& option : command.options) {
            const QString name = QString::fromLatin1(option.name);
            if (!parser.isSet(name))
                continue;
            const QStringList values =
                option.valueName != nullptr ? parser.values(name) : QStringList{QString()};
            // Given twice, or with an empty value: not what anyone means.
            if (parser.optionNames().count(name) > 1 ||
                (option.valueName != nullptr && (values.size() != 1 || values.front().isEmpty())))
                return std::nullopt;
            call.m_options.emplace(option.name, BytesOfWord(values.front()));
        }
        return call;
    }
};

std::optional<std::string> Invocation::value(std::string_view option) const {
    const auto found = m_options.find(option);
    if (found == m_options.end())
        return std::nullopt;
    return found->second;
}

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

int UsageError() {
    Print(stderr, UsageText());
    return kExitUsage;
}

int RunTool(int argc, char** argv) {
    // Its messages speak the user's language, as the desktop's settings (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG) give it; what it writes does not depend on it.
    UseLanguage(LanguageFor(QLocale::system().uiLanguages()));
    const QStringList words = CommandLineWords(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // Everything after the subcommand's name belongs to the subcommand.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(words))
        return UsageError();
    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(help) && rest.isEmpty() && !parser.isSet(version))
        return PrintOut(UsageText());
    if (parser.isSet(version) && rest.isEmpty() && !parser.isSet(help))
        return PrintOut(std::string("runivo-tool ") + kProgramVersion + "\n");
    if (rest.isEmpty() || parser.isSet(help) || parser.isSet(version))
        return UsageError();

    const Command* command = FindCommand(BytesOfWord(rest.front()));
    if (command == nullptr)
        return UsageError();
    QStringList commandWords = rest;
    commandWords.front() = words.front(); // the parser skips the program's name
    const std::optional<Invocation> call = InvocationBuilder::parse(*command, commandWords);
    if (!call)
        return UsageError();
    return command->run(*call);
}

} // namespace runivo::tool
