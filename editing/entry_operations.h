// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace runivo {

// What the speed and acceleration dialogs return: the axes switched on, and whether the
// user ended with OK (useX and useY mean nothing otherwise).
struct AxisEditResult {
    bool useX = false;
    bool useY = false;
    bool accepted = false;
};

// One line of the action chooser: the action and the text it is listed under (UTF-8).
struct ActionItem {
    ActionKind kind;
    std::string_view text;
    friend bool operator==(const ActionItem&, const ActionItem&) = default;
};

// The dialogs' entry operations as the editing commands call them. Each edits the fields it
// is given in place and writes them only when the user ends with OK; what that means for the
// record's switches is the commands' business. The editor implements this over its forms;
// tests substitute a recording double.
class EntryOperations {
  public:
    virtual ~EntryOperations() = default;

    virtual bool EditStartPoint(PositionText& x, PositionText& y, std::int16_t boxWidth,
                                std::int16_t boxHeight) = 0;
    virtual AxisEditResult EditSpeed(std::int16_t& speedX, std::int16_t& speedY,
                                     std::int16_t boxWidth, std::int16_t boxHeight, bool flagX,
                                     bool flagY) = 0;
    virtual AxisEditResult EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                            std::int16_t boxWidth, std::int16_t boxHeight,
                                            std::int16_t startSpeedX, std::int16_t startSpeedY,
                                            bool flagX, bool flagY) = 0;
    virtual bool EditCondition(EventRecord& record) = 0;
    // Lists the items and returns the action chosen at OK; nothing when the user cancels or
    // ends with OK on no item.
    virtual std::optional<ActionKind> PickAction(const std::vector<ActionItem>& items) = 0;
    virtual bool EditImageSet(ImageList& images) = 0;
    virtual bool EditImageSize(std::int16_t& width, std::int16_t& height) = 0;
    virtual bool EditFrameTiming(std::uint16_t& frameTiming) = 0;
    virtual bool EditAnimeSpeed(std::uint8_t& animeSpeed, std::uint16_t frameTiming,
                                std::uint16_t imageCount) = 0;
    virtual bool EditFlag(std::uint8_t& flagOperation, std::int16_t& flagValue) = 0;
    virtual bool EditEndType(bool& endErase) = 0;
};

} // namespace runivo
