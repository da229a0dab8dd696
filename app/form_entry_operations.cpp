#include "form_entry_operations.h"

#include "app/forms.h"
#include "dialogs/Unit10.h"
#include "dialogs/Unit11.h"
#include "dialogs/Unit13.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "dialogs/Unit9.h"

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

bool FormEntryOperations::ChooseAction(EventRecord& record, std::uint16_t frameTiming,
                                       std::int16_t initialWidth, std::int16_t initialHeight) {
    return m_forms.addprogramdialog().ChooseAction(record, frameTiming, initialWidth,
                                                   initialHeight);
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
