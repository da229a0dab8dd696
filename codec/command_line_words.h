// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>

namespace runivo {

// A command line for QCommandLineParser, read as Latin-1: one character for each byte, so
// that any byte sequence (a file name that is not valid in the locale's encoding) goes
// through the parser and comes back unchanged.
QStringList CommandLineWords(int argc, char** argv);

// The bytes of one word the parser gave back.
std::string BytesOfWord(const QString& word);

} // namespace runivo
