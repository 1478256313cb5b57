/*
 * Drives the control and flight code without hardware: a reader installed with the platform
 * joystick layer returns the stick values the tests set, and a message handler collects notices.
 * `ControlsTest` gives a zeroed aircraft with set control travels; `TrainerFlight` loads the
 * bundled trainer into a flat region of 3° by 2° around one airport and places it on its runway.
 * Each fixture starts from `clear_records`, and `fly` steps the flight by `msc.prd`.
 */
#include "controls_support.h"
#include "shell/startup.h"

#include "tests/support/trainer.h"

#include "records/cockpit_state.h"
#include "flight/FLTCALC.h"
#include "flight/INITPLN.h"
#include "flight/control_input.h"
#include "world/coordinates.h"
#include "records/flight_state.h"
#include "flight/start_placement.h"
#include "platform/joystick.h"
#include "platform/window.h"
#include "shell/INITGEN.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_JOY.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "records/world_state.h"

#include <cmath>
#include <cstring>

unsigned stick_x, stick_y, stick_z, stick_r;
std::vector<std::string> control_notices;

namespace {
int read_stick(int id, plat_joy_state* out)
{
    // Only stick 0 exists; any other id reads as absent.
    if (id != 0) return 0;
    *out = plat_joy_state{stick_x, stick_y, stick_z, stick_r, 0, 65535};
    return 1;
}

void record_notice(const char*, const char* text)
{
    std::string s = text;
    // Only blank-line breaks become "|", as in the notices of the command tests.
    for (size_t p; (p = s.find("\n\n")) != std::string::npos;) s.replace(p, 2, "|");
    control_notices.push_back(s);
}

void clear_records()
{
    fill_constants();
    fill_trig_tables();
    ogl_ready = 0;
    gdone = 0;
    plat_set_message_box_handler(record_notice);
    control_notices.clear();
    memset(&mnw, 0, sizeof mnw);
    // The button arrays are zeroed here as well, so a press left from the last test is not seen
    // again.
    clear_global_state();
    memset(&atc, 0, sizeof atc);
    memset(n_button_pressed, 0, sizeof n_button_pressed);
    memset(o_button_pressed, 0, sizeof o_button_pressed);
}

void every_system_working()
{
    int* flags[] = {&rel.fc_ail, &rel.fc_elv, &rel.fc_rud, &rel.fc_thr, &rel.stbaug, &rel.sttrim, &rel.otto};
    for (int* f : flags) *f = 1;
    rel.hyd_rat = 1;
}
} // namespace

unsigned axis(float v)
{
    // Maps -1..1 onto 0..65534: -1 gives 0, 0 gives 32767, 1 gives 65534.
    return (unsigned)std::lround((v + 1) * 32767);
}

unsigned lever(float t)
{
    // Runs opposite to `t`: 0 gives 60076, 1 gives 5461.
    return (unsigned)std::lround((1.1 - t) * 65537 / 1.2);
}

void ControlsTest::SetUp()
{
    clear_records();
    memset(&pln, 0, sizeof pln);
    every_system_working();
    plat_joy_set_reader(read_stick);
    stick_x = stick_y = stick_r = axis(0);
    stick_z = lever(0);
    set.controls_type = -1;
    set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1;
    msc.prd = 0.05f;
    msc.est_Vs = 25;
    // Round travels, degrees.
    pln.ailn_up = 20;
    pln.ailn_dn = 15;
    pln.elev_up = 30;
    pln.elev_dn = 20;
    pln.rudd_def = 25;
    pln.Zarm[10] = 5;
    pln.ASloV = 40;
    pln.AShiV = 120;
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0.5f;
}

void ControlsTest::TearDown()
{
    // Unhooked so that later tests do not read this fixture's stick.
    plat_joy_set_reader(nullptr);
}

void ControlsTest::frames(int n)
{
    for (int k = 0; k < n; ++k) update_controls();
}

