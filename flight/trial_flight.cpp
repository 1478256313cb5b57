// Each start of the trial is flown with the flight step's own motion over a
// flat world laid for it, with the stick centred and the throttle held; what
// the step writes is kept beforehand and put back afterwards.
#include "trial_flight.h"

#include "FLTCALC.h"
#include "contact.h"
#include "control_input.h"
#include "flight_values.h"
#include "start_placement.h"
#include "timed_managers.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_JOY.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
const float SECONDS = 2;
const float PRD = 0.05f;          // the frame period of a first run
const float CELL = 1000;          // m between the points of the laid world
const float CEILING = 1e5f;       // m: past the atmosphere's last height
const int RUNWAY = 27;            // the surface of a hard runway
const float PART_THROTTLE = 0.5f;
const int SECOND = (int)(1 / PRD + 0.5f);   // frames

struct start {
    const char* name;
    int in_air, on_water;
    float throttle;
};

const start starts[] = {
    {"in the air at part throttle", 1, 0, PART_THROTTLE},
    {"in the air at full throttle", 1, 0, 1},
    {"on the runway at idle", 0, 0, 0},
    {"on the runway at full throttle", 0, 0, 1},
    {"on the water at idle", 0, 1, 0},
    {"on the water at full throttle", 0, 1, 1},
};

// Everything a trial's flight steps write, as it was.
struct {
    planestruct pln;
    flightstruct flt;
    environmentstruct env;
    atmospherestruct atm;
    ottostruct ott;
    relstruct rel;
    miscstruct msc;
    settingstruct set;
    inststruct ins;
    constantstruct con;
    unsigned int rand;
    float planexyz[GRID_I][GRID_J][3];
    int on_water[GRID_I][GRID_J];
} kept;

void keep()
{
    kept.pln = pln;
    kept.flt = flt;
    kept.env = env;
    kept.atm = atm;
    kept.ott = ott;
    kept.rel = rel;
    kept.msc = msc;
    kept.set = set;
    kept.ins = ins;
    kept.con = con;
    keep_contact_memory();
    keep_control_memory();
    kept.rand = toolkit_rand_state();
    memcpy(kept.planexyz, planexyz, sizeof planexyz);
    memcpy(kept.on_water, on_water, sizeof on_water);
}

void put_back()
{
    pln = kept.pln;
    flt = kept.flt;
    env = kept.env;
    atm = kept.atm;
    ott = kept.ott;
    rel = kept.rel;
    msc = kept.msc;
    set = kept.set;
    ins = kept.ins;
    con = kept.con;
    put_back_contact_memory();
    put_back_control_memory();
    toolkit_srand(kept.rand);
    memcpy(planexyz, kept.planexyz, sizeof planexyz);
    memcpy(on_water, kept.on_water, sizeof on_water);
    joy_forces_off = 0;
}

// Flat ground at sea level; the aircraft starts over its middle.
void lay_world()
{
    for (int i = 0; i < GRID_I; ++i) {
        for (int j = 0; j < GRID_J; ++j) {
            planexyz[i][j][0] = i * CELL;
            planexyz[i][j][1] = 0;
            planexyz[i][j][2] = -j * CELL;
        }
    }
    env.over_carr = env.over_frig = env.over_obs = env.over_pavement = 0;
}

int left_the_world()
{
    return !(flt.X >= 0 && flt.X <= (GRID_I - 1) * CELL && flt.Z <= 0 && flt.Z >= -(GRID_J - 1) * CELL &&
             std::fabs(flt.Y) < CEILING);
}

// Quiet, with no hand on the stick: no sound, force, dump or graph, no
// autopilot, nothing from the joystick or the mouse.
void hands_off()
{
    msc.sound_on = 0;
    msc.paused = 0;
    msc.mouse_is_joy = 0;
    msc.prd = PRD;
    joy_forces_off = 1;
    set.controls_type = -1;
    set.cycout = set.cycoutwaiting = 0;
    set.grfout = 0;
    set.MK_ptch = set.MK_roll = set.MK_hdng = 0;
    set.YK_ptch = set.YK_roll = set.YK_hdng = 0;
    ott.HDSLCT = ott.NAV[0] = ott.NAV[1] = ott.ALHOLD = ott.VVHOLD = ott.GS2 = ott.ASHOLD = 0;
    atm.g = con.g;
}

