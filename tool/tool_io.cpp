#include "tool_io.h"

#include "codec/cp932_codec.h"
#include "command.h"

#include <cstdio>
#include <QByteArray>
#include <QString>

namespace runivo::tool {

int reportFileError(const FileStatus& status) {
    std::fprintf(stderr, "%s。\n", status.message().c_str());
    return kExitFailure;
}

void printCp932(std::string_view bytes) {
    const QByteArray utf8 = fromCp932(bytes).toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
}

} // namespace runivo::tool
