// A designer begins with File › New and mends only what Fabrex's notice at
// save names, field by field, until Fabrex saves without a word: the
// simulator then takes the aircraft, it stands on the runway, and the load's
// verdict does not hang on the random numbers drawn before it.
#include "tests/bad_input/flyable_support.h"
#include "tests/flight/flight_fixture.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/editor.h"
#include "aircraft_editor/prop_design.h"
#include "flight/FLTCALC.h"
#include "flight/control_input.h"
#include "flight/start_placement.h"
#include "platform/joystick.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_file.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

namespace {
// What the designer enters in a field a notice names, for an airplane and
// for a helicopter (file units). A height the words ask to make smaller is
// made smaller by what they say, and two feet more: room for the tail as it
// rotates to take off.
struct entry_fix {
    const char* screen;
    const char* field;
    float plane, heli;
    void (*enter)(float);   // the value, or by how much to make it smaller
};
const float BY_THE_WORDS = -1e9f;
const entry_fix fixes[] = {
    {"Viewpoint", "Max rough air", 125, 0, [](float v) { pln.Vno = v; }},
    {"Viewpoint", "Never exceed", 160, 102, [](float v) { pln.Vne = v; }},
    {"Propellers", "Radius", 3.1f, 0, [](float v) { pln.semilen[0] = v; }},
    {"Propellers", "Blade chord", 0.5f, 0, [](float v) { pln.Croot[0] = pln.Ctip[0] = v; }},
    {"Main Rotor", "Radius", 0, 12.6f, [](float v) { pln.semilen[0] = v; }},
    {"Main Rotor", "Blade chord", 0, 0.6f, [](float v) { pln.Croot[0] = pln.Ctip[0] = v; }},
    {"Tail Rotor", "Radius", 0, 1.75f, [](float v) { pln.semilen[1] = v; }},
    {"Tail Rotor", "Blade chord", 0, 0.35f, [](float v) { pln.Croot[1] = pln.Ctip[1] = v; }},
    {"Wing 1", "Semi-length", 17.5f, 0, [](float v) { pln.semilen[5] = v; }},
    {"Wing 1", "Root chord", 5, 0, [](float v) { pln.Croot[5] = v; }},
    {"Wing 1", "Tip chord", 5, 0, [](float v) { pln.Ctip[5] = v; }},
    {"Engines", "Max MP", 29.5f, 25, [](float v) { pln.mpmax = v; }},
    {"Engines", "Max RPM", 2700, 530, [](float v) { pln.omegamax = v; }},
    {"Engines", "Power", 160, 145, [](float v) { pln.pmax = v; }},
    {"Weight & Balance", "Empty", 1450, 880, [](float v) { pln.m_empty = v; }},
    {"Weight & Balance", "Maximum", 2300, 1370, [](float v) { pln.m_max = v; }},
    {"Weight & Balance", "Fuel", 252, 120, [](float v) { pln.m_fuel = v; }},
    {"Weight & Balance", "CG behind", 0, 0, [](float v) { pln.cgZ = v; }},
    {"Landing Gear", "Nose behind", -4, -4, [](float v) { pln.ngearZ = v; }},
    {"Landing Gear", "Main behind", 1, 3, [](float v) { pln.mgearZ = v; }},
    {"Landing Gear", "Main beside", 4, 4, [](float v) { pln.mgearX = v; }},
    // Parts the notices ask for, as the screens set them (the editor
    // mirrors the right-hand part at its next frame).
    {"Propellers", "Design adv.", 59, 0, [](float v) { pln.des_adv[0] = v, fabrex::design_prop(0, 0); }},
    {"Main Rotor", "Max pitch", 0, 12, [](float v) { pln.maxpitch[0] = v; }},
    {"Tail Rotor", "Min pitch", 0, -8, [](float v) { pln.minpitch[1] = v; }},
    {"Tail Rotor", "Max pitch", 0, 18, [](float v) { pln.maxpitch[1] = v; }},
    {"Rotor System", "Pitch cyclic", 0, 8, [](float v) { pln.elevcyclic = v; }},
    {"Rotor System", "Roll cyclic", 0, 6, [](float v) { pln.ailncyclic = v; }},
    {"Rotor System", "Tail ratio", 0, 6.4f, [](float v) { pln.trotor_rat = v; }},
    {"Rotor System", "Tail behind", 0, 22, [](float v) { pln.Zarm[1] = v; }},
    {"Wing 1", "Aileron", 1, 0, [](float) { for (int e = 3; e < pln.els[5]; ++e) pln.ailn[5][e] = 1; }},
    {"Horizontal Stab/Canard", "Semi-length", 5.5f, 0, [](float v) { pln.semilen[11] = v; }},
    {"Horizontal Stab/Canard", "Root chord", 3.5f, 0, [](float v) { pln.Croot[11] = v; }},
    {"Horizontal Stab/Canard", "Tip chord", 3.5f, 0, [](float v) { pln.Ctip[11] = v; }},
    {"Horizontal Stab/Canard", "Root behind", 16.5f, 0, [](float v) { pln.Zarm[11] = v; }},
    {"Horizontal Stab/Canard", "Elevator", 1, 0, [](float) { for (int e = 0; e < pln.els[11]; ++e) pln.elev[11][e] = 1; }},
    {"Vertical Stab 1", "Semi-length", 5, 0, [](float v) { pln.semilen[12] = v; }},
    {"Vertical Stab 1", "Root chord", 4, 0, [](float v) { pln.Croot[12] = v; }},
    {"Vertical Stab 1", "Tip chord", 4, 0, [](float v) { pln.Ctip[12] = v; }},
    {"Vertical Stab 1", "Root behind", 16, 0, [](float v) { pln.Zarm[12] = v; }},
    {"Vertical Stab 1", "Rudder", 1, 0, [](float) { for (int e = 0; e < pln.els[12]; ++e) pln.rudd[12][e] = 1; }},
    {"Control Geometry", "Aileron", 0.3f, 0, [](float v) { pln.ailn_crat = v; }},
    {"Control Geometry", "Aileron up", 20, 0, [](float v) { pln.ailn_up = v; }},
    {"Control Geometry", "Aileron down", 15, 0, [](float v) { pln.ailn_dn = v; }},
    {"Control Geometry", "Elevator", 0.4f, 0, [](float v) { pln.elev_crat = v; }},
    {"Control Geometry", "Elevator up", 28, 0, [](float v) { pln.elev_up = v; }},
    {"Control Geometry", "Elevator dn", 23, 0, [](float v) { pln.elev_dn = v; }},
    // Both of the screen's "Rudder" fields: its chord and its travel.
    {"Control Geometry", "Rudder", 0.4f, 0, [](float v) { pln.rudd_crat = v, pln.rudd_def = 17 * v / 0.4f; }},
    {"Landing Gear", "Main above", BY_THE_WORDS, BY_THE_WORDS, [](float by) { pln.mgearY -= by; }},
    {"Landing Gear", "Nose above", BY_THE_WORDS, BY_THE_WORDS, [](float by) { pln.ngearY -= by; }},
};

// The notice Fabrex shows as it saves the aircraft being edited; "" when
// none.
std::string notice_at_save(const std::string& path)
{
    copy_bounded(pln.C_file, "New.acf", 400);
    copy_bounded(pln.C_path, path.c_str(), 400);
    EXPECT_EQ(write_plane_file(path.c_str()), 1);
    char lines[4][400];
    if (!fabrex::design_notice(lines)) return "";
    return std::string(lines[0]) + "\n\n" + lines[1] + "\n\n" + lines[2] + "\n\n" + lines[3];
}

// Enters what each "(Screen screen: Field, Field; ...)" of the notice names.
void mend_as_told(const std::string& notice, int heli)
{
    std::smatch by;
    const float smaller =
        std::regex_search(notice, by, std::regex("lower them at least ([0-9.]+) ft")) ? std::stof(by[1]) + 2 : 0;
    const std::regex where("\\(([^()]*screen[^()]*)\\)"), screen("([^:;]+) screen(: ([^;]*))?");
    for (auto w = std::sregex_iterator(notice.begin(), notice.end(), where); w != std::sregex_iterator(); ++w) {
        const std::string named = (*w)[1];
        for (auto s = std::sregex_iterator(named.begin(), named.end(), screen); s != std::sregex_iterator(); ++s) {
            std::string title = std::regex_replace((*s)[1].str(), std::regex("^ +"), ""), fields = (*s)[3];
            std::regex field("[^,]+");
            for (auto f = std::sregex_iterator(fields.begin(), fields.end(), field); f != std::sregex_iterator(); ++f) {
                const std::string name = std::regex_replace(f->str(), std::regex("^ +| +$"), "");
                const entry_fix* fix = nullptr;
                for (const entry_fix& e : fixes)
                    if (title == e.screen && name == e.field) fix = &e;
                if (!fix) {
                    ADD_FAILURE() << "no value for \"" << name << "\" on the " << title << " screen:\n" << notice;
                    continue;
                }
                const float value = heli ? fix->heli : fix->plane;
                fix->enter(value == BY_THE_WORDS ? smaller : value);
            }
        }
    }
    fabrex::derive_fields();   // the editor's frame, before the next save
}

// File › New in the mode, worked through its notices at save (each round
// mends what one notice shows); the rounds it took (0 when the notices never
// ran out), and all they said.
int worked_through(int heli, const std::string& path, std::string* told = nullptr)
{
    clear_flight_world();   // the constants the editor's round bodies are drawn with
    pln.is_heli = heli;
    fabrex::baseplane_record("New.acf", "New.acf");
    fabrex::derive_fields();
    for (int round = 1; round <= 12; ++round) {
        const std::string notice = notice_at_save(path);
        if (told) *told += notice + "\n";
        if (notice.empty()) return round;
        mend_as_told(notice, heli);
    }
    return 0;
}

// The loaded aircraft on the runway at idle, `seconds`: "" when it stands
// there, neither crashed nor tipped nor run off.
std::string stands(float seconds)
{
    fresh_world(0);
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 0, set.cus_v = 0;
    set_fltvars(10);
    const double X = flt.X, Z = flt.Z;
    float bank = 0, pitch = 0;
    for (int frame = 0; frame < (int)(seconds / PRD_MAX); ++frame) {
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0;
        msc.prd = PRD_MAX;
        mnw.time_elapsed += msc.prd;
        update_flight();
        if (!notices.empty()) return notices[0];
        bank = std::fmax(bank, std::fabs(flt.phi));
        pitch = std::fmax(pitch, std::fabs(fltwrap(flt.the, -180, 180)));
    }
    const double moved = std::hypot(flt.X - X, flt.Z - Z);
    if (bank > 15 || pitch > 20 || moved > 5)
        return "bank " + std::to_string(bank) + ", pitch " + std::to_string(pitch) + ", moved " +
               std::to_string(moved) + " m";
    return "";
}
} // namespace

