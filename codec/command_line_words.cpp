// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/command_line_words.h"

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

} // namespace runivo
