// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"

#include <optional>
#include <string>
#include <vector>

namespace runivo::test {

// An EntryOperations double: records each call with the values it was given and answers
// with the scripted result, writing the scripted values back as a dialog's OK would.
class RecordingEntryOperations : public EntryOperations {
  public:
    struct Call {
        std::string operation;
        std::vector<long> numbers;   // the numeric arguments in order (flags as 0/1)
        const void* field = nullptr; // address of the first field edited in place
    };

    std::vector<Call> calls;
    bool answer = true; // result of the boolean operations
    AxisEditResult axisAnswer{true, true, true};
    std::optional<ActionKind> picked; // the chooser's choice at OK; none: Cancel or no choice
    PositionText nextX{"w/2-16"}, nextY{"h-32"};
    std::int16_t nextA = 7, nextB = -3; // values written by the numeric editors

    bool EditStartPoint(PositionText& x, PositionText& y, std::int16_t w, std::int16_t h) override {
        calls.push_back({"EditStartPoint", {w, h}, &x});
        if (answer) {
            x = nextX;
            y = nextY;
        }
        return answer;
    }
    AxisEditResult EditSpeed(std::int16_t& sx, std::int16_t& sy, std::int16_t w, std::int16_t h,
                             bool fx, bool fy) override {
        calls.push_back({"EditSpeed", {sx, sy, w, h, fx, fy}, &sx});
        if (axisAnswer.accepted) {
            sx = axisAnswer.useX ? nextA : 0;
            sy = axisAnswer.useY ? nextB : 0;
        }
        return axisAnswer;
    }
    AxisEditResult EditAcceleration(std::int16_t& ax, std::int16_t& ay, std::int16_t w,
                                    std::int16_t h, std::int16_t sx, std::int16_t sy, bool fx,
                                    bool fy) override {
        calls.push_back({"EditAcceleration", {ax, ay, w, h, sx, sy, fx, fy}, &ax});
        if (axisAnswer.accepted) {
            ax = axisAnswer.useX ? nextA : 0;
            ay = axisAnswer.useY ? nextB : 0;
        }
        return axisAnswer;
    }
    bool EditCondition(EventRecord& record) override {
        calls.push_back({"EditCondition", {}, &record});
        if (answer) {
            record.conditions[0].variable = ConditionVariable::CharacterX;
            record.conditions[0].value = "300";
        }
        return answer;
    }
    // The chooser records the actions it lists (their codes) and answers with `picked`
    // when it is among them, as a user can choose only what is listed.
    std::optional<ActionKind> PickAction(const std::vector<ActionItem>& items) override {
        Call call{"PickAction", {}, nullptr};
        for (const ActionItem& item : items)
            call.numbers.push_back(static_cast<long>(item.kind));
        calls.push_back(call);
        for (const ActionItem& item : items)
            if (picked == item.kind)
                return item.kind;
        return std::nullopt;
    }
    bool EditImageSet(ImageList& images) override {
        calls.push_back({"EditImageSet", {static_cast<long>(images.size())}, &images});
        if (answer)
            images = {"a.gif"};
        return answer;
    }
    bool EditImageSize(std::int16_t& w, std::int16_t& h) override {
        calls.push_back({"EditImageSize", {w, h}, &w});
        if (answer) {
            w = nextA;
            h = nextB;
        }
        return answer;
    }
    bool EditFrameTiming(std::uint16_t& t) override {
        calls.push_back({"EditFrameTiming", {t}, &t});
        if (answer)
            t = 250;
        return answer;
    }
    bool EditAnimeSpeed(std::uint8_t& s, std::uint16_t frameTiming,
                        std::uint16_t imageCount) override {
        calls.push_back({"EditAnimeSpeed", {s, frameTiming, imageCount}, &s});
        if (answer)
            s = 4;
        return answer;
    }
    bool EditFlag(std::uint8_t& op, std::int16_t& value) override {
        calls.push_back({"EditFlag", {op, value}, &op});
        if (answer) {
            op = FlagOperation::Set;
            value = nextB;
        }
        return answer;
    }
    bool EditEndType(bool& erase) override {
        calls.push_back({"EditEndType", {erase}, &erase});
        if (answer)
            erase = false;
        return answer;
    }
};

} // namespace runivo::test
