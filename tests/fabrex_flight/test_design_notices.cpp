// The simulator's load refuses, before any flight, exactly the designs that
// Fabrex saves with reasons in its notice, and tells the first reason that
// notice lists, or, taking one, what it tells besides
// (Fabrex's side of the table: tests/fabrex).
#include "tests/bad_input/flyable_support.h"
#include "tests/support/design_notices.h"
#include "tests/support/new_aircraft.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/editor.h"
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
