// A light aircraft on gear sized for a far greater weight, parked with the
// brake set, its payload at 0 and 2 % of its fuel as the Weight window
// leaves it, stands still at 60, 20 and 9 frames a second: its springs,
// stiff for its mass, stay stable in a frame held at the cap of steps; and
// the trial, which flies that lightest mass, takes it. Brake off at full
// throttle it rolls as far at each of those periods.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"

#include "flight/FLTCALC.h"
#include "flight/flight_values.h"
#include "flight/start_placement.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/design_checks.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "world/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {
int crashes = 0;
std::string crashed_with;
// What the trial said of the last load (empty: taken), and whether a
// refusal stops the load: the parked flights fly the design either way, so
// that they show what the trial met.
std::string trial_said;
int judge_only = 0;
} // namespace

extern "C" void __real__Z11set_fltvarsi(int type_start);
extern "C" void __wrap__Z11set_fltvarsi(int type_start)
{
    if (type_start == 9 && msc.typestart == 7) {
        ++crashes;
        const char* v = non_finite_flight_value();
        if (v && crashed_with.empty()) crashed_with = v;
    }
    __real__Z11set_fltvarsi(type_start);
}

extern "C" const char* __real__Z18trial_flight_faultv();
extern "C" const char* __wrap__Z18trial_flight_faultv()
{
    const char* why = __real__Z18trial_flight_faultv();
    trial_said = why ? why : "";
    return judge_only ? nullptr : why;
}

namespace {
std::string scratch()
{
    return flyable_scratch("gear_periods");
}

// How a parked flight went.
struct Parked {
    std::string non_finite;   // what went non-finite, and when, or ""
    int crashes = 0;
    float fastest = 0;        // the highest speed, m/s
    float last_speed = 0;     // over the last second
    float rise = 0;           // the highest the centre of gravity rose above where it was put, m
    int on_ground = 0;        // at the end
    float run = 0;            // how far it went over the ground, m
};

// The design now loaded, parked on the runway with the brake set at idle,
// no payload and 2 % of its fuel, flown `seconds` with the frame period
// held at prd; at a throttle above idle the brake is off.
Parked park(float prd, float seconds = 10, float throttle = 0)
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 0, set.cus_v = 0;
    set_fltvars(10);
    // A crash puts the aircraft back on the first airport's runway: laid
    // where it was parked.
    apt_lat[0][0] = lat_with_z(-80000);
    apt_lon[0][0] = lon_with_xz(60000, -80000);
    apt_len[0][0] = 1000, apt_hdng[0][0] = 0, apt_h[0] = 0;
    msc.loc_apt_wrl = msc.rway_sel = 0;
    set.parkbrake = throttle > 0 ? 0 : 1;
    flt.m_fixed = flt.m_jettison = 0;
    flt.m_fuel = 0.02f * pln.m_fuel;
    crashes = 0;
    crashed_with.clear();
    const double put = flt.Y, put_x = flt.X, put_z = flt.Z;
    Parked o;
    for (float t = 0; t < seconds; t += prd) {
        msc.prd = prd;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        mnw.time_elapsed += prd;
        update_flight();
        const char* v = non_finite_flight_value();
        if (!crashed_with.empty() || v) {
            o.non_finite = (crashed_with.empty() ? std::string(v) : crashed_with) + " at " + std::to_string(t) + " s";
            break;
        }
        o.fastest = fltmax2(o.fastest, flt.v);
        if (t >= seconds - 1) o.last_speed = fltmax2(o.last_speed, flt.v);
        o.rise = fltmax2(o.rise, (float)(flt.Y - put));
    }
    o.crashes = crashes;
    o.on_ground = flt.onground;
    o.run = (float)std::hypot(flt.X - put_x, flt.Z - put_z);
    return o;
}

// Parked at each period: finite, no crash, never thrown (its springs give
// back their static travel at their dampers' pace, the same at every
// period), and still at the end.
void stands_still(const std::string& name)
{
    // The static travel at the maximum weight, which the aircraft is put on:
    // 0.1 ft at 1 lb to 1 ft from 10,000 lb. The dampers, a tenth of a second
    // of their springs, let the springs give it back at ten times it a second.
    float travel = fltmin2(interp(1, 0.1f, 10000, 1, pln.m_max * con.kgstolbs), 1) * con.fttomtrs;
    Parked first;
    for (float prd : {1 / 60.0f, 0.05f, 0.11f}) {
        Parked o = park(prd);
        std::string at = name + " at " + std::to_string(prd) + " s";
        EXPECT_EQ(o.non_finite, "") << at;
        EXPECT_EQ(o.crashes, 0) << at;
        EXPECT_LT(o.fastest, 10 * travel + 1) << at;
        EXPECT_LT(o.rise, 1) << at;
        EXPECT_LT(o.last_speed, 0.2f) << at;
        EXPECT_EQ(o.on_ground, 1) << at;
        if (prd == 1 / 60.0f) first = o;
        EXPECT_NEAR(o.rise, first.rise, 0.1f) << at;
    }
}

