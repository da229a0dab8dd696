// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/command_line_words.h"

#include <QCommandLineParser>

namespace runivo {

QStringList CommandLineWords(int argc, char** argv) {
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLatin1(argv[i]);
    return words;
}

std::string BytesOfWord(const QString& word) {
    const QByteArray bytes = word.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string ParserProblem(const QCommandLineParser& parser, const QStringList& words) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // The word as typed, with its dashes; a short option may stand in a cluster.
        QString typed = (unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                        unknown.front();
        const bool shortOption = unknown.front().size() == 1;
        for (const QString& word : words.mid(1)) {
            const QString option = word.section(QLatin1Char('='), 0, 0);
            const bool cluster = word.startsWith(QLatin1Char('-')) &&
                                 !word.startsWith(QLatin1String("--")) &&
                                 option.contains(unknown.front());
            if (shortOption ? cluster : option == QLatin1String("--") + unknown.front()) {
                typed = option;
                break;
            }
        }
        return "オプション " + BytesOfWord(typed) + " はありません";
    }
    // A switch given a value ("--tags=1").
    for (const QString& word : words.mid(1))
        if (word.startsWith(QLatin1Char('-')) && word.contains(QLatin1Char('=')))
            return BytesOfWord(word.section(QLatin1Char('='), 0, 0)) + " は値を取りません";
    // The parser takes any next word as an option's value: only the last can lack one.
    if (words.size() > 1 && words.back().startsWith(QLatin1Char('-')))
        return BytesOfWord(words.back()) + " の値がありません";
    return "コマンドラインを読めません（" + parser.errorText().toStdString() + "）";
}

} // namespace runivo
