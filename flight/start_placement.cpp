/*
 * Places the aircraft for a new flight according to a start type, then readies it to fly.
 * set_fltvars first looks for the target its type needs: the nearest runway of a surface, a
 * helipad building, a ship cell, traffic, the fire, or open water. If there is none, it shows a
 * notice and returns with the flight untouched. Otherwise it clears the flight record and the
 * contact, step-count, autopilot and ATC memories, keeping only lat and lon. It then sets
 * position, heading, pitch and speed for the type and lifts the aircraft to at least
 * lowest_start_height. Last, it lays the fire line, rebuilds traffic, calls ready_to_fly and
 * resets camera, instruments, settings and sounds.
 */
#include "start_placement.h"
#include "step_count.h"

#include "FLTCALC.h"
#include "contact.h"
#include "control_input.h"

#include "world/coordinates.h"
#include "element_coefficients.h"
#include "records/flight_state.h"
#include "records/cockpit_state.h"
#include "cockpit_calls.h"
#include "world/star_and_ship_shapes.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_JOY.h"
#include "toolkit/HL_MNW.h"
#include "flight/aircraft_sounds.h"
#include "toolkit/HL_SOUND.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"
#include "toolkit/terrain_helpers.h"
#include "world/terrain_grid.h"
#include "world/INITNAV.h"
#include "records/world_state.h"
#include "world/world_services.h"

#include <cmath>
#include <cstring>

