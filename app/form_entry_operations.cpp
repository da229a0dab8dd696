// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_entry_operations.h"

#include "app/forms.h"
#include "dialogs/unit10_acceleration_dialog.h"
#include "dialogs/unit11_add_program_dialog.h"
#include "dialogs/unit13_flag_set_dialog.h"
#include "dialogs/unit2_start_point_dialog.h"
#include "dialogs/unit3_speed_dialog.h"
#include "dialogs/unit4_image_set_dialog.h"
#include "dialogs/unit5_event_dialog.h"
#include "dialogs/unit6_frame_timing_dialog.h"
#include "dialogs/unit7_anime_speed_dialog.h"
#include "dialogs/unit8_image_size_dialog.h"
#include "dialogs/unit9_end_type_dialog.h"

namespace runivo {

bool FormEntryOperations::EditStartPoint(PositionText& x, PositionText& y, std::int16_t boxWidth,
                                         std::int16_t boxHeight) {
    return m_forms.startpointdialog().EditStartPoint(x, y, boxWidth, boxHeight);
}

AxisEditResult FormEntryOperations::EditSpeed(std::int16_t& speedX, std::int16_t& speedY,
                                              std::int16_t boxWidth, std::int16_t boxHeight,
                                              bool flagX, bool flagY) {
    return m_forms.xyspeeddialog().EditSpeed(speedX, speedY, boxWidth, boxHeight, flagX, flagY);
}

AxisEditResult FormEntryOperations::EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                                     std::int16_t boxWidth, std::int16_t boxHeight,
                                                     std::int16_t startSpeedX,
                                                     std::int16_t startSpeedY, bool flagX,
                                                     bool flagY) {
    return m_forms.xyacceleratedialog().EditAcceleration(accelX, accelY, boxWidth, boxHeight,
                                                         startSpeedX, startSpeedY, flagX, flagY);
}

bool FormEntryOperations::EditCondition(EventRecord& record) {
    return m_forms.eventdialog().EditCondition(record);
}

std::optional<ActionKind> FormEntryOperations::PickAction(const std::vector<ActionItem>& items) {
    return m_forms.addprogramdialog().PickAction(items);
}

bool FormEntryOperations::EditImageSet(ImageList& images) {
    return m_forms.imagesetdialog().EditImageSet(images);
}

bool FormEntryOperations::EditImageSize(std::int16_t& width, std::int16_t& height) {
    return m_forms.imagesizedialog().EditImageSize(width, height);
}

bool FormEntryOperations::EditFrameTiming(std::uint16_t& frameTiming) {
    return m_forms.frametimingdialog().EditFrameTiming(frameTiming);
}

bool FormEntryOperations::EditAnimeSpeed(std::uint8_t& animeSpeed, std::uint16_t frameTiming,
                                         std::uint16_t imageCount) {
    return m_forms.animespeeddialog().EditAnimeSpeed(animeSpeed, frameTiming, imageCount);
}

bool FormEntryOperations::EditFlag(std::uint8_t& flagOperation, std::int16_t& flagValue) {
    return m_forms.flagsetdialog().EditFlag(flagOperation, flagValue);
}

bool FormEntryOperations::EditEndType(bool& endErase) {
    return m_forms.endtypedialog().EditEndType(endErase);
}

} // namespace runivo