// Puts the aircraft at height y (m) over the middle of the laid world, at
// speed v, the ground or the sea under it, and flies it. 0 when it stays
// finite and in the world (and, started at rest, does not crash).
const char* fly(const char* name, float y, float v, int water, float throttle)
{
    static char why[200];
    memset(&flt, 0, sizeof flt);
    memset(on_water, 0, sizeof on_water);
    if (water) memset(on_water, 1, sizeof on_water);
    env.surf_type = RUNWAY;
    env.i_aircraft = GRID_I / 2;
    env.j_aircraft = GRID_J / 2;
    flt.X = env.i_aircraft * CELL;
    flt.Z = -env.j_aircraft * CELL;
    flt.Y = y;
    flt.v = v;
    // At rest it stands on its gear as placed on a runway; afloat level.
    if (v == 0 && !water) flt.the = fltwrap(pln.the_eqlbm, -180, 180);
    flt.cat_stage = 5;
    msc.init_time = 0;
    msc.cntr = msc.cntr10 = 0;
    msc.frame_ice = 0;
    for (int e = 0; e < 4; ++e) msc.carb_ice[e] = 0;
    ready_to_fly();
    // Holding the brake against full power is not a start anyone flies.
    if (throttle > 0) set.parkbrake = 0;
    for (int e = 0; e < 4; ++e) flt.thro[e] = flt.throrqst[e] = throttle;
    int at_rest = v == 0;

    int frames = (int)std::lround(SECONDS / PRD);
    for (int frame = 1; frame <= frames; ++frame) {
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        update_controls();
        ready_forces();
        // The engines start and stop on the second tick, as in flight.
        if (frame % SECOND == 1)
            for (int e = 0; e < 4; ++e) flt.eng_running[e] = engine_runs(e);
        move_aircraft();
        float t = frame * PRD;
        if (const char* value = non_finite_flight_value()) {
            snprintf(why, sizeof why, "Its %s is no longer a number after %.2f s %s.", value, (double)t, name);
            return why;
        }
        if (left_the_world()) {
            snprintf(why, sizeof why, "It leaves the world within %.2f s %s.", (double)t, name);
            return why;
        }
        if (at_rest && crashed()) {
            snprintf(why, sizeof why, "It crashes where it stood at rest, %s.", name);
            return why;
        }
    }
    return nullptr;
}

void standard_day()
{
    init_density_table();
    atm.temp_SL = 59;
    atm.baro = ins.baro = 29.92f;
    atm.wind_X = atm.wind_Y = atm.wind_Z = 0;
    atm.wave_amp = atm.wave_length = atm.wave_speed = 0;
    atm.rway_fric_rat = 1;
}
} // namespace

const char* trial_flight_fault()
{
    keep();
    hands_off();
    standard_day();
    lay_world();
    const char* why = nullptr;
    for (const start& s : starts) {
        float y = s.in_air ? AIR_START_HEIGHT : pln.h_eqlbm;
        float v = s.in_air ? AIR_START_SPEED * msc.est_Vs : 0;
        why = fly(s.name, y, v, s.on_water, s.throttle);
        if (why) break;
    }
    put_back();
    return why;
}

const char* trial_situation_fault(const trial_situation& s)
{
    keep();
    hands_off();
    atm.temp_SL = s.temp_SL;
    atm.baro = ins.baro = s.baro;
    atm.wind_X = atm.wind_Y = atm.wind_Z = 0;
    atm.wave_amp = s.wave_amp;
    atm.wave_length = s.wave_length;
    atm.wave_speed = s.wave_speed;
    atm.wave_dir = s.wave_dir;
    lay_world();
    const char* why = fly("from its start over land", fltmax2(s.Y, pln.h_eqlbm), s.v, 0, 1);
    if (!why) why = fly("from its start over the sea", fltmax2(s.Y, start_height_over_sea(s.v)), s.v, 1, 1);
    put_back();
    return why;
}
