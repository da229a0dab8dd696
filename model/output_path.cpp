// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_path.h"

#include "fs/file_access.h"

namespace runivo {

namespace {

// A folder's name made ready to have a file name appended: empty stays the working folder.
std::string AsFolder(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

// The folder part of `path`, up to and including its last "/"; empty for a bare name.
std::string FolderPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// The system's folders for installed programs: even root, who may write them, gets its
// pages in its documents folder rather than among the system's programs.
bool IsSystemProgramFolder(std::string_view folder) {
    constexpr std::string_view kSystemFolders[] = {"/usr/", "/bin/", "/sbin/", "/opt/"};
    for (const std::string_view system : kSystemFolders)
        if (folder.starts_with(system))
            return true;
    return false;
}

} // namespace

std::string OutputFolder(const OutputPlace& place) {
    if (place.chosenFolder)
        return AsFolder(*place.chosenFolder);
    if (!place.scriptFile.empty())
        return FolderPart(place.scriptFile);
    return AsFolder(place.untitledFolder);
}

std::string OutputPath(const OutputPlace& place, std::string_view name) {
    return OutputFolder(place) + std::string(name);
}

std::string UntitledOutputFolder(std::string_view executablePath,
                                 std::string_view documentsFolder) {
    const std::string programFolder = FolderPart(executablePath);
    const std::string checked = programFolder.empty() ? "." : programFolder;
    if (!IsSystemProgramFolder(programFolder) && files::MayCreateFilesIn(checked))
        return programFolder;
    return AsFolder(documentsFolder);
}

} // namespace runivo