namespace {
void flat_world(float h)
{
    env.lat_sou = 34;
    env.lon_wes = -118;
    // One degree of latitude in metres; the east-west extent is shrunk by cos 35° for the region's
    // middle latitude.
    float degree = 60 * con.nmtomtrs;
    float coslat = std::cos(35 * con.degtorad);
    env.lox = 0;
    env.hix = env.dx = 3 * degree * coslat;
    env.hiz = 0;
    env.loz = -2 * degree;
    env.dz = 2 * degree;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 2; ++r) {
            env.lonwes_ref[c][r] = (float)(env.lon_wes + c);
            env.planex_ref[c][r] = c * degree * coslat;
        }
    }
    for (int i = 0; i < GRID_I; ++i) {
        for (int j = 0; j < GRID_J; ++j) {
            // Points are spread evenly: i = 0 lies at x = 0 and i = GRID_I - 1 at x = dx, while z
            // runs from 0 down to -dz as j rises.
            planexyz[i][j][0] = env.dx * i / (GRID_I - 1);
            planexyz[i][j][1] = h;
            planexyz[i][j][2] = -env.dz * j / (GRID_J - 1);
        }
    }
    env.i_aircraft = GRID_I / 2;
    env.j_aircraft = GRID_J / 2;
    // Dry land all over: a bundled region flown before leaves its sea behind.
    memset(on_water, 0, sizeof on_water);

    memset(apt_len, 0, sizeof apt_len);
    copy_bounded(apt_id[0], "KTRN", 5);
    copy_bounded(apt_name[0], "Trainer Field", 40);
    apt_lat[0][0] = 35;
    apt_lon[0][0] = -116.5f;
    apt_num[0][0] = 27;
    apt_lr[0][0] = 'x';
    apt_hdng[0][0] = 270;
    apt_len[0][0] = 1200;
    apt_width[0][0] = 30;
    apt_h[0] = h;
    env.aptmax = 0;
    // A `navmax` of -1 leaves the navaid list empty; `aptmax` 0 leaves just Trainer Field.
    env.navmax = -1;
    msc.loc_apt_wrl = 0;
}

void standard_day_with_gravity()
{
    standard_day();
    atm.g = con.g;
    msc.prd = 0.05f;
}

void load_trainer()
{
    if (load_bundled_trainer()) {
        // Checked only when the load succeeds; any notice it raised fails the test and shows the
        // first one.
        ASSERT_TRUE(control_notices.empty()) << control_notices[0];
    }
}
} // namespace

void TrainerFlight::SetUp()
{
    clear_records();
    memset(&fpl, 0, sizeof fpl);
    memset(traf_xyzvh, 0, sizeof traf_xyzvh);
    flat_world(300);
    standard_day_with_gravity();
    load_trainer();
    set.controls_type = -1;
    set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1;
    msc.typestart = 7;
    msc.rway_sel = 0;
    set_fltvars(9);
    // Applied after `set_fltvars`, so the systems are all working whatever the placement left in
    // them.
    every_system_working();
    // A frame of the controls with no autopilot mode, as runs between any two
    // flights of the simulator: the modes' memory of the last test is gone.
    update_controls();
}

void TrainerFlight::fly(float seconds)
{
    // Time is added in steps of `msc.prd`, so 1 s at 0.05 gives about 20 steps; float rounding can
    // add one.
    for (float t = 0; t < seconds; t += msc.prd) {
        mnw.time_elapsed += msc.prd;
        update_flight();
    }
}

void TrainerFlight::start_in_air(float h, float psi, float v)
{
    set.cus_X = X_with_latlon(35, -116.5f);
    set.cus_Z = Z_with_lat(35);
    // The ground from `flat_world` lies at 300 m, so `h` is the height above it, over Trainer
    // Field's position.
    set.cus_Y = 300 + h;
    set.cus_psi = psi;
    set.cus_v = v;
    set_fltvars(10);
    every_system_working();
    flt.heat = 1;   // carburettor heat, as for any long flight at part power
}

int TrainerFlight::start_at_bundled_runway(const char* id, int num, char side, int typestart, int* rway)
{
    // The index this returns is passed back unchanged, with the systems and the carburettor heat
    // set after the placement.
    int a = start_at_bundled_runway_of(id, num, side, typestart, rway);
    every_system_working();
    flt.heat = 1;
    return a;
}
