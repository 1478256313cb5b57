// An aircraft flies the same at every frame period the program uses: designs
// the rules take, flown 120 s with the period held at 60, 20 and 9 frames a
// second, stay finite, never crash where they are put back, and end the
// same way at every period.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"
#include "tests/support/scratch_files.h"

#include "flight/FLTCALC.h"
#include "flight/flight_values.h"
#include "flight/start_placement.h"
#include "platform/window.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_file.h"
#include "toolkit/design_checks.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// A second passes at every look at the clock, so that a crash's pause ends
// at once.
extern "C" long __wrap__Z13plat_clock_msv()
{
    static long now = 0;
    return now += 1000;
}

namespace {
int crashes = 0, at_restart = 0;
std::string crashed_with;
// A crash within this long of the last placement is a crash where the
// aircraft was put (the flight step's own measure).
const float RESTART_POINT = 2;
} // namespace

extern "C" void __real__Z11set_fltvarsi(int type_start);
extern "C" void __wrap__Z11set_fltvarsi(int type_start)
{
    if (type_start == 9 && msc.typestart == 7) {
        ++crashes;
        if (msc.init_time < RESTART_POINT) ++at_restart;
        const char* v = non_finite_flight_value();
        if (v && crashed_with.empty()) crashed_with = v;
    }
    __real__Z11set_fltvarsi(type_start);
}

