// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runivo {

// Where one script's outputs go: its pages, and the pictures the preview and the GIF read
// beside them. Every path is the file system's bytes, where "/" is the only separator and
// "\" and ":" are ordinary characters of a name.
struct OutputPlace {
    std::string scriptFile;                  // the script's file name; empty for an untitled script
    std::string untitledFolder;              // an untitled script's folder (UntitledOutputFolder)
    std::optional<std::string> chosenFolder; // a folder given instead, as the tool's --out
};

// The folder of those outputs, ending in "/", or empty for the working folder: the chosen
// folder when there is one, else the script file's own folder (the working folder for a
// bare name), else the untitled script's folder.
std::string OutputFolder(const OutputPlace& place);

// The path of the output file `name` (a bare name: "newpage.htm") in that folder.
std::string OutputPath(const OutputPlace& place, std::string_view name);

// The folder for an untitled script's outputs: the folder of the program's executable where
// the user may write it (a build tree, a copy of the program in a folder of one's own),
// else the user's documents folder (an installed program, whose folder is the system's:
// /usr, /bin, /sbin or /opt, for root too).
std::string UntitledOutputFolder(std::string_view executablePath, std::string_view documentsFolder);

} // namespace runivo
