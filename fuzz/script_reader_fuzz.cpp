// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a script file and builds its listing, as opening a file would.
#include "model/listing.h"
#include "model/script_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A list box stand-in, so that the refresh runs on what was read.
class VectorView : public runivo::ListingView {
  public:
    int count() const override { return static_cast<int>(m_items.size()); }
    std::string_view item(int index) const override { return m_items.at(index); }
    void removeAt(int index) override { m_items.erase(m_items.begin() + index); }
    void append(std::string_view line) override { m_items.emplace_back(line); }

  private:
    std::vector<std::string> m_items;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace runivo;
    // Shorter inputs still reach the decoder, padded with zeros, so that every byte of the
    // record is under the fuzzer's control from small inputs on.
    ScriptFileRecord record{};
    std::memcpy(record.data(), data, std::min(size, record.size()));

    AnimeScript script;
    ResetScript(script);
    DecodeScript(record, script);

    ScriptListing listing;
    VectorView view;
    RebuildListing(script, listing, view, {});
    if (listing.lines.size() < static_cast<std::size_t>(kInitialSettingsLines) ||
        listing.targets.size() != listing.lines.size())
        __builtin_trap();
    for (const std::string& line : listing.lines) {
        if (line.size() > kMaxLineBytes)
            __builtin_trap();
    }
    // The initial settings are record 0; every later line belongs to an event in use.
    for (std::size_t k = 0; k < listing.targets.size(); ++k) {
        const int record = listing.targets[k].record;
        if ((k >= kInitialSettingsLines) != (record > 0) || record > script.eventCount)
            __builtin_trap();
    }

    // What was read must survive a save and a reopen unchanged.
    AnimeScript again;
    ResetScript(again);
    DecodeScript(EncodeScript(script), again);
    if (static_cast<const ScriptContent&>(again) != script)
        __builtin_trap();
    return 0;
}
