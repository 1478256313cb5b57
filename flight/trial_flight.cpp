// Each start of the trial is flown with the flight step's own motion over a
// flat world laid for it, at the longest frame period, the throttle moving
// as in flight and, in the air, the stick and pedals moved to their ends;
// what the step writes is kept beforehand and put back afterwards.
#include "trial_flight.h"
#include "step_count.h"

#include "FLTCALC.h"
#include "contact.h"
#include "finish_plane.h"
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
#include "toolkit/design_checks.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// The longest frame period the flight takes is the hardest to fly; long
// enough to see the throttle's lag (a second) settle and what follows it.
const float PRD = PRD_MAX;
const float SECONDS = 4;
// At rest a slow roll-over or tip takes longer to come to its crash: a
// helicopter on wheels 0.9 ft either side of its centre line rolls over at
// full throttle in ten seconds, on 0.5 ft in eight, 0.3 ft in six.
const float SECONDS_AT_REST = 10;
// Rolling away: faster than a walk (m/s); no longer at rest.
const float ROLLING_AWAY = 2;
// Upright: pitch and bank within this of how it stood (degrees).
const float UPRIGHT = 30;
// Every flight of the trial draws the same random numbers (the hover
// wander's rates among them): the same file gets the same verdict whatever
// the program drew before.
const unsigned int TRIAL_SEED = 1;
const float CELL = 1000;          // m between the points of the laid world
const int RUNWAY = 27;            // the surface of a hard runway
const float PART_THROTTLE = 0.5f;
const int SECOND = (int)(1 / PRD + 0.5f);   // frames

enum where { IN_THE_AIR, AT_VNE, ON_THE_RUNWAY, ON_THE_WATER };
struct start {
    const char* name;
    where at;
    float throttle;
};

const start starts[] = {
    {"in the air at part throttle", IN_THE_AIR, PART_THROTTLE},
    {"in the air at full throttle", IN_THE_AIR, 1},
    // A dive: power back at the never-exceed speed.
    {"in the air at its never-exceed speed", AT_VNE, 0},
    {"on the runway at idle", ON_THE_RUNWAY, 0},
    {"on the runway at full throttle", ON_THE_RUNWAY, 1},
    {"on the water at idle", ON_THE_WATER, 0},
    {"on the water at full throttle", ON_THE_WATER, 1},
};
// Every start is flown at the mass the flight begins with and at the
// lightest the Weight window gives: no payload, no jettisonable load and the
// tanks empty, the empty mass alone; the engines still run there, on a last
// drop of fuel that is not weighed.
const float LAST_OF_THE_FUEL = 0.02f;   // kg: more than the engines run on
const char* const TANKS_DRY = " at its empty weight, with no payload and its tanks all but empty";
// An aircraft without gear never stands on a runway: the simulator starts it
// on the final approach instead, 1.5 nm out on a 3 degree slope.
const char* const ON_FINAL[] = {"on the final approach at idle", "on the final approach at full throttle"};
const float FINAL_NM = 1.5f, FINAL_SLOPE = 3, FINAL_SPEED = 1.2f;

// The stick and pedals in the air: each to one end, back, to the other end
// and back, held a few frames each, as a pilot flies them.
const int HOLD = 3;   // frames: the yoke reaches an end in three
struct stick_move {
    const char* with;
    float ptch, roll, hdng;
};
const stick_move moves[] = {
    {"with the stick pulled back", 1, 0, 0},    {"as the stick comes back to the centre", 0, 0, 0},
    {"with the stick pushed forward", -1, 0, 0}, {"as the stick comes back to the centre", 0, 0, 0},
    {"with the stick to the right", 0, 1, 0},   {"as the stick comes back to the centre", 0, 0, 0},
    {"with the stick to the left", 0, -1, 0},   {"as the stick comes back to the centre", 0, 0, 0},
    {"with full right rudder", 0, 0, 1},        {"as the rudder comes back to the centre", 0, 0, 0},
    {"with full left rudder", 0, 0, -1},        {"as the rudder comes back to the centre", 0, 0, 0},
};
const int MOVES = sizeof moves / sizeof moves[0];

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
    hover_wander_phases wander;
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
    kept.wander = hover_wander();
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
    set_hover_wander(kept.wander);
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
             std::fabs(flt.Y) < TOP_OF_THE_AIR && std::fabs(flt.v) < FASTEST);
}

