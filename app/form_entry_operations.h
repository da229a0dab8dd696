// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"

namespace runivo {

// Connects the editing code, which knows only EntryOperations, with the forms that Forms holds. It
// keeps no state but a reference to Forms, so this declaration is enough here. ChooseAction is not
// overridden, so callers get the base class's version.
class Forms;

// The entry operations of the forms created at start-up.
class FormEntryOperations : public EntryOperations {
  public:
    // Only stores the reference: Forms builds this object in its own constructor, before any form
    // exists, so nothing may be asked of it here.
    explicit FormEntryOperations(Forms& forms) : m_forms(forms) {}

    bool EditStartPoint(PositionText& x, PositionText& y, std::int16_t boxWidth,
                        std::int16_t boxHeight) override;
    AxisEditResult EditSpeed(std::int16_t& speedX, std::int16_t& speedY, std::int16_t boxWidth,
                             std::int16_t boxHeight, bool flagX, bool flagY) override;
    AxisEditResult EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                    std::int16_t boxWidth, std::int16_t boxHeight,
                                    std::int16_t startSpeedX, std::int16_t startSpeedY, bool flagX,
                                    bool flagY) override;
    bool EditCondition(EventRecord& record) override;
    std::optional<ActionKind> PickAction(const std::vector<ActionItem>& items) override;
    bool EditImageSet(ImageList& images) override;
    bool EditImageSize(std::int16_t& width, std::int16_t& height) override;
    bool EditFrameTiming(std::uint16_t& frameTiming) override;
    bool EditAnimeSpeed(std::uint8_t& animeSpeed, std::uint16_t frameTiming,
                        std::uint16_t imageCount) override;
    bool EditFlag(std::uint8_t& flagOperation, std::int16_t& flagValue) override;
    bool EditEndType(bool& endErase) override;

  private:
    // Not owned; it is Forms that owns this object.
    Forms& m_forms;
};

} // namespace runivo