namespace {
std::string scratch()
{
    return flyable_scratch("periods");
}

const planestruct& trainer_file()
{
    return trainer_as_filed();
}

// The most horsepower per engine that, weighed as the flight weighs engines,
// leaves a piston aircraft of this empty mass its airframe's share (a
// thousandth inside it, clear of rounding).
float most_hp(const planestruct& p)
{
    return (1 - AIRFRAME_SHARE) * p.m_empty / p.numen / engine_weight_ratio(1) * 0.999f;
}

// The trainer's airframe at another empty mass; its load and fuel in step.
void empty_mass(planestruct& p, float lb)
{
    float k = lb / p.m_empty;
    p.m_empty = lb;
    p.m_max *= k;
    p.m_fuel *= k;
    p.m_jettison *= k;
}

// Every length of the aircraft by k, its masses by k cubed.
void scaled(planestruct& p, float k)
{
    for (float* f : {p.Xarm, p.Yarm, p.Zarm, p.Croot, p.Ctip, p.semilen, p.body_r})
        for (int i = 0; i < 28; ++i) f[i] *= k;
    for (float* f : {&p.body_X[0][0][0], &p.body_Y[0][0][0], &p.body_Z[0][0][0]})
        for (size_t i = 0; i < sizeof p.body_X / sizeof(float); ++i) f[i] *= k;
    for (float* f : {&p.peX, &p.peY, &p.peZ, &p.misc_X, &p.misc_Y, &p.misc_Z, &p.cgZ, &p.cgY, &p.skidX, &p.skidY, &p.skidZ, &p.skidl, &p.ngearZ,
                     &p.ngearY, &p.mgearZ, &p.mgearX, &p.mgearY, &p.ngearZ_att, &p.ngearY_att, &p.mgearZ_att,
                     &p.mgearX_att, &p.mgearY_att, &p.wheelrad, &p.jatoZ, &p.jatoY})
        *f *= k;
    empty_mass(p, p.m_empty * k * k * k);
}

struct Design {
    const char* name;
    void (*make)(planestruct&);
};

const Design designs[] = {
    {"Trainer160hp", [](planestruct& p) { p.pmax = 160; }},
    {"Trainer400hp", [](planestruct& p) { p.pmax = 400; }},
    {"TrainerMostPower", [](planestruct& p) { p.pmax = most_hp(p); }},
    {"Airframe60lbMostPower", [](planestruct& p) { empty_mass(p, 60); p.pmax = most_hp(p); }},
    {"Airframe100lbMostPower", [](planestruct& p) { empty_mass(p, 100); p.pmax = most_hp(p); }},
    {"Airframe300lbMostPower", [](planestruct& p) { empty_mass(p, 300); p.pmax = most_hp(p); }},
    {"RacerMostPower", [](planestruct& p) { scaled(p, 1.6f); p.pmax = most_hp(p); }},
    // Long thin wings of the same area, a small engine.
    {"PoweredParaglider",
     [](planestruct& p) {
         empty_mass(p, 60);
         for (int w = 4; w <= 9; ++w) {
             p.semilen[w] *= 2;
             p.Croot[w] *= 0.5f;
             p.Ctip[w] *= 0.5f;
         }
         p.pmax = 15;
     }},
    {"Helicopter", [](planestruct& p) { p.is_heli = 1; }},
    {"Jet",
     [](planestruct& p) {
         p.entype = 4;
         p.tmax = 1000;
         p.fusewash = 0;
     }},
};

struct Outcome {
    std::string non_finite;   // what went non-finite, and when, or ""
    int crashes = 0;
    int at_restart = 0;       // crashes where the aircraft was put
    int stuck = 0;            // ended in "This aircraft cannot be flown here!"
};

std::string told(const Outcome& o)
{
    if (!o.non_finite.empty()) return "non-finite " + o.non_finite;
    if (o.stuck) return "cannot be flown here";
    return o.crashes ? "crashes" : "flies";
}

enum Start { AIR, RUNWAY };
const char* const start_names[] = {"from the air", "from the runway"};

// The air start's stick, pitch then roll, to each end and back.
void stick(float t)
{
    set.YK_ptch = set.YK_roll = set.YK_hdng = 0;
    if (t >= 10 && t < 12) set.YK_ptch = 1;
    if (t >= 20 && t < 21) set.YK_ptch = -1;
    if (t >= 30 && t < 32) set.YK_roll = -1;
    if (t >= 40 && t < 42) set.YK_roll = 1;
}

// Then, as a pilot would, the autopilot holds the heading and a height:
// left to itself the aircraft would meet the ground after a while, at a
// moment no frame period decides.
void autopilot(float height)
{
    if (ott.ALHOLD) return;
    rel.otto = rel.sttrim = 1;
    ott.HDSLCT = ott.ALHOLD = 1;
    nav.hdsel = 0;
    ott.al_hold = height;
    ott.vv_hold = 5;
}

// The aircraft now loaded flown `seconds` at full throttle with the frame
// period held at prd.
Outcome fly(Start start, float prd, float seconds)
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0;
    set.cus_Y = start == AIR ? 2000 : 0;
    set.cus_v = start == AIR ? 1.5f * msc.est_Vs : 0;
    set_fltvars(start == AIR ? 11 : 10);
    set.parkbrake = 0;
    crashes = at_restart = 0;
    crashed_with.clear();
    Outcome o;
    for (float t = 0; t < seconds; t += prd) {
        msc.prd = prd;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
        if (start == AIR) stick(t);
        // Once the stick is back, or off the runway.
        if (start == AIR ? t >= 45 : flt.Y - env.localh_cg > 15) autopilot(start == AIR ? 2000 : 600);
        mnw.time_elapsed += prd;
        update_flight();
        const char* v = non_finite_flight_value();
        if (!crashed_with.empty() || v) {
            o.non_finite = (crashed_with.empty() ? std::string(v) : crashed_with) + " at " + std::to_string(t) + " s";
            break;
        }
        if (msc.paused) {
            o.stuck = 1;
            break;
        }
    }
    o.crashes = crashes;
    o.at_restart = at_restart;
    return o;
}

const float PERIODS[] = {0.0167f, 0.05f, 0.11f};

class FramePeriods : public ::testing::TestWithParam<int> {};
} // namespace