// Quiet, with only the trial's hand on the stick: no sound, force, dump or
// graph, no autopilot, nothing from the joystick or the mouse.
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
    // The stick's whole travel reaches the surfaces.
    set.NZptch = set.NZroll = 0;
    set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1;
    // The hydraulics up, as the first second of a flight leaves them.
    rel.hyd_rat = 1;
    ott.HDSLCT = ott.NAV[0] = ott.NAV[1] = ott.ALHOLD = ott.VVHOLD = ott.GS2 = ott.ASHOLD = 0;
    atm.g = con.g;
}

// A value of the flight's own name in a designer's words.
void in_words(const char* value, char* out, size_t n)
{
    static const struct {
        const char* name;
        const char* words;
    } words[] = {
        {"thro", "throttle"}, {"tac", "rotation speed"}, {"omegadot", "spin-up"}, {"trq", "torque"},
        {"Dtq", "torque"}, {"power", "power"}, {"thrust", "thrust"}, {"proppitch", "blade pitch"},
        {"DVinc", "propeller wash"}, {"ringDVinc", "propeller wash"}, {"ff_", "fuel flow"}, {"egt", "exhaust temperature"},
        {"n1_", "N1"}, {"mpr", "manifold pressure"}, {"v_el", "airspeed"}, {"alpha", "angle of attack"},
        {"deldir", "flow angle"}, {"downwash", "downwash"}, {"M", "pitching moment"}, {"N", "yawing moment"},
        {"L", "rolling moment"}, {"Pdot", "roll acceleration"}, {"Qdot", "pitch acceleration"},
        {"Rdot", "yaw acceleration"}, {"P", "roll rate"}, {"Q", "pitch rate"}, {"R", "yaw rate"},
        {"Prad", "roll rate"}, {"Qrad", "pitch rate"}, {"Rrad", "yaw rate"}, {"the", "pitch"}, {"phi", "bank"},
        {"psi", "heading"}, {"Qstatic", "dynamic pressure"}, {"av", "airspeed"}, {"v", "speed"},
        {"vind", "indicated airspeed"}, {"machno", "Mach number"}, {"Alpha", "angle of attack"},
        {"Beta", "sideslip"}, {"X", "position"}, {"Y", "height"}, {"Z", "position"}, {"vX", "speed"},
        {"vY", "climb rate"}, {"vZ", "speed"}, {"aX", "acceleration"}, {"aY", "acceleration"},
        {"aZ", "acceleration"}, {"faxilprop", "thrust"}, {"faxilaero", "drag"}, {"fnrmlaero", "lift"},
        {"fsideaero", "side force"}, {"faxilgear", "gear force"}, {"fnrmlgear", "gear force"},
        {"fsidegear", "gear force"}, {"m_total", "mass"}, {"m_fuel", "fuel"},
    };
    char name[40];
    int i = -1, j = -1;
    size_t len = strcspn(value, "[");
    snprintf(name, sizeof name, "%.*s", (int)len, value);
    if (value[len]) sscanf(value + len, "[%d][%d]", &i, &j);
    const char* w = name;
    for (const auto& e : words)
        if (strcmp(e.name, name) == 0) w = e.words;
    if (j >= 0 && i >= 0 && i < 28) snprintf(out, n, "%s at element %d of the %s", w, j + 1, part_name(i));
    else if (i >= 0 && i < 4 && strcmp(name, "CDIgrndeffect") != 0 && strcmp(name, "CL_grndeffect") != 0)
        snprintf(out, n, "engine %d's %s", i + 1, w);
    else if (i >= 0 && i < 28) snprintf(out, n, "%s of the %s", w, part_name(i));
    else snprintf(out, n, "%s", w);
}