// The notices name the gear's height and track and the fuel (told, not
// refused); mending what each entry names reaches a notice-free save within
// a few rounds, and the simulator takes and stands that aircraft.
TEST(NewByNotices, FileNewWorkedThroughByItsNoticesAloneIsTakenAndStands)
{
    for (int heli : {0, 1}) {
        const std::string path = flyable_scratch("ByNotices") + (heli ? "/Heli.acf" : "/Plane.acf");
        std::string told;
        const int rounds = worked_through(heli, path, &told);
        SCOPED_TRACE(heli ? "helicopter" : "airplane");
        EXPECT_NE(told.find("(Landing Gear screen: Main above, Nose above)"), std::string::npos)
            << told;
        EXPECT_NE(told.find("(Landing Gear screen: Main beside)"), std::string::npos) << told;
        EXPECT_NE(told.find("engines never run: enter the fuel it carries. (Weight & Balance screen: Fuel)"),
                  std::string::npos)
            << told;
        ASSERT_GT(rounds, 0) << "the notices never ran out";
        // What the notices ask for is mended in a few rounds, then a save
        // without one.
        EXPECT_LE(rounds, 6);
        ASSERT_EQ(load_as_simulator(path), "");
        EXPECT_EQ(stands(10), "");
    }
}

// Following the advice by a foot brings the fuselage a foot nearer clearing
// its wheels; the other way it reaches lower.
TEST(NewByNotices, TheGearHeightAdviceLowersTheWheels)
{
    const std::string path = flyable_scratch("ByNotices") + "/Gear.acf";
    ASSERT_GT(worked_through(0, path), 0);
    const float clear = pln.mgearY;
    auto below = [&](float main_above) {
        pln.mgearY = pln.ngearY = main_above;
        std::smatch m;
        const std::string notice = notice_at_save(path);
        if (!std::regex_search(notice, m, std::regex("fuselage reaches ([0-9.]+) ft below its wheels"))) return 0.0f;
        return std::stof(m[1]);
    };
    const float at = clear + 4;   // the worked-through gear clears by two feet
    ASSERT_GT(below(at), 1.5f);
    EXPECT_NEAR(below(at - 1), below(at) - 1, 0.051f);
    EXPECT_NEAR(below(at + 1), below(at) + 1, 0.051f);
}

