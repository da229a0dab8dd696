// SPDX-License-Identifier: GPL-3.0-or-later
// The samples as they are committed under samples/: made by the maker, each a script that
// reads back to itself and plays to its end with the pictures of its own folder, and
// together an example of every action, condition variable, end type and flag operation.
#include "codec/cp932_codec.h"
#include "model/script_file.h"
#include "samples/maker/sample_files.h"
#include "tool_runner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <QImage>
#include <set>
#include <string>
#include <vector>

namespace runivo {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::u8path(RUNIVO_SAMPLES_DIR);

// Every folder of samples/ that holds a sample (the maker's sources excluded).
std::vector<fs::path> SampleFolders() {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(kSamples))
        if (entry.is_directory() && entry.path().filename() != "maker")
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

fs::path ScriptOf(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".rnv")
            return entry.path();
    return {};
}

AnimeScript Read(const fs::path& file) {
    AnimeScript script;
    ResetScript(script);
    EXPECT_TRUE(ReadScriptFile(file.string(), script).ok()) << file;
    return script;
}

QImage Decoded(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()))
        .convertToFormat(QImage::Format_ARGB32);
}

TEST(Samples, ThereAreAtLeastFiveEachWithOneScriptAndATitledReadme) {
    const auto folders = SampleFolders();
    EXPECT_GE(folders.size(), 5u);
    for (const fs::path& folder : folders) {
        int scripts = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            scripts += entry.path().extension() == ".rnv";
        EXPECT_EQ(scripts, 1) << folder;
        const std::string readme = test::ReadBytes(folder / "README.md");
        EXPECT_EQ(readme.rfind("# ", 0), 0u) << folder << " has no README with a title";
    }
}

// The committed scripts are the maker's bytes and the pictures its pixels, so that
// samples/remake.sh gives back what is in the repository.
TEST(Samples, CommittedFilesAreWhatTheMakerMakes) {
    const auto made = samples::SampleFiles();
    std::set<fs::path> madePaths;
    for (const samples::SampleFile& file : made) {
        const fs::path committed = kSamples / fs::u8path(file.path);
        madePaths.insert(committed);
        const std::string bytes = test::ReadBytes(committed);
        ASSERT_FALSE(bytes.empty()) << committed << " is missing: run samples/remake.sh";
        if (committed.extension() == ".rnv") {
            EXPECT_EQ(bytes, file.bytes) << committed;
            continue;
        }
        const QImage picture = Decoded(bytes);
        EXPECT_FALSE(picture.isNull()) << committed;
        EXPECT_EQ(picture, Decoded(file.bytes)) << committed;
        EXPECT_TRUE(picture.hasAlphaChannel() && qAlpha(picture.pixel(0, 0)) == 0)
            << committed << ": the background must be transparent";
    }
    for (const fs::path& folder : SampleFolders())
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != "README.md") {
                EXPECT_TRUE(madePaths.contains(entry.path()))
                    << entry.path() << " is not made by the maker";
            }
}

// On a white page a light part of a figure shows only by its outline: no light pixel of a
// picture touches the transparent background, not even at a corner, nor the picture's edge.
TEST(Samples, LightPartsAreOutlinedAllRound) {
    for (const samples::SampleFile& file : samples::SampleFiles()) {
        if (fs::u8path(file.path).extension() != ".png")
            continue;
        const QImage picture = Decoded(file.bytes);
        const auto transparent = [&](int x, int y) {
            return !picture.rect().contains(x, y) || qAlpha(picture.pixel(x, y)) == 0;
        };
        int bare = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) == 0 || qGray(pixel) < 200)
                    continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        bare += transparent(x + dx, y + dy);
            }
        EXPECT_EQ(bare, 0) << file.path << ": light pixels next to the page";
    }
}

class EachSample : public test::FolderTest, public ::testing::WithParamInterface<fs::path> {};

// Opened and saved again, the file is the same 2,499 bytes.
TEST_P(EachSample, ReadsBackToItself) {
    const fs::path file = ScriptOf(GetParam());
    const std::string bytes = test::ReadBytes(file);
    EXPECT_EQ(bytes.size(), kScriptFileSize);
    ASSERT_TRUE(WriteScriptFile(path("saved.rnv"), Read(file)).ok());
    EXPECT_EQ(test::ReadBytes(path("saved.rnv")), bytes);
}

