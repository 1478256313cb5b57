// Aircraft on the water fly the same at every frame period: a float plane or
// a hull at rest floats still from its first frame, and a hull at full
// throttle gets over the hump, or fails to, whatever the period.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"

#include "flight/FLTCALC.h"
#include "flight/flight_values.h"
#include "flight/start_placement.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {
int crashes = 0;
} // namespace

extern "C" void __real__Z11set_fltvarsi(int type_start);
extern "C" void __wrap__Z11set_fltvarsi(int type_start)
{
    if (type_start == 9 && msc.typestart == 7) ++crashes;
    __real__Z11set_fltvarsi(type_start);
}

namespace {
std::string scratch()
{
    return flyable_scratch("water");
}

const char* const ROUND = "round7";

int have_round()
{
    return std::filesystem::is_directory(std::string(BAD_INPUT_DIR) + "/" + ROUND);
}

// The trainer at `lb` empty on two floats 4 ft either side, without wheels,
// the floats sized to displace `share` of its maximum weight.
void float_plane(planestruct& p, float lb, float share)
{
    empty_mass(p, lb);
    p.gear_type = 1;
    // The float's volume per square foot of its widest section, its 16-sided
    // sections at the shares of on_floats along its stations.
    const float Z[7] = {-8, -5, -2, 2, 6, 9, 12}, R[7] = {0.2f, 0.8f, 1, 1, 0.9f, 0.6f, 0.2f};
    const float polygon = 8 * std::sin(2 * 3.14159265f / 16);
    float per_r2 = 0;
    for (int s = 0; s < 6; ++s) per_r2 += 0.5f * polygon * (R[s] * R[s] + R[s + 1] * R[s + 1]) * (Z[s + 1] - Z[s]);
    const float WATER_LB_PER_FT3 = 62.4f;
    float radius = std::sqrt(share * p.m_max / WATER_LB_PER_FT3 / (2 * per_r2));
    on_floats(p, 4, 0.3f, radius);
}

// The trainer's fuselage as a hull, no gear.
void hull(planestruct& p, float hp)
{
    p.gear_type = 1;
    p.pmax = hp;
}

// A small hull amphibian of the trainer's size: its fuselage the hull, its
// wheels retracted on the water, masses and power of its class.
void hull_amphibian(planestruct& p)
{
    p.gear_retract = 1;
    p.m_empty = 1555, p.m_max = 2690, p.m_fuel = 240, p.m_jettison = 0;
    p.pmax = 250;
}

struct Outcome {
    std::string non_finite;
    float fastest = 0;
    float speed_at[3] = {0, 0, 0};   // at 30, 60 and 120 s
    float lift_off = -1;             // first of a second off the water, s
    int crashes = 0;
};

// The aircraft now loaded put on the water at rest and flown `seconds`
// hands off at `throttle`, the frame period held at prd.
Outcome on_the_water(float prd, float throttle, float seconds)
{
    fresh_world(1);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 0, set.cus_v = 0;
    set_fltvars(22);
    set.parkbrake = 0;
    // Wheels up for a take-off from the water.
    set.gear_handle = 0;
    crashes = 0;
    Outcome r;
    float off_since = -1;
    int frames = (int)std::lround(seconds / prd);
    for (int f = 1; f <= frames; ++f) {
        float t = f * prd;
        msc.prd = prd;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        set.YK_ptch = set.YK_roll = set.YK_hdng = 0;
        mnw.time_elapsed += prd;
        update_flight();
        if (const char* v = non_finite_flight_value()) {
            r.non_finite = std::string(v) + " at " + std::to_string(t) + " s";
            break;
        }
        r.fastest = fltmax2(r.fastest, flt.v);
        for (int k = 0; k < 3; ++k)
            if (std::fabs(t - 30 * (1 << k)) < 0.5f * prd) r.speed_at[k] = flt.v;
        if (flt.onground) off_since = -1;
        else if (off_since < 0) off_since = t;
        if (r.lift_off < 0 && off_since >= 0 && t - off_since >= 1) r.lift_off = off_since;
    }
    r.crashes = crashes;
    return r;
}

const float PERIODS[] = {0.0167f, 0.025f, 0.05f, 0.11f};
// Frames short enough that their steps follow the water closely: what the
// flight is, against which each period is held.
const float SMALL_STEPS = 0.0042f;

struct Design {
    const char* name;
    const char* file;   // in the round's folder, or nullptr: built by `make`
    void (*make)(planestruct&);
};

// Floats of every size a designer gives them, over the masses of a model to
// a light aircraft, each with a tenth of a horsepower per pound, and hulls.
const Design afloat[] = {
    {"FloatPlane60lbFile", "Float plane 60 lb.acf", nullptr},
    {"TrainerHullFile", "Trainer hull.acf", nullptr},
    {"FloatPlane20lb", nullptr, [](planestruct& p) { float_plane(p, 20, 1.05f), p.pmax = 2; }},
    {"FloatPlane60lb", nullptr, [](planestruct& p) { float_plane(p, 60, 1.05f), p.pmax = 6; }},
    {"FloatPlane60lbBigFloats", nullptr, [](planestruct& p) { float_plane(p, 60, 2), p.pmax = 6; }},
    {"FloatPlane200lb", nullptr, [](planestruct& p) { float_plane(p, 200, 1.05f), p.pmax = 20; }},
    {"FloatPlane200lbBigFloats", nullptr, [](planestruct& p) { float_plane(p, 200, 2), p.pmax = 20; }},
    {"FloatPlaneTrainer", nullptr, [](planestruct& p) { float_plane(p, p.m_empty, 1.3f); }},
    {"TrainerHull", nullptr, [](planestruct& p) { hull(p, 160); }},
    {"HullAmphibian", nullptr, hull_amphibian},
};

// The design in pln, from its file or built from the trainer; "" when the
// file is not beside the clone.
std::string design(const Design& d)
{
    if (d.file) {
        if (!have_round()) return "";
        pln = crafted_design(ROUND, d.file);
    } else {
        pln = trainer_as_filed();
        d.make(pln);
    }
    return d.name;
}

class Afloat : public ::testing::TestWithParam<int> {};
class HullTakeOff : public ::testing::TestWithParam<int> {};
} // namespace