namespace {
// Larger than any distance the searches meet, so the first candidate always becomes the best; it
// also serves as the open upper bound when m_fixed is clamped.
const float FAR = 9.9e9f;

int table_deg(int deg)
{
    // Wraps any int, negative included, into 0..359 to index lookup_sin and lookup_cos: -10 gives
    // (-10 + 360) % 360 = 350, and 725 gives (5 + 360) % 360 = 5.
    return ((deg % 360) + 360) % 360;
}

float sin_deg(float deg)
{
    return std::sin(deg * con.degtorad);
}

float cos_deg(float deg)
{
    return std::cos(deg * con.degtorad);
}

// Types 12 to 14: the nearest runway of the surface (3 grass, 4 dirt,
// 5 gravel), measured in plain degrees to its airport's reference point.
int nearest_runway(int surface, int* apt, int* rway)
{
    float best = FAR;
    int found = 0;
    // A negative env.aptmax gives -1, so the loop does nothing; a value that is too large stops at
    // the last table row.
    int last = intlim(env.aptmax, -1, APT_CAP - 1);
    for (int a = 0; a <= last; ++a) {
        for (int k = 0; k < 3; ++k) {
            // The millions digit of apt_lite holds the surface code, so type 12 asks for 3. Every
            // runway is measured to the airport's entry 0, so the runways of one airport tie and
            // the first matching k wins on the strict <.
            if (apt_len[a][k] <= 0 || apt_lite[a][k] / 1000000 != surface) continue;
            // Measured in raw degrees, with longitude not scaled by latitude.
            float d = pythag(apt_lat[a][0] - flt.lat, apt_lon[a][0] - flt.lon);
            if (d < best) {
                best = d;
                *apt = a;
                *rway = k;
                // When nothing matches, found stays 0 and apt and rway are left unwritten.
                found = 1;
            }
        }
    }
    return found;
}

// Type 15: the nearest building with a helipad on its roof.
int nearest_helipad(int* obj)
{
    float best = FAR;
    int found = 0;
    for (int o = 0; o < OBJ_CAP; ++o) {
        if (obj_type[o] < 94 || obj_type[o] > 96) continue;
        // Each object is measured by its first corner point, in X and Z only.
        float d = pythag(obj_xyz[o][0][0][0] - (float)flt.X, obj_xyz[o][0][0][2] - (float)flt.Z);
        if (d < best) {
            best = d;
            *obj = o;
            found = 1;
        }
    }
    return found;
}

// Types 16, 17, 18, 21: the centre of the nearest grid cell that holds the
// ship or rig. Only cells with all four corners inside the grid count.
int nearest_cell(int (*flags)[GRID_J], float* centre)
{
    float best = FAR;
    int found = 0;
    // The loops stop one short of each edge so that corner (i + 1, j + 1) exists.
    for (int i = 0; i < GRID_I - 1; ++i) {
        for (int j = 0; j < GRID_J - 1; ++j) {
            if (!flags[i][j]) continue;
            float c[3];
            // The centre is the midpoint of the diagonal corners, height included, and type 21
            // uses that height.
            for (int k = 0; k < 3; ++k) c[k] = (planexyz[i][j][k] + planexyz[i + 1][j + 1][k]) / 2;
            float d = pythag(c[0] - (float)flt.X, c[2] - (float)flt.Z);
            if (d < best) {
                best = d;
                for (int k = 0; k < 3; ++k) centre[k] = c[k];
                found = 1;
            }
        }
    }
    return found;
}

// Type 19: the nearest other aircraft.
int nearest_traffic()
{
    float best = FAR;
    // With no found flag, slot 0 is returned when nothing is closer, so type 19 never fails.
    int t_best = 0;
    for (int t = 0; t < 10; ++t) {
        float d = pythag(traf_xyzvh[t][0] - (float)flt.X, traf_xyzvh[t][2] - (float)flt.Z);
        if (d < best) {
            best = d;
            t_best = t;
        }
    }
    return t_best;
}

// Type 20: the fire lies in the loaded grid.
int fire_in_grid()
{
    const float* sw = planexyz[0][0];
    const float* ne = planexyz[GRID_I - 1][GRID_J - 1];
    // The fire's centre is tested against the box spanned by the grid's first and last corners,
    // with Z negated alike on all sides.
    return fltbox(scn.firexyz[0][0], -scn.firexyz[0][2], sw[0], -sw[2], ne[0], -ne[2]);
}

// Type 22: the last cell in scan order whose whole 5 x 5 neighbourhood is water.
int open_water(int* wi, int* wj)
{
    int found = 0;
    // With the ±2 neighbourhood, on_water is read over rows 38..139 and columns 38..120. Every
    // later match overwrites the earlier one.
    for (int i = 40; i <= 137; ++i) {
        for (int j = 40; j <= 118; ++j) {
            int all = 1;
            for (int a = i - 2; a <= i + 2 && all; ++a)
                for (int b = j - 2; b <= j + 2 && all; ++b) all = on_water[a][b] != 0;
            if (all) {
                *wi = i;
                *wj = j;
                found = 1;
            }
        }
    }
    return found;
}

// Type 9: at the chosen airport's runway by msc.typestart.
void place_on_runway()
{
    int type = msc.typestart;
    // A gearless take-off becomes a VFR final.
    if (type == 7 && pln.gear_type == 1) type = 8;  // no gear: start on final

    // Other values leave the flight as set_fltvars zeroed it.
    if (type < 7 || type > 9) return;
    int a = intlim(msc.loc_apt_wrl, 0, APT_CAP - 1), k = 0;
    float dx = 0, dz = 0, psi = 0;
    take_off_spot(a, msc.rway_sel, &k, &dx, &dz, &psi);

    // The position is runway k's lat/lon point moved to its take-off spot, at the airport's
    // height.
    flt.X = X_with_latlon(apt_lat[a][k], apt_lon[a][k]) + dx;
    flt.Z = Z_with_lat(apt_lat[a][k]) + dz;
    flt.Y = apt_h[a];
    flt.psi = psi;
    msc.runwayview_X = (float)flt.X + 2;
    msc.runwayview_Y = (float)flt.Y + 2;
    msc.runwayview_Z = (float)flt.Z + 2;

    if (type == 7) {
        // Sits at equilibrium height and pitch with TAKE_OFF_SPOT_SPEED. That speed is below
        // est_Vs, so ready_to_fly lowers the gear and sets the brake.
        flt.Y += pln.h_eqlbm;
        flt.the = fltwrap(pln.the_eqlbm, -180, 180);
        flt.v = TAKE_OFF_SPOT_SPEED;
    } else {
        // Puts the aircraft back along the heading: 1.5 nm for VFR, 9 nm for ILS. It is raised by
        // d sin 3°, about 0.052 d, so a 9 nm final starts about 0.47 nm above the field.
        float d = (type == 8 ? 1.5f : 9.0f) * con.nmtomtrs;
        int p = table_deg((int)flt.psi);
        // Opposite to the travel direction (sin psi, -cos psi) that ready_to_fly gives the
        // velocity.
        flt.X -= d * lookup_sin[p];
        flt.Z += d * lookup_cos[p];
        flt.Y += d * sin_deg(3);
        flt.the = 0;
        flt.v = 1.2f * msc.est_Vs;
    }
}

// A start picked on a map or over a navaid flies unless it asks to stand on
// the ground: at a flying speed it never starts at or below the ground, and
// in the air never below a flying speed.
void air_start_clear_of_ground()
{
    int i = env.i_aircraft, j = env.j_aircraft;
    // Works on copies of the aircraft's cell indices, so env keeps its own.
    float rest = find_local_h((float)flt.X, (float)flt.Z, &i, &j, 0) + pln.h_eqlbm;
    // Raising comes first, so a fast start put underground by 1000 m then also meets the speed
    // check. Example with est_Vs 30: v 20 at height gets 45 m/s.
    if (flt.v >= msc.est_Vs && flt.Y <= rest) flt.Y = rest + AIR_START_HEIGHT;
    if (flt.Y > rest && flt.v < AIR_START_SPEED * msc.est_Vs) flt.v = AIR_START_SPEED * msc.est_Vs;
}

// The line of flames, laid downwind of the fire's centre.
void lay_fire_line()
{
    // Flames 1..8 get ±40 m of jitter along and across. Flame 9 keeps 0 in both and sits on the
    // centre, flame 0.
    float along[10] = {0, 50, 150, 200, 250, 300, 350, 400, 450, 0};
    float cross[10] = {0};
    for (int k = 1; k <= 8; ++k) along[k] += fltrand(-40, 40);
    for (int k = 0; k <= 8; ++k) cross[k] = fltrand(-40, 40);
    // The wind direction, less env.mvar and turned 90°, sets the line; s and c rotate (along,
    // cross) into X and Z.
    float a = (atm.wnddir - env.mvar + 90) * con.degtorad;
    float s = std::sin(a), c = std::cos(a);
    float x0 = scn.firexyz[0][0], z0 = scn.firexyz[0][2];
    for (int k = 1; k <= 9; ++k) {
        scn.firexyz[k][0] = x0 + s * along[k] - c * cross[k];
        scn.firexyz[k][2] = z0 - c * along[k] + s * cross[k];
    }
    int i = env.i_aircraft, j = env.j_aircraft;
    // All ten flames, the centre included, are set on the ground under them.
    for (int k = 0; k < 10; ++k) scn.firexyz[k][1] = find_local_h(scn.firexyz[k][0], scn.firexyz[k][2], &i, &j, 0);
}

void repair_everything()
{
    int* flags[] = {&rel.vacuum, &rel.ss_asi, &rel.ss_ahz, &rel.ss_alt, &rel.ss_tsi, &rel.ss_dgy, &rel.ss_vvi,
                    &rel.efis_1, &rel.efis_2, &rel.radios, &rel.fc_ail, &rel.fc_elv, &rel.fc_rud, &rel.fc_flp,
                    &rel.fc_slt, &rel.fc_thr, &rel.esystem, &rel.hydsys, &rel.stbaug, &rel.symflp, &rel.sttrim,
                    &rel.antice, &rel.clights, &rel.otto, &rel.trotor};
    for (int* f : flags) *f = 1;
    // All four engine slots are repaired whatever pln.numen is.
    for (int e = 0; e < 4; ++e) rel.engine[e] = rel.thrgov[e] = rel.revlok[e] = rel.oilpmp[e] = 1;
    for (int g = 0; g < 3; ++g) rel.lagear[g] = 1;
}

void start_engines()
{
    // Throttle fraction 0.5 above stall speed, else 0.01. Away from a helicopter, rpm follows
    // sqrt(tau): at 0.5, about 71% of the way from omegamin to omegamax.
    float tau = flt.v > msc.est_Vs ? 0.5f : 0.01f;
    int numen = intlim(pln.numen, 0, 4);
    for (int e = 0; e < numen; ++e) {
        flt.mixt[e] = 1;
        flt.prop[e] = pln.omegamax;
        flt.throrqst[e] = flt.thro[e] = flt.parteqlbmthrust[e] = tau;
        flt.proppitch[e] = pln.minpitch[e] + (pln.maxpitch[e] - pln.minpitch[e]) * tau;
        flt.tac[e] = pln.is_heli ? pln.omegamax : pln.omegamin + (pln.omegamax - pln.omegamin) * std::sqrt(tau);
    }
}

void notice(const char* l1, const char* l2, const char* l3, const char* l4)
{
    MACIBM_alert(l1, l2, l3, l4, ALERT_NOTICE);
}
} // namespace

