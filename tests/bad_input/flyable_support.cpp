#include "flyable_support.h"
#include "tests/support/scratch_files.h"

#include "tests/flight/flight_fixture.h"

#include "flight/INITPLN.h"
#include "platform/window.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "shell/prefs.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

// A second passes at every look at the clock, so that a crash's pause ends
// at once.
extern "C" long __wrap__Z13plat_clock_msv()
{
    static long now = 0;
    return now += 1000;
}

std::vector<std::string> notices;

namespace {
struct Refused {
    std::string text;
};
int loading = 0;

void catch_alert(const char* title, const char* text)
{
    std::string t = std::string(title ? title : "") + "\n" + (text ? text : "");
    notices.push_back(t);
    // A notice lets the load go on, as the simulator goes on to fly.
    if (loading && t.find("I will let you go flying") == std::string::npos) throw Refused{t};
}

planestruct loaded;
float loaded_Vs;
} // namespace

std::string flyable_scratch(const char* name)
{
    static std::string dir;
    if (dir.empty()) {
        std::string pattern = std::string("/tmp/korvan_") + name + "_XXXXXX";
        dir = mkdtemp(&pattern[0]);
        remove_at_exit(dir);
    }
    return dir;
}

const planestruct& trainer_as_filed()
{
    static planestruct file;
    static int read = 0;
    if (!read) {
        clear_flight_world();
        EXPECT_EQ(read_plane_file("Trainer.acf", PROGRAM_DIR "/Aircraft/Trainer.acf"), 1);
        file = pln;
        read = 1;
    }
    return file;
}

// An airframe at another empty mass; its load and fuel in step.
void empty_mass(planestruct& p, float lb)
{
    float k = lb / p.m_empty;
    p.m_empty = lb;
    p.m_max *= k;
    p.m_fuel *= k;
    p.m_jettison *= k;
}

planestruct crafted_design(const char* round, const char* name)
{
    clear_flight_world();
    std::string path = std::string(BAD_INPUT_DIR) + "/" + round + "/" + name;
    EXPECT_EQ(read_plane_file("Crafted.acf", path.c_str()), 1) << path;
    return pln;
}

void on_floats(planestruct& p, float beside, float keel, float radius)
{
    // Stations from bow to stern, and the section there as a share of the widest.
    const float Z[7] = {-8, -5, -2, 2, 6, 9, 12}, R[7] = {0.2f, 0.8f, 1, 1, 0.9f, 0.6f, 0.2f};
    p.misc_eq = 1;
    p.misc_X = beside;
    p.misc_Y = keel + radius;
    // The float's buoyancy under the centre of gravity.
    p.misc_Z = p.cgZ - 1.3f;
    for (int s = 0; s < 7; ++s) {
        for (int r = 0; r < 16; ++r) {
            float a = r * 2 * 3.14159265f / 16;
            p.body_X[23][s][r] = R[s] * radius * std::sin(a);
            p.body_Y[23][s][r] = R[s] * radius * std::cos(a);
            p.body_Z[23][s][r] = Z[s];
        }
    }
}

std::string load_as_simulator(const std::string& path, const std::string& program)
{
    std::string name = path.substr(path.rfind('/') + 1);
    copy_bounded(pln.C_file, name.c_str(), 400);
    copy_bounded(pln.C_path, path.c_str(), 400);
    EXPECT_EQ(write_plane_file(path.c_str()), 1);
    planestruct design = pln;
    clear_flight_world();
    pln = design;
    plat_set_message_box_handler(catch_alert);
    notices.clear();
    copy_bounded(app_path, program.empty() ? PROGRAM_DIR "/" : program.c_str(), 400);
    std::string why;
    loading = 1;
    try {
        load_plane();
    } catch (const Refused& r) {
        why = r.text.empty() ? "refused" : r.text;
    }
    loading = 0;
    if (why.empty())
        for (const std::string& told : notices) why += told;
    inf1.close();
    inf1.clear();
    loaded = pln;
    loaded_Vs = msc.est_Vs;
    // No program folder while flying: a start would load the real window.
    app_path[0] = 0;
    return why;
}

void fresh_world(int water)
{
    clear_flight_world();
    plat_set_message_box_handler(catch_alert);
    notices.clear();
    pln = loaded;
    msc.est_Vs = loaded_Vs;
    fixture_world(0);
    fixture_atmosphere();
    if (water) memset(on_water, 1, sizeof on_water);
    // The pilot's stick (set.MK_*) alone reaches the yoke, its whole travel:
    // no joystick, no mouse, no dead zone.
    set.controls_type = -1;
    msc.mouse_is_joy = 0;
    set.eq_ped = 0;
    set.NZptch = set.NZroll = 0;
    set.MK_ptch = set.MK_roll = set.MK_hdng = 0;
    set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1;
    mnw.time_elapsed = 0;
}

void pilot_stick(float ptch, float roll, float hdng)
{
    set.MK_ptch = ptch;
    set.MK_roll = roll;
    set.MK_hdng = hdng;
}

std::vector<std::string> saved_situation(const std::string& path)
{
    fresh_world(0);
    atm.rain_tstm = atm.wind_tbl = atm.burst_prob = 1;
    atm.baseMSL = 3000, atm.topsMSL = 6000;
    atm.wave_length = 100, atm.wave_speed = 5, atm.wave_amp = 1;
    nav.nf[0] = nav.nf[1] = 11170;
    nav.cf[0] = nav.cf[1] = 12100;
    nav.gps_index_mode = 1;
    set.damp = 0.5f;
    flt.X = 60000, flt.Z = -80000, flt.Y = 300, flt.v = 50, flt.psi = 0;
    EXPECT_EQ(dump_prefs(path.c_str(), 202), 1);
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}
