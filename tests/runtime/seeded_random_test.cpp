// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded Math.random of the page: the numbers of mulberry32 as 32-bit integer
// arithmetic gives them, the same after every boot, and events on a random condition
// firing in the same frames in two runs of one seed.
#include "generator/generate_script.h"
#include "qt_application.h"
#include "runtime/page_runtime.h"
#include "script_fixtures.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runivo {
namespace {

// mulberry32 written out with unsigned C++ integers, independent of the engine's text.
std::vector<double> Mulberry32(std::uint32_t seed, int count) {
    std::vector<double> values;
    std::uint32_t state = seed;
    for (int i = 0; i < count; ++i) {
        state += 0x6d2b79f5u;
        std::uint32_t t = state;
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        values.push_back(static_cast<double>(t ^ (t >> 14)) / 4294967296.0);
    }
    return values;
}

std::vector<double> Draw(PageRuntime& runtime, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(runtime.evaluate(QStringLiteral("Math.random()")).toNumber());
    return values;
}

std::unique_ptr<PageRuntime> Booted(const AnimeScript& script, std::optional<quint32> seed) {
    PageEnvironment environment;
    environment.randomSeed = seed;
    auto runtime = std::make_unique<PageRuntime>(environment);
    std::vector<std::string> lines;
    EXPECT_TRUE(GenerateScript(script, lines).ok());
    runtime->loadProgram(lines);
    EXPECT_TRUE(runtime->boot());
    return runtime;
}

class SeededRandomTest : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    void SetUp() override { test::EnsureApplication(); }
};

// Seeds at both ends of the 32-bit range carry the sums and products past 2^32.
TEST_P(SeededRandomTest, DrawsMulberry32AndStartsOverAtEveryBoot) {
    const auto runtime = Booted(test::NewScript(), GetParam());
    const std::vector<double> expected = Mulberry32(GetParam(), 200);
    EXPECT_EQ(Draw(*runtime, 200), expected);
    ASSERT_TRUE(runtime->boot());
    EXPECT_EQ(Draw(*runtime, 200), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededRandomTest,
                         ::testing::Values(0u, 1u, 20261220u, 0x7fffffffu, 0xffffffffu),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

TEST(SeededRandom, RandomConditionFiresInTheSameFramesForOneSeed) {
    test::EnsureApplication();
    AnimeScript script = test::NewScript();
    EventRecord& flip = test::AddEvent(script);
    flip.conditions[0].variable = ConditionVariable::Random;
    flip.conditions[0].comparison = Comparison::AtMost;
    flip.conditions[0].value = "3000";
    flip.runCount = 0; // no limit
    flip.hasFlag = true;
    flip.flagOperation = FlagOperation::Increment; // whenever the draw is at most 3000

    auto flags = [&script](quint32 seed) {
        const auto runtime = Booted(script, seed);
        std::vector<double> values;
        for (int i = 0; i < 100; ++i)
            values.push_back(runtime->stepFrame().value().fl);
        return values;
    };
    const std::vector<double> first = flags(7);
    EXPECT_EQ(first, flags(7));
    EXPECT_NE(first, flags(8));
    // About three draws in ten are at most 3000; the flag rises in some frames, not all.
    EXPECT_GT(first.back(), 10);
    EXPECT_LT(first.back(), 60);
}

} // namespace
} // namespace runivo
