// A new aircraft begun from the editor's default, given what its screens ask
// for, saved as the editor saves it, loads in the simulator with no alert
// and flies.
#include "flight_fixture.h"
#include "tests/support/new_aircraft.h"

#include "flight/INITPLN.h"
#include "records/flight_state.h"
#include "flight/start_placement.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_file.h"
#include "toolkit/plane_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
// The new aircraft saved at `path` (with `change` made to it), loaded as the
// simulator loads it; the file is removed after.
void load_saved(const std::string& path, void (*change)() = nullptr)
{
    copy_bounded(app_path, PROGRAM_DIR "/", 400);
    pln.is_heli = 0;
    ASSERT_EQ(save_new_aircraft(path.c_str()), 1);
    if (change) {
        change();
        ASSERT_EQ(write_plane_file(path.c_str()), 1);
    }
    memset(&pln, 0, sizeof pln);
    copy_bounded(pln.C_file, "New.acf", 400);
    copy_bounded(pln.C_path, path.c_str(), 400);
    load_plane();
    std::remove(path.c_str());
}
} // namespace

TEST_F(FlightTest, ANewAircraftFromTheDefaultLoadsAndFlies)
{
    load_saved(::testing::TempDir() + "New_" + std::to_string(getpid()) + ".acf");
    ASSERT_TRUE(flight_alerts.empty()) << flight_alerts[0];
    EXPECT_EQ(pln.semilen[4], pln.semilen[5]);   // the left wing came with it

    // Level at 100 knots, 3000 m up, full throttle, hands off: twenty seconds
    // later it still flies, neither stalled into the ground nor diverged.
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_Y = 3000, set.cus_psi = 0;
    set.cus_v = 100 * con.ktstomsc;
    set_fltvars(10);
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
    fly_frames(400);
    for (float f : {flt.Alpha, flt.Beta, flt.the, flt.phi, flt.psi, flt.v}) EXPECT_TRUE(std::isfinite(f));
    EXPECT_GT(flt.Y, 2500);
    EXPECT_GT(flt.v, 35 * con.ktstomsc);
    EXPECT_LT(flt.v, 200 * con.ktstomsc);
    EXPECT_LT(std::fabs(flt.phi), 60);
    EXPECT_GT(flt.thrust[0], 0);
    EXPECT_TRUE(flight_alerts.empty());
}

// Without fuel its engine never runs: the simulator still takes it, and
// says so once, in the words Fabrex lists at save.
TEST_F(FlightTest, ANewAircraftWithoutFuelIsTakenWithANotice)
{
    load_saved(::testing::TempDir() + "Dry_" + std::to_string(getpid()) + ".acf", [] { pln.m_fuel = 0; });
    ASSERT_EQ(flight_alerts.size(), 1u) << alert_text(flight_alerts);
    EXPECT_EQ(flight_alerts[0].find("This aircraft has 0 lb of fuel, so its engines never run"), 0u)
        << flight_alerts[0];
    // Taken: the record is the file's, in the flight's units.
    EXPECT_NEAR(pln.m_empty, 1450 * con.lbstokgs, 1);
}
