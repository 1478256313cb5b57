// The controller: the flight-plan phases from clearance delivery to the ramp,
// the replies to the pilot's requests, and radar vectors onto an ILS or
// localizer repeated until the aircraft is established.
#include "atc.h"
#include "records/cockpit_state.h"
#include "cockpit_services.h"

#include "world/coordinates.h"
#include "records/flight_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"
#include "world/INITNAV.h"
#include "records/world_state.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// A time no flight clock reaches, so a timer set to it never fires while now() stays below it.
const float NEVER = 9.9e9f;

// When phase 4 hands the aircraft to center: the radar-contact reply arms it, and every other
// phase disarms it.
float handoff_time = NEVER;
// When phase 5 next runs an en-route check: 15 to 45 s after the center check-in, then 15 to 30 s
// after each check.
float time_next_trans = NEVER;
// Holds what the last make_random_call returned from an en-route check; the next check with
// nothing else to say sends the aircraft back on course and clears it.
int on_random = 0;
// Earliest time for the next localizer vector; 0 lets the first request vector at once.
float time_next_ils_vec = 0;
// The last heading and altitude vector_me gave, so a vector is repeated only when it changes or
// the aircraft strays.
int old_hdg_des = 0, old_alt_des = 0;

// Used for the signed angle between two headings, such as a bearing against a localizer course.
int wrap180(int d)
{
    return intwrap(d, -179, 180);
}

// The clock that every timer in this file is compared against.
float now()
{
    return msc.elap_time;
}

// Metres to whole feet, for the spoken altitudes and the altitude checks.
int feet(float m)
{
    return round(m * con.mtrstoft);
}

// Bearing (degrees true, 0..360) and distance (nm) from the aircraft to a
// point of the world frame; z runs south.
float bearing_to(float x, float z)
{
    // z runs south, so -dz points north and atan2(dx, -dz) reads 0 due north: a point 1000 m north
    // has dx 0 and -dz 1000, giving 0.
    float b = std::atan2(x - (float)flt.X, -(z - (float)flt.Z)) * con.radtodeg;
    // atan2 gives -180..180; negatives move up by 360, so due west, -90, reads 270.
    return b < 0 ? b + 360 : b;
}

float nm_to(float x, float z)
{
    // World-frame metres between the aircraft and the point, converted to nautical miles.
    return pythag(x - (float)flt.X, z - (float)flt.Z) * con.mtrstonm;
}

// World X of airport a from its first latitude and longitude pair.
float apt_x(int a)
{
    return X_with_latlon(apt_lat[a][0], apt_lon[a][0]);
}

float apt_z(int a)
{
    return Z_with_lat(apt_lat[a][0]);
}

// The highest airport index to scan, env.aptmax held within -1..APT_CAP-1 so no loop reads past
// the arrays; -1 leaves every loop empty.
int last_apt()
{
    return intlim(env.aptmax, -1, APT_CAP - 1);
}

// The airport nearest a position by degree distance, the first of equals;
// in_region limits the search to the loaded region. -1 when there is none.
int nearest_apt(float lat, float lon, int in_region)
{
    int best = -1;
    float best_d = 0;
    for (int a = 0; a <= last_apt(); ++a) {
        if (in_region && !apt_inreg[a]) continue;
        // Distance in raw degrees, so a degree of longitude weighs as much as one of latitude.
        float d = pythag(apt_lat[a][0] - lat, apt_lon[a][0] - lon);
        if (best < 0 || d < best_d) {
            best = a;
            best_d = d;
        }
    }
    return best;
}

int on_ground_at_tower()
{
    int a = msc.loc_apt_wrl;
    // The location index is range-checked before apt_twr is read.
    return flt.onground && a >= 0 && a <= last_apt() && apt_twr[a];
}

void app_wind(char* s)
{
    // The wind and its shear, direction and speed, cut to whole numbers.
    app_wind_string(s, (int)atm.wnddir, (int)atm.wndspd, (int)atm.shrdir, (int)atm.shrspd);
}

void say_to_pilot(const char* text)
{
    char s[400];
    start_command_string(s, 1);
    app_C(s, text);
    speakstring(s);
}

void close_plan()
{
    // Unfiles and deactivates the plan; the phase and plan index are left as they are.
    fpl.onfile = 0;
    fpl.activated = 0;
}

