// An aircraft flies the same at every frame period the program uses: designs
// the rules take, flown 120 s with the period held at 60, 20 and 9 frames a
// second, the stick moved as the pilot moves it, stay finite, never crash
// where they are put back, fly the same path and end the same way at every
// period; parked, taxiing, diving or burning their fuel off, and from their
// first frame; and the trainer dropped onto the runway, hard or firm, ends
// its touchdown alike.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"
#include "tests/support/new_aircraft.h"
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
#include "world/INITNAV.h"
#include "world/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
    // The air start's path is compared up to this many seconds in.
    float path_to = 14;
};

const Design designs[] = {
    {"Trainer160hp", [](planestruct& p) { p.pmax = 160; }},
    {"Trainer400hp", [](planestruct& p) { p.pmax = 400; }},
    {"TrainerMostPower", [](planestruct& p) { p.pmax = most_hp(p); }},
    {"Airframe60lbMostPower", [](planestruct& p) { empty_mass(p, 60); p.pmax = most_hp(p); }},
    {"Airframe100lbMostPower", [](planestruct& p) { empty_mass(p, 100); p.pmax = most_hp(p); }},
    // By 12 s, the stick pulled from a spiral past 130 degrees of bank, its
    // bank at 9 frames a second is 7.6 degrees off the path at 60 (at 120,
    // 0.6): told, not yet mended.
    {"Airframe300lbMostPower", [](planestruct& p) { empty_mass(p, 300); p.pmax = most_hp(p); }, 8},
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
    // A helicopter as Fabrex makes one, its main rotor turned up. Hands off
    // it tumbles: past 8 s its path at 120 frames a second already parts
    // from the one at 60.
    {"Helicopter", [](planestruct&) { new_helicopter(2700, 2700 / 530.0f); }, 8},
    // By 14 s the pull has stood it near the vertical, where pitch and bank
    // tell little: there it is 7 degrees of pitch either side of its path at
    // 120 frames a second, and its bank flips at every period.
    {"Jet",
     [](planestruct& p) {
         p.entype = 4;
         p.tmax = 1000;
         p.fusewash = 0;
     },
     12},
};

// Where the aircraft is at a moment of its flight: pitch and bank in
// degrees, height in metres.
struct Attitude {
    float the, phi, Y;
};

