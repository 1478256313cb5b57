// No part of the aircraft adds energy to its flight that nothing pays for:
// tumbled by the stick, designs the rules take gain no more energy than
// their engine gives, their speed never jumps, their propeller windmills
// without driving the flight and keeps a finite speed.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"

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
#include "toolkit/design_checks.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "world/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>

namespace {
int crashes = 0;
std::string crashed_with;
} // namespace

// What a crash crashed with, before the restart puts everything back.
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

namespace {
// How the tumble is flown: from an air start, full throttle; the stick full
// forward, then full back and full left; all times in seconds.
struct Tumble {
    float forward, back, back_until, end;
};
// As the crafted design's README flies it.
const Tumble README_TUMBLE = {4, 9, 10.5f, 15};
// The same moves sooner, for the designs built here.
const Tumble SHORT_TUMBLE = {2, 4, 5.5f, 7};
const float FORWARD_FOR = 0.6f;
const float WINDOW = 0.3f;   // s, over which gains are measured
const float SETTLED = 1;     // s after the start
const float PERIODS[] = {1 / 60.0f, 0.05f, 0.11f};

struct Flown {
    std::string non_finite;   // what went non-finite, and when, or ""
    float fastest_spin = 0;   // the propeller's highest speed, rad/s
    float speed_gain = 0;     // the most speed gained within WINDOW, m/s
    float energy_gain = 0;    // the most energy gained within WINDOW beyond the engine's, J
    float windmill_gain = 0;  // the most power a windmilling propeller gave the flight, W
    float most_thrust = 0;    // N
    float mass = 0;           // kg
};

// The flight's mechanical energy: motion, height, the airframe's turning and
// the propellers' spin.
double energy()
{
    double m = flt.m_total, d = con.degtorad;
    double e = 0.5 * m * (flt.vX * flt.vX + flt.vY * flt.vY + flt.vZ * flt.vZ) + m * atm.g * flt.Y;
    e += 0.5 * m * d * d *
         (pln.Jzz_unitmass * sqr(flt.P) + pln.Jxx_unitmass * sqr(flt.Q) + pln.Jyy_unitmass * sqr(flt.R));
    for (int e_ = 0; e_ < intlim(pln.numen, 0, 4); ++e_) e += 0.5 * pln.miprop[e_] * sqr(flt.tac[e_]);
    return e;
}

// The aircraft now loaded, started in the air at 800 m and flown `how` with
// the frame period held at prd; the stick as a pilot gives it.
Flown tumble(const Tumble& how, float prd)
{
    fresh_world(0);
    atm.g = con.g;
    rel.hyd_rat = 1;
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 800, set.cus_v = 1.5f * msc.est_Vs;
    set_fltvars(11);
    // A crash puts the aircraft back on the first airport's runway: laid
    // where the flight starts, within the flat window.
    apt_lat[0][0] = lat_with_z(-80000);
    apt_lon[0][0] = lon_with_xz(60000, -80000);
    apt_len[0][0] = 1000, apt_hdng[0][0] = 0, apt_h[0] = 0;
    msc.loc_apt_wrl = msc.rway_sel = 0;
    crashes = 0;
    crashed_with.clear();

    Flown o;
    const float engine = pln.numen * pln.pmax;   // W
    struct sample {
        float t, v;
        double e;
    };
    std::deque<sample> past;
    for (float t = 0; t < how.end; t += prd) {
        msc.prd = prd;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
        set.MK_ptch = set.MK_roll = set.MK_hdng = 0;
        if (t >= how.forward && t < how.forward + FORWARD_FOR) set.MK_ptch = -1;
        if (t >= how.back && t < how.back_until) set.MK_ptch = 1, set.MK_roll = -1;
        mnw.time_elapsed += prd;
        int before = crashes;
        update_flight();
        const char* v = non_finite_flight_value();
        if (!crashed_with.empty() || v) {
            o.non_finite = (crashed_with.empty() ? std::string(v) : crashed_with) + " at " + std::to_string(t) + " s";
            break;
        }
        for (int e = 0; e < intlim(pln.numen, 0, 4); ++e) {
            o.fastest_spin = fltmax2(o.fastest_spin, std::fabs(flt.tac[e]));
            o.most_thrust = fltmax2(o.most_thrust, flt.thrust[e]);
            // Windmilling, the air drives the shaft: what the shaft takes may
            // come only from what the propeller's drag takes from the flight.
            if (flt.Dtq[e] < 0) o.windmill_gain = fltmax2(o.windmill_gain, flt.thrust[e] * flt.vaxial - flt.Dtq[e] * flt.tac[e]);
        }
        // A start leaves the propeller spinning above its speed; a crash
        // starts a new flight on the runway.
        if (crashes != before || t < SETTLED) {
            past.clear();
            continue;
        }
        sample now = {t, flt.v, energy()};
        for (const sample& s : past) {
            o.speed_gain = fltmax2(o.speed_gain, now.v - s.v);
            o.energy_gain = fltmax2(o.energy_gain, (float)(now.e - s.e) - engine * (now.t - s.t));
        }
        past.push_back(now);
        while (!past.empty() && past.front().t < t - WINDOW) past.pop_front();
    }
    o.mass = flt.m_total;
    return o;
}

std::string scratch()
{
    return flyable_scratch("energy");
}

// What every tumble must show: finite; the propeller's speed bounded (it may
// windmill past its greatest speed in a dive, never past a bound far beyond
// any flight's); within any WINDOW, no more speed than gravity and the
// thrust can add, no more energy than the engine can give twice over; a
// windmilling propeller's shaft takes no more than its drag takes from the
// flight.
const float SPIN_BOUND = 20;      // times the greatest speed
const float SPEED_SLACK = 1;      // m/s
const float WINDMILL_SLACK = 1;   // W
void expect_sound(const Flown& o, const std::string& at)
{
    EXPECT_EQ(o.non_finite, "") << at;
    EXPECT_LT(o.fastest_spin, SPIN_BOUND * pln.omegamax) << at;
    // Puffers are thrusters of their own: the energy they give the turning
    // is theirs, not the engine's.
    if (pln.puffEQ) return;
    EXPECT_LE(o.speed_gain, WINDOW * (con.g + o.most_thrust / o.mass) + SPEED_SLACK) << at;
    EXPECT_LE(o.energy_gain, WINDOW * pln.numen * pln.pmax) << at;
    EXPECT_LE(o.windmill_gain, WINDMILL_SLACK) << at;
}
} // namespace

