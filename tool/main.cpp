#include "command.h"

#include <cstdio>
#include <string>
#include <vector>

namespace runivo::tool {

std::vector<Command>& commands() {
    static std::vector<Command> list;
    return list;
}

int usageError() {
    std::fputs("usage:\n", stderr);
    for (const auto& c : commands())
        std::fprintf(stderr, "  runivo-tool %s\n", c.usage);
    return kExitUsage;
}

} // namespace runivo::tool

int main(int argc, char** argv) {
    using namespace runivo::tool;
    if (argc < 2)
        return usageError();
    const std::string name = argv[1];
    for (const auto& c : commands()) {
        if (name == c.name)
            return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    return usageError();
}