// Where a designer looks for what ran away.
const char* screens_for(const char* value)
{
    static const char* const engine[] = {"thro", "tac", "omegadot", "trq", "Dtq", "power", "thrust",
                                         "proppitch", "DVinc", "ringDVinc", "ff_", "egt", "n1_", "mpr"};
    for (const char* e : engine)
        if (strncmp(value, e, strlen(e)) == 0 && value[strlen(e)] == '[')
            return pln.entype >= 4 ? "Look at the thrust, fuel use and spool time on the Engines screen and the "
                                     "masses on the Weight & Balance screen in Fabrex."
                                   : "Look at the power, rpm and gear ratio on the Engines screen and the propeller's "
                                     "size and pitch on the Propellers screen in Fabrex.";
    for (const char* grid : {"v_el[", "alpha[", "deldir[", "downwash["})
        if (strncmp(value, grid, strlen(grid)) == 0)
            return "Look at that part's size, incidence and airfoils (its Expert screen) in Fabrex.";
    return "Look at the masses on the Weight & Balance screen, the control travel on the Control Geometry "
           "screen and the puffers and cyclics on the VTOL Controls screen in Fabrex.";
}

// The lowest point of body `en` below the centre of gravity, m (negative
// below it).
float lowest_point(int en)
{
    float xo = 0, yo = 0, zo = 0;
    get_body_os(en, &xo, &yo, &zo);
    float lowest = 1e9f;
    for (int st = 0; st < f_body_s_dim(en); ++st)
        for (int r = 0; r < f_body_r_dim(en); ++r) lowest = fltmin2(lowest, pln.body_Y[en][st][r] + yo);
    return lowest;
}

// Length of body `en` from its first station to its last, m.
float body_length(int en)
{
    return std::fabs(pln.body_Z[en][f_body_s_dim(en) - 1][0] - pln.body_Z[en][0][0]);
}

// Long bodies hanging as low as the fuselage or lower are floats, as a
// designer names them; tanks on the wings and gear legs are not.
int has_floats()
{
    return have_this_part(23) && lowest_point(23) <= lowest_point(18) && body_length(23) >= 0.25f * body_length(18);
}

// The water body `en` displaces when under, m3.
float volume(int en)
{
    float v = 0;
    for (int st = 0; st + 1 < f_body_s_dim(en); ++st)
        v += 0.5f * (body_section_area(en, st) + body_section_area(en, st + 1)) *
             std::fabs(pln.body_Z[en][st + 1][0] - pln.body_Z[en][st][0]);
    return v;
}

// Why an aircraft afloat at rest crashed, in a designer's words: its floats
// or its hull carry it there, not its gear.
void crash_afloat(const char* name, char* why, size_t n)
{
    const char* carry = has_floats() ? "the floats' size, spread and height on the Fuel Tanks or Floats screen"
                                     : "the hull's width and depth on the Fuselage screen";
    if (std::fabs(flt.the) > 45)
        snprintf(why, n,
                 "It tips onto its %s where it floated at rest, %s. Look at %s and the CG on the Weight & Balance "
                 "screen in Fabrex.",
                 flt.the < 0 ? "nose" : "tail", name, carry);
    else if (std::fabs(flt.phi) > 45)
        snprintf(why, n,
                 "It rolls over where it floated at rest, %s. Look at %s and the CG's height on the Weight & "
                 "Balance screen in Fabrex.",
                 name, carry);
    else
        snprintf(why, n,
                 "It crashes where it floated at rest, %s: the water does not carry it. Look at %s and the masses "
                 "on the Weight & Balance screen in Fabrex.",
                 name, carry);
}

// Whether half or more of the main rotor's blade is pitched past the stall,
// as a propeller's is for a forward speed: at rest, in its own wash alone,
// it stalls there and drags the helicopter over.
int rotor_pitched_as_a_propeller()
{
    if (!hovering_rotor(0)) return 0;
    const int els = intlim(pln.els[0], 1, 8);
    int stalled = 0;
    for (int e = 0; e < els; ++e) stalled += flt.proppitch[0] + pln.anginc[0][e] >= BLADE_STALL;
    return 2 * stalled >= els;
}

