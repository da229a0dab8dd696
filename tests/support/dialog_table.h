// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

#include <functional>
#include <memory>
#include <QDialog>
#include <vector>

namespace runivo::test {

// One editing dialog as its form gives it, and how a test opens it.
struct DialogRow {
    // Points at a string literal, as the caption does, so copies of a row stay valid for the whole
    // run.
    const char* unit;
    // The address of the class's static meta-object. It is there before any dialog is made, so a
    // test can compare or name the class without opening one.
    const QMetaObject* form; // the dialog's class
    const char* caption;
    // Written out for each row because it can't be worked out from the unit: Unit2 has 4 while
    // Unit4 has 3.
    int helpContext;
    // Each call builds a new dialog without a parent and hands it to the caller, so no state
    // passes from one test to the next.
    std::function<std::unique_ptr<QDialog>()> make;
    // Runs the dialog's entry operation once on throw-away fields; true when it ended with OK.
    std::function<bool(QDialog&)> open;
};

// Form is named at each call because it can't be deduced from a lambda passed as a std::function.
// The entry operation keeps its own dialog type here and loses it only in the stored row.
template <class Form>
DialogRow Row(const char* unit, const char* caption, int helpContext,
              std::function<bool(Form&)> open) {
    // The values follow the field order of DialogRow. The cast in the last one is unchecked:
    // `open` must be given a dialog from the same row's `make`, since another class would be
    // undefined behaviour.
    return {unit,
            &Form::staticMetaObject,
            caption,
            helpContext,
            [] { return std::make_unique<Form>(); },
            [open](QDialog& d) { return open(static_cast<Form&>(d)); }};
}

// The table of the program's editing dialogs, in the program's order of forms: the tests
// that go over every dialog take their rows from here.
inline const std::vector<DialogRow>& Dialogs() {
    // Built on the first call. Filling it only stores the functions and creates no widget, so the
    // rows can be listed before a QApplication exists; `make` and `open` need one.
    static const std::vector<DialogRow> all = {
        Row<Tstartpointdialog>("Unit2", "位置設定", 4,
                               [](Tstartpointdialog& d) {
                                   PositionText x("0"), y("0"); // a new record's
                                   return d.EditStartPoint(x, y, 32, 32);
                               }),
        Row<Txyspeeddialog>("Unit3", "速度設定", 5,
                            [](Txyspeeddialog& d) {
                                std::int16_t x = 0, y = 0;
                                // The operation returns a structure, of which the row needs only
                                // whether it was accepted.
                                return d.EditSpeed(x, y, 32, 32, true, true).accepted;
                            }),
        Row<Timagesetdialog>("Unit4", "キャラクタ設定", 3,
                             [](Timagesetdialog& d) {
                                 ImageList images;
                                 return d.EditImageSet(images);
                             }),
        Row<Teventdialog>("Unit5", "イベント条件", 9,
                          [](Teventdialog& d) {
                              EventRecord r = BlankRecord();
                              // Only the first condition is given a variable; the others stay as
                              // BlankRecord leaves them. 0 is one of the variables, 0 to 6, that
                              // the samples' conditions use.
                              r.conditions[0].variable = 0;
                              return d.EditCondition(r);
                          }),
        Row<Tframetimingdialog>("Unit6", "フレームタイミング設定", 7,
                                [](Tframetimingdialog& d) {
                                    std::uint16_t t = 100;
                                    return d.EditFrameTiming(t);
                                }),
        Row<Tanimespeeddialog>("Unit7", "アニメスピード設定", 8,
                               [](Tanimespeeddialog& d) {
                                   std::uint8_t s = 1;
                                   return d.EditAnimeSpeed(s, 100, 2);
                               }),
        Row<Timagesizedialog>("Unit8", "イメージサイズ設定", 22,
                              [](Timagesizedialog& d) {
                                  std::int16_t w = 32, h = 32;
                                  return d.EditImageSize(w, h);
                              }),
        Row<Tendtypedialog>("Unit9", "終了方法設定", 11,
                            [](Tendtypedialog& d) {
                                bool erase = true;
                                return d.EditEndType(erase);
                            }),
        Row<Txyacceleratedialog>(
            "Unit10", "加速度設定", 6,
            [](Txyacceleratedialog& d) {
                std::int16_t x = 0, y = 0;
                return d.EditAcceleration(x, y, 32, 32, 0, 0, true, true).accepted;
            }),
        Row<Taddprogramdialog>("Unit11", "プログラム追加", 21,
                               [](Taddprogramdialog& d) {
                                   // OK on no item chooses nothing, yet ends as OK.
                                   d.PickAction({{ActionKind::End, "終了"}});
                                   // The answer is taken from the dialog's result code, which is
                                   // set only once PickAction has run, so the order of these two
                                   // lines matters.
                                   return d.result() == QDialog::Accepted;
                               }),
        Row<Tflagsetdialog>("Unit13", "フラグ設定", 10,
                            [](Tflagsetdialog& d) {
                                std::uint8_t op = 0;
                                std::int16_t v = 0;
                                return d.EditFlag(op, v);
                            }),
    };
    // The reference is to the static table, so it and pointers to its rows can be kept by a test
    // case.
    return all;
}

} // namespace runivo::test
