#include "picture_name.h"

#include "model/cp932.h"

namespace runivo {

void AppendPictureNameLiteral(std::string& out, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (cp932::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < name.size()) {
            out += c;
            out += name[++i];
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

} // namespace runivo
