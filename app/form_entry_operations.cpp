// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_entry_operations.h"

#include "app/forms.h"

namespace runivo {

// Passes each edit request on to the form that handles it, with the arguments unchanged and the
// form's result returned as it is. The form is looked up by its type through form(), which makes
// it if it does not exist yet. Values passed by reference are the caller's own, so what a form
// writes to them needs no copying back here.
bool FormEntryOperations::EditStartPoint(PositionText& x, PositionText& y, std::int16_t boxWidth,
                                         std::int16_t boxHeight) {
    return m_forms.form<Tstartpointdialog>().EditStartPoint(x, y, boxWidth, boxHeight);
}

// The flags come by value, so a change to them can reach the caller only through the result.
AxisEditResult FormEntryOperations::EditSpeed(std::int16_t& speedX, std::int16_t& speedY,
                                              std::int16_t boxWidth, std::int16_t boxHeight,
                                              bool flagX, bool flagY) {
    return m_forms.form<Txyspeeddialog>().EditSpeed(speedX, speedY, boxWidth, boxHeight, flagX,
                                                    flagY);
}

// The start speeds come by value: the form can use them, but the caller's stay as they were.
AxisEditResult FormEntryOperations::EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                                     std::int16_t boxWidth, std::int16_t boxHeight,
                                                     std::int16_t startSpeedX,
                                                     std::int16_t startSpeedY, bool flagX,
                                                     bool flagY) {
    return m_forms.form<Txyacceleratedialog>().EditAcceleration(
        accelX, accelY, boxWidth, boxHeight, startSpeedX, startSpeedY, flagX, flagY);
}

bool FormEntryOperations::EditCondition(EventRecord& record) {
    return m_forms.form<Teventdialog>().EditCondition(record);
}

// Unlike the other methods, this writes to nothing the caller holds; the pick comes back only as
// the result.
std::optional<ActionKind> FormEntryOperations::PickAction(const std::vector<ActionItem>& items) {
    return m_forms.form<Taddprogramdialog>().PickAction(items);
}

bool FormEntryOperations::EditImageSet(ImageList& images) {
    return m_forms.form<Timagesetdialog>().EditImageSet(images);
}

bool FormEntryOperations::EditImageSize(std::int16_t& width, std::int16_t& height) {
    return m_forms.form<Timagesizedialog>().EditImageSize(width, height);
}

bool FormEntryOperations::EditFrameTiming(std::uint16_t& frameTiming) {
    return m_forms.form<Tframetimingdialog>().EditFrameTiming(frameTiming);
}

// Of the three only the speed can change; the frame timing is just read here and is set through
// EditFrameTiming.
bool FormEntryOperations::EditAnimeSpeed(std::uint8_t& animeSpeed, std::uint16_t frameTiming,
                                         std::uint16_t imageCount) {
    return m_forms.form<Tanimespeeddialog>().EditAnimeSpeed(animeSpeed, frameTiming, imageCount);
}

bool FormEntryOperations::EditFlag(std::uint8_t& flagOperation, std::int16_t& flagValue) {
    return m_forms.form<Tflagsetdialog>().EditFlag(flagOperation, flagValue);
}

bool FormEntryOperations::EditEndType(bool& endErase) {
    return m_forms.form<Tendtypedialog>().EditEndType(endErase);
}

} // namespace runivo
