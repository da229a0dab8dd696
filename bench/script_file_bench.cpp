// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding and decoding the 2,499-byte record of a full script, and saving and opening it as
// a file beside the least a durable write or a read of the same bytes takes.
#include "largest_script.h"
#include "model/script_file.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace runivo;

namespace {

// Eight pictures a list and four conditions in every record, the initial settings too.
AnimeScript fullScript() {
    return bench::LargestScript(
        8, [](int, int j) { return "chara" + std::to_string(j) + ".gif"; },
        [](EventRecord& r, int) {
            for (int c = 0; c < 4; ++c)
                r.conditions[c] =
                    Condition{static_cast<std::uint8_t>(c), ShortText<10>{"w/2-100"}, 0};
            r.hasMove = r.hasSpeedX = r.hasFlag = true;
        });
}

void BM_EncodeScript(benchmark::State& state) {
    const AnimeScript script = fullScript();
    for (auto _ : state) {
        ScriptFileRecord record = EncodeScript(script);
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_EncodeScript);

void BM_DecodeScript(benchmark::State& state) {
    const ScriptFileRecord record = EncodeScript(fullScript());
    AnimeScript script;
    ResetScript(script);
    for (auto _ : state) {
        DecodeScript(record, script);
        benchmark::DoNotOptimize(script.records.data());
    }
}
BENCHMARK(BM_DecodeScript);

// Opening a file resets the script first; this is the decoder's share of that.
void BM_ResetAndDecodeScript(benchmark::State& state) {
    const ScriptFileRecord record = EncodeScript(fullScript());
    AnimeScript script;
    for (auto _ : state) {
        ResetScript(script);
        DecodeScript(record, script);
        benchmark::DoNotOptimize(script.records.data());
    }
}
BENCHMARK(BM_ResetAndDecodeScript);

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
  public:
    BenchFolder() {
        char pattern[] = "/tmp/runivo-bench-XXXXXX";
        m_path = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        ::unlink((m_path + "/s.rnv").c_str());
        ::rmdir(m_path.c_str());
    }
    std::string file() const { return m_path + "/s.rnv"; }

  private:
    std::string m_path;
};

// The save: an unnamed file, written, synced and put in the target's place.
void BM_SaveScriptFile(benchmark::State& state) {
    const AnimeScript script = fullScript();
    const BenchFolder folder;
    for (auto _ : state) {
        if (!WriteScriptFile(folder.file(), script).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveScriptFile);

// Baseline: the same bytes written over the file itself and synced, with no safety at all.
void BM_OverwriteAndSyncBaseline(benchmark::State& state) {
    const ScriptFileRecord record = EncodeScript(fullScript());
    const BenchFolder folder;
    for (auto _ : state) {
        const int fd =
            ::open(folder.file().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool ok = fd >= 0 && ::write(fd, record.data(), record.size()) ==
                                       static_cast<ssize_t>(record.size());
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        if (!ok)
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_OverwriteAndSyncBaseline);

void BM_OpenScriptFile(benchmark::State& state) {
    const BenchFolder folder;
    WriteScriptFile(folder.file(), fullScript());
    AnimeScript script;
    for (auto _ : state) {
        ResetScript(script);
        if (!ReadScriptFile(folder.file(), script).ok())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(script.records.data());
    }
}
BENCHMARK(BM_OpenScriptFile);

// Baseline: open, read the record's bytes and close, with no checks and no decoding.
void BM_ReadBytesBaseline(benchmark::State& state) {
    const BenchFolder folder;
    WriteScriptFile(folder.file(), fullScript());
    ScriptFileRecord record{};
    for (auto _ : state) {
        const int fd = ::open(folder.file().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, record.data(), record.size()) < 0)
            state.SkipWithError("read failed");
        if (fd >= 0)
            ::close(fd);
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_ReadBytesBaseline);

} // namespace

BENCHMARK_MAIN();