void app_clock(char* s, float sec)
{
    int hrs, min;
    sec_to_hrs_min(sec, &hrs, &min);
    // Hours are taken mod 24, so a void time pushed past midnight by the 600 s in clearance reads
    // as 0, not 24.
    app_int(s, hrs % 24);
    app_C(s, " ");
    app_int(s, min);
}

void clearance()
{
    int loc = msc.loc_apt_wrl;
    // Outside a loaded airport the field counts as sea level.
    float elev = loc >= 0 && loc <= last_apt() ? apt_h[loc] : 0;
    int init = intnear(feet(elev) + 2000, 500);
    int cruise = intnear(fpl.cruise_alt, 1000);
    // The initial altitude is kept at least 500 ft below the cruise: an initial of 7000 with a
    // 6000 ft cruise becomes 5500.
    if (cruise - 500 < init) init = cruise - 500;
    // Both rounded altitudes go back into the plan, so later phases speak the same values.
    fpl.init_alt = init;
    fpl.cruise_alt = cruise;

    char s[400];
    start_command_string(s, 1);
    int towered = on_ground_at_tower();
    // Three wordings: a towered field gives a departure frequency and asks for the taxi call, an
    // untowered one gives center and, under IFR, a void time 10 minutes on, and in the air the
    // controller only hands off to center.
    if (flt.onground && towered) {
        if (fpl.ifr) {
            app_C(s, "cleared as filed maintain at or below ");
            app_int(s, init);
            app_C(s, " expect ");
            app_int(s, cruise);
            app_C(s, " 10 minutes after departure. Departure will be on ");
        } else {
            app_C(s, "you are cleared as filed maintain at or below ");
            app_int(s, init);
            app_C(s, " initially, expect higher after that. Departure will be on ");
        }
        app_rand_freq(s);
        app_C(s, " squawk ");
        app_squawk(s);
        app_C(s, " advise when ready to taxi.");
    } else if (flt.onground) {
        if (fpl.ifr) {
            app_C(s, "cleared as filed maintain at or below ");
            app_int(s, init);
            app_C(s, " expect ");
            app_int(s, cruise);
            app_C(s, " 10 minutes after that. Contact center on ");
            app_rand_freq(s);
            app_C(s, " when airborne, squawk ");
            app_squawk(s);
            app_C(s, " time now ");
            app_clock(s, msc.zulu_time);
            app_C(s, " Z, clearance void if not off by ");
            app_clock(s, msc.zulu_time + 600);
            app_C(s, " Z.");
        } else {
            app_C(s, "cleared as filed. Contact center on ");
            app_rand_freq(s);
            app_C(s, " when airborne. Squawk ");
            app_squawk(s);
            app_C(s, ".");
        }
    } else {
        app_C(s, "cleared as filed contact center ");
        app_rand_freq(s);
        app_C(s, ".");
    }
    speakstring(s);
    // A towered departure waits in phase 3 for the climb; any other goes straight to center in
    // phase 5 and waits for the pilot's check-in on the new frequency.
    if (flt.onground && towered) {
        atc.plan_phase = 3;
    } else {
        atc.plan_phase = 5;
        atc.waiting_new_frq = 1;
    }
}