// Why an aircraft at rest crashed, in a designer's words: the cause where the
// blades are it, else what the attitude tells of the gear and CG.
void crash_at_rest(const char* name, int water, char* why, size_t n)
{
    if (water) return crash_afloat(name, why, n);
    if (rotor_pitched_as_a_propeller()) {
        const char* how = std::fabs(flt.the) > 45 ? flt.the < 0 ? "tips onto its nose" : "tips onto its tail"
                          : std::fabs(flt.phi) > 45 ? "rolls over" : "crashes";
        snprintf(why, n,
                 "It %s where it stood at rest, %s: its main rotor's blades are pitched up to %.0f degrees, as a "
                 "propeller's are for its design speed, and stall in the hover. Design them for the hover (a Design "
                 "speed of 0 on the Main Rotor screen) in Fabrex.",
                 how, name, (double)(flt.proppitch[0] + pln.anginc[0][0]));
        return;
    }
    const int skids = pln.gear_type == 2;
    const char* gear = skids ? "skids" : "wheels";
    const char* beside = skids ? "Skid beside" : "Main beside";
    // (A fuselage below its gear is refused before any flight.)
    if (std::fabs(flt.the) > 45) {
        snprintf(why, n,
                 "It tips onto its %s where it stood at rest, %s. Keep the centre of gravity well between the "
                 "gear: look at the CG on the Weight & Balance screen and the gear on the Landing Gear screen in "
                 "Fabrex.",
                 flt.the < 0 ? "nose" : "tail", name);
    } else if (std::fabs(flt.phi) > 45) {
        snprintf(why, n,
                 "It rolls over where it stood at rest, %s. Look at how far apart the %s stand (%s) on the Landing "
                 "Gear screen: a larger %s stands them further apart; or lower the CG (a smaller CG above on the "
                 "Weight & Balance screen) in Fabrex.",
                 name, skids ? "skids" : "main wheels", beside, beside);
    } else {
        snprintf(why, n,
                 "It crashes where it stood at rest, %s: it falls through its %s. Look at the gear on the "
                 "Landing Gear screen and the masses on the Weight & Balance screen in Fabrex.",
                 name, gear);
    }
}

// Off the ground it stood on and flying: clear of it, climbing, higher
// than twice its height at rest, upright. A bounce, a tip or a tumble is
// none of these.
int lifted_off()
{
    return !flt.onground && flt.vY > 0 && flt.Y > 2 * pln.h_eqlbm && std::fabs(flt.phi) < UPRIGHT &&
           std::fabs(fltwrap(flt.the - pln.the_eqlbm, -180, 180)) < UPRIGHT;
}