float start_height_over_sea(float v)
{
    // Below stall the aircraft floats at equilibrium height. Otherwise the crest height (wave_amp,
    // not below 0, halved) is added, plus v times 0.1 s: v 50 with wave_amp 2 gives h_eqlbm + 6.
    if (v < msc.est_Vs) return pln.h_eqlbm;
    return 0.5f * fltmax2(atm.wave_amp, 0) + pln.h_eqlbm + v * WAVE_CLEAR_TIME;
}

float lowest_start_height(float ground, int i, int j, float v)
{
    float lowest = ground + pln.h_eqlbm;
    // Indices off the grid read its edge cell; over water the higher of the two heights wins.
    if (on_water[intlim(i, 0, GRID_I - 1)][intlim(j, 0, GRID_J - 1)])
        lowest = fltmax2(lowest, ground + start_height_over_sea(v));
    return lowest;
}

void take_off_spot(int a, int rway_sel, int* k, float* dx, float* dz, float* psi)
{
    a = intlim(a, 0, APT_CAP - 1);
    // The low bit picks the far end and the rest halved picks the runway: 3 gives runway 1
    // reversed. An out-of-range or zero-length runway falls back to 0.
    int recip = rway_sel & 1;
    *k = (rway_sel - recip) / 2;
    if (*k < 0 || *k > 2 || apt_len[a][*k] < 1) *k = 0;
    // Half the length less 10 m, so the spot lies 10 m inside the threshold.
    float half = (apt_len[a][*k] - 20) * 0.5f;
    int h = table_deg(apt_hdng[a][*k]);
    float sign = recip ? -1.0f : 1.0f;
    *dx = -sign * half * lookup_sin[h];
    *dz = sign * half * lookup_cos[h];
    *psi = fltwrap(apt_hdng[a][*k] + (recip ? 180 : 0), 0, 360);
}