// The simulator's verdict on one file is the same whatever random state the
// program is in when it loads it: the New aircraft worked through, and that
// helicopter on main wheels 0.2 ft and 1 ft either side of its centre line,
// whose roll at full throttle the hover wander's random rates once decided.
TEST(NewByNotices, TheNewAircraftLoadedWithTenSeedsGetOneVerdictEach)
{
    const struct {
        int heli;
        float beside;   // Main beside, ft; 0: as worked through
    } designs[] = {{0, 0}, {1, 0}, {1, 0.2f}, {1, 1}};
    for (const auto& d : designs) {
        const std::string path = flyable_scratch("ByNotices") + "/Seeds.acf";
        ASSERT_GT(worked_through(d.heli, path), 0);
        if (d.beside) pln.mgearX = d.beside;
        const planestruct filed = pln;
        std::set<std::string> verdicts;
        for (unsigned int seed = 1; seed <= 10; ++seed) {
            pln = filed;
            toolkit_srand(seed);
            verdicts.insert(load_as_simulator(path));
        }
        EXPECT_EQ(verdicts.size(), 1u) << (d.heli ? "helicopter" : "airplane") << ", Main beside " << d.beside
                                       << ":\n" << *verdicts.begin() << "\n" << *verdicts.rbegin();
    }
}