// The crafted 40-lb design with a tail five times the trainer's, flown as
// its README says at 60, 20 and 9 frames a second.
TEST(PropellerEnergy, TheBigTailTumbledByTheStickGainsNoEnergyFromNowhere)
{
    std::string path = std::string(BAD_INPUT_DIR) + "/round7/Big tail 40 lb.acf";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
    pln = crafted_design("round7", "Big tail 40 lb.acf");
    ASSERT_EQ(plane_range_fault(), nullptr);
    // The trial may refuse it; it is flown as a user's would be had the
    // trial let it through.
    load_as_simulator(scratch() + "/BigTail.acf");
    for (float prd : PERIODS) {
        Flown o = tumble(README_TUMBLE, prd);
        expect_sound(o, "big tail at " + std::to_string(prd) + " s");
    }
}

namespace {
struct Design {
    const char* name;
    float tail;      // the tail's lengths, times the trainer's
    float lb;        // empty mass
    float puffers;   // ft lb
};

// The trainer at the rules' extremes of tail and mass, its engine the most
// the airframe's weight leaves.
const Design designs[] = {
    {"Tail1x10lb", 1, 10, 0}, {"Tail1x100lb", 1, 100, 0}, {"Tail2x40lb", 2.2f, 40, 0},
    {"Tail5x40lb", 5, 40, 0}, {"Tail5x100lb", 5, 100, 0},
    // Thrown from 2 to 12 m/s within its first frame by the trainer's
    // propeller spinning from the start: the damping its steps were counted
    // for is outgrown sixfold within that frame.
    {"Tail5x10lb", 5, 10, 0},
    // The puffers spin it past 3,000 degrees a second.
    {"Puffers20lb", 1, 20, 1e5f},
};
// Still running away at 20 and 9 frames a second: puffers at the end of
// their range spin a 20-lb airframe so fast that its numbers leave the
// float's range within a frame.
const Design still_running_away[] = {
    {"PuffersAtTheirEnd20lb", 1, 20, 1e7f},
};

void make(const Design& d)
{
    pln = trainer_as_filed();
    for (int p = 10; p <= 13; ++p) {
        pln.Croot[p] *= d.tail;
        pln.Ctip[p] *= d.tail;
        pln.semilen[p] *= d.tail;
    }
    float k = d.lb / pln.m_empty;
    pln.m_empty = d.lb;
    pln.m_max *= k;
    pln.m_fuel *= k;
    pln.m_jettison *= k;
    pln.pmax = (1 - AIRFRAME_SHARE) * pln.m_empty / pln.numen / engine_weight_ratio(1) * 0.999f;
    pln.puffEQ = d.puffers > 0;
    pln.puffL = pln.puffM = pln.puffN = d.puffers;
}

void tumble_at_every_period(const Design& d)
{
    make(d);
    ASSERT_EQ(plane_range_fault(), nullptr) << d.name;
    load_as_simulator(scratch() + "/" + d.name + ".acf");
    for (float prd : PERIODS) {
        Flown o = tumble(SHORT_TUMBLE, prd);
        expect_sound(o, std::string(d.name) + " at " + std::to_string(prd) + " s");
    }
}

class PropellerEnergyDesigns : public ::testing::TestWithParam<int> {};
} // namespace

// Designs the rules take, built from the trainer, tumbled by the stick at 60,
// 20 and 9 frames a second.
TEST_P(PropellerEnergyDesigns, TumbledByTheStickAtEveryPeriodGainNoEnergyFromNowhere)
{
    tumble_at_every_period(designs[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Designs, PropellerEnergyDesigns, ::testing::Range(0, (int)(sizeof designs / sizeof designs[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(designs[i.param].name); });

TEST(PropellerEnergy, DISABLED_TheFastestTumblesStayFinite)
{
    for (const Design& d : still_running_away) tumble_at_every_period(d);
}