// The first en-route check that applies.
void en_route_check()
{
    int dest = atc.plan_index;
    const char* name = apt_name[dest];
    char s[400];
    start_command_string(s, 1);
    // The approach handoff distance grows with altitude, from 20 nm at sea level to 120 nm at
    // 30,000 ft.
    float descent_nm = interp(0, 20, 30000, 120, (float)flt.Y * con.mtrstoft);
    if (nm_to(apt_x(dest), apt_z(dest)) < descent_nm) {
        app_C(s, "contact ");
        app_C(s, name);
        app_C(s, " approach on ");
        app_rand_freq(s);
        speakstring(s);
        atc.plan_phase = 6;
        atc.waiting_new_frq = 1;
        return;
    }
    int hind = feet(flt.hind);
    int cruise = fpl.cruise_alt;
    // Over 200 ft off cruise and not already returning, meaning not descending from above or
    // climbing from below at 2 or more, earns a correction; an aircraft already heading back is
    // left alone.
    if ((hind > cruise + 200 && flt.vY > -2) || (hind < cruise - 200 && flt.vY < 2)) {
        app_C(s, "your flight plan calls for ");
        app_int(s, cruise);
        if (fpl.mr) app_C(s, " feet while enroute, Sir. I will need you to ");
        else if (fpl.mrs) app_C(s, " feet while enroute, Madam. I will need you to ");
        else app_C(s, " feet while enroute. I will need you to ");
        app_C(s, hind < cruise ? "climb" : "descend");
        app_C(s, " and maintain that altitude. You may amend your plan if you want a different altitude.");
        speakstring(s);
        return;
    }
    // The speed limit applies only below 10,000 ft by true height, not by indicated altitude.
    if (flt.vind > 250 && (float)flt.Y * con.mtrstoft < 10000) {
        app_C(s, "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
        speakstring(s);
        return;
    }
    if (on_random) {
        on_random = 0;
        app_C(s, "proceed back on course to ");
        app_C(s, name);
        speakstring(s);
        return;
    }
    // Only when no check applies is a random call made; its result arms the back-on-course call
    // for the next check.
    on_random = make_random_call(1, 1);
}

// On the approach check-in: vectors to the destination's ILS or localizer,
// or an approach of the pilot's choice and the plan closed.
void approach_clearance()
{
    int r, dir, found, n;
    get_active_rway(atc.plan_index, &r, &dir, &found, &n);
    // The IFR vectors are asked for through controller_respond as if the pilot had spoken, so they
    // pass through classify and find_name; nav_type 4 is worded as an ILS.
    if (fpl.ifr && found) {
        char req[400] = "";
        app_C(req, nav_type[n] == 4 ? "request I L S " : "request localizer ");
        app_C(req, nav_name[n]);
        controller_respond(req);
        return;
    }
    // A VFR plan, or no localizer for the active runway, gets an approach of choice and the plan
    // closes.
    say_to_pilot(fpl.ifr ? "cleared full approach of your choice." : "cleared visual approach of your choice.");
    close_plan();
}

// Request types.
enum { REQ_TAXI = 2, REQ_TAKEOFF, REQ_VECTORS, REQ_LANDING, REQ_ILS, REQ_LOC, REQ_EMERGENCY, REQ_WIND, REQ_UNKNOWN };

// The request type, and where the name starts (-1 none). 0 when the text
// has no "request" ending within its first 256 characters.
int classify(const char* request, int* name_at)
{
    *name_at = -1;
    // Wind and emergency requests are known by their first three letters alone, before any search
    // for "request".
    if (strncmp(request, "win", 3) == 0) return REQ_WIND;
    if (strncmp(request, "dec", 3) == 0) return REQ_EMERGENCY;
    int len = (int)strnlen(request, 400);
    int k = -1;
    // c is the index just past a seven-letter match; no match may end beyond 256 characters or
    // past the text.
    for (int c = 7; c <= 256 && c <= len; ++c)
        if (strncmp(request + c - 7, "request", 7) == 0) {
            k = c;
            break;
        }
    if (k < 0) return 0;
    // k is the blank after "request"; the three letters after it decide.
    struct kind {
        const char* word;
        int type, offset;
    };
    static const kind kinds[] = {{"tax", REQ_TAXI, 6},     {"tak", REQ_TAKEOFF, 9}, {"vec", REQ_VECTORS, 9},
                                 {"lan", REQ_LANDING, 9},  {"I L", REQ_ILS, 7},     {"loc", REQ_LOC, 11}};
    // k + 4 <= len keeps the blank and all three letters inside the text before they are compared.
    if (k + 4 <= len)
        for (const kind& t : kinds)
            if (strncmp(request + k + 1, t.word, 3) == 0) {
                *name_at = intmin2(k + t.offset, len);
                return t.type;
            }
    // Three unknown letters after "request" get "say again please".
    return REQ_UNKNOWN;
}

int find_name(const char* name, int navaid)
{
    // Exact, case-sensitive match, and the first slot holding the name wins; the navaid count is
    // clamped like the airport count.
    if (navaid) {
        int last = intlim(env.navmax, -1, NAV_CAP - 1);
        for (int n = 0; n <= last; ++n)
            if (strcmp(nav_name[n], name) == 0) return n;
    } else {
        for (int a = 0; a <= last_apt(); ++a)
            if (strcmp(apt_name[a], name) == 0) return a;
    }
    return -1;
}

void app_vectors(char* s, float x, float z, const char* name, const char* between)
{
    // The heading is the true bearing plus env.mvar; the distance is rounded to whole miles.
    app_turn_string(s, round(bearing_to(x, z) + env.mvar), 5);
    app_C(s, " vectors ");
    app_C(s, name);
    app_C(s, between);
    app_int(s, round(nm_to(x, z)));
    app_C(s, " miles from your current position.");
}

// Vectors onto localizer n, or the intercept clearance once established.
void ils_vectoring(int n, const char* request, const char* name, char* s)
{
    float ax = X_with_latlon(nav_lat[n], nav_lon[n]), az = Z_with_lat(nav_lat[n]);
    int L = nav_hdng[n];
    int B = round(bearing_to(ax, az));
    float D = nm_to(ax, az);
    // Established: the antenna bears within 8 degrees of the course, the aircraft heads within 45
    // of it, and it is 5 to 20 nm out. Then it is cleared onto the localizer, the plan is
    // reactivated and the aircraft handed to tower in phase 7.
    if (std::abs(wrap180(B - L)) < 8 && std::abs(wrap180((int)(flt.psi - L))) < 45 && D > 5 && D < 20) {
        atc.ils_vec_in_progress = 0;
        app_C(s, "intercept localizer ");
        app_altimeter_string(s, atm.baro);
        app_C(s, " cleared ");
        app_C(s, name);
        app_C(s, " contact tower.");
        fpl.onfile = fpl.activated = 1;
        atc.waiting_new_frq = 1;
        atc.plan_phase = 7;
        // The destination becomes the in-region airport nearest the navaid, so phase 7 clears for
        // that field.
        int a = nearest_apt(nav_lat[n], nav_lon[n], 1);
        if (a >= 0) atc.plan_index = a;
        speakstring(s);
        return;
    }
    // Outside the established window, vectors come at most every 15 to 30 s.
    if (now() < time_next_ils_vec) return;
    time_next_ils_vec = now() + fltrand(15, 30);

    float nm = con.nmtomtrs;
    int Li = intwrap(L, 0, 359);
    // The gate lies 9 nm from the antenna against the course; with z running south this subtracts
    // sine from x and adds cosine to z.
    float gx = ax - 9 * nm * lookup_sin[Li], gz = az + 9 * nm * lookup_cos[Li];
    // left is true when the aircraft is left of the course line, for example west of a northbound
    // localizer, where the antenna bears right of the course.
    int left = wrap180(B - L) > 0;
    int C = intwrap(left ? L - 90 : L + 90, 0, 359);
    // The turn circle never shrinks below half a mile, even at taxi speeds.
    float r = fltmax2(interp(100, 2, 200, 4, flt.vind), 0.5f);
    // The turn circle's centre sits 1.1 radii off the gate on the aircraft's side, so the turn
    // onto the course rolls out near the gate.
    float cx = gx + 1.1f * r * nm * lookup_sin[C], cz = gz - 1.1f * r * nm * lookup_cos[C];
    int V = round(bearing_to(cx, cz));
    float d = nm_to(cx, cz);
    // Outside the circle the heading follows the tangent, asin(r/d), so a 2 nm radius seen 4 nm
    // off gives 30 degrees; inside the circle the offset runs from 180 at the centre to 90 at its
    // edge.
    int offset = d > r ? round(std::asin(r / d) * con.radtodeg) : round(interp(0, 180, r, 90, d));
    V = intwrap(left ? V + offset : V - offset, 0, 359);

    // The height above the navaid grows with distance: 3000 ft within 15 nm, 5000 within 30, 10000
    // beyond. A filed cruise altitude caps it.
    int alt = feet(n >= 0 ? nav_h[n] : 0) + (D < 15 ? 3000 : D < 30 ? 5000 : 10000);
    if (fpl.cruise_alt > 0) alt = intmin2(alt, fpl.cruise_alt);
    float ground = env.localh_cg * con.mtrstoft;
    // With less than 1000 ft over the local ground it is lifted to ground + 3000: over 2500 ft
    // ground a 3000 ft vector becomes 5500.
    if (alt < ground + 1000) alt = (int)ground + 3000;

    // The first vector forces a full message and keeps the request, so later refreshes can be
    // asked again; the copy is skipped when the request is already atc.ils_command, which would
    // copy a buffer onto itself.
    int first = !atc.ils_vec_in_progress;
    int said = vector_me((int)(V + env.mvar), 5, alt, 100, first, s);
    if (first) {
        atc.ils_vec_in_progress = 1;
        if (request != atc.ils_command) copy_bounded(atc.ils_command, request, sizeof atc.ils_command);
        app_C(s, "vectors ");
        app_C(s, name);
        app_C(s, ", if you would like another approach instead just tell me");
    }
    app_C(s, ".");
    // When vector_me finds nothing new to say, a random call is made in its place.
    if (said) speakstring(s);
    else make_random_call(0, 0);
}
} // namespace