namespace {
// The pilot's stick, pedals and throttle (collective) lever, read as the
// simulator reads a joystick: axes -1..1, the lever 0..1.
float stick_ptch, stick_roll, stick_hdng, stick_lever;
int read_stick(int, plat_joy_state* out)
{
    auto axis = [](float v) { return (unsigned)std::lround((fltlim(v, -1, 1) + 1) * 32767); };
    *out = plat_joy_state{axis(stick_roll), axis(stick_ptch), (unsigned)std::lround((1.1f - stick_lever) * 65537 / 1.2f),
                          axis(stick_hdng), 0, 65535};
    return 1;
}

// Through the stick's response curve (|x|^1.5), a wanted command becomes
// the deflection that gives it.
float deflect(float command)
{
    const float c = fltlim(command, -1, 1);
    return (c < 0 ? -1 : 1) * std::pow(std::fabs(c), 1 / 1.5f);
}

// What a flight left: the highest it rose above the runway, the heading it
// turned through in the air, whether it crashed (the restart puts it back
// on the runway at once) and whether it came to rest on its wheels.
struct flown {
    float highest = 0, turned = 0;
    int crashed = 0, landed = 0;
};

// One frame of the simulator with the stick as it stands.
void frame(flown& f)
{
    const double X = flt.X, Z = flt.Z;
    msc.prd = 0.05f;
    mnw.time_elapsed += msc.prd;
    update_flight();
    if (std::hypot(flt.X - X, flt.Z - Z) > 50) f.crashed = 1;
    f.highest = std::fmax(f.highest, (float)flt.Y - (float)pln.h_eqlbm);
}

// The loaded aircraft on the runway, engine running, the stick in the
// pilot's hand through the simulator's joystick; let go of at the end of the
// test, whatever ends it.
struct on_the_runway {
    on_the_runway();
    ~on_the_runway()
    {
        plat_joy_set_reader(nullptr);
        put_back_control_memory();   // the lever last seen, for the next test's
        set.controls_type = -1;
        set.eq_ped = 0;
        set.thro_pot = 0;
    }
};
on_the_runway::on_the_runway()
{
    keep_control_memory();
    fresh_world(0);
    set.cus_X = 60000, set.cus_Z = -80000, set.cus_psi = 0, set.cus_Y = 0, set.cus_v = 0;
    set_fltvars(10);
    plat_joy_set_reader(read_stick);
    set.controls_type = 15;
    set.eq_ped = 1;
    set.eq_col = 0;
    set.fadec_on = 1;
    set.parkbrake = 0;
    stick_ptch = stick_roll = stick_hdng = 0, stick_lever = 0;
}
} // namespace