// Set on the water at rest at idle, each design is taken by the simulator's
// load and floats from its first frame at every period as small steps float
// it: finite, no crash, its bob up out of the water where it was set down as
// quick, and at the end drifting on its idle thrust as slowly.
TEST_P(Afloat, FloatsStillFromItsFirstFrameAtEveryPeriod)
{
    const Design& d = afloat[GetParam()];
    if (design(d).empty()) GTEST_SKIP() << "no " << BAD_INPUT_DIR << "/" << ROUND;
    ASSERT_EQ(load_as_simulator(scratch() + "/" + d.name + ".acf"), "") << d.name;
    const float seconds = 20;
    Outcome fine = on_the_water(SMALL_STEPS, 0, seconds);
    const float drift = flt.v;
    ASSERT_EQ(fine.non_finite, "") << d.name;
    EXPECT_LT(fine.fastest, 10) << d.name;
    EXPECT_LT(drift, 1.5f) << d.name;
    for (float prd : {0.0167f, 0.05f, 0.11f}) {
        Outcome o = on_the_water(prd, 0, seconds);
        std::string at = std::string(d.name) + " at " + std::to_string(prd) + " s";
        EXPECT_EQ(o.non_finite, "") << at;
        EXPECT_EQ(o.crashes, 0) << at;
        EXPECT_NEAR(o.fastest, fine.fastest, fltmax2(0.5f, 0.1f * fine.fastest)) << at;
        EXPECT_NEAR(flt.v, drift, 0.2f) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, Afloat, ::testing::Range(0, (int)(sizeof afloat / sizeof afloat[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(afloat[i.param].name); });

namespace {
// Hulls at full throttle, hands off, wheels up: the trainer's, held at the
// hump, and with more power over it, and the amphibian's, over it and off.
const Design hulls[] = {
    {"TrainerHullFile", "Trainer hull.acf", nullptr},
    {"TrainerHull", nullptr, [](planestruct& p) { hull(p, 160); }},
    {"TrainerHull200hp", nullptr, [](planestruct& p) { hull(p, 200); }},
    {"HullAmphibian", nullptr, hull_amphibian},
};
} // namespace

// A hull at full throttle on the water gets over the hump and off, or stays
// on it, as small steps fly it, at every period: the same outcome, its
// lift-off within 2 s and its speed after 30 s within 1 m/s of theirs.
TEST_P(HullTakeOff, GetsOffTheWaterOrNotAsSmallStepsDoAtEveryPeriod)
{
    const Design& d = hulls[GetParam()];
    if (design(d).empty()) GTEST_SKIP() << "no " << BAD_INPUT_DIR << "/" << ROUND;
    ASSERT_EQ(load_as_simulator(scratch() + "/" + d.name + ".acf"), "") << d.name;
    const float seconds = 60;
    Outcome fine = on_the_water(SMALL_STEPS, 1, seconds);
    ASSERT_EQ(fine.non_finite, "");
    for (float prd : PERIODS) {
        Outcome o = on_the_water(prd, 1, seconds);
        std::string at = std::string(d.name) + " at " + std::to_string(prd) + " s (lift-off " +
                         std::to_string(o.lift_off) + " s, small steps " + std::to_string(fine.lift_off) + " s)";
        EXPECT_EQ(o.non_finite, "") << at;
        EXPECT_EQ(o.lift_off >= 0, fine.lift_off >= 0) << at;
        if (o.lift_off >= 0 && fine.lift_off >= 0) EXPECT_NEAR(o.lift_off, fine.lift_off, 2) << at;
        EXPECT_NEAR(o.speed_at[0], fine.speed_at[0], 1) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, HullTakeOff, ::testing::Range(0, (int)(sizeof hulls / sizeof hulls[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(hulls[i.param].name); });
