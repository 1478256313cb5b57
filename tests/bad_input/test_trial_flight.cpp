// Every aircraft and situation the simulator takes flies: designs that keep
// every rule of the readers yet combine extremes, loaded as the simulator
// loads them, are either refused with the loader's notice or fly two seconds
// from every start a user has without a crash or a number that is not one.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"
#include "tests/support/scratch_files.h"
#include "tests/support/new_aircraft.h"

#include "flight/FLTCALC.h"
#include "flight/INITPLN.h"
#include "flight/contact.h"
#include "flight/element_coefficients.h"
#include "flight/flight_values.h"
#include "flight/start_placement.h"
#include "flight/trial_flight.h"
#include "platform/window.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "shell/prefs.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_file.h"
#include "toolkit/design_checks.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const char* const UNFLYABLE = "This aircraft has an unflyable design!";

std::string scratch()
{
    return flyable_scratch("trial");
}

const planestruct& trainer_file()
{
    return trainer_as_filed();
}

std::string load_design(const std::string& name)
{
    return load_as_simulator(scratch() + "/" + name);
}

// The flat world, with the hydraulics a start-up leaves working.
void flat_world(int water)
{
    fresh_world(water);
    atm.g = con.g;
    rel.hyd_rat = 1;
}

// What the last crash of a flight crashed with: the restart placement is
// watched, so that a number that is no longer one is seen before the
// restart puts the aircraft back.
std::string crashed_with;
// Every crash since the last flight began, named as crashed_with is.
std::vector<std::string> crashes;
} // namespace

extern "C" void __real__Z11set_fltvarsi(int type_start);
extern "C" void __wrap__Z11set_fltvarsi(int type_start)
{
    if (type_start == 9 && msc.typestart == 7) {
        const char* v = non_finite_flight_value();
        crashes.push_back(v ? v : "a crash");
        if (crashed_with.empty()) crashed_with = crashes.back();
    }
    __real__Z11set_fltvarsi(type_start);
}