void reset_atc_dialogue()
{
    // Puts every timer and remembered vector back to its starting value and resets the LSO
    // dialogue as well.
    handoff_time = NEVER;
    time_next_trans = NEVER;
    on_random = 0;
    time_next_ils_vec = 0;
    old_hdg_des = old_alt_des = 0;
    reset_LSO();
}

void handle_plan(int ack)
{
    int phase = atc.plan_phase;
    // Every phase but 4 disarms the handoff, so no stale handoff fires later.
    if (phase != 4) handoff_time = NEVER;
    int dest = atc.plan_index;
    const char* name = apt_name[dest];
    char s[400];
    start_command_string(s, 1);
    switch (phase) {
    case 0:
        clearance();
        return;
    case 3:
        // flt.Y and localh_cg are in metres, so the departure handoff comes 200 m, about 656 ft,
        // above the local ground.
        if ((float)flt.Y - env.localh_cg > 200) {
            app_C(s, "contact departure.");
            speakstring(s);
            atc.plan_phase = 4;
            atc.waiting_new_frq = 1;
        }
        return;
    case 4:
        if (ack) {
            app_C(s, "radar contact. Climb to ");
            app_int(s, fpl.cruise_alt);
            app_C(s, " approved, proceed on course to ");
            app_C(s, name);
            app_C(s, ".");
            speakstring(s);
            handoff_time = now() + fltrand(15, 45);
        } else if (now() > handoff_time) {
            app_C(s, "contact center ");
            app_rand_freq(s);
            app_C(s, ".");
            speakstring(s);
            handoff_time = NEVER;
            atc.plan_phase = 5;
            atc.waiting_new_frq = 1;
        }
        return;
    case 5:
        // Phases 5 and 6 stay silent until the pilot checks in, once a new frequency has been
        // given.
        if (atc.waiting_new_frq && !ack) return;
        if (ack) {
            app_C(s, "roger proceed on course to ");
            app_C(s, name);
            app_C(s, " ");
            app_altimeter_string(s, atm.baro);
            app_C(s, ". ");
            // A squawk reset is added about three times in ten.
            if (fltrand(0, 1) < 0.3f) {
                app_C(s, " Reset transponder squawk ");
                app_squawk(s);
                app_C(s, ".");
            }
            speakstring(s);
            time_next_trans = now() + fltrand(15, 45);
        } else if (now() > time_next_trans) {
            en_route_check();
            time_next_trans = now() + fltrand(15, 30);
        }
        return;
    case 6:
        if (atc.waiting_new_frq && !ack) return;
        if (ack) approach_clearance();
        // Tower handoff inside 10 nm comes only at a towered field, with no vectoring in progress
        // and still in phase 6; approach_clearance may already have moved on to phase 7 or closed
        // the plan.
        if (!atc.ils_vec_in_progress && apt_twr[dest] && atc.plan_phase == 6 &&
            nm_to(apt_x(dest), apt_z(dest)) < 10) {
            start_command_string(s, 1);
            app_C(s, " contact ");
            app_C(s, name);
            app_C(s, " tower on ");
            app_rand_freq(s);
            speakstring(s);
            atc.plan_phase = 7;
            atc.waiting_new_frq = 1;
        }
        return;
    case 7:
        if (ack) {
            app_wind(s);
            app_C(s, ", cleared to land ");
            app_current_rway_string(s, dest);
            app_C(s, " ");
            app_C(s, name);
            app_C(s, ".");
            speakstring(s);
            atc.plan_phase = 8;
        }
        return;
    case 8:
        // The rollout counts as done on the ground below a speed of 10.
        if (flt.onground && flt.v < 10) {
            app_C(s, "make next turn-off contact ground ");
            app_ground_freq(s);
            app_C(s, " when clear.");
            speakstring(s);
            atc.plan_phase = 9;
            atc.waiting_new_frq = 1;
        }
        return;
    case 9:
        if (ack) {
            app_C(s, "taxi to the ramp.");
            speakstring(s);
            // The plan closes but the phase stays 9.
            close_plan();
        }
        return;
    default:
        return;
    }
}

