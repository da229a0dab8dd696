// SPDX-License-Identifier: GPL-3.0-or-later
// Every Japanese text of the folders that know no languages reaches the user only through
// the message translation, which knows it from the translation's sources: each Japanese
// string literal there must be a source text of translations/runivo_en.ts, a pattern of one
// with its parts filled in, or a piece of one that the code joins with other parts. A new
// message that is not in the catalogue of language/message_translation.cpp fails here.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = RUNIVO_SOURCE_DIR;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

// The string literals of a C++ source, comments left out; adjacent literals stay apart.
QStringList Literals(const std::string& source) {
    QStringList literals;
    std::string current;
    enum { Code, Literal, LineComment, BlockComment } state = Code;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/')
                state = LineComment;
            else if (c == '/' && next == '*')
                state = BlockComment;
            else if (c == '\'' && next != '\0') // a character literal: skip it whole
                i = source.find('\'', i + (next == '\\' ? 3 : 2));
            else if (c == '"')
                state = Literal;
            break;
        case Literal:
            if (c == '\\') {
                current += c;
                current += next;
                ++i;
            } else if (c == '"') {
                literals << QString::fromUtf8(current);
                current.clear();
                state = Code;
            } else {
                current += c;
            }
            break;
        case LineComment:
            if (c == '\n')
                state = Code;
            break;
        case BlockComment:
            if (c == '*' && next == '/') {
                state = Code;
                ++i;
            }
            break;
        }
        if (i == std::string::npos)
            break;
    }
    return literals;
}

QStringList TranslationSources() {
    static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QStringList sources;
    const QString ts = QString::fromUtf8(Read(kRoot / "translations" / "runivo_en.ts"));
    for (auto it = source.globalMatch(ts); it.hasNext();) {
        QString text = it.next().captured(1);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        sources << text;
    }
    return sources;
}

// A literal is known when a source holds it, the ASCII it starts or ends with aside (a
// format's name the code puts before "ファイルを作れません（" and the like), or when it
// fills a source's pattern ("イベント1の実行条件" of "イベント%1の実行条件").
bool Known(const QString& literal, const QStringList& sources) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    static const QRegularExpression asciiEnds(QStringLiteral("^[\\x00-\\x7F]+|[\\x00-\\x7F]+$"));
    const QString japanese = QString(literal).remove(asciiEnds);
    for (const QString& source : sources) {
        if (source.contains(japanese))
            return true;
        if (!placeholder.match(source).hasMatch())
            continue;
        QString pattern = QRegularExpression::escape(source);
        pattern.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".+"));
        if (QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"))
                .match(literal)
                .hasMatch())
            return true;
    }
    return false;
}

TEST(JapaneseLiterals, OfTheLanguageFreeFoldersAreAllTranslated) {
    const QStringList sources = TranslationSources();
    ASSERT_GT(sources.size(), 100);
    QStringList unknown;
    int checked = 0;
    for (const char* folder : {"fs", "model", "generator", "editing", "codec", "runtime", "worker",
                               "playback", "outputs", "tool"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(kRoot / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            for (const QString& literal : Literals(Read(entry.path()))) {
                if (!HasJapanese(literal))
                    continue;
                ++checked;
                if (!Known(literal, sources))
                    unknown << QString::fromStdString(entry.path().filename().string()) +
                                   QStringLiteral(": ") + literal;
            }
        }
    }
    EXPECT_GT(checked, 50); // the walk did find the messages
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

TEST(JapaneseLiterals, AreReadFromCodeNotFromComments) {
    const QStringList literals =
        Literals("// \"コメント\"\nconst char* a = \"本文\" \"続き\"; /* \"囲み\" */ char q = '\"';"
                 " auto b = \"x\\\"y\";");
    EXPECT_EQ(literals, (QStringList{"本文", "続き", "x\\\"y"}));
}

} // namespace
