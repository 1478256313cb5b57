// A failed vacuum as the pilot sees it on the attitude and heading
// indicators: they drift from the failure on and freeze 180 s after it, in
// every flight of a run, whatever the program's clock read when the flight
// began.
#include "flight_fixture.h"

#include "cockpit/P_UPDATE.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "flight/start_placement.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "records/world_state.h"

#include <cmath>
#include <string>

namespace {
struct VacuumClock : FlightTest {
    void SetUp() override
    {
        FlightTest::SetUp();
        load_trainer();
        pln.paneltype = 1;   // round gauges, on a vacuum
        rel.total_fail_entry = 0;
        for (int i = 0; i < 32; ++i) rel.fail_type[i] = 1;   // nothing fails by chance
        // A runway to restart on after a crash.
        env.aptmax = 0;
        apt_lat[0][0] = 35, apt_lon[0][0] = -116.5f;
        apt_hdng[0][0] = 90, apt_len[0][0] = 2000, apt_h[0] = 0;
        msc.loc_apt_wrl = 0, msc.rway_sel = 0;
    }

    // Parked at the custom start.
    void start()
    {
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_Y = 0, set.cus_v = 0, set.cus_psi = 30;
        set_fltvars(10);
    }

    // Frames as the program runs them, the flight and then the panel's
    // gyros, for s seconds of the flight's time.
    void fly_for(double s)
    {
        double until = msc.init_time + s - 1e-3;
        while (msc.init_time < until) {
            fly_frames(1);
            update_gyros();
        }
    }
};

// The share of a sudden 20-degree change of the truth that each indicator
// takes on in one update: 1 for a working gyro, 0 for a frozen one, a part
// for a drifting one. Nothing of the flight or the panel is changed by it.
struct shares {
    float pitch, roll, heading;
};

shares share_of_a_change()
{
    const flightstruct f = flt;
    const inststruct i = ins;
    update_gyros();
    float the = ins.the180, phi = ins.phi180, psi = ins.psimag;
    ins = i;
    flt.the += 20, flt.phi += 20, flt.magpsi += 20;
    update_gyros();
    shares s = {(ins.the180 - the) / 20, (ins.phi180 - phi) / 20, (ins.psimag - psi) / 20};
    flt = f;
    ins = i;
    return s;
}
} // namespace

TEST_F(VacuumClock, DriftsFromTheFailureAndFreezesAfterItInEveryFlight)
{
    const struct {
        const char* flight;
        float program_clock;   // msc.elap_time when the flight starts, s
        bool after_a_crash;
    } rows[] = {
        {"started with the program", 0, false},
        {"started 900 s into the run", 900, false},
        {"restarted after a crash", 900, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flight);
        msc.elap_time = row.program_clock;
        start();
        if (row.after_a_crash) {
            fly_for(30);
            // What the crash does: the restart placement on the runway.
            msc.typestart = 7;
            set_fltvars(9);
        }
        ASSERT_EQ(rel.vacuum, 1);
        fly_for(10);
        rel.fail_type[0] = 3;   // inoperative: fails on the next second tick
        for (int k = 0; k < 100 && rel.vacuum; ++k) fly_for(0.01);
        ASSERT_EQ(rel.vacuum, 0);
        rel.fail_type[0] = 1;
        const double failed_at = msc.init_time;

        fly_for(failed_at + 100 - msc.init_time);
        // Drifting: slow to follow, and off the truth by part of the failure's error.
        shares s = share_of_a_change();
        for (float share : {s.pitch, s.roll, s.heading}) {
            EXPECT_GT(share, 0.1f) << "+100 s";
            EXPECT_LT(share, 0.3f) << "+100 s";
        }
        EXPECT_GT(std::fabs(ins.the180 - flt.the) + std::fabs(ins.phi180 - flt.phi), 5) << "+100 s";

        for (double t : {181.0, 200.0}) {
            fly_for(failed_at + t - msc.init_time);
            s = share_of_a_change();
            EXPECT_EQ(s.pitch, 0) << "+" << t << " s";
            EXPECT_EQ(s.roll, 0) << "+" << t << " s";
            EXPECT_EQ(s.heading, 0) << "+" << t << " s";
            EXPECT_GT(std::fabs(ins.the180 - flt.the) + std::fabs(ins.phi180 - flt.phi), 5) << "+" << t << " s";
        }
    }
}