void controller_respond(const char* request)
{
    // Asked over a dead radio, the request reaches nobody.
    if (!rel.radios) return;
    int name_at;
    int type = classify(request, &name_at);
    // Text that classify cannot read gets no reply at all.
    if (type == 0) return;

    char name[400] = "";
    int target = -1;
    if (type >= REQ_TAXI && type <= REQ_LOC) {
        copy_bounded(name, request + name_at, sizeof name);
        size_t n = strlen(name);
        // A trailing full stop is dropped, so "request taxi Alpha." still finds Alpha.
        if (n > 0 && name[n - 1] == '.') name[n - 1] = 0;
        if (!name[0]) return;   // an empty name would match an unnamed slot
        // ILS and localizer requests search the navaids, all others the airports; a name that is
        // not found gets no reply.
        target = find_name(name, type == REQ_ILS || type == REQ_LOC);
        if (target < 0) return;
    }
    if (type == REQ_EMERGENCY) {
        target = nearest_apt(flt.lat, flt.lon, 1);
        // With no airport in the loaded region, the nearest one anywhere is used.
        if (target < 0) target = nearest_apt(flt.lat, flt.lon, 0);
        if (target < 0) return;
        copy_bounded(name, apt_name[target], sizeof name);
    }

    char s[400];
    start_command_string(s, 1);
    float x = 0, z = 0;
    // ILS and localizer targets are navaid indices, so no airport position is read for them.
    if (target >= 0 && type != REQ_ILS && type != REQ_LOC) {
        x = apt_x(target);
        z = apt_z(target);
    }
    switch (type) {
    case REQ_TAXI:
        app_C(s, "taxi ");
        app_current_rway_string(s, target);
        app_C(s, ".");
        break;
    case REQ_TAKEOFF:
        app_C(s, "fly runway heading cleared for take off ");
        app_current_rway_string(s, target);
        app_C(s, ".");
        break;
    case REQ_VECTORS:
        app_vectors(s, x, z, name, ". They are about ");
        break;
    case REQ_LANDING:
        app_wind(s);
        app_C(s, ", cleared to land ");
        app_current_rway_string(s, target);
        app_C(s, " ");
        app_C(s, name);
        app_C(s, ".");
        break;
    case REQ_ILS:
    case REQ_LOC:
        // ils_vectoring speaks for itself, hence the return.
        ils_vectoring(target, request, name, s);
        return;
    case REQ_EMERGENCY:
        app_C(s, "squawk 7 7 0 0 ");
        app_vectors(s, x, z, name, ", they are about ");
        // An emergency deactivates the plan and puts it back to phase 0.
        fpl.activated = 0;
        atc.plan_phase = 0;
        break;
    case REQ_WIND:
        app_wind(s);
        app_C(s, ".");
        break;
    default:
        app_C(s, "say again please");
        break;
    }
    speakstring(s);
}

