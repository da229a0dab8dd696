// SPDX-License-Identifier: GPL-3.0-or-later
#include "shift_jis_pairs.h"

#include "model/cp932.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace runivo {

namespace {

struct PointerRange {
    int first;
    int last;
};

// The pointers below 11104 (the highest a pair can give) that have a code point in the
// standard's index jis0208: the JIS X 0208 rows with their gaps, the NEC row 13, the NEC
// selection of IBM extensions and the IBM extensions.
constexpr std::array<PointerRange, 24> kIndexedPointers{{
    {0, 107},     {119, 126},   {135, 141},   {153, 167},   {175, 182},   {187, 187},
    {203, 212},   {220, 245},   {252, 277},   {282, 364},   {376, 461},   {470, 493},
    {502, 525},   {564, 596},   {612, 644},   {658, 689},   {1128, 1157}, {1159, 1181},
    {1190, 1219}, {1410, 4374}, {4418, 7807}, {8272, 8631}, {8634, 8647}, {10716, 11103},
}};

// Pointers the decoder maps to the Private Use Area itself (the user-defined rows).
constexpr int kFirstPrivatePointer = 8836;
constexpr int kLastPrivatePointer = 10715;

} // namespace

bool ShiftJisReadsPair(unsigned char lead, unsigned char trail) {
    if (!cp932::IsLeadByte(lead) || !cp932::IsTrailByte(trail))
        return false;
    // The decoder's pointer: 188 second bytes to a lead byte, 0x7F left out.
    const int trailOffset = trail < 0x7F ? 0x40 : 0x41;
    const int leadOffset = lead < 0xA0 ? 0x81 : 0xC1;
    const int pointer = (lead - leadOffset) * 188 + trail - trailOffset;
    if (pointer >= kFirstPrivatePointer && pointer <= kLastPrivatePointer)
        return true;
    const auto range = std::upper_bound(kIndexedPointers.begin(), kIndexedPointers.end(), pointer,
                                        [](int p, const PointerRange& r) { return p < r.first; });
    return range != kIndexedPointers.begin() && pointer <= std::prev(range)->last;
}
} // namespace runivo
