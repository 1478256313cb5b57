// A start flies on its own: whatever flight came before it in the same
// process, its first frame takes the steps and leaves the attitude it does
// in a process that flew nothing before, a fresh one started for the
// comparison.
#include "tests/bad_input/flyable_support.h"

#include "flight/FLTCALC.h"
#include "flight/start_placement.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

// Each step of the flight is counted: a frame takes as many as its motion
// needs; and shown, after it, to the watcher set.
namespace {
int steps = 0;
}
void (*step_watcher)() = nullptr;
extern "C" void __real__Z8integ_vxv();
extern "C" void __wrap__Z8integ_vxv()
{
    ++steps;
    __real__Z8integ_vxv();
    if (step_watcher) step_watcher();
}

namespace {
const float PRD = 0.11f;
// Set in the fresh process: the row whose start it flies, and nothing else.
const char* const FRESH = "KORVAN_FRESH_START_ROW";

// The trainer at 60 lb and the most power the engine-weight rule takes: its
// propeller and its gear's springs are quick beside its frame.
void light_trainer()
{
    pln = trainer_as_filed();
    float k = 60 / pln.m_empty;
    pln.m_empty = 60, pln.m_max *= k, pln.m_fuel *= k, pln.m_jettison *= k;
    pln.pmax = (1 - AIRFRAME_SHARE) * pln.m_empty / pln.numen / engine_weight_ratio(1) * 0.999f;
}

void place(int type, float y, float v, int brake)
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = y, set.cus_v = v;
    set_fltvars(type);
    set.parkbrake = brake;
}

void frame(float throttle)
{
    msc.prd = PRD;
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
    mnw.time_elapsed += PRD;
    update_flight();
}

struct Row {
    const char* before;   // the flight flown before the start
    void (*fly_before)();
    const char* start;
    int type;
    float y, v;
    int brake;
    float throttle;
};

const Row rows[] = {
    {"a flight parked 30 s with the brake set",
     [] {
         place(10, 0, 0, 1);
         for (float t = 0; t < 30; t += PRD) frame(0);
     },
     "parked on the runway at full throttle, the brake set", 10, 0, 0, 1, 1},
    {"a runway start flown one frame",
     [] {
         place(10, 0, 0, 0);
         frame(1);
     },
     "in the air at 60 m/s", 11, 1000, 60, 0, 1},
};

struct First {
    int steps;
    float phi, the;
};

// The row's start and its first frame: how many steps the frame takes, and
// the bank and pitch it leaves.
First first_frame(const Row& r)
{
    place(r.type, r.y, r.v, r.brake);
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = r.throttle;
    First f;
    steps = 0;
    frame(r.throttle);
    f.steps = steps;
    f.phi = flt.phi, f.the = flt.the;
    return f;
}

// The same start's first frame in a process of its own.
First in_a_fresh_process(int row)
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return {-1, 0, 0};
    // Neither a report file nor a shard of the run that started this one.
    const std::string command = "env -u GTEST_OUTPUT -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS " +
                                std::string(FRESH) + "=" + std::to_string(row) + " '" + self +
                                "' --gtest_filter=StartAfresh.* 2>/dev/null";
    First f = {-1, 0, 0};
    FILE* child = popen(command.c_str(), "r");
    if (!child) return f;
    char line[400];
    while (fgets(line, sizeof line, child)) sscanf(line, "first frame: %d %f %f", &f.steps, &f.phi, &f.the);
    pclose(child);
    return f;
}
} // namespace

// At 9 frames a second: parked on the runway after half a minute parked
// there with the brake set (the wheels' holds and springs of that flight),
// and fast in the air after a runway start flown one frame (the air's
// damping measured at rest), the first frame's steps, bank and pitch are a
// fresh process's.
TEST(StartAfresh, AStartsFirstFrameIsTheSameAfterAnotherFlightAsInAFreshProcess)
{
    light_trainer();
    ASSERT_EQ(load_as_simulator(flyable_scratch("afresh") + "/Light.acf"), "");
    if (const char* row = std::getenv(FRESH)) {
        First f = first_frame(rows[std::atoi(row)]);
        std::printf("first frame: %d %.9g %.9g\n", f.steps, f.phi, f.the);
        return;
    }
    for (int i = 0; i < (int)(sizeof rows / sizeof rows[0]); ++i) {
        const Row& r = rows[i];
        const First fresh = in_a_fresh_process(i);
        ASSERT_GT(fresh.steps, 0) << "the fresh process told nothing";
        r.fly_before();
        const First after = first_frame(r);
        const std::string what = std::string(r.start) + " after " + r.before;
        EXPECT_EQ(after.steps, fresh.steps) << what;
        EXPECT_NEAR(after.phi, fresh.phi, 1e-4) << what;
        EXPECT_NEAR(after.the, fresh.the, 1e-4) << what;
    }
}
