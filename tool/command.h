// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runivo::tool {

// Exit codes of runivo-tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file error or a refusal, message on stderr
inline constexpr int kExitUsage = 2;

// One option of a subcommand, given as "--name" or "--name VALUE".
struct CommandOption {
    const char* name;      // without the leading "--"
    const char* valueName; // shown in the usage, e.g. "DIR"; nullptr for a switch
    const char* description;
};

// What the command line gave a subcommand: its arguments and options, as the exact bytes
// typed (a file name is the file system's bytes, whatever the locale). Each option appears
// at most once and no value is empty; the parser refuses anything else.
struct Command;

class Invocation {
  public:
    // The subcommand the command line named.
    const Command& command() const { return *m_command; }
    const std::vector<std::string>& arguments() const { return m_arguments; }
    // The first argument: every subcommand so far works on one script file.
    const std::string& file() const { return m_arguments.front(); }
    bool isSet(std::string_view option) const { return m_options.contains(option); }
    // The option's value, or nothing when it was not given.
    std::optional<std::string> value(std::string_view option) const;

  private:
    friend struct InvocationBuilder;
    const Command* m_command = nullptr;
    std::vector<std::string> m_arguments;
    std::map<std::string, std::string, std::less<>> m_options; // a switch maps to ""
};

// A subcommand: `runivo-tool NAME [options] ARGUMENTS`. To add one, write a file with its
// run function and a Registration; to add an option, list it in `options` and read it from
// the Invocation.
struct Command {
    const char* name;
    std::vector<const char*> arguments; // names shown in the usage, all required
    const char* summary;
    std::vector<CommandOption> options;
    std::function<int(const Invocation&)> run;
};

// Each subcommand registers itself from its own file through a static Registration.
std::vector<Command>& Commands();

struct Registration {
    explicit Registration(Command command) { Commands().push_back(std::move(command)); }
};

// The usage of every subcommand with its options.
std::string UsageText();

// Prints on stderr what is wrong with the command line, in one line ("runivo-tool: " and
// `problem`, UTF-8, without the closing "。"), then the usage of the subcommand `call` is
// for and where to read more; returns kExitUsage. For a value a subcommand refuses.
int UsageError(const Invocation& call, const std::string& problem);

// Runs runivo-tool with the command line `argv` (argc entries): --help, --version or one
// subcommand; returns the exit code.
int RunTool(int argc, char** argv);

} // namespace runivo::tool