// Puts the aircraft at height y (m) over the middle of the laid world, at
// speed v, the ground or the sea under it, and flies it; in the air the
// stick and pedals go to their ends and back. 0 when it stays finite and in
// the world (and, started at rest, does not crash).
const char* fly(const char* name, float y, float v, int water, float throttle, int stick, int dry = 0)
{
    static char why[600];
    memset(&flt, 0, sizeof flt);
    // Each start begins with no contact held and its steps measured afresh.
    forget_contacts();
    forget_step_count();
    toolkit_srand(TRIAL_SEED);
    set_hover_wander({0, 0});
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
    if (dry) flt.m_fixed = flt.m_jettison = 0;
    // Holding the brake against full power is not a start anyone flies.
    if (throttle > 0) set.parkbrake = 0;
    int at_rest = v == 0, stood = 0;

    const int in_flight = (int)std::lround(SECONDS / PRD);
    int frames = (int)std::lround((at_rest ? SECONDS_AT_REST : SECONDS) / PRD);
    for (int frame = 1; frame <= frames; ++frame) {
        // The throttle is asked for; it follows with the flight's lag.
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = throttle;
        if (dry) flt.m_fuel = fltmin2(flt.m_fuel, LAST_OF_THE_FUEL);
        int m = (frame - 1) / HOLD;
        const char* with = "";
        if (stick && m < MOVES) {
            set.MK_ptch = moves[m].ptch;
            set.MK_roll = moves[m].roll;
            set.MK_hdng = moves[m].hdng;
            with = moves[m].with;
        } else {
            set.MK_ptch = set.MK_roll = set.MK_hdng = 0;
        }
        update_controls();
        ready_forces();
        if (dry) flt.m_total = pln.m_empty;
        // The engines start and stop on the second tick, as in flight.
        if (frame % SECOND == 1)
            for (int e = 0; e < 4; ++e) flt.eng_running[e] = engine_runs(e);
        move_aircraft();
        float t = frame * PRD;
        char when[200];
        snprintf(when, sizeof when, "after %.2f s %s%s%s", (double)t, name, with[0] ? ", " : "", with);
        if (const char* value = non_finite_flight_value()) {
            char words[120];
            in_words(value, words, sizeof words);
            snprintf(why, sizeof why, "Its %s runs away to no number at all %s. %s", words, when,
                     screens_for(value));
            return why;
        }
        if (left_the_world()) {
            const char* how = !(std::fabs(flt.v) < FASTEST)      ? "its speed runs past 10 km/s"
                              : !(std::fabs(flt.Y) < TOP_OF_THE_AIR) ? "it is thrown past the top of the air"
                                                                     : "it is thrown out of the world";
            snprintf(why, sizeof why, "It goes out of control %s: %s. %s", when, how, screens_for(""));
            return why;
        }
        if (at_rest && crashed()) {
            crash_at_rest(name, water, why, sizeof why);
            return why;
        }
        // One rolling away down the runway on its wheels is no longer at
        // rest, nor is one that has flown off the ground it stood on: what
        // follows a lift-off is flight, flown on as any start, not a crash
        // where it stood. One thrown or tipped off its gear is at rest until
        // it comes down. One that seems to stand still may be tipping too
        // slowly to see yet: it flies the whole start.
        stood = stood || flt.onground;
        if (at_rest && ((t > SECONDS && flt.onground && std::fabs(flt.v) > ROLLING_AWAY) || (stood && lifted_off())))
            at_rest = 0;
        if (!at_rest && frame >= in_flight) break;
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

// Floats that carry the aircraft at its maximum mass, or a hull with no
// gear under it. A landplane on the water is not a start anyone flies.
int meant_to_float()
{
    float floats = has_floats() ? volume(23) * (have_this_part(24) ? 2 : 1) : 0;
    return floats * con.rho_h20 >= pln.m_max || pln.gear_type == 1;
}

const char* trial_flight_fault()
{
    keep();
    hands_off();
    standard_day();
    lay_world();
    const char* why = nullptr;
    int geared = pln.gear_type != 1, floats = meant_to_float();
    for (int dry = 0; dry <= 1 && !why; ++dry) {
        for (const start& s : starts) {
            char name[120];
            snprintf(name, sizeof name, "%s%s", s.name, dry ? TANKS_DRY : "");
            float y = pln.h_eqlbm, v = 0;
            if (s.at == ON_THE_WATER && !floats) continue;
            // A helicopter has no never-exceed speed of its own.
            if (s.at == AT_VNE && !(pln.Vne > 0)) continue;
            if (s.at == IN_THE_AIR || s.at == AT_VNE) {
                y = AIR_START_HEIGHT;
                v = s.at == AT_VNE ? pln.Vne * con.ktstomsc : AIR_START_SPEED * msc.est_Vs;
            } else if (s.at == ON_THE_RUNWAY && !geared) {
                snprintf(name, sizeof name, "%s%s", ON_FINAL[s.throttle > 0], dry ? TANKS_DRY : "");
                y = fltmax2(FINAL_NM * con.nmtomtrs * std::sin(FINAL_SLOPE * con.degtorad), pln.h_eqlbm);
                v = FINAL_SPEED * msc.est_Vs;
            }
            why = fly(name, y, v, s.at == ON_THE_WATER, s.throttle, s.at == IN_THE_AIR || s.at == AT_VNE, dry);
            if (why) break;
        }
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
    const char* why = fly("from its start over land", fltmax2(s.Y, pln.h_eqlbm), s.v, 0, 1, 0);
    if (!why) why = fly("from its start over the sea", fltmax2(s.Y, start_height_over_sea(s.v)), s.v, 1, 1, 0);
    put_back();
    return why;
}