void ready_to_fly()
{
    // Must come after placement: start_engines and the gear, brake and velocity below all read
    // flt.v.
    repair_everything();
    start_engines();

    int down = !pln.gear_retract || flt.v < msc.est_Vs;
    set.gear_handle = down;
    for (int g = 0; g < 3; ++g) pln.gear_stat[g] = down;
    set.thro_pot = 0;
    // A start at a flying speed is a start in the air: no brake to land on.
    set.parkbrake = flt.v < msc.est_Vs ? 1.0f : 0.0f;

    // Heading 0 moves toward -Z. The rounded psi indexes the tables.
    int p = table_deg(round(flt.psi));
    flt.vX = flt.v * lookup_sin[p];
    flt.vZ = -flt.v * lookup_cos[p];
    // Filled here because set_fltvars zeroed flt, cached sines and cosines included.
    flt.sinthe = sin_deg(flt.the);
    flt.costhe = cos_deg(flt.the);
    flt.sinpsi = sin_deg(flt.psi);
    flt.cospsi = cos_deg(flt.psi);
    flt.sinphi = sin_deg(flt.phi);
    flt.cosphi = cos_deg(flt.phi);

    // Half fuel and half the payload.
    flt.jatoleft = pln.jatodur;
    flt.m_fuel = 0.5f * pln.m_fuel;
    flt.m_jettison = 0.5f * pln.m_jettison;
    // Half of what maximum mass leaves after fuel, jettison load and empty mass, never below 0:
    // 1000, 200, 0, 600 gives 100.
    flt.m_fixed = fltlim(0.5f * (pln.m_max - pln.m_fuel - pln.m_jettison - pln.m_empty), 0, FAR);
    if (pln.vectEQ)
        for (int e = 0; e < 4; ++e) pln.vertcant[e] = 0;
}

