// The simulator's load refuses, before any flight, exactly the designs that
// Fabrex saves with reasons in its notice, and tells the first reason that
// notice lists, or, taking one, what it tells besides
// (Fabrex's side of the table: tests/fabrex).
#include "tests/bad_input/flyable_support.h"
#include "tests/support/design_notices.h"
#include "tests/flight/flight_fixture.h"
#include "tests/support/new_aircraft.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/editor.h"
#include "aircraft_editor/prop_design.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

TEST(DesignNotices, TheLoadRefusesWhatFabrexTellsWithItsFirstReason)
{
    const std::string path = flyable_scratch("Notices") + "/Row.acf";
    for (const design_row& row : design_rows()) {
        switch (row.base) {
        case NEW_AIRPLANE:
        case NEW_HELICOPTER:
            pln.is_heli = row.base == NEW_HELICOPTER;
            fabrex::baseplane_record("New.acf", "New.acf");
            fabrex::derive_fields();   // as the editor's frame does before a save
            break;
        case TRAINER: pln = trainer_as_filed(); break;
        case HELICOPTER: new_helicopter(530, 1); break;
        }
        if (row.change) row.change();
        const std::string notice = load_as_simulator(path);
        if (row.reasons.empty()) {
            // A design taken is told of with the notice Fabrex lists.
            if (row.notices.empty()) EXPECT_EQ(notice, "") << row.what;
            else EXPECT_NE(notice.find(row.notices[0]), std::string::npos) << row.what << "\n" << notice;
            continue;
        }
        EXPECT_NE(notice.find(row.reasons[0]), std::string::npos) << row.what << "\n" << notice;
    }
}
// A rotor whose design speed gives its blades a propeller's pitch stalls
// and goes over at rest: the trial's verdict names the blades and the field
// that mends them, not the gear and CG its attitude would point to.
TEST(DesignNotices, ARotorPitchedAsAPropellerIsBlamedWhereItGoesOver)
{
    clear_flight_world();   // the constants the blades are designed with
    new_helicopter(530, 1);
    pln.varpitchEQ = 0;
    pln.des_vel[0] = 80;
    fabrex::design_prop(0, 1);
    const std::string verdict = load_as_simulator(flyable_scratch("Notices") + "/Pitched.acf");
    EXPECT_NE(verdict.find("where it stood at rest"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("its main rotor's blades are pitched up to 72 degrees, as a propeller's are for its design "
                           "speed, and stall in the hover"),
              std::string::npos)
        << verdict;
    EXPECT_NE(verdict.find("Design speed of 0 on the Main Rotor screen"), std::string::npos) << verdict;
    EXPECT_EQ(verdict.find("Landing Gear screen"), std::string::npos) << verdict;
}