// Each design the rules take, flown 120 s at full throttle from the air (the
// stick to each end and back) and from the runway (through lift-off), at 60,
// 20 and 9 frames a second: finite, no crash where it was put, and the same
// outcome at every period.
TEST_P(FramePeriods, ADesignTheRulesTakeFliesTheSameAtEveryPeriod)
{
    const Design& d = designs[GetParam()];
    pln = trainer_file();
    d.make(pln);
    ASSERT_EQ(plane_range_fault(), nullptr) << d.name;
    ASSERT_EQ(load_as_simulator(scratch() + "/" + d.name + ".acf"), "") << d.name;
    for (Start s : {AIR, RUNWAY}) {
        std::string first;
        for (float prd : PERIODS) {
            Outcome o = fly(s, prd, 120);
            std::string at = std::string(d.name) + " " + start_names[s] + " at " + std::to_string(prd) + " s";
            EXPECT_EQ(o.non_finite, "") << at;
            EXPECT_EQ(o.stuck, 0) << at;
            EXPECT_EQ(o.at_restart, 0) << at;
            if (first.empty()) first = told(o);
            EXPECT_EQ(told(o), first) << at << " (at " << PERIODS[0] << " s it " << first << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, FramePeriods, ::testing::Range(0, (int)(sizeof designs / sizeof designs[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(designs[i.param].name); });

// The trainer flown the same 60 s hands off at full throttle from the air, at
// 60 and at 9 frames a second, ends within 50 ft of height, 5 degrees of
// heading and 50 m (2 % of the 2.5 km flown) of itself: the steps follow the
// same flight, whatever the machine draws.
TEST(FramePeriodsTrainer, FlownHandsOffAtSixtyAndNineFramesASecondEndsInTheSamePlace)
{
    pln = trainer_file();
    ASSERT_EQ(load_as_simulator(scratch() + "/Trainer.acf"), "");
    double X[2], Y[2], Z[2];
    float psi[2];
    const float periods[2] = {0.0167f, 0.11f};
    for (int k = 0; k < 2; ++k) {
        fresh_world(0);
        atm.g = con.g;
        rel.hyd_rat = 1;
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 1000, set.cus_v = 1.5f * msc.est_Vs;
        set_fltvars(11);
        const int frames = (int)std::lround(60 / periods[k]);
        for (int f = 0; f < frames; ++f) {
            msc.prd = periods[k];
            for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
            mnw.time_elapsed += periods[k];
            update_flight();
        }
        EXPECT_EQ(crashes, 0);
        X[k] = flt.X - 60000, Y[k] = flt.Y, Z[k] = flt.Z + 80000, psi[k] = flt.psi;
    }
    EXPECT_NEAR(Y[1], Y[0], 50 * 0.3048);
    EXPECT_NEAR(fltwrap(psi[1] - psi[0], -180, 180), 0, 5);
    EXPECT_NEAR(std::hypot(X[1] - X[0], Z[1] - Z[0]), 0, 50);
}

namespace {
// Two engines of the first's kind, `beside` ft either side of the centre
// line, `ahead` ft before the centre of gravity and `below` ft under it.
void twin(planestruct& p, float beside, float ahead, float below)
{
    p.numen = 2;
    for (int e = 0; e < 2; ++e) {
        p.Xarm[e] = e ? beside : -beside;
        p.Yarm[e] = p.cgY - below;
        p.Zarm[e] = p.cgZ - ahead;
    }
}

// Jets of `lbf` each, and the speeds of a jet.
void jets(planestruct& p, float lbf)
{
    p.entype = 4;
    p.tmax = lbf;
    p.fusewash = 0;
    p.Vno = 300, p.Vne = 350;
}

// Masses of the class, lb: empty, maximum and fuel.
void masses(planestruct& p, float empty, float most, float fuel)
{
    p.m_empty = empty, p.m_max = most, p.m_fuel = fuel, p.m_jettison = 0;
}

// Real-world-like designs of every class a designer makes from the trainer,
// and crafted ones from the files beside the clone.
const Design real_designs[] = {
    {"TailDragger",
     [](planestruct& p) {
         // Mains a foot ahead of the centre of gravity, the tail wheel under the tail.
         p.mgearZ = p.cgZ - 1.5f;
         p.ngearZ = 19, p.ngearY = 2;
         p.pmax = 180;
     }},
    {"AerobaticTwoSeat", [](planestruct& p) { masses(p, 1400, 1900, 200), p.pmax = 300, p.ailn_up = p.ailn_dn = 30; }},
    {"Ultralight", [](planestruct& p) { scaled(p, 0.8f), masses(p, 250, 550, 30), p.pmax = 50; }},
    {"MotorGlider",
     [](planestruct& p) {
         for (int w = 4; w <= 7; ++w) p.semilen[w] *= 2, p.Croot[w] *= 0.5f, p.Ctip[w] *= 0.5f;
         masses(p, 1200, 1700, 100), p.pmax = 80;
     }},
    {"Stol",
     [](planestruct& p) {
         for (int w = 4; w <= 7; ++w) p.Croot[w] *= 1.25f, p.Ctip[w] *= 1.25f;
         masses(p, 1300, 2200, 250), p.pmax = 180;
     }},
    {"LightTwin", [](planestruct& p) { scaled(p, 1.15f), masses(p, 3000, 4200, 600), p.pmax = 180, twin(p, 7, 2, -2); }},
    {"TurbopropSingle", [](planestruct& p) { scaled(p, 1.3f), masses(p, 4500, 8000, 2000), p.entype = 3, p.pmax = 675; }},
    {"TurbopropTwin",
     [](planestruct& p) { scaled(p, 1.6f), masses(p, 7500, 12500, 2500), p.entype = 3, p.pmax = 850, twin(p, 10, 3, -2); }},
    {"LightJet", [](planestruct& p) { scaled(p, 1.4f), masses(p, 3500, 6000, 1500), jets(p, 1500), twin(p, 3, -8, -2); }},
    {"BusinessJet", [](planestruct& p) { scaled(p, 2), masses(p, 12000, 20000, 6000), jets(p, 4000), twin(p, 4, -12, -2); }},
    {"Airliner", [](planestruct& p) { scaled(p, 3.5f), masses(p, 90000, 150000, 40000), jets(p, 25000), twin(p, 18, 6, 3); }},
    {"LightHelicopter", [](planestruct& p) { p.is_heli = 1, masses(p, 900, 1370, 150), p.pmax = 124; }},
    {"Amphibian", [](planestruct& p) { on_floats(p, 4, 0.3f), masses(p, 1650, 2400, 250), p.pmax = 180; }},
    {"FormulaRacer", [](planestruct& p) { p = crafted_design("round6", "Formula racer.acf"); }},
    {"TurbineHelicopter", [](planestruct& p) { p = crafted_design("round6", "Turbine helicopter.acf"); }},
    {"UnlimitedRacer", [](planestruct& p) { p = crafted_design("round6", "Unlimited racer.acf"); }},
    // The trainer at five times its power: its engine weighs near its empty mass.
    {"Trainer800hp", [](planestruct& p) { p = crafted_design("round5", "Trainer 800 hp.acf"); }},
};

class RealDesigns : public ::testing::TestWithParam<int> {};
} // namespace

// Each real-world-like design is taken, and flies 60 s at full throttle
// from the air (the stick to each end and back) and from the runway, at 60
// and at 9 frames a second, with no number that is no longer one and no
// pause at a crash loop.
TEST_P(RealDesigns, TakenAndFliesAMinuteAtSixtyAndNineFramesASecond)
{
    const Design& d = real_designs[GetParam()];
    if (!std::filesystem::is_directory(BAD_INPUT_DIR)) GTEST_SKIP() << "no " << BAD_INPUT_DIR;
    pln = trainer_file();
    d.make(pln);
    ASSERT_EQ(plane_range_fault(), nullptr) << d.name;
    ASSERT_EQ(load_as_simulator(scratch() + "/" + d.name + ".acf"), "") << d.name;
    for (Start s : {AIR, RUNWAY}) {
        for (float prd : {0.0167f, 0.11f}) {
            Outcome o = fly(s, prd, 60);
            std::string at = std::string(d.name) + " " + start_names[s] + " at " + std::to_string(prd) + " s";
            EXPECT_EQ(o.non_finite, "") << at;
            EXPECT_EQ(o.stuck, 0) << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, RealDesigns, ::testing::Range(0, (int)(sizeof real_designs / sizeof real_designs[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(real_designs[i.param].name); });