// File › New, worked through by its notices' words, flown as a pilot flies
// it: full throttle down the runway, rotate, climb, a turn of 90 degrees,
// then back to idle, down and onto its wheels.
TEST(NewByNotices, TheNewAirplaneTakesOffClimbsTurnsAndLands)
{
    const std::string path = flyable_scratch("ByNotices") + "/Flies.acf";
    ASSERT_GT(worked_through(0, path), 0);
    ASSERT_EQ(load_as_simulator(path), "");
    const on_the_runway stick_in_hand{};
    const float psi0 = flt.psi, ground = (float)flt.Y;
    flown f;
    enum { ROLL, CLIMB, TURN, DESCEND, ROLLOUT } phase = ROLL;
    float runway = psi0;   // the heading steered on the ground
    for (int n = 0; n < 20000 && !f.crashed && !f.landed; ++n) {
        const float h = (float)flt.Y - ground, turned = std::fabs(fltwrap(flt.psi - psi0, -180, 180));
        if (!flt.onground) f.turned = std::fmax(f.turned, turned);
        float pitch = 0, bank = 0;
        stick_lever = n < 2 ? 0 : 1;   // from idle, so that the stick's lever counts
        switch (phase) {
        case ROLL:
            pitch = flt.vind * con.ktstomsc > 1.1f * msc.est_Vs ? 8 : 0;
            if (h > 10) phase = CLIMB;
            break;
        case CLIMB:
            pitch = 8;
            if (h > 300) phase = TURN;
            break;
        case TURN:
            pitch = 4, bank = 25;
            if (turned > 90) phase = DESCEND;
            break;
        case DESCEND:
            stick_lever = 0;
            pitch = h > 10 ? -3 : 3;
            if (flt.onground) phase = ROLLOUT, runway = flt.psi;
            break;
        case ROLLOUT:
            stick_lever = 0;
            set.parkbrake = 1;
            if (flt.v < 2) f.landed = 1;
            break;
        }
        const float the = fltwrap(flt.the, -180, 180);
        stick_ptch = deflect(phase == ROLLOUT ? 0 : 0.25f * (pitch - the) - 0.1f * flt.Q);
        stick_roll = deflect(0.05f * (bank - flt.phi) - 0.02f * flt.P);
        stick_hdng = deflect(flt.onground ? -0.1f * fltwrap(flt.psi - runway, -180, 180) : -0.05f * flt.Beta);
        frame(f);
    }
    EXPECT_FALSE(f.crashed);
    EXPECT_GT(f.highest, 250);
    EXPECT_GT(f.turned, 80);
    EXPECT_TRUE(f.landed) << "ended at " << flt.Y - ground << " m, " << flt.v << " m/s";
    EXPECT_TRUE(flt.onground);
}