namespace {
// Flies the placed aircraft two seconds at a throttle with the real flight
// step. Returns what went wrong, or "": a number that is not one, or, unless
// `crash_allowed`, any crash.
std::string fly_placed(float throttle, int crash_allowed = 0)
{
    crashed_with.clear();
    for (int frame = 1; frame <= 40; ++frame) {
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        mnw.time_elapsed += msc.prd;
        update_flight();
        std::string at = " at frame " + std::to_string(frame);
        if (crashed_with == "a crash" && crash_allowed) return "";
        if (!crashed_with.empty()) return "crashed with " + crashed_with + at;
        if (const char* v = non_finite_flight_value()) return std::string(v) + at;
    }
    return "";
}

struct Start {
    const char* name;
    int type, water;
    float height, throttle;
};
const Start starts[] = {
    {"in the air at part throttle", 11, 0, 300, 0.5f}, {"in the air at full throttle", 11, 0, 300, 1},
    {"on the runway at idle", 10, 0, 0, 0},            {"on the runway at full throttle", 10, 0, 0, 1},
    {"on the water at idle", 22, 1, 0, 0},             {"on the water at full throttle", 22, 1, 0, 1},
};

// Each start as the simulator places it, flown two seconds.
std::string flies_from_every_start()
{
    const int floats = meant_to_float();
    for (const Start& s : starts) {
        // A landplane is not put on the water.
        if (s.water && !floats) continue;
        flat_world(s.water);
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = s.height, set.cus_v = 0;
        set_fltvars(s.type);
        if (s.throttle > 0) set.parkbrake = 0;
        std::string bad = fly_placed(s.throttle);
        if (!bad.empty()) return std::string(s.name) + ": " + bad;
    }
    return "";
}

// Flies the placed aircraft as a user meets it, for `seconds`: at the
// longest frame period, the throttle asked for and following with its lag,
// and with `stick` the stick and pedals to each end and back once. Returns
// what went wrong, or "": a number that is no longer one, a crash loop that
// ends in its notice, or, with `at_rest`, any crash.
std::string fly_as_flown(float seconds, float throttle, int stick, int at_rest)
{
    static const float moves[][3] = {{1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {0, 1, 0},  {0, 0, 0},
                                     {0, -1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, -1}, {0, 0, 0}};
    const int HOLD = 4, MOVES = sizeof moves / sizeof moves[0];
    crashes.clear();
    crashed_with.clear();
    notices.clear();
    int frames = (int)std::lround(seconds / PRD_MAX);
    for (int frame = 0; frame < frames; ++frame) {
        const float* hand = stick && frame / HOLD < MOVES ? moves[frame / HOLD] : moves[1];
        set.MK_ptch = hand[0], set.MK_roll = hand[1], set.MK_hdng = hand[2];
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        msc.prd = PRD_MAX;
        mnw.time_elapsed += msc.prd;
        update_flight();
        std::string at = " at " + std::to_string((frame + 1) * PRD_MAX) + " s";
        for (const std::string& c : crashes)
            if (c != "a crash") return "no number: " + c + at;
        if (msc.paused) return "a crash loop" + at;
        if (at_rest && !crashes.empty()) return "a crash at rest" + at;
        if (const char* v = non_finite_flight_value()) return std::string(v) + at;
    }
    return "";
}

// Each start the simulator gives the loaded aircraft, flown as a user flies
// it for `seconds`.
std::string flies_as_flown_from_every_start(float seconds)
{
    const float Vs = msc.est_Vs;
    const int geared = pln.gear_type != 1;
    const struct {
        const char* name;
        int type, water;
        float height, speed, throttle;
        int stick;
    } all[] = {
        {"in the air at part throttle", 11, 0, 1000, 1.5f * Vs, 0.5f, 1},
        {"in the air at full throttle", 11, 0, 1000, 1.5f * Vs, 1, 1},
        // Without gear, the final approach: 1.5 nm out on a 3 degree slope.
        {"on the runway at idle", 10, 0, geared ? 0 : 145.0f, geared ? 0 : 1.2f * Vs, 0, 0},
        {"on the runway at full throttle", 10, 0, geared ? 0 : 145.0f, geared ? 0 : 1.2f * Vs, 1, 0},
        {"on the water at idle", 22, 1, 0, 0, 0, 0},
        {"on the water at full throttle", 22, 1, 0, 0, 1, 0},
    };
    const int floats = meant_to_float();
    for (const auto& s : all) {
        // A landplane is not put on the water.
        if (s.water && !floats) continue;
        flat_world(s.water);
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = s.height, set.cus_v = s.speed;
        set_fltvars(s.type);
        if (s.throttle > 0) set.parkbrake = 0;
        std::string bad = fly_as_flown(seconds, s.throttle, s.stick, s.speed == 0 && s.throttle == 0);
        if (!bad.empty()) return std::string(s.name) + ": " + bad;
    }
    return "";
}

// The design in pln (file units) is refused with the loader's notice or
// flies from every start. Returns what went wrong, or "".
std::string refused_or_flies(const std::string& what)
{
    // Any refusal is the loader's notice: the load ended in it.
    if (!load_design("Design.acf").empty()) return "";
    std::string bad = flies_from_every_start();
    return bad.empty() ? "" : what + ", " + bad;
}

std::string unpacked(const fs::path& xz)
{
    std::string plain = scratch() + "/" + xz.stem().string();
    std::string cmd = "xz -dc '" + xz.string() + "' > '" + plain + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return plain;
}

std::string round4()
{
    return std::string(BAD_INPUT_DIR) + "/round4";
}

// 2 pi r n / 60 at the tip limit of the ranges, ft/s.
const float TIP = 2500;
float rpm_at_tip(float radius_ft)
{
    return TIP * 60 / (2 * 3.14159265f * radius_ft);
}

// Every body point scaled (by sign) so that the farthest reaches the end of
// its range, 200 ft.
void body_to_ends(planestruct& p, float sign)
{
    float reach = 0;
    for (float* v : {&p.body_X[0][0][0], &p.body_Y[0][0][0], &p.body_Z[0][0][0]})
        for (int k = 0; k < 28 * 18 * 16; ++k) reach = std::fmax(reach, std::fabs(v[k]));
    for (float* v : {&p.body_X[0][0][0], &p.body_Y[0][0][0], &p.body_Z[0][0][0]})
        for (int k = 0; k < 28 * 18 * 16; ++k) v[k] *= sign * 200 / reach;
}

// A corner of the rules across fields, or single fields at their ends, on
// the bundled trainer (or, for a helicopter, Fabrex's New one): each number
// given (not 0) replaces the design's.
struct Corner {
    const char* name;
    int heli = 0;
    float mass_lb = 0, hp_per_lb = 0;            // empty and maximum mass, no fuel; power per empty mass
    float gearrat = 0, rpm = 0;                  // engine rpm at full power, from an idle of 0
    float radius = 0, chord = 0, blades = 0;     // of the first propeller or the rotor
    float body = 0;                              // every body point scaled to +-200 ft, by sign
};

// The most piston power per pound of empty mass whose engines, weighed as
// the flight weighs them, leave the airframe its share (a thousandth inside
// it, clear of rounding); past it the flight holds the engines there.
const float MOST_HP_PER_LB = (1 - AIRFRAME_SHARE) / 1.75f * 0.999f;
const Corner corners[] = {
    // 1 kg: the derivation refuses less.
    {"the lightest mass at the most power per mass", 0, 2.3f, MOST_HP_PER_LB},
    {"the trainer at the most power per mass", 0, 0, MOST_HP_PER_LB},
    {"the fastest rpm on the longest propeller", 0, 0, 0, 1, rpm_at_tip(60), 60},
    {"the fastest rpm on the shortest propeller", 0, 0, 0, 1, rpm_at_tip(1), 1},
    {"a tiny propeller at the most power", 0, 0, MOST_HP_PER_LB, 0, 0, 1, 0.01f, 1},
    {"a tiny propeller at the most power, slowest", 0, 0, MOST_HP_PER_LB, 1, 300, 1, 0.01f, 1},
    {"a helicopter at the lowest gear ratio", 1, 0, 0, 0.01f, 30},
    {"a helicopter at the highest gear ratio", 1, 0, 0, 100, 1e5f, 2},
    {"a helicopter's rotor at the tip limit", 1, 0, 0, 1, rpm_at_tip(20), 20},
    {"the fuselage scaled to 200 ft every way", 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {"the fuselage scaled to 200 ft every way, mirrored", 0, 0, 0, 0, 0, 0, 0, 0, -1},
    {"fractional blades", 0, 0, 0, 0, 0, 0, 0, 1.5f},
    {"a blade of a millionth", 0, 0, 0, 0, 0, 0, 0, 1e-6f},
    {"one blade", 0, 0, 0, 0, 0, 0, 0, 1},
    {"twenty blades", 0, 0, 0, 0, 0, 0, 0, 20},
};

void set_corner(planestruct& p, const Corner& c)
{
    if (c.mass_lb) {
        p.m_empty = p.m_max = c.mass_lb;
        p.m_fuel = p.m_jettison = 0;
    }
    if (c.hp_per_lb) p.pmax = c.hp_per_lb * p.m_empty;
    if (c.gearrat) {
        p.gearrat = c.gearrat;
        p.omegamin = 0;
        p.omegamax = c.rpm;
    }
    if (c.radius) p.semilen[0] = c.radius;
    if (c.chord) p.Croot[0] = p.Ctip[0] = c.chord;
    if (c.blades) p.numblades[0] = c.blades;
    if (c.body) body_to_ends(p, c.body);
}
} // namespace

TEST(TrialFlight, RoundFourAircraftAreRefusedWithTheNoticeOrFly)
{
    if (!fs::is_directory(round4())) GTEST_SKIP() << "no " << round4();
    int seen = 0;
    for (const auto& f : fs::directory_iterator(round4())) {
        std::string name = f.path().filename().string();
        if (name.rfind("aircraft-", 0) != 0) continue;
        clear_flight_world();
        ASSERT_EQ(read_plane_file("Round4.acf", unpacked(f.path()).c_str()), 1) << name;
        EXPECT_EQ(refused_or_flies(name), "");
        ++seen;
    }
    EXPECT_EQ(seen, 6);
}

TEST(TrialFlight, CornersOfTheRulesAreRefusedWithTheNoticeOrFly)
{
    for (const Corner& c : corners) {
        // A helicopter as Fabrex makes one, its rotor up.
        if (c.heli) new_helicopter(2700, 2700 / 530.0f);
        else pln = trainer_file();
        set_corner(pln, c);
        EXPECT_EQ(refused_or_flies(c.name), "");
    }
}

// Fractions of a blade are refused; whole blades that a range end gives fly.
TEST(TrialFlight, BladesAreWhole)
{
    for (float blades : {0.5f, 1.5f, 19.99f, 1e-30f}) {
        pln = trainer_file();
        pln.numblades[0] = blades;
        EXPECT_NE(load_design("Blades.acf").find(UNFLYABLE), std::string::npos) << blades;
    }
    for (float blades : {1.0f, 2.0f, 20.0f}) {
        pln = trainer_file();
        pln.numblades[0] = blades;
        EXPECT_EQ(load_design("Blades.acf"), "") << blades;
    }
}

// Real designs whose engines, weighed as the flight weighs them, would leave
// the airframe less than its share of the empty mass: an unlimited racer and
// a powered paraglider. The rules take them; the load holds the engines at
// what leaves the airframe its share and takes them, and they fly as a user
// flies them.
TEST(TrialFlight, PowerfulRealDesignsLoad)
{
    const struct {
        const char* name;
        float hp, empty_lb;
    } designs[] = {{"an unlimited racer", 3800, 6200}, {"a powered paraglider", 25, 40}};
    for (const auto& d : designs) {
        pln = trainer_file();
        pln.pmax = d.hp;
        float scale = d.empty_lb / pln.m_empty;
        pln.m_empty = d.empty_lb;
        pln.m_max *= scale;
        pln.m_fuel *= scale;
        ASSERT_GT(engine_weight_lb(1, d.hp, 0), (1 - AIRFRAME_SHARE) * d.empty_lb) << d.name;
        const char* fault = plane_range_fault();
        EXPECT_EQ(fault, nullptr) << d.name << ": " << fault;
        EXPECT_EQ(load_design("Powerful.acf"), "") << d.name;
        EXPECT_EQ(flies_as_flown_from_every_start(10), "") << d.name;
    }
}

namespace {
// A program folder beside the bundled one whose airfoils folder also holds
// `name`: the bundled airfoil `from` with the lift column of its tables
// times `factor`. Returns the folder.
std::string program_with_airfoil(const std::string& name, const std::string& from, float factor)
{
    const std::string program = scratch() + "/program/";
    fs::create_directories(program + "airfoils");
    for (const auto& e : fs::directory_iterator(PROGRAM_DIR)) {
        fs::path link = program + e.path().filename().string();
        if (e.path().filename() != "airfoils" && !fs::exists(fs::symlink_status(link))) fs::create_symlink(e.path(), link);
    }
    for (const auto& e : fs::directory_iterator(PROGRAM_DIR "/airfoils")) {
        fs::path link = program + "airfoils/" + e.path().filename().string();
        if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(e.path(), link);
    }
    std::ifstream in(std::string(PROGRAM_DIR "/airfoils/") + from);
    std::ofstream out(program + "airfoils/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The table rows of three numbers: angle, lift, drag.
        double a, cl, cd;
        char rest;
        if (sscanf(line.c_str(), "%lf %lf %lf %c", &a, &cl, &cd, &rest) == 3) {
            char row[200];
            snprintf(row, sizeof row, "%g %g %g", a, cl * factor, cd);
            line = row;
        }
        out << line << "\n";
    }
    EXPECT_TRUE(out.good());
    return program;
}

// The program folder whose airfoils hold "Runaway tip.afl": the trainer's
// tip airfoil with its lift times 1e20.
std::string program_with_runaway_tip()
{
    const planestruct& trainer = trainer_file();
    std::string from;
    for (int p = 4; p <= 9 && from.empty(); ++p)
        if (trainer.Tafl0[p][0]) from = trainer.Tafl0[p];
    EXPECT_FALSE(from.empty());
    return program_with_airfoil("Runaway tip.afl", from, 1e20f);
}

// The trainer with that airfoil at the tips of its wings.
planestruct trainer_with_runaway_tips()
{
    planestruct p = trainer_file();
    for (int w = 4; w <= 9; ++w) {
        if (!p.Tafl0[w][0]) continue;
        copy_bounded(p.Tafl0[w], "Runaway tip.afl", 400);
        copy_bounded(p.Tafl1[w], "Runaway tip.afl", 400);
    }
    return p;
}
} // namespace

// The trial flies the aircraft's own airfoils, whatever flew before: a tip
// airfoil of its own whose lift runs away is refused, loaded at the start
// of a run and after the trainer.
TEST(TrialFlight, ATipAirfoilOfItsOwnIsFlown)
{
    const std::string program = program_with_runaway_tip();
    for (int after_trainer : {0, 1}) {
        if (after_trainer) {
            pln = trainer_file();
            ASSERT_EQ(load_design("Trainer.acf"), "");
        } else {
            memset(foil_share, 0, sizeof foil_share);   // as the program starts
        }
        pln = trainer_with_runaway_tips();
        std::string why = load_as_simulator(scratch() + "/Runaway tip.acf", program);
        EXPECT_NE(why.find(UNFLYABLE), std::string::npos) << after_trainer << ": " << why;
    }
}

// Refused from the menu while the trainer flies, an aircraft whose tip
// airfoils differ from its roots leaves the trainer's airfoil sharing as it
// was: the trainer flies on with its own tables.
TEST(TrialFlight, ARefusedLoadLeavesTheAirfoilSharingAsItWas)
{
    const std::string program = program_with_runaway_tip();
    pln = trainer_file();
    ASSERT_EQ(load_design("Trainer.acf"), "");
    int shared[28][4];
    memcpy(shared, foil_share, sizeof shared);

    pln = trainer_with_runaway_tips();
    const std::string path = scratch() + "/Runaway tip.acf";
    ASSERT_EQ(write_plane_file(path.c_str()), 1);
    pln = trainer_file();
    copy_bounded(pln.C_file, "Runaway tip.acf", 400);
    copy_bounded(pln.C_path, path.c_str(), 400);
    copy_bounded(app_path, program.c_str(), 400);
    notices.clear();
    done_initing = 1;   // a flight under way
    load_plane();
    done_initing = 0;
    app_path[0] = 0;
    inf1.close();
    inf1.clear();
    ASSERT_EQ(plane_refused, 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(UNFLYABLE), std::string::npos) << notices[0];
    EXPECT_EQ(memcmp(shared, foil_share, sizeof shared), 0);
}

// Designs that only the flight the user flies shows: the trial takes each
// only when it flies from every start the simulator gives it, at the
// longest frame period with the controls moved; a refusal says what fails
// and where in Fabrex to look.
TEST(TrialFlight, DesignsAreJudgedByTheFlightTheUserFlies)
{
    const struct {
        const char* name;
        void (*design)(planestruct&);
        int taken;             // 1: must be taken; 0: either
        const char* notice;    // a refusal's words
    } rows[] = {
        {"puffers at their end", [](planestruct& p) { p.puffL = p.puffM = p.puffN = 1e7f; }, 0, "Fabrex"},
        {"the CG just behind the nose gear", [](planestruct& p) { p.cgZ = p.ngearZ + 0.05f; }, 0,
         "Weight & Balance"},
        {"without gear, a floatplane", [](planestruct& p) { p.gear_type = 1; }, 1, ""},
    };
    for (const auto& r : rows) {
        pln = trainer_file();
        r.design(pln);
        std::string why = load_design("Design.acf");
        if (!why.empty()) {
            EXPECT_FALSE(r.taken) << r.name << ": " << why;
            EXPECT_NE(why.find(UNFLYABLE), std::string::npos) << r.name << ": " << why;
            EXPECT_NE(why.find(r.notice), std::string::npos) << r.name << ": " << why;
            continue;
        }
        EXPECT_EQ(flies_as_flown_from_every_start(10), "") << r.name;
    }
}

TEST(TrialFlight, TheBundledTrainerLoadsAndFliesFromEveryStart)
{
    pln = trainer_file();
    ASSERT_EQ(load_design("Trainer.acf"), "");
    EXPECT_EQ(flies_from_every_start(), "");
}

namespace {
// The trainer loaded and started 300 m over the flat world.
bool trainer_in_flight()
{
    pln = trainer_file();
    if (load_design("Trainer.acf") != "") return false;
    flat_world(0);
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_Y = 300, set.cus_v = 0, set.cus_psi = 30;
    set_fltvars(11);
    return true;
}

void fly_steps(int n)
{
    for (int k = 0; k < n; ++k) {
        mnw.time_elapsed += msc.prd;
        update_flight();
    }
}
} // namespace

// The trial leaves every record as it found it, and says nothing.
TEST(TrialFlight, TheTrialLeavesNoTrace)
{
    ASSERT_TRUE(trainer_in_flight());
    fly_steps(7);
    notices.clear();
    auto snap = [] {
        std::vector<unsigned char> all;
        auto add = [&all](const void* p, size_t n) {
            const unsigned char* b = (const unsigned char*)p;
            all.insert(all.end(), b, b + n);
        };
        add(&pln, sizeof pln), add(&flt, sizeof flt), add(&env, sizeof env), add(&atm, sizeof atm);
        add(&ott, sizeof ott), add(&rel, sizeof rel), add(&msc, sizeof msc), add(&nav, sizeof nav);
        add(&pat, sizeof pat), add(&grf, sizeof grf), add(&set, sizeof set), add(&ins, sizeof ins);
        add(&con, sizeof con), add(&scn, sizeof scn), add(o_down, sizeof o_down), add(planexyz, sizeof planexyz);
        add(on_water, sizeof on_water), add(traf_xyzvh, sizeof traf_xyzvh);
        return all;
    };
    std::vector<unsigned char> before = snap();
    unsigned int random = toolkit_rand_state();
    EXPECT_EQ(trial_flight_fault(), nullptr);
    EXPECT_TRUE(snap() == before);
    EXPECT_EQ(toolkit_rand_state(), random);
    EXPECT_TRUE(notices.empty());
}

namespace {
// The flight flown on 40 steps from where it is now, in a forked copy of
// the program, with or without a trial first.
flightstruct flown_on(int with_trial)
{
    flightstruct out{};
    int fd[2];
    if (pipe(fd) != 0) return out;
    pid_t pid = fork();
    if (pid == 0) {
        if (with_trial && trial_flight_fault()) _exit(1);
        fly_steps(40);
        ssize_t n = write(fd[1], &flt, sizeof flt);
        _exit(n == (ssize_t)sizeof flt ? 0 : 1);
    }
    close(fd[1]);
    size_t got = 0;
    while (got < sizeof out) {
        ssize_t n = read(fd[0], (char*)&out + got, sizeof out - got);
        if (n <= 0) break;
        got += (size_t)n;
    }
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(got, sizeof out);
    return out;
}

void expect_flown_on_alike(const char* what)
{
    flightstruct without = flown_on(0);
    flightstruct with = flown_on(1);
    EXPECT_EQ(memcmp(&without, &with, sizeof without), 0)
        << what << ": height " << without.Y << " against " << with.Y << ", pitch " << without.the << " against "
        << with.the << ", bank " << without.phi << " against " << with.phi << ", throttle " << without.thro[0]
        << " against " << with.thro[0];
}
} // namespace

// What the flight remembers between steps outside its records (the
// autopilot's integrators, the wheels' holds, the hover wander's phases) is
// the same after a trial: a flight with a trial between two steps flies on
// exactly as one without. Both go on from one moment of one flight, in two
// forked copies of it: the trainer on its autopilot, and Fabrex's New
// helicopter on the runway, its throttle opening, wandering in its own wash.
TEST(TrialFlight, AFlightFliesOnAfterATrialAsWithoutOne)
{
    ASSERT_TRUE(trainer_in_flight());
    rel.otto = 1;
    ott.ALHOLD = ott.ASHOLD = 1;
    ott.al_hold = (float)flt.hind + 60;
    ott.vv_hold = 5;
    ott.as_hold = 110;
    fly_steps(20);
    expect_flown_on_alike("the trainer");

    new_helicopter(2700, 2700 / 530.0f);
    ASSERT_EQ(load_design("Helicopter.acf"), "");
    flat_world(0);
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_Y = 0, set.cus_v = 0, set.cus_psi = 30;
    set_fltvars(10);
    set.parkbrake = 0;
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
    fly_steps(60);
    expect_flown_on_alike("the helicopter");
}

namespace {
// Flies until the flight pauses at the notice of crashes at the restart;
// the frames it took.
int frames_to_the_pause()
{
    notices.clear();
    int frames = 0;
    while (!msc.paused && frames < 50) {
        mnw.time_elapsed += msc.prd;
        update_flight();
        ++frames;
    }
    EXPECT_TRUE(msc.paused);
    EXPECT_EQ(notices.size(), 1u);
    if (!notices.empty())
        EXPECT_NE(notices[0].find("This aircraft cannot be flown here!"), std::string::npos) << notices[0];
    EXPECT_EQ(non_finite_flight_value(), nullptr);
    return frames;
}

// The trainer on the runway, upside down wherever it is put: every step on
// the ground is a crash.
void upside_down_on_the_runway()
{
    msc.paused = 0;
    msc.typestart = 7;
    set_fltvars(9);
    pln.the_eqlbm = 150;
    msc.typestart = 7;
    set_fltvars(9);
}
} // namespace

// A crash as soon as the aircraft is put back, again and again, ends in a
// notice and a paused flight instead of a freeze at every step; a new start
// or a new aircraft counts its crashes afresh.
TEST(TrialFlight, CrashesAtTheRestartPointEndInANotice)
{
    pln = trainer_file();
    ASSERT_EQ(load_design("Trainer.acf"), "");
    flat_world(0);
    upside_down_on_the_runway();
    int frames = frames_to_the_pause();
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 5);
    // Another start.
    upside_down_on_the_runway();
    EXPECT_EQ(frames_to_the_pause(), frames) << "after a new start";
    // Another aircraft.
    pln = trainer_file();
    ASSERT_EQ(load_design("Trainer.acf"), "");
    flat_world(0);
    msc.paused = 1;
    upside_down_on_the_runway();
    EXPECT_EQ(frames_to_the_pause(), frames) << "after a new aircraft";
}

// Thrown out of the air, or past any speed a design can reach, the aircraft
// has crashed, as with a number that is no longer one: it is put back.
TEST(TrialFlight, LeavingTheAirOrARunawaySpeedIsACrash)
{
    const struct {
        const char* name;
        double Y, vX;
    } cases[] = {
        {"above the air", 1.2e5, 100},
        // In air too thin to slow it.
        {"past any speed", 9e4, 2e4},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(trainer_in_flight());
        fly_steps(3);
        flt.Y = c.Y;
        flt.vX = c.vX;
        crashed_with.clear();
        fly_steps(1);
        EXPECT_EQ(crashed_with, "a crash") << c.name;
        EXPECT_LT(flt.Y, 1e4) << c.name;
    }
}

namespace {
std::vector<std::string> saved_situation()
{
    return ::saved_situation(scratch() + "/Saved.sit");
}

// The situation opened as the simulator opens it, over the sea and, when it
// starts high enough that only a pilot could fly it into the ground, over
// land: "refused" with the damaged-file notice, else what went wrong in two
// seconds at full throttle, or "".
std::string situation_flies(const std::vector<std::string>& lines, const std::string& what, int over_land = 1)
{
    std::string path = scratch() + "/Edited.sit";
    {
        std::ofstream out(path);
        for (const auto& l : lines) out << l << '\n';
    }
    for (int water : {1, 0}) {
        if (!water && !over_land) break;
        flat_world(water);
        notices.clear();
        if (grab_prefs(path.c_str(), 202, 1) != 1) {
            if (notices.size() == 1 && notices[0].find("damaged") != std::string::npos) return "refused";
            return what + ": refused without the notice";
        }
        fixture_world(0);
        if (water) memset(on_water, 1, sizeof on_water);
        cus_to_region();
        set_fltvars(10);
        set.parkbrake = 0;
        // Past its never-exceed speed the aircraft loses a wing and may well
        // crash: a crash is flying, a number that is not one is not.
        std::string bad = fly_placed(1, 1);
        if (!bad.empty()) return what + (water ? ", over the sea: " : ", over land: ") + bad;
    }
    return "";
}

// The line of the saved situation that a range of the reader governs, by
// its place among the ranges.
int line_of_range(int i)
{
    int line;
    double lo, hi;
    return situation_line_range(i, &line, &lo, &hi) ? line : -1;
}
} // namespace

// The fastest start the reader allows, low over land and sea, in the
// coldest and hottest air, the lowest and highest pressure, and the
// roughest seas: refused with the notice, or it flies.
TEST(TrialFlight, SituationsAtTheExtremesOfAirAndSeaAreRefusedOrFly)
{
    pln = trainer_file();
    ASSERT_EQ(load_design("Trainer.acf"), "");
    std::vector<std::string> saved = saved_situation();
    ASSERT_EQ(situation_flies(saved, "as saved"), "");
    // The start's height and speed are the file's last two lines.
    const int height = (int)saved.size() - 2, speed = (int)saved.size() - 1;
    char buf[64];
    // The air and sea lines and their ranges.
    struct Extreme {
        int line;
        double lo, hi;
    };
    std::vector<Extreme> extremes;
    for (int i = 0; line_of_range(i) >= 0; ++i) {
        int line;
        double lo, hi;
        situation_line_range(i, &line, &lo, &hi);
        // The sea-level temperature and pressures, the wind, shear and
        // turbulence, and the waves' height, length and speed.
        for (int air_or_sea : {6, 7, 8, 17, 19, 20, 21, 22, 23})
            if (line == air_or_sea) extremes.push_back({line, lo, hi});
    }
    ASSERT_EQ(extremes.size(), 9u);
    // The fastest speed the file may hold; the reader's start-speed limit
    // then makes it the fastest start the air allows.
    double fastest = 0;
    for (int i = 0; line_of_range(i) >= 0; ++i) {
        int line;
        double lo, hi;
        situation_line_range(i, &line, &lo, &hi);
        if (1 + line == speed) fastest = hi;
    }
    ASSERT_GT(fastest, 300);
    int flown = 0;
    for (double y : {1.0, 50.0}) {
        for (const Extreme& e : extremes) {
            for (double v : {e.lo, e.hi}) {
                std::vector<std::string> lines = saved;
                snprintf(buf, sizeof buf, "%.6f", fastest);
                lines[speed] = buf;
                snprintf(buf, sizeof buf, "%.6f", y);
                lines[height] = buf;
                int whole = saved[1 + e.line].find('.') == std::string::npos;
                if (whole) snprintf(buf, sizeof buf, "%d", (int)std::lround(v));
                else snprintf(buf, sizeof buf, "%.6f", v);
                lines[1 + e.line] = buf;
                std::string what = "line " + std::to_string(e.line) + " = " + buf + " at " + std::to_string(y) + " m";
                std::string bad = situation_flies(lines, what, y > 10);
                if (bad != "refused") {
                    EXPECT_EQ(bad, "");
                }
                ++flown;
            }
        }
    }
    EXPECT_GT(flown, 10);
}

// Both are the simulator's own situations with a few lines changed: the
// start-speed limit in the file's own air and the start clear of the waves
// make them fly, so neither needs refusing.
TEST(TrialFlight, RoundFourSituationsFly)
{
    if (!fs::is_directory(round4())) GTEST_SKIP() << "no " << round4();
    int seen = 0;
    for (const auto& f : fs::directory_iterator(round4())) {
        if (f.path().extension() != ".sit") continue;
        pln = trainer_file();
        ASSERT_EQ(load_design("Trainer.acf"), "");
        std::ifstream in(f.path());
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        // The file saved over the waves starts a metre above them.
        std::string name = f.path().filename().string();
        EXPECT_EQ(situation_flies(lines, name, name.find("waves") == std::string::npos), "");
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

// A propeller of the smallest size the rules take, on the trainer's own
// engine: next to no inertia, yet it spins up no faster than the engine can
// turn it, and the aircraft flies.
TEST(TrialFlight, APropellerOfNextToNoInertiaFlies)
{
    pln = trainer_file();
    pln.semilen[0] = 1;
    pln.Croot[0] = pln.Ctip[0] = 0.01f;
    pln.numblades[0] = 1;
    ASSERT_EQ(load_design("Tiny.acf"), "");
    EXPECT_EQ(flies_from_every_start(), "");
}

// A start at a flying speed over the sea stands clear of the crests, by the
// height it could lose in a tenth of a second; afloat, it floats.
TEST(TrialFlight, AFastStartOverTheSeaStandsClearOfTheWaves)
{
    pln = trainer_file();
    ASSERT_EQ(load_design("Trainer.acf"), "");
    for (float v : {0.0f, 100.0f, 300.0f}) {
        flat_world(1);
        atm.wave_amp = 10 * 0.3048f, atm.wave_length = 2 * 0.3048f;
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 1, set.cus_v = v;
        set_fltvars(10);
        float least = v > 0 ? 0.5f * atm.wave_amp + pln.h_eqlbm + 0.1f * v : pln.h_eqlbm;
        EXPECT_NEAR(flt.Y, std::fmax(least, 1.0f), 1e-3) << v;
    }
}

namespace {
// The fifth round's designs: each the trainer with a few fields changed,
// each once taken by every rule, yet its flight depended on the frame
// period.
const char* const round_five[] = {
    "Trainer 800 hp.acf", "Trainer 60 lb.acf", "Light trainer 414 hp.acf", "Jet trainer.acf",
    "Trainer incidence 359.acf",
};

struct RoundFive : testing::TestWithParam<const char*> {};
} // namespace

// Whatever the load takes flies two minutes at the longest frame period from
// every start the simulator gives it, with the controls moved in the air:
// never a number that is no longer one, a crash at rest or a crash loop.
// What it refuses, it refuses with the loader's notice.
TEST_P(RoundFive, TakenOrRefusedEachFliesTwoMinutesAtTheLongestFramePeriod)
{
    const std::string path = std::string(BAD_INPUT_DIR) + "/round5/" + GetParam();
    if (!fs::exists(path)) GTEST_SKIP() << "no " << path;
    clear_flight_world();
    ASSERT_EQ(read_plane_file("Round5.acf", path.c_str()), 1);
    std::string why = load_design("Round5.acf");
    // Taken with a notice, it goes on to fly.
    if (!why.empty() && why.find("I will let you go flying") == std::string::npos) {
        EXPECT_NE(why.find("This aircraft"), std::string::npos) << why;
        return;
    }
    EXPECT_EQ(flies_as_flown_from_every_start(120), "");
}

INSTANTIATE_TEST_SUITE_P(TrialFlight, RoundFive, testing::ValuesIn(round_five));

namespace {
struct RoundSix : testing::TestWithParam<const char*> {};
} // namespace

// Real designs once refused though they fly: a Formula-One-like racer and a
// turbine helicopter, whose torque rolls them over on the water where no
// one puts a landplane, and an unlimited racer, whose engines weighed as the
// flight weighs them would leave its airframe next to nothing. Each is
// taken and flies a minute at the longest frame period from every start the
// simulator gives it, with the controls moved in the air.
TEST_P(RoundSix, TakenAndFliesAMinuteAtTheLongestFramePeriod)
{
    const std::string path = std::string(BAD_INPUT_DIR) + "/round6/" + GetParam();
    if (!fs::exists(path)) GTEST_SKIP() << "no " << path;
    pln = crafted_design("round6", GetParam());
    ASSERT_EQ(load_design("Round6.acf"), "");
    EXPECT_FALSE(meant_to_float());
    EXPECT_EQ(flies_as_flown_from_every_start(60), "");
}

// A 20-lb jet carrying nine times its mass in fuel: taken, it flies a
// minute as a user flies it; refused, it is told of its jet, not of a
// propeller it has not.
TEST(TrialFlight, ABurnOffJetFliesOrIsToldOfItsJet)
{
    const std::string path = std::string(BAD_INPUT_DIR) + "/round6/Jet 20 lb burning off.acf";
    if (!fs::exists(path)) GTEST_SKIP() << "no " << path;
    pln = crafted_design("round6", "Jet 20 lb burning off.acf");
    std::string why = load_design("Jet.acf");
    if (why.empty()) {
        EXPECT_EQ(flies_as_flown_from_every_start(60), "");
        return;
    }
    EXPECT_NE(why.find("Look at the thrust, fuel use and spool time on the Engines screen"), std::string::npos) << why;
    EXPECT_EQ(why.find("propeller"), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(TrialFlight, RoundSix,
                         testing::Values("Formula racer.acf", "Turbine helicopter.acf", "Unlimited racer.acf"));

// The water starts are flown for what is meant to float, floats or a hull,
// and only for it: the racer's roll-over on the water is no fault, a float
// plane's or an amphibian's is, and is told in the words of its floats.
TEST(TrialFlight, OnlyAircraftMeantToFloatMeetTheWaterStarts)
{
    // The racer's rows need its file; the trainer's are flown without it.
    const bool have_racer = fs::exists(std::string(BAD_INPUT_DIR) + "/round6/Formula racer.acf");
    const planestruct racer = have_racer ? crafted_design("round6", "Formula racer.acf") : trainer_file();
    // The racer on the water at full throttle: rolls over.
    if (have_racer) {
        pln = racer;
        ASSERT_EQ(load_design("Racer.acf"), "");
        flat_world(1);
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 0, set.cus_v = 0;
        set_fltvars(22);
        set.parkbrake = 0;
        float most_bank = 0;
        crashes.clear();
        for (int frame = 0; frame < 40 && crashes.empty(); ++frame) {
            for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
            msc.prd = PRD_MAX;
            mnw.time_elapsed += msc.prd;
            update_flight();
            most_bank = std::fmax(most_bank, std::fabs(flt.phi));
        }
        EXPECT_TRUE(most_bank > 90 || !crashes.empty()) << most_bank;
    }

    const struct {
        const char* name;
        void (*design)(planestruct&);
        int floats;
        const char* notice;   // "": taken
    } rows[] = {
        {"the trainer", [](planestruct&) {}, 0, ""},
        {"the racer", [](planestruct&) {}, 0, ""},
        {"a float plane", [](planestruct& p) { p.gear_type = 1, on_floats(p, 4, 0.3f); }, 1, ""},
        {"an amphibian", [](planestruct& p) { on_floats(p, 4, 0.3f); }, 1, ""},
        {"a flying boat, its hull without gear", [](planestruct& p) { p.gear_type = 1; }, 1, ""},
        // The racer on floats too close together to keep it upright.
        {"the racer as a float plane without wheels",
         [](planestruct& p) { p.gear_type = 1, on_floats(p, 0.5f, 0.3f, 0.6f); }, 1,
         "It rolls over where it floated at rest, on the water at idle. Look at the floats' size, spread and "
         "height on the Fuel Tanks or Floats screen and the CG's height on the Weight & Balance screen in Fabrex."},
        {"the racer as an amphibian", [](planestruct& p) { on_floats(p, 0.5f, 0.3f, 0.6f); }, 1,
         "It rolls over where it floated at rest, on the water at idle. Look at the floats' size"},
    };
    for (const auto& r : rows) {
        const bool of_racer = std::string(r.name).find("racer") != std::string::npos;
        if (of_racer && !have_racer) continue;
        pln = of_racer ? racer : trainer_file();
        r.design(pln);
        std::string why = load_design("Floats.acf");
        if (r.notice[0]) {
            EXPECT_NE(why.find(r.notice), std::string::npos) << r.name << ": " << why;
            EXPECT_EQ(why.find("wheels"), std::string::npos) << r.name << ": " << why;
            EXPECT_EQ(why.find("gear"), std::string::npos) << r.name << ": " << why;
            continue;
        }
        ASSERT_EQ(why, "") << r.name;
        EXPECT_EQ(meant_to_float(), r.floats) << r.name;
    }
}

// A skid helicopter that rolls over where it stood is sent to its skids,
// which it has, not to a main gear's track, which it has not: Fabrex's New
// helicopter, its rotor up, on skids a few inches apart tips over within the
// trial's rest at idle; on its own skids 3 ft either side it stands.
TEST(TrialFlight, ASkidHelicopterIsToldOfItsSkids)
{
    const struct {
        float skidX;   // ft either side of the centre line
        const char* notice;   // "": taken
    } rows[] = {
        {0.1f, "It rolls over where it stood at rest, on the runway at idle. Look at how far apart the skids "
               "stand (Skid beside) on the Landing Gear screen"},
        {3, ""},
    };
    for (const auto& r : rows) {
        new_helicopter(2700, 2700 / 530.0f);
        pln.skidX = r.skidX;
        std::string why = load_design("Skids.acf");
        if (!r.notice[0]) {
            EXPECT_EQ(why, "") << r.skidX;
            continue;
        }
        EXPECT_NE(why.find(r.notice), std::string::npos) << r.skidX << ": " << why;
        EXPECT_EQ(why.find("main gear"), std::string::npos) << why;
    }
}

// A glider with puffers at their end flies hands off; the stick at an end
// throws it out of the air within a frame or two. The trial moves the stick,
// with the hydraulics up as in flight, and refuses it.
TEST(TrialFlight, ADesignThatRunsAwayWithTheStickAtAnEndIsRefused)
{
    auto puffer_glider = [](planestruct& p) {
        p.numen = 0;
        p.fusewash = 0;
        p.m_empty = p.m_max = 60;
        p.m_fuel = p.m_jettison = 0;
    };
    const float PUFF = 999999;   // ft lb, the end of the range
    // Hands off: the same glider, its puffers fitted after the load.
    pln = trainer_file();
    puffer_glider(pln);
    ASSERT_EQ(load_design("Glider.acf"), "");
    for (float throttle : {0.0f, 1.0f}) {
        flat_world(0);
        pln.puffL = pln.puffM = pln.puffN = PUFF * con.ftlbtonm;
        pln.puffEQ = 1;
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 1000, set.cus_v = 1.5f * msc.est_Vs;
        set_fltvars(11);
        EXPECT_EQ(fly_as_flown(10, throttle, 0, 0), "") << "hands off";
    }
    pln = trainer_file();
    puffer_glider(pln);
    pln.puffL = pln.puffM = pln.puffN = PUFF;
    std::string why = load_design("Puffers.acf");
    EXPECT_NE(why.find(UNFLYABLE), std::string::npos) << why;
    EXPECT_NE(why.find("with the stick"), std::string::npos) << why;
}
// The flights a user flies that the loaded mass at a cruising speed does
// not show: the tanks run all but dry (a light airframe on gear sized for
// its fuel), and a dive to the never-exceed speed (a light glider's long
// wings). Each is refused saying which flight fails, or, taken, flies it a
// minute at the longest frame period.
TEST(TrialFlight, TheTrialFliesTheTanksAllButEmptyAndADiveToVne)
{
    const struct {
        const char* name;
        void (*design)(planestruct&);
        const char* start;
        int dry;
    } rows[] = {
        {"a 100-lb airframe carrying 900 lb of fuel, parked",
         [](planestruct& p) {
             p.m_empty = 100, p.m_max = 1000, p.m_fuel = 900, p.m_jettison = 0;
             p.pmax = 40;
         },
         "on the runway at idle at its empty weight, with no payload and its tanks all but empty", 1},
        {"a 10-lb glider on long wings in a dive",
         [](planestruct& p) {
             p.numen = 0, p.fusewash = 0;
             p.m_empty = p.m_max = 10, p.m_fuel = p.m_jettison = 0;
             for (int w = 4; w <= 9; ++w) p.semilen[w] *= 2, p.Croot[w] *= 0.5f, p.Ctip[w] *= 0.5f;
         },
         "in the air at its never-exceed speed", 0},
    };
    for (const auto& r : rows) {
        pln = trainer_file();
        r.design(pln);
        std::string why = load_design("Design.acf");
        if (!why.empty()) {
            EXPECT_NE(why.find(UNFLYABLE), std::string::npos) << r.name << ": " << why;
            EXPECT_NE(why.find(r.start), std::string::npos) << r.name << ": " << why;
            continue;
        }
        flat_world(0);
        set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0;
        set.cus_Y = r.dry ? 0 : 1000;
        set.cus_v = r.dry ? 0 : pln.Vne * con.ktstomsc;
        set_fltvars(r.dry ? 10 : 11);
        if (r.dry) flt.m_fuel = 0.02f, flt.m_jettison = 0;
        EXPECT_EQ(fly_as_flown(60, 0, !r.dry, r.dry), "") << r.name;
    }
}

namespace {
// A powered ultralight of 70 lb empty and 25 hp, the trainer's layout
// scaled down, its wings longer and narrower for their size and its
// propeller turning slower: at its empty weight and full throttle it leaves
// the runway within two seconds, and hands off rolls over later in the air.
planestruct powered_ultralight()
{
    planestruct p = trainer_file();
    const float k = 0.45f, span = 0.78f, chord = 0.43f;
    for (float* f : {p.Xarm, p.Yarm, p.Zarm, p.Croot, p.Ctip, p.semilen, p.body_r})
        for (int i = 0; i < 28; ++i) f[i] *= k;
    for (float* f : {&p.body_X[0][0][0], &p.body_Y[0][0][0], &p.body_Z[0][0][0]})
        for (size_t i = 0; i < sizeof p.body_X / sizeof(float); ++i) f[i] *= k;
    for (float* f : {&p.peX, &p.peY, &p.peZ, &p.misc_X, &p.misc_Y, &p.misc_Z, &p.cgZ, &p.cgY, &p.ngearZ, &p.ngearY,
                     &p.mgearZ, &p.mgearX, &p.mgearY, &p.ngearZ_att, &p.ngearY_att, &p.mgearZ_att, &p.mgearX_att,
                     &p.mgearY_att, &p.wheelrad})
        *f *= k;
    for (int w = 4; w <= 9; ++w) {
        p.semilen[w] *= span / k, p.Xarm[w] *= span / k;
        p.Croot[w] *= chord / k, p.Ctip[w] *= chord / k;
    }
    p.semilen[0] = 2.6f;
    p.omegamin = 500, p.omegamax = 2000;
    for (int e = 0; e < 4; ++e) p.des_rpm[e] = 1800;
    p.Vso = 11.9f, p.Vs = 14, p.Vfe = 30.8f, p.Vno = 28, p.Vne = 35;
    p.m_empty = 70, p.m_max = 330, p.m_fuel = 10, p.m_jettison = 0;
    p.pmax = 25;
    return p;
}
} // namespace

// Taken, the ultralight at its empty weight takes off from the runway at
// full throttle within the trial's rest start and, hands off, later rolls
// over in the air and comes down: no crash where it stood. Built here and,
// where it lies beside the clone, from its file, it is taken whatever random
// numbers the program drew before, and flies as a user flies it.
TEST(TrialFlight, APoweredUltralightThatTakesOffFromRestIsTakenWhateverTheRandomNumbers)
{
    const std::string file = std::string(BAD_INPUT_DIR) + "/round8/Powered ultralight 70 lb.acf";
    std::vector<std::pair<std::string, planestruct>> designs = {{"built", powered_ultralight()}};
    if (fs::exists(file)) designs.push_back({file, crafted_design("round8", "Powered ultralight 70 lb.acf")});
    for (const auto& d : designs) {
        for (unsigned int seed = 1; seed <= 10; ++seed) {
            pln = d.second;
            toolkit_srand(seed);
            EXPECT_EQ(load_design("Ultralight.acf"), "") << d.first << ", seed " << seed;
        }
        EXPECT_EQ(flies_as_flown_from_every_start(10), "") << d.first;
    }
}

// The light pass flies the empty mass alone, no payload aboard: Fabrex's New
// helicopter given room for 1,700 lb of payload (2,700 lb at most), on skids
// 0.8 ft either side of its centre line, stands at full throttle with the
// half of it a flight begins with, and at its empty weight is rolled over.
TEST(TrialFlight, TheLightPassFliesTheEmptyMassAlone)
{
    new_helicopter(2700, 2700 / 530.0f);
    pln.m_max = 2700;
    pln.skidX = 0.8f;
    const std::string why = load_design("Light.acf");
    EXPECT_NE(why.find(UNFLYABLE), std::string::npos) << why;
    EXPECT_NE(why.find(" on the runway at full throttle at its empty weight, with no payload and its tanks all but empty."),
              std::string::npos)
        << why;
}
