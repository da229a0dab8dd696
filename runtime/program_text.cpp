// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_text.h"

#include "codec/cp932_codec.h"

#include <QStringList>

namespace runivo {

namespace {

// Decodes every line before judging any, because whether an opening tag exists at all decides how
// the second pass starts, then blanks the unwanted lines in place so the joined text keeps its
// line count.
bool isOpeningTag(const QString& line) {
    return line.trimmed().startsWith(QLatin1String("<script"), Qt::CaseInsensitive);
}
// The whole trimmed line must match here, while an opening tag needs only its start, which leaves
// room for attributes.
bool isClosingTag(const QString& line) {
    return line.trimmed().compare(QLatin1String("</script>"), Qt::CaseInsensitive) == 0;
}
bool isCommentMarker(const QString& line) {
    const QString t = line.trimmed();
    return t == QLatin1String("<!--") || t == QLatin1String("// -->");
}

} // namespace

QString ProgramText(const std::vector<std::string>& lines) {
    QStringList decoded;
    decoded.reserve(static_cast<qsizetype>(lines.size()));
    bool hasTag = false;
    for (const std::string& line : lines) {
        decoded.append(FromCp932(line));
        hasTag = hasTag || isOpeningTag(decoded.back());
    }
    // With a tag the scan begins outside, so markup before it is blanked.
    bool inside = !hasTag;
    for (QString& line : decoded) {
        if (hasTag && isOpeningTag(line)) {
            inside = true;
            line.clear();
        } else if (inside && isClosingTag(line)) {
            inside = false;
            line.clear();
        } else if (!inside || isCommentMarker(line)) {
            line.clear();
        }
    }
    return decoded.join(QLatin1Char('\n'));
}

} // namespace runivo
