// The listing is rebuilt after every command; these measure a full script.
#include "model/listing.h"

#include <benchmark/benchmark.h>

using namespace runivo;

namespace {

AnimeScript fullScript() {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = kMaxEvents;
    for (int i = 0; i <= kMaxEvents; ++i) {
        EventRecord& r = script.records[i];
        for (int j = 0; j < 12; ++j)
            r.images.push_back("character_" + std::to_string(i) + "_" + std::to_string(j) + ".gif");
    }
    for (int i = 1; i <= kMaxEvents; ++i) {
        EventRecord& r = script.records[i];
        for (int c = 0; c < 4; ++c)
            r.conditions[c] = Condition{static_cast<std::uint8_t>(c), ShortText<10>{"w/2-100"},
                                        static_cast<std::uint8_t>(c)};
        r.combinator = i % 2 ? "&&" : "||";
        r.posX = "w-32";
        r.posY = "h/2";
        r.speedX = -4;
        r.accelY = 12;
        r.flagOperation = FlagOperation::Set;
        r.flagValue = -5;
        r.hasMove = r.hasSpeedX = r.hasSpeedY = r.hasAccelX = r.hasAccelY = true;
        r.hasAnimeSpeed = r.hasCharacter = r.hasSize = r.hasFlag = r.hasEnd = true;
    }
    return script;
}

class VectorView : public ListingView {
  public:
    int count() const override { return static_cast<int>(items.size()); }
    std::string_view item(int index) const override { return items[index]; }
    void removeAt(int index) override { items.erase(items.begin() + index); }
    void append(std::string_view line) override { items.emplace_back(line); }
    std::vector<std::string> items;
};

void BM_BuildListingOfAFullScript(benchmark::State& state) {
    const AnimeScript script = fullScript();
    ScriptListing listing;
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
    RefreshView(view, listing.lines);
    for (auto _ : state) {
        RefreshView(view, listing.lines);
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