// Every picture a list names is a file of the sample's folder, by its Japanese name.
TEST_P(EachSample, NamesOnlyPicturesOfItsOwnFolder) {
    const AnimeScript script = Read(ScriptOf(GetParam()));
    for (int i = 0; i <= script.eventCount; ++i)
        for (const std::string& name : script.records[i].images) {
            const QString decoded = FromCp932(name);
            EXPECT_FALSE(decoded.contains(QLatin1Char('?'))) << name;
            EXPECT_TRUE(fs::is_regular_file(GetParam() / fs::u8path(decoded.toStdString())))
                << GetParam() << ": " << decoded.toStdString();
        }
}

// Played for a thousand frames, or until it ends, without an error; the ball and the rabbit
// end their animations, the others go on.
TEST_P(EachSample, PlaysToItsEndWithoutAnError) {
    const fs::path file = ScriptOf(GetParam());
    const test::ToolRun run = test::RunTool({"play", file.string(), "--frames", "1000"}, m_dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto frames = std::count(run.out.begin(), run.out.end(), '\n');
    const std::string name = GetParam().filename().string();
    if (name == "ボール" || name == "うさぎ") {
        EXPECT_LT(frames, 1000) << name << " should end";
    } else {
        EXPECT_EQ(frames, 1000) << name;
    }
    EXPECT_GT(frames, 100) << name;
}

// A case's name says which sample it plays; a sample added later is named by its place.
std::string CaseName(const ::testing::TestParamInfo<fs::path>& info) {
    static const std::map<std::string, std::string> kNames = {{"ねこ", "cat"},
                                                              {"ボール", "ball"},
                                                              {"とり", "bird"},
                                                              {"うさぎ", "rabbit"},
                                                              {"ふうせん", "balloon"}};
    const auto found = kNames.find(info.param.filename().string());
    return found != kNames.end() ? found->second : "sample" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Committed, EachSample, ::testing::ValuesIn(SampleFolders()), CaseName);

// Between them the samples show every action, every condition variable, both end types
// and every flag operation, so a user finds an example of each.
TEST(Samples, TogetherUseEveryPartOfTheEventLanguage) {
    std::set<int> actions, variables, endTypes, flagOperations, comparisons;
    std::set<std::string> combinators;
    bool runCountAboveOne = false;
    for (const fs::path& folder : SampleFolders()) {
        const AnimeScript script = Read(ScriptOf(folder));
        for (int k = 1; k <= script.eventCount; ++k) {
            const EventRecord& e = script.records[k];
            const std::pair<bool, ActionKind> used[] = {
                {e.hasMove, ActionKind::Move},
                {e.hasSpeedX || e.hasSpeedY, ActionKind::Speed},
                {e.hasAccelX || e.hasAccelY, ActionKind::Acceleration},
                {e.hasAnimeSpeed, ActionKind::AnimeSpeed},
                {e.hasCharacter, ActionKind::Character},
                {e.hasSize, ActionKind::Size},
                {e.hasFlag, ActionKind::Flag},
                {e.hasEnd, ActionKind::End}};
            for (const auto& [on, kind] : used)
                if (on)
                    actions.insert(static_cast<int>(kind));
            int rows = 0;
            for (const Condition& c : e.conditions) {
                if (!c.inUse())
                    break;
                ++rows;
                variables.insert(c.variable);
                comparisons.insert(c.comparison);
            }
            if (rows >= 2)
                combinators.insert(e.combinator.str());
            if (e.hasEnd)
                endTypes.insert(e.endErase);
            if (e.hasFlag)
                flagOperations.insert(e.flagOperation);
            runCountAboveOne = runCountAboveOne || e.runCount > 1;
        }
    }
    EXPECT_EQ(actions, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(variables, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(comparisons, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(endTypes, (std::set<int>{0, 1}));
    EXPECT_EQ(flagOperations, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(combinators, (std::set<std::string>{"&&", "||"}));
    EXPECT_TRUE(runCountAboveOne);
}

} // namespace
} // namespace runivo
