// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>

class QCommandLineParser;

namespace runivo {

// A command line for QCommandLineParser, read as Latin-1: one character for each byte, so
// that any byte sequence (a file name that is not valid in the locale's encoding) goes
// through the parser and comes back unchanged.
QStringList CommandLineWords(int argc, char** argv);

// The bytes of one word the parser gave back.
std::string BytesOfWord(const QString& word);

// What is wrong with the command line `words` that `parser` refused, in a sentence (UTF-8,
// without the closing "。"): the option nobody knows, as it was typed, or the option whose
// value is missing.
std::string ParserProblem(const QCommandLineParser& parser, const QStringList& words);

} // namespace runivo