// The most horsepower per engine that leaves the airframe its share.
float most_hp(const planestruct& p)
{
    return (1 - AIRFRAME_SHARE) * p.m_empty / p.numen / engine_weight_ratio(1) * 0.999f;
}

// The trainer at `empty` lb empty and `most` lb maximum, its tanks holding
// its empty mass; on long legs its nose wheel 15 ft ahead of the centre of
// gravity and its mains 10 ft behind, on its own legs a few feet either side.
// Under 100 lb it is a glider: the trainer's wings would fly it off the wash
// of its idling propeller.
void light_on_legs(planestruct& p, float empty, float most, int long_legs)
{
    p.m_empty = empty, p.m_max = most, p.m_fuel = empty, p.m_jettison = 0;
    p.pmax = fltmin2(p.pmax, most_hp(p));
    if (empty < 100) p.numen = 0, p.fusewash = 0, p.m_fuel = 0;
    if (long_legs) p.ngearZ = p.cgZ - 15, p.mgearZ = p.cgZ + 10;
}

// A light design on gear sized for a far greater weight.
struct Light {
    const char* name;
    float empty, most;
    int long_legs;
};

// The trainer as that design, in pln.
void as_light(const Light& r)
{
    planestruct p = trainer_as_filed();
    light_on_legs(p, r.empty, r.most, r.long_legs);
    pln = p;
}

// Loads the design in pln as the simulator does, the trial judging it but
// the load going on; "" when it loaded.
std::string load_judged(const std::string& name)
{
    judge_only = 1;
    trial_said.clear();
    std::string why = load_as_simulator(scratch() + "/" + name + ".acf");
    judge_only = 0;
    return why;
}

// The trial, flying the same design at the Weight window's lightest, takes it.
void trial_takes(const std::string& name)
{
    EXPECT_EQ(trial_said, "") << name;
}
} // namespace

// Light airframes from 2.3 to 300 lb on gear sized for up to 100,000 lb, on
// long and on short legs.
TEST(GearPeriods, ALightDesignOnStiffGearStandsStillParkedAtEveryPeriod)
{
    const Light rows[] = {
        {"2.3 lb of 100,000 lb on long legs", 2.3f, 100000, 1},
        {"2.3 lb of 100,000 lb on short legs", 2.3f, 100000, 0},
        {"2.3 lb of 2,000 lb on short legs", 2.3f, 2000, 0},
        {"100 lb of 5,000 lb on long legs", 100, 5000, 1},
        {"100 lb of 20,000 lb on long legs", 100, 20000, 1},
        {"100 lb of 100,000 lb on short legs", 100, 100000, 0},
        {"300 lb of 100,000 lb on long legs", 300, 100000, 1},
        {"300 lb of 20,000 lb on short legs", 300, 20000, 0},
    };
    for (const Light& r : rows) {
        as_light(r);
        ASSERT_EQ(plane_range_fault(), nullptr) << r.name;
        ASSERT_EQ(load_judged("Light"), "") << r.name;
        stands_still(r.name);
        trial_takes(r.name);
    }
}

// The crafted file: 100 lb empty, 5,000 lb maximum, on long legs.
TEST(GearPeriods, TheParkedHundredPoundDesignOnLongLegsStandsStillAndIsTaken)
{
    if (!std::filesystem::is_directory(BAD_INPUT_DIR "/round7")) GTEST_SKIP() << "no " << BAD_INPUT_DIR "/round7";
    pln = crafted_design("round7", "Parked 100 lb on long legs.acf");
    ASSERT_EQ(load_judged("Parked 100 lb on long legs"), "");
    stands_still("the parked 100-lb design");
    trial_takes("the parked 100-lb design");
}

// Past the cap of steps only the gear's stiff push takes a share of each
// step: the weight, the thrust and the air act in full, and a light design
// on stiff gear, brake off at full throttle, rolls as far in its first
// seconds at 9 frames a second as at 60.
TEST(GearPeriods, ALightDesignOnStiffGearAtFullThrottleRollsAsFarAtEveryPeriod)
{
    const Light rows[] = {
        {"300 lb of 100,000 lb on long legs", 300, 100000, 1},
        {"300 lb of 100,000 lb on short legs", 300, 100000, 0},
        {"300 lb of 20,000 lb on short legs", 300, 20000, 0},
    };
    for (const Light& r : rows) {
        as_light(r);
        ASSERT_EQ(load_judged("Light"), "") << r.name;
        Parked first = park(1 / 60.0f, 3, 1);
        ASSERT_EQ(first.non_finite, "") << r.name;
        ASSERT_GT(first.run, 10) << r.name;
        for (float prd : {0.05f, 0.11f}) {
            Parked o = park(prd, 3, 1);
            std::string at = std::string(r.name) + " at " + std::to_string(prd) + " s";
            EXPECT_EQ(o.non_finite, "") << at;
            EXPECT_EQ(o.crashes, 0) << at;
            EXPECT_NEAR(o.run, first.run, 0.08f * first.run) << at;
        }
    }
}
