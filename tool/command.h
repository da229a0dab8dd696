#pragma once

#include <functional>
#include <string>
#include <vector>

namespace runivo::tool {

// Exit codes of runivo-tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file error or a refusal, message on stderr
inline constexpr int kExitUsage = 2;

struct Command {
    const char* name;
    const char* usage; // one line, after "runivo-tool "
    std::function<int(const std::vector<std::string>& args)> run;
};

// Each subcommand registers itself from its own file through a static Registration.
std::vector<Command>& commands();

struct Registration {
    explicit Registration(Command command) { commands().push_back(std::move(command)); }
};

// Prints the usage of every subcommand on stderr and returns kExitUsage.
int usageError();

} // namespace runivo::tool
