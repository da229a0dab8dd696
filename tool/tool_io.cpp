#include "tool_io.h"

#include "codec/cp932_codec.h"
#include "command.h"
#include "generator/generate_script.h"

#include <cstdio>
#include <QByteArray>
#include <QString>

namespace runivo::tool {

bool parseFileAndOption(const std::vector<std::string>& args, std::string_view option,
                        const std::function<bool(const std::string& value)>& takeValue,
                        std::string& path) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == option) {
            if (i + 1 == args.size() || !takeValue(args[++i]))
                return false;
        } else if (a.empty() || a[0] == '-' || !path.empty()) {
            return false;
        } else {
            path = a;
        }
    }
    return !path.empty();
}

bool readScript(const std::string& path, AnimeScript& script) {
    ResetScript(script);
    if (const Status status = ReadScriptFile(path, script); !status.ok()) {
        PrintStatus(status);
        return false;
    }
    return true;
}

int generateFromFile(const std::string& path, std::vector<std::string>& program) {
    AnimeScript script;
    if (!readScript(path, script))
        return kExitFailure;
    if (const Status status = GenerateScript(script, program); !status.ok())
        return PrintStatus(status);
    return kExitOk;
}

int PrintStatus(const Status& status) {
    std::fprintf(stderr, "%s。\n", status.message.c_str());
    return kExitFailure;
}

void printCp932(std::string_view bytes) {
    const QByteArray utf8 = fromCp932(bytes).toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
}

} // namespace runivo::tool
