// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include <csignal>

int main(int argc, char** argv) {
    // A write past the file size limit is then an error reported with its message, rather
    // than a signal that ends the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    return runivo::tool::RunTool(argc, argv);
}