void set_fltvars(int type_start)
{
    // Find the target before touching the flight: a start without one leaves
    // the aircraft where it was.
    int apt = 0, rway = 0, obj = 0, wi = 0, wj = 0, leader = 0;
    float centre[3] = {0, 0, 0};
    switch (type_start) {
    case 12:
    case 13:
    case 14: {
        static const char* const kinds[3] = {"grass", "dirt", "gravel"};
        // type_start - 9 maps 12..14 to surfaces 3..5.
        if (!nearest_runway(type_start - 9, &apt, &rway)) {
            char line[80];
            C_plus_C("I can't find any ", kinds[type_start - 12], line);
            app_C(line, " runways anywhere in the country!");
            notice(line, "Try a runway of another kind.", "", "");
            return;
        }
        break;
    }
    case 15:
        if (!nearest_helipad(&obj)) {
            notice("I can't find any buildings with helipads in the area!",
                   "Try going to New York, Chicago, Los Angeles or some other major city.",
                   "There are likely to be building-top helipads there.", "");
            return;
        }
        break;
    case 16:
    case 17:
    case 18:
    case 21: {
        // 17 takes the oil rig flags, 18 the frigate's, and 16 and 21 the carrier's.
        int(*flags)[GRID_J] = type_start == 17 ? oilr_on_poly : type_start == 18 ? frig_on_poly : carr_on_poly;
        if (!nearest_cell(flags, centre)) {
            notice("I can't find any ships in the area!", "", "", "");
            return;
        }
        break;
    }
    case 19:
        leader = nearest_traffic();
        break;
    case 20:
        if (!fire_in_grid()) {
            notice("I can't find any forest fires in the area!",
                   "Try moving to a mountainous area, where fires are more likely!", "", "");
            return;
        }
        break;
    case 22:
        if (!open_water(&wi, &wj)) {
            notice("I can't find any signifigant amount of water in this area!",
                   "Try going to a coastal region to guarantee that I can find some water ", "", "");
            return;
        }
        break;
    default:
        break;
    }

    // Both run before the memset wipes flt.
    note_shared_foils();
    forget_crashes_at_restart();
    float lat = flt.lat, lon = flt.lon;
    // Every field of flt not set below starts at zero, roll and body rates included.
    memset(&flt, 0, sizeof flt);
    forget_contacts();
    // Sets the measured mass to -1, so the next step count measures the air's damping afresh.
    forget_step_count();
    forget_autopilot_memory();
    memset(&atc, 0, sizeof atc);
    memset(&fpl, 0, sizeof fpl);
    reset_atc_dialogue();
    // A crash of numbers that are no longer numbers must not carry them over.
    flt.lat = std::isfinite(lat) ? lat : 0;
    flt.lon = std::isfinite(lon) ? lon : 0;

    int type = type_start;
    if (type >= 12 && type <= 14) {
        msc.loc_apt_wrl = apt;
        msc.rway_sel = rway;
        // Loads a window whose south-west corner lies about 1° south and 1.5° west of the runway.
        // The runway is then flown as a VFR final to its first end.
        env.lat_sou = round(apt_lat[apt][rway] - 1);
        env.lon_wes = round(apt_lon[apt][rway] - 1.5f);
        load_region();
        msc.rway_sel = 2 * rway;
        msc.typestart = 8;
        type = 9;
    }

    if (type == 9) place_on_runway();
    if (type == 10 || type == 11) {
        flt.X = set.cus_X;
        flt.psi = set.cus_psi;
        flt.Z = set.cus_Z;
        flt.the = 0;
        flt.Y = set.cus_Y;
        flt.v = set.cus_v;
    }
    // Only type 11 is made an air start; type 10 keeps the custom height and speed.
    if (type == 11) air_start_clear_of_ground();
    if (type == 15) {
        flt.X = obj_xyz[obj][0][0][0];
        flt.psi = 0;
        // Starts 0.05 nm above the object's point [3][0] and 1 nm toward +Z of its first corner,
        // heading 0 toward it.
        flt.Y = obj_xyz[obj][3][0][1] + 0.05f * con.nmtomtrs;
        flt.the = 0;
        flt.Z = obj_xyz[obj][0][0][2] + con.nmtomtrs;
        flt.v = 1.2f * msc.est_Vs;
    }

    // Every type except 21 ends with stage 5.
    flt.cat_stage = 5;

    if (type >= 16 && type <= 18) {
        // Helicopters start 1 nm out; others start 90 s of flight at est_Vs out (2700 m at 30
        // m/s). Height is d sin 3.5°, about 0.061 d, plus the deck.
        float d = pln.is_heli ? con.nmtomtrs : 90 * msc.est_Vs;
        float psi = type == 16 ? 352.0f : 355.0f;  // the carrier's deck is angled
        float deck = type == 16 ? CARRIER_DECK_H : type == 17 ? OILRIG_DECK_H : FRIGATE_DECK_H;
        flt.X = centre[0] - sin_deg(psi) * d;
        flt.psi = psi;
        flt.Y = centre[1] + sin_deg(3.5f) * d + deck;
        flt.the = 0;
        flt.Z = centre[2] + cos_deg(psi) * d;
        flt.v = 1.2f * msc.est_Vs;
    }
    if (type == 21) {
        flt.X = centre[0] - 12.5f;
        flt.psi = 2;
        flt.Y = centre[1] + pln.h_eqlbm + CARRIER_DECK_H;
        flt.the = 0;
        flt.Z = centre[2] - 54;
        // Below est_Vs, so the gear is down and the brake set.
        flt.v = 0.01f;
        flt.cat_stage = 3;
    }
    if (type == 20) {
        float d = (pln.is_heli ? 1.0f : 3.0f) * con.nmtomtrs;
        // The start lies on bearing wind + 120° from the fire, heading wind + 270°, raised d sin
        // 7° over it.
        float a1 = fltwrap(atm.wnddir + 120, 0, 360);
        float a2 = fltwrap(atm.wnddir + 270, 0, 360);
        flt.X = scn.firexyz[0][0] + sin_deg(a1) * d;
        flt.psi = a2;
        flt.Y = scn.firexyz[0][1] + sin_deg(7) * d;
        flt.the = 0;
        flt.Z = scn.firexyz[0][2] - cos_deg(a1) * d;
        flt.v = 2 * msc.est_Vs;
    }
    if (type == 19) {
        const float* t = traf_xyzvh[leader];
        float d = 0.2f * con.nmtomtrs;
        // Offset back 0.2 nm on a bearing 10° less than the leader's heading (t[4]); t[3] is its
        // speed.
        int b = intwrap((int)(t[4] - 10), 0, 359);
        flt.X = t[0] - lookup_sin[b] * d;
        flt.psi = t[4];
        flt.Y = t[1];
        flt.the = 0;
        flt.Z = t[2] + lookup_cos[b] * d;
        flt.v = t[3];
    }
    if (type == 22) {
        flt.X = planexyz[wi][wj][0];
        flt.Z = planexyz[wi][wj][2];
        flt.psi = 0;
        // Raised below by lowest_start_height; at 0.1 m/s it floats at h_eqlbm.
        flt.Y = 0;
        flt.the = 0;
        flt.v = 0.1f;
    }

    // Never below the ground, and never flying into the waves.
    env.localh_cg = find_local_h((float)flt.X, (float)flt.Z, &env.i_aircraft, &env.j_aircraft, 0);
    float lowest = lowest_start_height(env.localh_cg, env.i_aircraft, env.j_aircraft, flt.v);
    // Only raises; a start above the floor keeps its height.
    if (flt.Y < lowest) flt.Y = lowest;

    lay_fire_line();
    for (int t = 0; t < 10; ++t) make_a_plane(t, 1);
    ready_to_fly();

    scn.zoom = 1;
    float reach = fltmax4(get_wing_Xarm(5, pln.semilen[5]), get_wing_Xarm(7, pln.semilen[7]),
                          get_wing_Xarm(9, pln.semilen[9]), pln.body_Z[18][10][0]);
    // The camera stands off 1.2 times the farthest of three wing reaches and a body point, plus 10
    // m.
    scn.mindist = scn.dist = 1.2f * reach + 10;
    // A new start has no path yet: the chase camera begins behind the heading.
    scn.chase_dir[0] = scn.chase_dir[1] = scn.chase_dir[2] = 0;

    ins.jato_on = 0;
    ins.EFIS_wxr = 1;
    ins.chute_on = 0;
    ins.EFIS_tcas = 1;
    ins.hook_down = 0;
    ins.antiice_on = 0;
    ins.ecam_mode = 3;
    env.over_carr = env.over_frig = env.over_obs = env.over_pavement = 0;

    set.view_type = 500;
    set.ah_bar_adjust = 0;
    // FADEC is on only when eq_col is 0.
    set.fadec_on = set.eq_col == 0;
    set.view_is_fullscreen = 0;
    msc.cntr = msc.cntr10 = 0;
    msc.init_time = 0;
    msc.frame_ice = 0;
    for (int e = 0; e < 4; ++e) msc.carb_ice[e] = 0;
    ott.NAV[0] = ott.NAV[1] = 0;
    ott.HDSLCT = ott.GS2 = ott.VVHOLD = ott.ALHOLD = ott.ASHOLD = 0;

    // The recorded path breaks at the jump.
    if (pat.cntr_record >= 0 && pat.cntr_record < PATH_SAMPLES) pat.inited[pat.cntr_record] = 0;

    JOY_force(27, 0, 0, 0);
    set_frq_vol(1, 0, 0, 1, 1);
    set_frq_vol(1, 0, 0, 1, 2);
    set_frq_vol(1, 0, 0, 1, 0);
    play_engine_and_windrain();
    // A paused start is shown at once at its new place.
    if (msc.paused) show_placed_flight();
}