// File › New as a helicopter, worked through by its notices' words, flown
// as a pilot flies it: up on the collective, a hover held still, forward
// flight, back to a hover and down onto its wheels.
TEST(NewByNotices, TheNewHelicopterLiftsOffHoversMovesForwardAndLands)
{
    const std::string path = flyable_scratch("ByNotices") + "/Hovers.acf";
    ASSERT_GT(worked_through(1, path), 0);
    ASSERT_EQ(load_as_simulator(path), "");
    const on_the_runway stick_in_hand{};
    const double X0 = flt.X, Z0 = flt.Z;
    const float psi0 = flt.psi, ground = (float)flt.Y;
    flown f;
    enum { LIFT, HOVER, FORWARD, BRAKE, DOWN, SETTLE } phase = LIFT;
    float collective = 0, hovered = 0, flew = 0;
    int still = 0;
    stick_lever = 1;   // the collective down
    for (int n = 0; n < 40000 && !f.crashed && !f.landed; ++n) {
        const float h = (float)flt.Y - ground;
        const float speed = std::hypot(flt.vX, flt.vZ);
        // Ahead and to the right along the heading, m/s.
        const float sin_psi = std::sin(flt.psi * con.degtorad), cos_psi = std::cos(flt.psi * con.degtorad);
        const float ahead = flt.vX * sin_psi - flt.vZ * cos_psi, right = flt.vX * cos_psi + flt.vZ * sin_psi;
        float climb = 0, pitch = fltlim(2 * ahead, -8, 8), bank = fltlim(-2 * right, -8, 8);
        switch (phase) {
        case LIFT:
            climb = 1;
            if (h > 4) phase = HOVER;
            break;
        case HOVER:
            climb = fltlim(0.3f * (8 - h), -1, 1);
            still = std::fabs(flt.vY) < 0.3f && speed < 1 ? still + 1 : 0;
            if (still > 100) phase = FORWARD, hovered = h;
            break;
        case FORWARD:
            climb = fltlim(0.3f * (10 - h), -1, 1);
            pitch = -6;
            flew = std::hypot(flt.X - X0, flt.Z - Z0);
            if (flew > 150 && speed > 8) phase = BRAKE;
            break;
        case BRAKE:
            climb = fltlim(0.3f * (10 - h), -1, 1);
            if (speed < 1) phase = DOWN;
            break;
        case DOWN:
            climb = -0.5f;
            if (flt.onground) phase = SETTLE;
            break;
        case SETTLE:
            climb = -2;
            if (collective <= 0) f.landed = 1;
            break;
        }
        collective = fltlim(collective + 0.05f * msc.prd * (climb - flt.vY) * (phase == SETTLE ? 10 : 1), 0, 1);
        stick_lever = 1 - collective;
        const float the = fltwrap(flt.the, -180, 180);
        stick_ptch = deflect(0.1f * (pitch - the) - 0.05f * flt.Q);
        stick_roll = deflect(0.05f * (bank - flt.phi) - 0.02f * flt.P);
        stick_hdng = deflect(-0.05f * fltwrap(flt.psi - psi0, -180, 180) - 0.05f * flt.R);
        frame(f);
    }
    EXPECT_FALSE(f.crashed);
    EXPECT_GT(hovered, 4);
    EXPECT_GT(flew, 150);
    EXPECT_TRUE(f.landed) << "ended at " << flt.Y - ground << " m, collective " << collective;
    EXPECT_TRUE(flt.onground);
}