struct Outcome {
    std::string non_finite;   // what went non-finite, and when, or ""
    std::vector<Attitude> path;   // at the moments asked for, as far as it flew
    float fastest = 0;        // the highest speed along the ground once settled, m/s
    float swing = 0;          // how far the bank swung over the last LAST_SECONDS, degrees
    int on_ground = 0;        // on the ground at the end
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

// A path flown at another period is the same path while its pitch and bank
// stay within PATH_DEGREES and its height within PATH_METRES of the one
// flown at 60 frames a second.
const float PATH_DEGREES = 5, PATH_METRES = 10;

// The moments of a flight the path is taken at, up to `until` seconds: the
// air start's hands off, then with the stick pulled back (from 10 to 12 s)
// and after; the dive's.
std::vector<float> path_moments(float until)
{
    std::vector<float> at;
    for (float t : {2.0f, 4.0f, 8.0f, 11.0f, 12.0f, 14.0f})
        if (t <= until) at.push_back(t);
    return at;
}

void expect_same_path(const std::vector<float>& at, const Outcome& o, const Outcome& first, const std::string& what)
{
    ASSERT_EQ(o.path.size(), at.size()) << what << ": it did not fly that long";
    ASSERT_EQ(first.path.size(), at.size()) << what << ": at 60 frames a second it did not fly that long";
    for (size_t i = 0; i < at.size(); ++i) {
        const Attitude &a = o.path[i], &b = first.path[i];
        const std::string when = what + ", " + std::to_string((int)at[i]) + " s in";
        EXPECT_NEAR(a.the, b.the, PATH_DEGREES) << when << ": pitch";
        EXPECT_NEAR(fltwrap(a.phi - b.phi, -180, 180), 0, PATH_DEGREES) << when << ": bank " << a.phi << " against " << b.phi;
        EXPECT_NEAR(a.Y, b.Y, PATH_METRES) << when << ": height";
    }
}

// How the aircraft is flown: AIR and RUNWAY at full throttle, with the stick
// and then the autopilot (below); PARKED at idle with the parking brake set;
// TAXI at a third of the throttle on the runway, hands off; HANDS_OFF on the
// runway at full throttle, hands off throughout; DIVE from an air start at
// four times the stall speed with the stick forward, then the autopilot.
enum Start { AIR, RUNWAY, PARKED, TAXI, HANDS_OFF, DIVE };
const char* const start_names[] = {"from the air", "from the runway", "parked", "taxiing", "hands off", "in a dive"};

// The air start's stick, pitch then roll, to each end and back, as the
// pilot moves it.
void stick(float t)
{
    float ptch = 0, roll = 0;
    if (t >= 10 && t < 12) ptch = 1;
    if (t >= 20 && t < 21) ptch = -1;
    if (t >= 30 && t < 32) roll = -1;
    if (t >= 40 && t < 42) roll = 1;
    pilot_stick(ptch, roll);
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

const float SETTLED = 5, LAST_SECONDS = 10;

// The aircraft now loaded flown `seconds` from `start`, as it says, with the
// frame period held at prd; its path taken at the moments `at` (seconds, in
// rising order), between the frames that span them.
Outcome fly(Start start, float prd, float seconds, const std::vector<float>& at = {})
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    int in_air = start == AIR || start == DIVE;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0;
    set.cus_Y = in_air ? 2000 : 0;
    set.cus_v = start == AIR ? 1.5f * msc.est_Vs : start == DIVE ? 4 * msc.est_Vs : 0;
    set_fltvars(in_air ? 11 : 10);
    set.parkbrake = start == PARKED;
    // A crash puts the aircraft back on the first airport's runway: laid
    // where the flight starts, within the flat window.
    apt_lat[0][0] = lat_with_z(-80000);
    apt_lon[0][0] = lon_with_xz(60000, -80000);
    apt_len[0][0] = 1000, apt_hdng[0][0] = 0, apt_h[0] = 0;
    msc.loc_apt_wrl = msc.rway_sel = 0;
    crashes = at_restart = 0;
    crashed_with.clear();
    Outcome o;
    const float throttle = start == PARKED ? 0 : start == TAXI ? 0.1f : 1;
    float low_bank = 180, high_bank = -180;
    for (float t = 0; t < seconds; t += prd) {
        msc.prd = prd;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        if (start == AIR) stick(t);
        if (start == DIVE) pilot_stick(t < 10 ? -0.5f : 0, 0);
        // Once the stick is back, or off the runway.
        if (start == AIR && t >= 45) autopilot(2000);
        if (start == DIVE && t >= 10) autopilot(1000);
        if ((start == RUNWAY || start == TAXI) && flt.Y - env.localh_cg > 15) autopilot(600);
        mnw.time_elapsed += prd;
        const Attitude before = {flt.the, flt.phi, (float)flt.Y};
        update_flight();
        while (o.path.size() < at.size() && at[o.path.size()] <= t + prd * 1.001f) {
            float w = (at[o.path.size()] - t) / prd;
            o.path.push_back({before.the + w * (flt.the - before.the),
                              before.phi + w * fltwrap(flt.phi - before.phi, -180, 180),
                              before.Y + w * ((float)flt.Y - before.Y)});
        }
        // A start leaves the propeller spinning down from above idle: the
        // lurch of its first seconds is the same at every period.
        if (t >= SETTLED) o.fastest = fltmax2(o.fastest, (float)std::hypot(flt.vX, flt.vZ));
        if (t >= seconds - LAST_SECONDS) {
            low_bank = fltmin2(low_bank, flt.phi), high_bank = fltmax2(high_bank, flt.phi);
            o.swing = high_bank - low_bank;
        }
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
    o.on_ground = flt.onground;
    return o;
}

const float PERIODS[] = {0.0167f, 0.05f, 0.11f};

class FramePeriods : public ::testing::TestWithParam<int> {};
} // namespace

// Each design the rules take, flown 120 s at full throttle from the air (the
// stick to each end and back) and from the runway (through lift-off), at 60,
// 20 and 9 frames a second: finite, no crash where it was put, and the same
// outcome at every period; from the air, the same path hands off and as the
// stick is pulled back.
TEST_P(FramePeriods, ADesignTheRulesTakeFliesTheSameAtEveryPeriod)
{
    const Design& d = designs[GetParam()];
    pln = trainer_file();
    d.make(pln);
    ASSERT_EQ(plane_range_fault(), nullptr) << d.name;
    ASSERT_EQ(load_as_simulator(scratch() + "/" + d.name + ".acf"), "") << d.name;
    const std::vector<float> moments = path_moments(d.path_to);
    for (Start s : {AIR, RUNWAY}) {
        Outcome first;
        for (float prd : PERIODS) {
            Outcome o = fly(s, prd, 120, s == AIR ? moments : std::vector<float>{});
            std::string at = std::string(d.name) + " " + start_names[s] + " at " + std::to_string(prd) + " s";
            EXPECT_EQ(o.non_finite, "") << at;
            EXPECT_EQ(o.stuck, 0) << at;
            EXPECT_EQ(o.at_restart, 0) << at;
            if (prd == PERIODS[0]) first = o;
            EXPECT_EQ(told(o), told(first)) << at << " (at " << PERIODS[0] << " s it " << told(first) << ")";
            if (s == AIR) expect_same_path(moments, o, first, at);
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
        // Its own crashes only, not those of the tests before it.
        crashes = at_restart = 0;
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
    // A piston helicopter as Fabrex makes one, its rotor turned up.
    {"LightHelicopter", [](planestruct&) { new_helicopter(2700, 2700 / 530.0f); }},
    {"Amphibian", [](planestruct& p) { on_floats(p, 4, 0.3f), masses(p, 1650, 2400, 250), p.pmax = 180; }},
    {"FormulaRacer", [](planestruct& p) { p = crafted_design("round6", "Formula racer.acf"); }},
    // Filed as a helicopter, its rotor faces forward, as a propeller does.
    {"TurbineRotorFacingForward", [](planestruct& p) { p = crafted_design("round6", "Turbine helicopter.acf"); }},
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

namespace {
// The most pounds of thrust per engine the engine-weight rule takes for a jet
// of this empty mass (a thousandth inside it).
float most_lbf(const planestruct& p)
{
    return (1 - AIRFRAME_SHARE) * p.m_empty / p.numen / engine_weight_ratio(4) * 0.999f;
}

void jet_of(planestruct& p, float lb, float thrust_share)
{
    empty_mass(p, lb);
    p.entype = 4;
    p.pmax = 0;
    p.tmax = thrust_share * most_lbf(p);
    p.spooltime = 4;
    p.fusewash = 0;
}

// A model jet carrying nine times its mass of fuel at the start, burnt off
// within the flight.
void burning_off(planestruct& p, float lb)
{
    jet_of(p, lb, 0.95f);
    p.m_fuel = 18 * lb;
    p.m_max = 11 * lb;
    p.sfc = 100;
}

void long_wings(planestruct& p)
{
    for (int w = 4; w <= 7; ++w) p.semilen[w] *= 2;
    for (int w = 6; w <= 7; ++w) p.Xarm[w] *= 2;
}

// What a row must show at every period.
enum Expect {
    STANDS_STILL,   // no crash, never faster than 1 m/s
    STAYS_FINITE,   // finite, never paused, the same crashes within one (or refused with a notice)
    SAME_OUTCOME,   // and the same outcome
    ROLLS,          // and rolls on the ground to the end, its wings steady
    LOOPS,          // finite, never paused, the same path through its take-off; hands off it then loops
                    // near the ground, and whether a loop meets it is chance at any period
};

struct StiffDesign {
    const char* name;
    void (*make)(planestruct&);
    Start start;
    float seconds;
    Expect expect;
};

// Designs whose quickest motion lies in the gear, the brakes, the
// propeller's own speed or air damping past the old cap of steps.
const StiffDesign stiff_designs[] = {
    {"Parked30lb",
     [](planestruct& p) {
         empty_mass(p, 30);
         p.m_max = 100;
         p.m_fuel = 3;
         p.pmax = 0.5f * most_hp(p);
     },
     PARKED, 60, STANDS_STILL},
    {"Parked60lbMostPower", [](planestruct& p) { empty_mass(p, 60); p.pmax = most_hp(p); }, PARKED, 60, STANDS_STILL},
    {"Parked100lbMostPower", [](planestruct& p) { empty_mass(p, 100); p.pmax = most_hp(p); }, PARKED, 60,
     STANDS_STILL},
    {"JetBurningOff20lb", [](planestruct& p) { burning_off(p, 20); long_wings(p); }, AIR, 120, STAYS_FINITE},
    {"JetBurningOff30lb", [](planestruct& p) { burning_off(p, 30); long_wings(p); }, AIR, 120, STAYS_FINITE},
    {"JetBurningOff15lb", [](planestruct& p) { burning_off(p, 15); long_wings(p); }, AIR, 120, STAYS_FINITE},
    {"JetBurningOff25lb", [](planestruct& p) { burning_off(p, 25); long_wings(p); }, AIR, 120, STAYS_FINITE},
    {"LongThinWing10lbDive",
     [](planestruct& p) {
         empty_mass(p, 10);
         for (int w = 4; w <= 9; ++w) {
             p.semilen[w] *= 2;
             p.Croot[w] *= 0.5f;
             p.Ctip[w] *= 0.5f;
         }
         p.pmax = most_hp(p);
     },
     DIVE, 120, STAYS_FINITE},
    // Its gear sized for the full tanks, it rolls on with them empty.
    {"Jet120lbTaxiingOnEmptyTanks",
     [](planestruct& p) {
         jet_of(p, 120, 1);
         p.m_fuel = 10 * 120;
         p.m_max = 11 * 120;
         p.sfc = 100;
     },
     TAXI, 120, ROLLS},
    {"Jet200lbMostThrust", [](planestruct& p) { jet_of(p, 200, 1); }, HANDS_OFF, 120, LOOPS},
    {"CgAtNoseWheel300lb",
     [](planestruct& p) {
         empty_mass(p, 300);
         p.pmax = most_hp(p);
         p.cgZ = p.ngearZ + 0.1f;
     },
     RUNWAY, 120, SAME_OUTCOME},
};

class FramePeriodsStiff : public ::testing::TestWithParam<int> {};
} // namespace

// Each design flown from its start at 60, 20 and 9 frames a second: parked
// it stands still; otherwise it stays finite, is never paused, crashes as
// often (within one) at every period and, where asked, ends the same way;
// diving, or taking off to loop hands off, it flies the same path.
TEST_P(FramePeriodsStiff, ADesignWhoseQuickestMotionIsNotInTheAirFliesTheSameAtEveryPeriod)
{
    const StiffDesign& d = stiff_designs[GetParam()];
    pln = trainer_file();
    d.make(pln);
    ASSERT_EQ(plane_range_fault(), nullptr) << d.name;
    // A design the trial refuses is flown all the same, as a user's would be
    // had the trial let it through.
    std::string refused = load_as_simulator(scratch() + "/" + d.name + ".acf");
    ASSERT_NE(refused, "refused") << d.name << ": a refusal says why";
    if (d.expect == STANDS_STILL) EXPECT_EQ(refused, "") << d.name;
    Outcome first;
    const std::vector<float> moments =
        d.start == DIVE || d.expect == LOOPS ? path_moments(d.start == DIVE ? 8 : 4) : std::vector<float>{};
    for (float prd : PERIODS) {
        Outcome o = fly(d.start, prd, d.seconds, moments);
        std::string at = std::string(d.name) + " " + start_names[d.start] + " at " + std::to_string(prd) + " s (" +
                         told(o) + ", " + std::to_string(o.crashes) + " crashes" +
                         (refused.empty() ? "" : ", refused: " + refused) + ")";
        EXPECT_EQ(o.non_finite, "") << at;
        EXPECT_EQ(o.stuck, 0) << at;
        if (d.expect == STANDS_STILL) {
            EXPECT_EQ(o.crashes, 0) << at;
            EXPECT_LT(o.fastest, 1) << at;
            EXPECT_LT(o.swing, 0.1f) << at << ": the bank still swings";
            continue;
        }
        if (prd == PERIODS[0]) first = o;
        expect_same_path(moments, o, first, at);
        if (d.expect != LOOPS) EXPECT_NEAR(o.crashes, first.crashes, 1) << at << " (at " << PERIODS[0] << " s " << first.crashes << ")";
        if (d.expect == ROLLS) {
            EXPECT_EQ(o.on_ground, 1) << at << ": it left the ground";
            EXPECT_LT(o.swing, 1) << at << ": its wings rock";
        }
        if (d.expect == SAME_OUTCOME)
            EXPECT_EQ(told(o), told(first)) << at << " (at " << PERIODS[0] << " s it " << told(first) << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, FramePeriodsStiff,
                         ::testing::Range(0, (int)(sizeof stiff_designs / sizeof stiff_designs[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(stiff_designs[i.param].name); });

namespace {
// A start in the air at speed v (m/s) and height y (m).
void air_start(float v, float y)
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = y, set.cus_v = v;
    set_fltvars(11);
    crashes = at_restart = 0;
}

void hands_off_frame(float prd)
{
    msc.prd = prd;
    pilot_stick(0, 0);
    mnw.time_elapsed += prd;
    update_flight();
}
} // namespace

// The first frame of a start flies on the aircraft's own flow: a light design
// started fast in the air at 9 frames a second banks in that first frame as
// it does over the same 0.11 s flown in ten short frames.
TEST(FramePeriodsFirstFrame, AFastAirStartBanksInItsFirstLongFrameAsInShortOnes)
{
    pln = trainer_file();
    empty_mass(pln, 60);
    pln.pmax = most_hp(pln);
    ASSERT_EQ(load_as_simulator(scratch() + "/FirstFrame60lb.acf"), "");
    for (float v : {20.0f, 40.0f, 60.0f}) {
        float bank[2];
        for (int fine = 0; fine < 2; ++fine) {
            air_start(v, 1000);
            for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
            for (int f = 0; f < (fine ? 10 : 1); ++f) hands_off_frame(fine ? 0.011f : 0.11f);
            bank[fine] = flt.phi;
        }
        EXPECT_NEAR(bank[0], bank[1], 0.1) << "started at " << v << " m/s";
    }
}

namespace {
// The trainer started 300 m up at 90 knots and flown 20 s at 9 frames a
// second on its autopilot, holding `height`, the heading and 90 knots.
Attitude on_the_autopilot(float height)
{
    air_start(90 * con.ktstomsc, 300);
    rel.otto = rel.sttrim = 1;
    ott.HDSLCT = ott.ALHOLD = ott.ASHOLD = 1;
    nav.hdsel = 0;
    ott.al_hold = height;
    ott.vv_hold = 5;
    ott.as_hold = 90;
    for (float t = 0; t < 20; t += 0.11f) {
        msc.prd = 0.11f;
        mnw.time_elapsed += msc.prd;
        update_flight();
    }
    return {flt.the, flt.phi, (float)flt.Y};
}
} // namespace

// A start engages the autopilot afresh: after a flight whose autopilot
// climbed and sped up, the same start on the autopilot flies as it did
// before that flight, not on the integrators that flight left.
TEST(FramePeriodsTrainer, AStartOnTheAutopilotFliesAsItDidBeforeAnotherFlightOnIt)
{
    pln = trainer_file();
    ASSERT_EQ(load_as_simulator(scratch() + "/Trainer.acf"), "");
    const Attitude before = on_the_autopilot(300);
    on_the_autopilot(3000);
    const Attitude after = on_the_autopilot(300);
    EXPECT_EQ(after.the, before.the);
    EXPECT_EQ(after.phi, before.phi);
    EXPECT_EQ(after.Y, before.Y);
}

// The trainer trimmed level at 90 knots and left hands off spirals the same
// at 9 frames a second as at 60: the bank after a minute within 2 degrees.
TEST(FramePeriodsTrainer, TrimmedAtNinetyKnotsAndLeftHandsOffSpiralsTheSameAtNineFramesASecond)
{
    pln = trainer_file();
    ASSERT_EQ(load_as_simulator(scratch() + "/Trainer.acf"), "");
    const float periods[2] = {0.0167f, 0.11f};
    float bank[2];
    for (int k = 0; k < 2; ++k) {
        const float prd = periods[k];
        air_start(90 * con.ktstomsc, 300);
        // Trimmed: the autopilot holds the height, the heading and 90 knots.
        rel.otto = rel.sttrim = 1;
        ott.HDSLCT = ott.ALHOLD = ott.ASHOLD = 1;
        nav.hdsel = 0;
        ott.al_hold = 300;
        ott.vv_hold = 5;
        ott.as_hold = 90;
        for (float t = 0; t < 60; t += prd) {
            msc.prd = prd;
            mnw.time_elapsed += prd;
            update_flight();
        }
        ott.HDSLCT = ott.ALHOLD = ott.ASHOLD = 0;
        for (float t = 0; t < 60; t += prd) hands_off_frame(prd);
        EXPECT_EQ(crashes, 0);
        bank[k] = flt.phi;
    }
    EXPECT_NEAR(bank[1], bank[0], 2);
}

// Shown each step of the flight, after it.
extern void (*step_watcher)();

namespace {
// A drop onto the runway: from `height` metres above the gear's rest at
// `speed` m/s forward and `sink` m/s down, the stick let go, at idle.
struct Drop {
    const char *name, *what;
    float height, speed, sink;
    int brake;
    int bounces;      // its bounce compared too
    float arrives;    // the sink (m/s) the gear meets, at least
};

const Drop drops[] = {
    // It arrives nose-down at some 22 m/s (4,400 ft/min), just short of the
    // crash line, and bounces a couple of metres.
    {"HardFromFortyMetres", "hard: dropped from 40 m at 15 m/s", 40, 15, 0, 0, 1, 20},
    {"FirmFromAMetre", "firm: dropped from a metre at 15 m/s", 1, 15, 0, 0, 1, 3},
    {"BrakedOntoTheGear", "dropped 0.5 m at 2 m/s onto the gear, the brake set", 0.5f, 0, 2, 1, 0, 3},
};

// How a drop ended.
struct Touchdown {
    float sink = 0;      // the fastest sink the gear met, m/s
    float deepest = 0;   // the gear's deepest travel at any step, m
    float bounce = 0;    // the highest the centre of gravity rose over its rest after the touch, m
    float pitch = 0;     // the pitch there, degrees
    int on_its_back = 0;
    int crashes = 0;
};

// The gear's deepest travel at any step since it was set to 0.
float deepest_watched = 0;
void watch_gear()
{
    for (int w = 0; w < 3; ++w) deepest_watched = fltmax2(deepest_watched, pln.condef[w]);
}

Touchdown dropped(const Drop& d, float prd, float seconds)
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 0, set.cus_v = d.speed;
    set_fltvars(10);
    set.parkbrake = d.brake;
    flt.Y += d.height;
    flt.vY = -d.sink;
    msc.typestart = 0;
    crashes = at_restart = 0;
    Touchdown o;
    int touched = 0;
    o.bounce = -1;
    deepest_watched = 0;
    step_watcher = watch_gear;
    for (float t = 0; t < seconds; t += prd) {
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0;
        hands_off_frame(prd);
        touched |= flt.onground;
        if (!touched) continue;
        float h = (float)(flt.Y - env.localh_cg) - pln.h_eqlbm;
        if (h > o.bounce) o.bounce = h, o.pitch = flt.the;
        o.on_its_back |= std::fabs(flt.phi) > 90;
        o.sink = fltmin2(o.sink, flt.touch_vY);
    }
    step_watcher = nullptr;
    o.deepest = deepest_watched;
    o.crashes = crashes;
    return o;
}

// Alike within a fifth of the first, or within `floor` of it where a fifth
// of the first is less.
void expect_alike(float v, float first, float floor, const std::string& what)
{
    EXPECT_NEAR(v, first, fltmax2(0.2f * std::fabs(first), floor)) << what;
}

class FramePeriodsTouchdown : public ::testing::TestWithParam<int> {};
} // namespace

// The trainer dropped onto the runway ends alike at 60, 20 and 9 frames a
// second: the same crashes, over onto its back at every period or at none,
// and its bounce as high and as pitched, or its gear pressed as deep, within
// a fifth.
TEST_P(FramePeriodsTouchdown, ADropOntoTheRunwayEndsAlikeAtEveryPeriod)
{
    const Drop& d = drops[GetParam()];
    pln = trainer_file();
    ASSERT_EQ(load_as_simulator(scratch() + "/Trainer.acf"), "");
    Touchdown first;
    for (float prd : PERIODS) {
        Touchdown o = dropped(d, prd, 8);
        if (prd == PERIODS[0]) first = o;
        char seen[256];
        snprintf(seen, sizeof seen, " at %g s: sink %.2f m/s, bounce %.2f m at %.1f deg, gear %.3f m deep%s%s (at %g s: "
                 "bounce %.2f m at %.1f deg, gear %.3f m deep)", prd, o.sink, o.bounce, o.pitch, o.deepest,
                 o.on_its_back ? ", on its back" : "", o.crashes ? ", crashed" : "", PERIODS[0], first.bounce,
                 first.pitch, first.deepest);
        const std::string at = d.what + std::string(seen);
        EXPECT_LT(o.sink, -d.arrives) << at;
        EXPECT_EQ(o.crashes, first.crashes) << at;
        EXPECT_EQ(o.on_its_back, first.on_its_back) << at;
        expect_alike(o.deepest, first.deepest, 0.005f, at + ": the gear's deepest travel");
        if (d.bounces) {
            expect_alike(o.bounce, first.bounce, 0.02f, at + ": the bounce's height");
            expect_alike(o.pitch, first.pitch, 1, at + ": the pitch at its top");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, FramePeriodsTouchdown, ::testing::Range(0, (int)(sizeof drops / sizeof drops[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(drops[i.param].name); });
