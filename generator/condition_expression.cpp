// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate_script.h"
#include "number_text.h"

#include <string_view>

namespace runivo {

namespace {

constexpr std::string_view kAllConditions = "&&";
constexpr std::string_view kAnyCondition = "||";

std::string_view VariableName(std::uint8_t code) {
    switch (code) {
    case ConditionVariable::CharacterX:
        return "x";
    case ConditionVariable::CharacterY:
        return "y";
    case ConditionVariable::SpeedX:
        return "vx";
    case ConditionVariable::SpeedY:
        return "vy";
    case ConditionVariable::FrameCount:
        return "fc";
    case ConditionVariable::Random:
        // Gives whole numbers from 0 to 10000, because Math.random() stays below 1. Each row that
        // uses it draws its own number.
        return "Math.floor(Math.random()*10001)";
    case ConditionVariable::Flag:
        return "fl";
    default:
        return {};
    }
}

std::string_view OperatorText(std::uint8_t code) {
    switch (code) {
    case Comparison::AtLeast:
        return ">=";
    case Comparison::AtMost:
        return "<=";
    case Comparison::Equal:
        return "==";
    case Comparison::NotEqual:
        return "!=";
    default:
        return {};
    }
}

} // namespace

void AppendConditionExpression(std::string& out, const EventRecord& record, int k,
                               ConditionValueStarts* valueStarts) {
    // Rows that are not written keep npos, by which WriteEvent knows to skip them.
    if (valueStarts != nullptr)
        valueStarts->fill(std::string::npos);
    // "&&" binds tighter than "||" in JavaScript, so without the parentheses the run limit would
    // apply to the last row alone.
    const bool counted = record.runCount != 0;
    if (counted)
        out += '(';
    // The program reads the combinator as the listing does, and no text of the file stands
    // between two rows.
    const std::string_view combinator =
        record.needsAllConditions() ? kAllConditions : kAnyCondition;
    for (std::size_t r = 0; r < record.conditions.size(); ++r) {
        const Condition& row = record.conditions[r];
        // The first unused row ends the list, even if a later one is in use. Written rows are thus
        // contiguous from 0, and r > 0 is enough to place the combinator.
        if (!row.inUse())
            break;
        if (r > 0)
            out += combinator;
        out += VariableName(row.variable);
        out += OperatorText(row.comparison);
        // Taken before the value is appended and counted from the start of `out`, including text
        // the caller put there. For a value with a division it points at "Math.floor(".
        if (valueStarts != nullptr)
            (*valueStarts)[r] = out.size();
        AppendValueText(out, row.value.view());
    }
    if (counted) {
        // Counters are zero-based while events start at 1: event 2 with a run count of 3 gives
        // "(x>=10||y<=5)&&evc[1]<3".
        out += ")&&evc[";
        AppendInt(out, k - 1);
        out += "]<";
        AppendUnsigned(out, record.runCount);
    }
}

std::string ConditionExpression(const EventRecord& record, int k) {
    std::string out;
    AppendConditionExpression(out, record, k);
    return out;
}

} // namespace runivo