int vector_me(int hdg_des, int hdg_near, int alt_des, int alt_near, int force_message, char* string)
{
    // The heading is rounded to hdg_near; a change of more than 5 degrees from the last one counts
    // as new.
    hdg_des = intnear(hdg_des, hdg_near);
    int hdg_change = std::abs(hdg_des - old_hdg_des) > 5;
    int ground = feet(env.localh_cg);
    // A floor of 1500 ft above the local ground is applied before the altitude is rounded.
    if (alt_des < ground + 1500) alt_des = ground + 1500;
    alt_des = intnear(alt_des, alt_near);
    int hind = feet(flt.hind);
    // The altitude is spoken when forced, when the aircraft is over 200 ft off and not returning,
    // or when the target has changed.
    int alt_change = force_message || (hind > alt_des + 200 && flt.vY > -2) ||
                     (hind < alt_des - 200 && flt.vY < 2) || alt_des != old_alt_des;
    if (hdg_change || force_message) {
        old_hdg_des = hdg_des;
        app_turn_string(string, hdg_des, hdg_near);
        app_C(string, " ");
    }
    if (alt_change) {
        old_alt_des = alt_des;
        app_C(string, hind < alt_des ? "climb and maintain " : "descend and maintain ");
        app_int(string, alt_des);
        app_C(string, " feet ");
    }
    // Nonzero when anything was appended to string: the heading first, then the altitude.
    return hdg_change || alt_change || force_message;
}
