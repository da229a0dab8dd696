// SPDX-License-Identifier: GPL-3.0-or-later
// The listing is rebuilt after every command; these measure a full script.
#include "largest_script.h"
#include "model/listing.h"

#include <benchmark/benchmark.h>

using namespace runivo;

namespace {

// Twelve pictures a list; every event with four conditions and every action.
AnimeScript fullScript() {
    return bench::LargestScript(
        12,
        [](int i, int j) {
            return "character_" + std::to_string(i) + "_" + std::to_string(j) + ".gif";
        },
        [](EventRecord& r, int i) {
            // Record 0, the initial settings, already has its twelve pictures by now and otherwise
            // keeps its reset values.
            if (i == 0)
                return;
            // The index doubles as the variable's and the comparison's code, so the four
            // conditions differ: the third one (c = 2) has code 2 for both.
            for (int c = 0; c < 4; ++c)
                r.conditions[c] = Condition{static_cast<std::uint8_t>(c), ShortText<10>{"w/2-100"},
                                            static_cast<std::uint8_t>(c)};
            // Odd events join their conditions with "&&" and even ones with "||", so both forms
            // are listed.
            r.combinator = i % 2 ? "&&" : "||";
            r.posX = "w-32";
            r.posY = "h/2";
            r.speedX = -4;
            r.accelY = 12;
            r.flagOperation = FlagOperation::Set;
            r.flagValue = -5;
            bench::SwitchOnEveryAction(r, true);
        });
}

// Keeps the lines in memory, so the timings hold no cost of painting or of a real list control.
class VectorView : public ListingView {
  public:
    int count() const override { return static_cast<int>(items.size()); }
    // The result points into the stored string, so it must not be used after a removal or an
    // append.
    std::string_view item(int index) const override { return items[index]; }
    // The index must be below count(); the items after it move down by one.
    void removeAt(int index) override { items.erase(items.begin() + index); }
    void append(std::string_view line) override { items.emplace_back(line); }
    std::vector<std::string> items;
};

void BM_BuildListingOfAFullScript(benchmark::State& state) {
    const AnimeScript script = fullScript();
    ScriptListing listing;
    // Built once untimed, so each timed pass rebuilds a listing that is already filled.
    BuildListing(script, listing);
    for (auto _ : state) {
        BuildListing(script, listing);
        benchmark::DoNotOptimize(listing.lines.data());
    }
    state.counters["lines"] = static_cast<double>(listing.lines.size());
}
BENCHMARK(BM_BuildListingOfAFullScript);

void BM_RefreshUnchangedView(benchmark::State& state) {
    const AnimeScript script = fullScript();
    ScriptListing listing;
    BuildListing(script, listing);
    VectorView view;
    // Fills the empty view first, so the loop measures only refreshes that find the same lines.
    RefreshView(view, listing.lines);
    for (auto _ : state) {
        RefreshView(view, listing.lines);
        // Makes the compiler treat the view's memory as read here, so it cannot drop the refresh's
        // writes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefreshUnchangedView);

// What a command costs: rebuild plus refresh of a view that already shows the script.
void BM_RebuildListingUnchanged(benchmark::State& state) {
    AnimeScript script = fullScript();
    ScriptListing listing;
    VectorView view;
    RebuildListing(script, listing, view, {});
    for (auto _ : state) {
        RebuildListing(script, listing, view, {});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RebuildListingUnchanged);

} // namespace

BENCHMARK_MAIN();
