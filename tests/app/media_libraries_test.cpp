// SPDX-License-Identifier: GPL-3.0-or-later
// The media libraries the encoders need are loaded when an export starts, never at a start
// of the editor or of runivo-tool: read from the maps of the running programs, and from the
// dynamic loader's own account of every file a run of the tool loads.
#include "tests/support/folder_test.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The names the encoders' libraries start with, the module's own included.
constexpr const char* kMediaLibraries[] = {
    "libavcodec", "libavformat", "libavutil",     "libswscale", "libswresample",  "libwebp",
    "libvpx",     "libx264",     "libimagequant", "libgif",     "runivo-encoders"};

// Each media library named in `text` (maps, or the loader's account), once.
std::vector<std::string> MediaLibrariesIn(const std::string& text) {
    std::vector<std::string> found;
    for (const char* name : kMediaLibraries)
        if (text.find(std::string("/") + name) != std::string::npos ||
            text.find(std::string("=") + name) != std::string::npos)
            found.emplace_back(name);
    return found;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The state letter of /proc/PID/stat: 'S' while the process waits (for an event, a pipe).
char ProcessState(pid_t pid) {
    const std::string stat = ReadWhole("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// A program started with `args` and the environment's offscreen platform, its output to
// `out` (or a pipe no one reads, which stops it once full), ended when the test ends.
class Started {
  public:
    Started(std::vector<std::string> args, const std::string& out, bool blockOnOutput) {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (blockOnOutput && ::pipe(m_pipe) == 0) {
            posix_spawn_file_actions_adddup2(&actions, m_pipe[1], 1);
            posix_spawn_file_actions_addclose(&actions, m_pipe[0]);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        }
        posix_spawn_file_actions_addopen(&actions, 2, (out + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        if (m_pipe[1] >= 0)
            ::close(m_pipe[1]);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_pipe[0] >= 0)
            ::close(m_pipe[0]);
    }

    // The maps once the program has started and waits, twice in a row a moment apart; empty
    // when it ended or never came to wait.
    std::string mapsWhenSettled(const char* mustMap) const {
        const std::string maps = "/proc/" + std::to_string(m_pid) + "/maps";
        int settled = 0;
        for (int tries = 0; m_pid > 0 && tries < 300 && settled < 2; ++tries) {
            std::this_thread::sleep_for(100ms);
            const bool waits =
                ProcessState(m_pid) == 'S' && ReadWhole(maps).find(mustMap) != std::string::npos;
            settled = waits ? settled + 1 : 0;
        }
        return settled == 2 ? ReadWhole(maps) : std::string();
    }

  private:
    pid_t m_pid = 0;
    int m_pipe[2] = {-1, -1};
};

class MediaLibraries : public runivo::test::FolderTest {
  protected:
    std::string bin(const char* program) const {
        return std::string(RUNIVO_BIN_DIR) + "/" + program;
    }

    // A sample, whose character moves and pictures are drawn.
    static std::string script() {
        return RUNIVO_BIN_DIR "/../share/runivo-editor/samples/ねこ/ねこ.rnv";
    }

    // The tool run to its end with the loader telling each file it loads on standard error.
    std::string loadedByTool(std::vector<std::string> args) {
        args.insert(args.begin(), bin("runivo-tool"));
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** e = environ; *e; ++e)
            variables.emplace_back(*e);
        variables.emplace_back("LD_DEBUG=files");
        std::vector<char*> envp;
        for (std::string& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        const std::string err = path("loader.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = -1;
        if (spawned == 0)
            ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWhole(err);
        return ReadWhole(err);
    }
};

TEST_F(MediaLibraries, TheStartedEditorMapsNone) {
    const Started editor({bin("runivo-editor"), script()}, path("editor.out"), false);
    const std::string maps = editor.mapsWhenSettled("libQt6Widgets");
    ASSERT_FALSE(maps.empty()) << "the editor did not start and wait";
    EXPECT_EQ(MediaLibrariesIn(maps), std::vector<std::string>());
}

TEST_F(MediaLibraries, TheToolMapsNoneUntilAnExport) {
    const std::string file = script();
    // play, stopped on its full output mid-run, and listing from start to end.
    const Started play({bin("runivo-tool"), "play", file, "--frames", "1000000"}, path("play"),
                       true);
    const std::string maps = play.mapsWhenSettled("libQt6Core");
    ASSERT_FALSE(maps.empty()) << "play did not start and wait";
    EXPECT_EQ(MediaLibrariesIn(maps), std::vector<std::string>());
    const std::string listing = loadedByTool({"listing", file});
    ASSERT_NE(listing.find("libQt6Core"), std::string::npos) << "the loader told nothing";
    EXPECT_EQ(MediaLibrariesIn(listing), std::vector<std::string>());
    // An export does load them, from the module beside the tool.
    const std::string exported =
        loadedByTool({"export", file, "--out", path("a.webm"), "--frames", "2"});
    const std::vector<std::string> media = MediaLibrariesIn(exported);
    for (const char* expected : {"runivo-encoders", "libavcodec", "libvpx"})
        EXPECT_NE(std::find(media.begin(), media.end(), expected), media.end()) << expected;
}

} // namespace
