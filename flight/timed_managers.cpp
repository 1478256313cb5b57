// The event tick (every 0.1 s of simulated time) and the second tick (every
// tenth event tick): slow work of the flight that need not run every frame.
#include "timed_managers.h"

#include "trace_file.h"
#include "aircraft_sounds.h"
#include "records/flight_state.h"
#include "force_accumulators.h"
#include "cockpit_calls.h"
#include "records/cockpit_state.h"
#include "morse.h"
#include "radios.h"
#include "data_channels.h"
#include "records/settings_and_recordings.h"
#include "toolkit/DRPLANE.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_JOY.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_SOUND.h"
#include "toolkit/HL_TEXTURE.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"
#include "toolkit/weather_reports.h"
#include "world/real_weather.h"
#include "world/INITNAV.h"
#include "records/world_state.h"
#include "world/world_services.h"

#include <cmath>
#include <cstring>

namespace {

// The dimensions of atm.wxr; wxr_at_cell clamps every index into them.
const int WXR_I = 631, WXR_J = 421;

// Sound slots.
enum {
    SND_RAIN = 2, SND_STALL = 3, SND_FLAP = 4, SND_THUNDER = 5, SND_SINK = 11, SND_PULL = 12, SND_GEAR = 13,
    SND_GLIDE = 14, SND_SHEAR = 16, SND_CAUTION = 17, SND_50FT = 18, SND_25FT = 19, SND_10FT = 20, SND_DOT = 21,
    SND_DASH = 22
};

// Event-tick state.
int old_warn, old_full;
// Set while an identifier plays, counted from morse_start; end_morse_id clears it.
int morse_on;
float morse_start;
// Slots of kind 2 are gaps or already played.
int morse_type[MORSE_SLOTS];
// The time each slot falls due, on msc.elap_time.
float morse_time[MORSE_SLOTS];
// Whether the flap motor sound is looping.
int flap_sound;
// Set once the approach is captured on both needles; it gates the glide-slope warning.
int gs_established;
float gs_next_warn;
// Chosen once a second by new_wind_target; mod_evt eases the wind toward it on each tick.
float wind_target[3];
// 0 when no shear event is under way; 1..3 give the shape of the event between shear_start and
// shear_stop.
int shear_kind;
float shear_start, shear_stop, shear_speed, shear_vspeed;

// Second-tick state.
float next_callout;
// Whether the gear was below 10, 25 or 50 ft at the last second tick, so each callout sounds once
// per descent through it.
int below10, below25, below50;
// The last values reload_textures acted on; any difference from a current reading reloads, and
// then they take the new values.
int old_freeze = -1, old_tropic = -1, old_res = -99;
char old_path[400];
int sec_count;
// rwk_first seeds the targets on the first call, rwk_found records that a report was decoded, and
// rwk_noticed records that the notice was shown.
int rwk_first = 1, rwk_found, rwk_noticed;
float rwk_base, rwk_tops, rwk_vis, rwk_rain;
// No whole degree of latitude or longitude can equal -999, so the first second tick reads the
// file.
int last_lat = -999, last_lon = -999, rwk_secs;
// Consecutive slow seconds, and whether the one-time warning has been shown.
int slow_secs, slow_warned;
int old_raining;
float last_burn_time;
// When the hydraulic system and an oil pump failed; the pressure ratios decay from these times.
float hyd_fail_time, oil_fail_time;

float wrap360(float a)
{
    // fmod keeps the sign of a, so -30 stays -30 and is then lifted to 330.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

float wrap180(float a)
{
    // Example: 190 gives wrap360(370) - 180 = -170.
    a = wrap360(a + 180) - 180;
    return a;
}

float sin_deg(int d)
{
    return lookup_sin[intwrap(d, 0, 359)];
}

float cos_deg(int d)
{
    return lookup_cos[intwrap(d, 0, 359)];
}

float agl()
{
    return (float)flt.Y - env.localh_cg;
}

int bb_warnings()
{
    // Voice warnings need both the aircraft's equipment and the user's warning setting.
    return pln.bitchinbettyEQ && msc.warn_bb;
}

int in_cloud_layer()
{
    // True only between the base and the tops of a cloud layer of type 1.
    return atm.cld_type == 1 && flt.Y > atm.baseMSL && flt.Y < atm.topsMSL;
}

// Precipitation at a world point; the cell is kept inside the field.
float wxr_at_cell(int i, int j)
{
    return atm.wxr[intlim(i, 0, WXR_I - 1)][intlim(j, 0, WXR_J - 1)];
}

void wxr_cell(float x, float z, int* i, int* j)
{
    // Maps x linearly from lox..hix onto 0..WXR_I-1, so the midpoint lands on 315, and a
    // zero-width range gives 0. Points outside are held at -1 or WXR_I, which wxr_at_cell turns
    // into the edge cell.
    float fx = env.hix != env.lox ? (x - env.lox) / (env.hix - env.lox) : 0;
    float fz = env.hiz != env.loz ? (z - env.loz) / (env.hiz - env.loz) : 0;
    *i = (int)fltlim(fx * (WXR_I - 1), -1, WXR_I);
    *j = (int)fltlim(fz * (WXR_J - 1), -1, WXR_J);
}

void stall_warning()
{
    // No stall warning without electrics.
    if (!rel.esystem) return;
    int warn = 0, full = flt.stalled[4];
    // The warning needs more than 30 % of the estimated stall speed, converted by con.msctokts,
    // and any fitted part among 4, 6 and 8 within 3 of its alpha limit.
    if (flt.vind > 0.3f * msc.est_Vs * con.msctokts)
        for (int p : {4, 6, 8})
            if (have_this_part(p) && flt.alpha[p][0] > pln.alpha_max[p] - 3) warn = 1;
    // Sound and shaker change only when the warning state changes, not on every tick.
    if (warn != old_warn) {
        if (warn) {
            play_buffer(SND_STALL, 1);
            if (pln.ff_stickshaker) JOY_force(21, 100, 10, 0);
        } else {
            stop_buffer(SND_STALL);
            if (pln.ff_stickshaker) JOY_force(23, 0, 0, 0);
        }
    }
    // Aircraft without hydraulic or shaker feedback get a buffet when flt.stalled[4] changes, its
    // strength scaled by flt.Qratio.
    if (!pln.ff_hydraulic && !pln.ff_stickshaker && full != old_full) {
        if (full) JOY_force(21, flt_to_int(flt.Qratio * 500), 5, 0);
        else JOY_force(23, 0, 0, 0);
    }
    old_warn = warn;
    old_full = full;
}

void marker_tones()
{
    // msc.cntr10 counts the ticks of each second, so each tone repeats once a second: a dash for
    // the outer marker, a dot and then a dash at tick 4 for the middle, and three dots for the
    // inner.
    int c = msc.cntr10;
    if (nav.overOM && c == 0) play_buffer(SND_DASH, 0);
    if (nav.overMM && c == 0) play_buffer(SND_DOT, 0);
    if (nav.overMM && c == 4) play_buffer(SND_DASH, 0);
    if (nav.overIM && (c == 0 || c == 3 || c == 6)) play_buffer(SND_DOT, 0);
}

void morse_player()
{
    float now = msc.elap_time;
    // Ten seconds after it began the identifier starts again while still heard.
    if (morse_on && now - morse_start >= 10) morse_on = 0;
    if (!morse_on) {
        // Only radios 0, 1 and 4 identify, and only the one selected in nav.radout with a good
        // signal; the first match starts.
        for (int r : {0, 1, 4}) {
            if (!nav.goodnav[r] || nav.radout != r) continue;
            morse_on = 1;
            morse_start = now;
            // All slots start as gaps; build_morse_id fills in the four characters of the
            // identifier from now on, and n counts the slots used.
            for (int k = 0; k < MORSE_SLOTS; ++k) morse_type[k] = 2;
            morse_time[0] = now;
            int n = 0;
            for (int l = 0; l < 4; ++l) build_morse_id(nav.nav_id[r][l], morse_type, morse_time, &n);
            break;
        }
        // Returns right after starting, so the first symbol plays on a later tick.
        return;
    }
    for (int k = 0; k < MORSE_SLOTS; ++k) {
        // Each slot that falls due plays once and is marked kind 2; several can play in one tick.
        // Kind 3 is a dot and every other kind a dash.
        if (morse_type[k] == 2 || morse_time[k] >= now) continue;
        play_buffer(morse_type[k] == 3 ? SND_DOT : SND_DASH, 0);
        morse_type[k] = 2;
    }
}

void record_path()
{
    int n = pat.cntr_record + 1;
    // Advances the ring index and starts again at 0 past the end or from any out-of-range value.
    if (n >= PATH_SAMPLES || n < 0) n = 0;
    pat.cntr_record = n;
    float* s = pat.xyztppt[n];
    s[0] = (float)flt.X;
    s[1] = (float)flt.Y;
    s[2] = (float)flt.Z;
    s[3] = flt.the;
    s[4] = flt.psi;
    s[5] = flt.phi;
    s[6] = msc.elap_time;
    pat.inited[n] = 1;
    // The slot after the newest is marked empty, so a reader walking forward stops at the end of
    // the path; after the last slot this is slot 0.
    pat.inited[n + 1 < PATH_SAMPLES ? n + 1 : 0] = 0;
}

void storm_level()
{
    atm.level = 0;
    int i, j;
    wxr_cell((float)flt.X, (float)flt.Z, &i, &j);
    // Below the tops it sums the 25 cells around the aircraft; dividing by 25 makes the level
    // their mean times (rain_tstm - 1). Example: rain_tstm 3 with every cell at 1 gives 2.
    if (flt.Y <= atm.topsMSL)
        for (int a = -2; a <= 2; ++a)
            for (int b = -2; b <= 2; ++b) atm.level += (atm.rain_tstm - 1) * wxr_at_cell(i + a, j + b) / 25;
    float mid = (atm.baseMSL + atm.topsMSL) / 2;
    // interp gives 1 at mid-layer and 0 at the tops, read at con.VIEW_xyz[1]. After the clamp,
    // points below mid-layer keep the whole level, and a layer of zero thickness gives 0.
    float f = atm.topsMSL != mid ? interp(mid, 1, atm.topsMSL, 0, con.VIEW_xyz[1]) : 0;
    atm.level *= fltlim(f, 0, 1);
}

// Whether a warning repeated every `every` seconds may sound again: its
// time has come, or the clock went back past it (the day's clock wraps at
// midnight), which would otherwise keep it silent for a whole day.
int warning_due(float next, float every)
{
    return msc.elap_time >= next || next - msc.elap_time > every;
}

void glide_slope_warning(int r, float hdef, float vdef)
{
    // The heading error from the localizer course, in 0..180.
    float h = std::fabs(wrap180(flt.psi - nav.ilscrs[r]));
    float vy = (float)flt.vY * con.msctofpm;
    float dist = pythag(nav.vorX[r] - (float)flt.X, nav.vorZ[r] - (float)flt.Z) * con.mtrstonm;
    // Captured when both deviations are under 2.5, the heading is within 10° of the course, the
    // climb is under 100 fpm and the station is within 10 nm.
    if (std::fabs(hdef) < 2.5f && std::fabs(vdef) < 2.5f && h < 10 && vy < 100 && dist < 10) gs_established = 1;
    // Lost on a climb of more than 1000 fpm, on the ground, or with the heading more than 45° off.
    if (vy > 1000 || flt.onground || h > 45) gs_established = 0;
    // Warns every 2 s while captured, with flt.Y below 1000 ft and vdef below -1, which means
    // under the slope.
    if (gs_established && flt.Y * con.mtrstoft < 1000 && vdef < -1 && warning_due(gs_next_warn, 2)) {
        play_buffer(SND_GLIDE, 0);
        gs_next_warn = msc.elap_time + 2;
    }
}

void needles(int r)
{
    // Cleared first, so a station without a good signal leaves centred needles and no flag.
    nav.hdef[r] = nav.vdef[r] = 0;
    nav.ntf[r] = 0;
    if (!nav.goodnav[r]) return;
    float b = std::atan2(nav.vorX[r] - (float)flt.X, (float)flt.Z - nav.vorZ[r]) * con.radtodeg;
    // ilsgs 9 marks a station that is read against the OBS rather than as a localizer.
    if (nav.ilsgs[r] == 9) {
        float hdef = wrap180(b - (nav.obs[r] - env.mvar));
        // Within 90° of the selected course the flag reads 1. Beyond that it reads 2 and the
        // deviation is taken from the reciprocal, so 170 becomes -wrap180(350) = 10.
        if (std::fabs(hdef) <= 90) nav.ntf[r] = 1;
        else {
            nav.ntf[r] = 2;
            hdef = -wrap180(hdef + 180);
        }
        // Half a unit per degree, so full scale (5) comes at 10°.
        nav.hdef[r] = fltlim(0.5f * hdef, -5, 5);
        return;
    }
    float hdef = wrap180(b - nav.ilscrs[r]), vdef = 0;
    // ilsgs 0 means no glide slope. Otherwise vdef is the elevation angle to the glide-slope point
    // minus the slope angle, and it is negative below the slope.
    if (nav.ilsgs[r] != 0) {
        float d = pythag((float)flt.X - nav.gsX[r], (float)flt.Z - nav.gsZ[r]);
        vdef = std::atan2((float)flt.Y - nav.gsY[r], d) * con.radtodeg - nav.ilsgs[r];
    }
    // More than 90° off the course the flag stays 0 and no warning is checked.
    if (std::fabs(hdef) <= 90) {
        nav.ntf[r] = 1;
        if (nav.ilsgs[r] != 0 && bb_warnings()) glide_slope_warning(r, hdef, vdef);
    }
    // Two units per degree, so full scale comes at 2.5°, four times as sensitive as the OBS case.
    nav.hdef[r] = fltlim(2 * hdef, -5, 5);
    nav.vdef[r] = fltlim(2 * vdef, -5, 5);
}

void wing_sweep()
{
    if (!(pln.varsweepEQ[4] || pln.varsweepEQ[6] || pln.varsweepEQ[8] || pln.varsweepEQ[10])) return;
    float d = flt.sweerqst - flt.swee;
    if (std::fabs(d) > 0.001f) {
        // Moves 0.02 a tick and snaps when within one step, so full travel takes 50 ticks.
        if (std::fabs(d) <= 0.02f + 1e-5f) flt.swee = flt.sweerqst;
        else flt.swee += d > 0 ? 0.02f : -0.02f;
    }
    for (int p = 4; p <= 11; ++p)
        pln.sweepnow[p] = pln.varsweepEQ[p] ? interp(0, pln.sweep1[p], 1, pln.sweep2[p], flt.swee) : pln.sweep1[p];
}

void thrust_vectoring()
{
    if (pln.is_heli || !pln.vectEQ) return;
    float req = (float)flt.vectrqst, v = pln.vertcant[0];
    // Moves 3 a tick toward the request, and engine 0's angle is copied to all four.
    if (std::fabs(v - req) <= 3) v = req;
    else v += v < req ? 3 : -3;
    for (int e = 0; e < 4; ++e) pln.vertcant[e] = v;
}

void flaps_and_slats()
{
    if (!pln.flapEQ && !pln.slatEQ) return;
    float d = flt.flaprqst - flt.flap;
    if (std::fabs(d) > 0.01f) {
        if (pln.flapEQ && rel.fc_flp) {
            // At most 0.025 a tick, so full travel takes 40 ticks; with the flap control failed
            // the flaps stay put.
            flt.flap = fltlim(flt.flap + fltlim(d, -0.025f, 0.025f), 0, 1);
            // The motor sound starts once per movement and stops when the flaps are within 0.01 of
            // the request.
            if (!flap_sound) play_buffer(SND_FLAP, 1);
            flap_sound = 1;
        }
        // The slats follow the flaps and are fully out at a quarter flap.
        if (pln.slatEQ && rel.fc_slt) flt.slat = fltlim(4 * flt.flap, 0, 1);
    } else if (flap_sound) {
        stop_buffer(SND_FLAP);
        flap_sound = 0;
    }
}

void new_wind_target()
{
    float h = agl();
    // The wind speed factor is 1 at the ground, 2 at 3000 and 3 at 6000, capped at 10.
    float s_alt = fltlim(interp(0, 1, 3000, 2, h), 1, 10);
    // The random spread of direction is full at the ground, half at 1500 and gone from 3000 up.
    float d_alt = fltlim(interp(0, 1, 1500, 0.5f, h), 0, 1);
    float speed = (atm.wndspd * s_alt + fltrand(-1, 1) * atm.shrspd) * con.ktstomsc;
    int dir = intwrap(flt_to_int(atm.wnddir - env.mvar + fltrand(-1, 1) * atm.shrdir * d_alt), 0, 359);
    dir = (int)wrap360((float)dir);
    int ci = intlim(env.i_aircraft, 0, GRID_I - 1), cj = intlim(env.j_aircraft, 0, GRID_J - 1);
    // x is -speed·sin and z is speed·cos of dir. The vertical wind is the thermal rate where
    // atm.therm_on_poly marks the aircraft's cell.
    float basic[3] = {-speed * sin_deg(dir), atm.therm_on_poly[ci][cj] ? atm.trml_vvi * con.fpmtomsc : 0,
                      speed * cos_deg(dir)};
    // Gusts come from the storm level and the turbulence setting, drawn at random in each axis.
    float gust = 10 * atm.level + 1.5f * atm.tbl;
    // Near the ground the wind is cut: horizontal wind to half below 10, and vertical wind from
    // full at 100 down to 0 at the ground.
    float fxz = fltlim(h / 20, 0.5f, 1), fy = fltlim(h / 100, 0, 1);
    wind_target[0] = (fltrand(-1, 1) * gust + basic[0]) * fxz;
    wind_target[1] = (fltrand(-1, 1) * gust + basic[1]) * fy;
    wind_target[2] = (fltrand(-1, 1) * gust + basic[2]) * fxz;
}

void wind_shear(float* shear)
{
    float now = msc.elap_time;
    atm.inshear = 0;
    shear[0] = shear[1] = shear[2] = 0;
    if (shear_kind == 0) {
        // The mean wait falls from 300 at burst_prob 1 to 60 at 5. A draw in 0..interval under 0.1
        // gives odds of 0.1/interval per tick, 1 in 600 at burst_prob 5, and only below 300 above
        // the ground with burst_prob above 1.
        float interval = interp(1, 300, 5, 60, atm.burst_prob);
        if (atm.burst_prob > 1 && agl() < 300 && fltrand(0, interval) <= 0.1f) {
            shear_kind = intrand(1, 3);
            shear_start = now;
            // An event lasts 10–20 s, with 30–90 kt of horizontal and 2000–8000 fpm of vertical
            // strength.
            shear_stop = now + fltrand(10, 20);
            shear_speed = fltrand(30, 90) * con.ktstomsc;
            shear_vspeed = fltrand(2000, 8000) * con.fpmtomsc;
            if (bb_warnings()) play_buffer(SND_SHEAR, 0);
        }
        return;
    }
    // The event ends at shear_stop, or at once if the clock went back past its start.
    if (now > shear_stop || now < shear_start) {
        shear_kind = 0;
        return;
    }
    // p runs from 0 to 1 over the event. Kinds 1 and 2 are one swell of opposite sign; kind 3
    // swings one way and then the other, with a downdraft vf reaching -1 at mid-event.
    float p = interp(shear_start, 0, shear_stop, 1, now);
    float a = 0, vf = 0;
    if (shear_kind == 1) a = std::sin(p * con.pi);
    if (shear_kind == 2) a = -std::sin(p * con.pi);
    if (shear_kind == 3) {
        a = std::sin(2 * p * con.pi);
        vf = (std::cos(2 * p * con.pi) - 1) / 2;
    }
    // The horizontal part lies along the aircraft's heading.
    shear[0] = -shear_speed * a * flt.sinpsi;
    shear[1] = shear_vspeed * vf;
    shear[2] = shear_speed * a * flt.cospsi;
    atm.inshear = 1;
}

void gear_motion()
{
    if (!pln.gear_retract) return;
    // A leg whose extension has failed stays where it is, even one already on its way.
    for (int g = 0; g < 3; ++g)
        if (rel.lagear[g] && pln.gear_stat[g] != set.gear_handle && msc.elap_time >= set.gear_time[g])
            pln.gear_stat[g] = set.gear_handle;
}

// ---- second tick ----

void marker_beacons()
{
    // Cleared every second, so a marker counts only while the aircraft is still over it.
    nav.overOM = nav.overMM = nav.overIM = 0;
    if (flt.onground || !rel.radios) return;
    // navmax is clamped to the arrays; -1 gives no pass.
    int last = intlim(env.navmax, -1, NAV_CAP - 1);
    for (int n = 0; n <= last; ++n) {
        if (!nav_inreg[n]) continue;
        int t = nav_type[n];
        if (t < 7 || t > 9) continue;
        // Boxes of 0.004, 0.003 and 0.002 degrees for types 7, 8 and 9, which set overOM, overMM
        // and overIM.
        float lim = t == 7 ? 0.004f : t == 8 ? 0.003f : 0.002f;
        if (std::fabs(nav_lat[n] - flt.lat) < lim && std::fabs(nav_lon[n] - flt.lon) < lim) {
            if (t == 7) nav.overOM = 1;
            if (t == 8) nav.overMM = 1;
            if (t == 9) nav.overIM = 1;
        }
    }
}

void callouts()
{
    if (!rel.esystem || !bb_warnings()) return;
    // The height of the main gear above the ground in feet: the reference height less the gear
    // offsets turned by pitch.
    float h = ((float)flt.Y - env.localh_cg - pln.mgearZ * flt.sinthe + pln.mgearY * flt.costhe) * con.mtrstoft;
    if (warning_due(next_callout, 2) && h < 2500) {
        float v = (float)flt.vY * con.msctofpm;
        // A gear warning needs the handle up, a height below 500 ft, a descent and a speed below
        // Vfe.
        int snd = -1;
        // Pull-up sounds past a sink-rate line from 1500 fpm at 0 ft to 7000 at 2500 ft, and the
        // sink warning past a line from 1000 to 5000. At 1250 ft these are 4250 and 3000 fpm.
        if (v < interp(0, -1500, 2500, -7000, h)) snd = SND_PULL;
        else if (v < interp(0, -1000, 2500, -5000, h)) snd = SND_SINK;
        else if (!set.gear_handle && h < 500 && v < 0 && flt.vind < pln.Vfe) snd = SND_GEAR;
        if (snd >= 0) {
            play_buffer(snd, 0);
            // Any callout holds off the next one for 2 s.
            next_callout = msc.elap_time + 2;
        }
    }
    if (flt.onground) return;
    // Each height sounds once when the gear drops below it and re-arms above it; on the ground the
    // flags keep their values.
    struct { float ft; int* below; int snd; } heights[3] = {{10, &below10, SND_10FT}, {25, &below25, SND_25FT},
                                                              {50, &below50, SND_50FT}};
    for (auto& c : heights) {
        if (h < c.ft && !*c.below) play_buffer(c.snd, 0);
        *c.below = h < c.ft;
    }
}

// A texture number, a file name and a load code, passed on to OGL_texbmp.
struct tex_load {
    int number;
    const char* name;
    int code;
};
// Reloaded when the snow or tropics state or the resolution changes.
const tex_load terrain_textures[] = {
    {15, "wat", -104},       {16, "grs_wat_h", -104}, {17, "grs_wat_c", -104}, {18, "wat_grs_c", -104},
    {19, "grs", -104},       {20, "grs_mnt_h", -104}, {21, "grs_mnt_c", -104}, {22, "mnt_grs_c", -104},
    {23, "mnt", -104},       {24, "mnt_wat_h", -104}, {25, "mnt_wat_c", -104}, {26, "wat_mnt_c", -104},
};
// Reloaded only when the resolution changes.
const tex_load other_textures[] = {
    {33, "rway_0L", 0},      {34, "rway_1L", 0},     {35, "rway_2L", 0},       {36, "rway_3L", 0},
    {37, "rway_0R", 0},      {38, "rway_1R", 0},     {39, "rway_2R", 0},       {40, "rway_3R", 0},
    {41, "rway_4R", 0},      {42, "rway_5R", 0},     {43, "rway_6R", 0},       {44, "rway_7R", 0},
    {45, "rway_8R", 0},      {46, "rway_9R", 0},     {47, "rway_turn", 0},     {48, "rway_pave", 0},
    {49, "rway_disp", 0},    {50, "rway_thld", 0},   {51, "rway_tdzm", 0},     {52, "rway_fdmk", 0},
    {53, "rway_line", 0},    {54, "deck", 0},        {14, "metal", 0},         {55, "dirty", 0},
    {56, "pad", 0},          {57, "tower", 0},       {58, "hull", 0},          {59, "bld_block", 0},
    {60, "bld_nartop", 0},   {61, "bld_tapered", 0}, {62, "bld_narbot", 0},    {63, "bld_avon", 0},
    {64, "bld_contow", 0},   {78, "windsock", 0},    {29, "rway_gras", -105},  {30, "rway_dirt", -105},
    {31, "rway_grav", -105}, {66, "fire1", -105},    {67, "fire2", -105},      {68, "fire3", -105},
    {69, "fire4", -105},     {70, "fire5", -105},    {71, "fire6", -105},      {72, "fire7", -105},
    {73, "fire8", -105},     {74, "fire9", -105},    {75, "fire10", -105},     {76, "fire11", -105},
    {77, "fire12", -105},    {65, "smoke", -106},
};

void reload_textures()
{
    int freeze = terrain_snowy(atm.temp_SL), tropic = terrain_tropical(flt.lat);
    int path_changed = strcmp(old_path, pln.C_path) != 0, res_changed = ogl_res != old_res;
    if (freeze == old_freeze && tropic == old_tropic && !res_changed && !path_changed) return;
    // The aircraft's geometry is reloaded for a new resolution or a new aircraft path.
    if (res_changed || path_changed) load_plane_geo(1, 0);
    // Without a GL context there is nothing to load the images into.
    if (ogl_ready) {
        if (freeze != old_freeze || tropic != old_tropic || res_changed)
            for (const tex_load& t : terrain_textures) OGL_texbmp(TEX_FROM_FOLDER, t.number, t.code, t.name);
        if (res_changed)
            for (const tex_load& t : other_textures) OGL_texbmp(TEX_FROM_FOLDER, t.number, t.code, t.name);
    }
    old_freeze = freeze;
    old_tropic = tropic;
    old_res = ogl_res;
    copy_bounded(old_path, pln.C_path, sizeof old_path);
}

void atc_and_receivers()
{
    // Counts second ticks, so the modulo below spaces out the slower jobs.
    ++sec_count;
    if (fpl.onfile && fpl.activated) handle_plan(0);
    if (atc.ils_vec_in_progress) controller_respond(atc.ils_command);
    // Every 4 s.
    if (sec_count % 4 == 0) LSO_respond();
    if (sec_count % 5 == 0) {
        // Every 5 s the receivers are retuned. Aircraft of supptype 1 or 7 use radio 0, the one
        // mod_evt reads with needles(0); others tune radio 5 instead.
        int own_nav0 = pln.supptype == 1 || pln.supptype == 7;
        if (own_nav0) setnav(0);
        setnav(1);
        setnav(4);
        if (!own_nav0) setnav(5);
    }
}

} // namespace

void read_real_weather()
{
    char path[400];
    C_plus_C(app_path, "WORLD.RWK", path);
    // Closed and cleared first, so a failed state left from an earlier use of inf1 cannot stop the
    // open.
    inf1.close();
    inf1.clear();
    inf1.open(path, std::ios::binary);
    // Without the file nothing changes, and weather_drift goes on running.
    if (!inf1.is_open()) {
        inf1.clear();
        return;
    }
    static char report[WXR_FIELD_LEN];
    float z_report = 0;
    int found = get_wxr_str(report, &z_report, flt.lat, flt.lon);
    inf1.close();
    inf1.clear();
    // Once the file opens, weather_drift stops even if the file has no report for this place.
    atm.rate_change = 0;
    if (!found) return;
    rwk_found = 1;
    int obs_vis = 0, obs_den = 0;
    decode_wxr(report, z_report, &msc.zulu_time, &atm.cld_type, &rwk_base, &rwk_tops, &rwk_vis, &obs_vis, &obs_den,
               &atm.temp_SL, &atm.dewp_SL, &atm.wnddir, &atm.wndspd, &atm.shrspd, &atm.baro);
    atm.burst_prob = 1;
    rwk_rain = 1;
    // obs_vis 1 with obs_den 1..3 sets both burst odds and rain to 3..5; obs_vis 2..4 sets rain
    // alone to 2, 3.5 or 5.
    if (obs_vis == 1 && obs_den >= 1 && obs_den <= 3) atm.burst_prob = rwk_rain = (float)(obs_den + 2);
    if (obs_vis >= 2 && obs_vis <= 4 && obs_den >= 1 && obs_den <= 3) rwk_rain = obs_den == 1 ? 2 : obs_den == 2 ? 3.5f : 5;
    if (!rwk_noticed) {
        rwk_noticed = 1;
        MACIBM_alert("I have detected the file 'WORLD.RWK' in the Korvan folder.",
                     "I shall therefore use that file to set the TIME and WEATHER conditions, though you can over-ride "
                     "the TIME setting.",
                     "You can over-ride the WEATHER settings in the 'Set Weather' window as well, but REAL conditions "
                     "will soon over-ride YOUR settings!",
                     "For complete weather CONTROL, rather than using REAL weather, remove the file 'WORLD.RWK' from "
                     "the Korvan folder.",
                     ALERT_NOTICE);
        // Local time is zulu shifted by lon/15 + 3 hours and folded into 0..86400 s. Example: zulu
        // 0 at lon -75 gives -7200, folded to 79200.
        float t = std::fmod(msc.zulu_time + (flt.lon / 15 + 3) * 3600, 86400.0f);
        msc.locl_time = t < 0 ? t + 86400 : t;
    }
    atm.wind_tbl = 1;
    atm.shrdir = 2 * atm.shrspd;
    atm.tbl = 0.2f * atm.shrspd + 0.1f * atm.wndspd;
}

namespace {

void real_weather()
{
    if (rwk_first) {
        rwk_first = 0;
        // The first call seeds the targets with the current weather, so nothing moves before a
        // report is read.
        rwk_base = atm.baseMSL;
        rwk_tops = atm.topsMSL;
        rwk_vis = atm.vis_rep;
        rwk_rain = atm.rain_tstm;
    }
    int la = flt_to_int(std::floor(flt.lat)), lo = flt_to_int(std::floor(flt.lon));
    // Rereads after 60 second ticks, or on crossing a whole degree of latitude or longitude.
    if (++rwk_secs >= 60 || la != last_lat || lo != last_lon) {
        rwk_secs = 0;
        last_lat = la;
        last_lon = lo;
        read_real_weather();
    }
    if (!rwk_found) return;
    // Each second closes 1 % of the gap to the report, so about 45 % of it is closed after a
    // minute.
    atm.vis_rep += 0.01f * (rwk_vis - atm.vis_rep);
    atm.baseMSL += 0.01f * (rwk_base - atm.baseMSL);
    atm.topsMSL += 0.01f * (rwk_tops - atm.topsMSL);
    atm.rain_tstm += 0.01f * (rwk_rain - atm.rain_tstm);
    // Light rain that is ending drops straight to none.
    if (atm.rain_tstm < 1.5f && rwk_rain < 1.5f) atm.rain_tstm = 1;
}

void frame_rate_watch()
{
    // Not judged while a window is open or inside cloud.
    if (mnw.topwin != 0 || in_cloud_layer()) return;
    // The limit is 0.05 s a frame above cloud tops and 1/11 s elsewhere.
    float limit = atm.cld_type == 1 && flt.Y > atm.topsMSL ? 0.05f : 1.0f / 11;
    // Each slow second cuts visibility by 4 % down toward 0.15, and each second with frames under
    // 75 % of the limit grows it by 2 % toward 1.
    if (msc.prd > limit) {
        ++slow_secs;
        if (atm.vis_mult > 0.15f) atm.vis_mult *= 0.96f;
    } else if (msc.prd < 0.75f * limit) {
        slow_secs = 0;
        if (atm.vis_mult < 0.99f) atm.vis_mult *= 1.02f;
    }
    // Warns once, after more than 10 slow seconds in a row.
    if (slow_secs > 10 && !slow_warned && msc.warn_frame) {
        slow_warned = 1;
        MACIBM_alert("Warning: The simulator is running too slow for smooth animation and accurate flight dynamics. "
                     "You should lower the graphics load in the 'Set Rendering Options' window.",
                     "The simulator will maintain smooth animation by reducing the visibility, allowing a higher frame "
                     "rate for smoother animation.",
                     "Remember, it is possible to set the visibility too high for almost ANY CPU... this insures that "
                     "you can ask for all the visibility that YOUR CPU can handle!",
                     "To avoid this warning again, reduce the visibility, or go to the 'Warnings' item in the "
                     "'Settings' menu.",
                     ALERT_NOTICE);
    }
}

void weather_drift()
{
    // No drift within ±0.01.
    if (std::fabs(atm.rate_change) <= 0.01f) return;
    float c = atm.rate_change;
    // Conditions that are already bad. While any of them holds, a negative rate is replaced by a
    // random one in -1..1, drawn again for each bad condition while it stays negative.
    const int bad[5] = {atm.rain_tstm > 2, atm.wind_tbl > 2, atm.burst_prob > 2, atm.baseMSL - env.localh_cg < 300,
                        atm.vis_rep < 10000};
    for (int b : bad)
        if (c < 0 && b) c = fltrand(-1, 1);
    // A negative c worsens the weather: tops rise while base and visibility fall by c/500 each
    // second, 0.4 % at c -2.
    atm.topsMSL *= (500 - c) / 500;
    atm.baseMSL *= (500 + c) / 500;
    atm.vis_rep *= (500 + c) / 500;
    for (float* v : {&atm.rain_tstm, &atm.wind_tbl, &atm.burst_prob})
        if (std::fabs(c) > fltrand(0, 1)) *v = fltlim(*v - 0.01f * c, 1, 5);
    assign_wind_tbl(0.05f);
}

void rain_sound()
{
    // Rain is heard below the tops when atm.temp_SL is above 32 and rain_tstm above 1; its sound
    // starts and stops only on a change.
    int raining = scn.abovetops == 0 && atm.temp_SL > 32 && atm.rain_tstm > 1;
    if (raining != old_raining) {
        if (raining) play_buffer(SND_RAIN, 1);
        else stop_buffer(SND_RAIN);
    }
    old_raining = raining;
    // Rain past 1.5 forces cloud type 1.
    if (atm.rain_tstm > 1.5f) atm.cld_type = 1;
}

void weather_limits()
{
    float ft = con.fttomtrs;
    // The base stays at least 50 above the local ground, and the tops at least 1000 ft above the
    // base.
    atm.baseMSL = fltlim(atm.baseMSL, env.localh_cg + 50, 98999 * ft);
    atm.topsMSL = fltlim(atm.topsMSL, atm.baseMSL + 1000 * ft, 99999 * ft);
    atm.baseAGL = atm.baseMSL - env.localh_cg;
    atm.vis_rep = fltlim(atm.vis_rep, 185.2f, 37040);
    atm.rain_tstm = fltlim(atm.rain_tstm, 1, 5);
    atm.wind_tbl = fltlim(atm.wind_tbl, 1, 5);
    atm.burst_prob = fltlim(atm.burst_prob, 1, 5);
    atm.wnddir = wrap360(atm.wnddir);
    atm.shrdir = fltlim(atm.shrdir, 0, 180);
    atm.wndspd = fltlim(atm.wndspd, 0, 99);
    atm.shrspd = fltlim(atm.shrspd, 0, 99);
    atm.tbl = fltlim(atm.tbl, 0, 9);
}

float engine_speed_ratio(int e)
{
    // The tachometer over the top speed, or 0 when no top speed is set.
    return pln.omegamax > 0 ? flt.tac[e] / pln.omegamax : 0;
}

void stick_forces()
{
    // Centring force is a quarter of the rotor speed ratio squared on helicopters without
    // hydraulic feedback, none with it, and 0.75·Qratio on aircraft. It is sent in percent, so
    // Qratio 0.8 gives 60.
    float k = pln.is_heli ? (pln.ff_hydraulic ? 0 : 0.25f * sqr(engine_speed_ratio(0))) : 0.75f * flt.Qratio;
    JOY_force(19, 0, 0, flt_to_int(100 * k));
    if (pln.numen < 1 || pln.entype == 4 || pln.entype == 5) return;
    // Engine vibration comes from engine 0, or from the mean of engines 0 and 1 on multi-engine
    // aircraft.
    float w = pln.is_heli || pln.numen == 1 ? flt.tac[0] : (flt.tac[0] + flt.tac[1]) / 2;
    int m = pln.omegamax > 0 ? flt_to_int(20 * w / pln.omegamax) : 0;
    int f = flt_to_int(w / con.pim2);
    if (pln.is_heli) m = pln.ff_hydraulic ? 0 : m;
    else m = m / 2 + 10;
    JOY_force(20, m, f, 0);
}

} // namespace

int engine_runs(int e)
{
    // Running needs an index within the engine count, fuel over 0.01, a mixture or power ratio
    // over 0.01 and no failure.
    return e < pln.numen && flt.m_fuel > 0.01f && flt.mixt_powr_rat[e] > 0.01f && rel.engine[e];
}

namespace {
void fuel_and_engines()
{
    // Burns over the time since the last second tick.
    float dt = msc.elap_time - last_burn_time;
    last_burn_time = msc.elap_time;
    if (dt < 0) dt = 0;   // the clock went back with a new flight
    // Fuel flow times seconds for at most four engines; the total then stays between 0 and the
    // aircraft's capacity.
    for (int e = 0; e < pln.numen && e < 4; ++e) flt.m_fuel -= flt.ff_[e] * dt;
    for (int e = 0; e < 4; ++e) flt.eng_running[e] = engine_runs(e);
    flt.m_fuel = fltlim(flt.m_fuel, 0, pln.m_fuel);
}

void ice()
{
    float T = atm.T - 273.15f;
    // Ice builds 0.00333 a second in cloud between -20 and 0 °C, about 300 s to reach 1. Above 0
    // it melts 0.000333 a second per degree, and working anti-ice removes 0.01 more.
    if (in_cloud_layer() && T > -20 && T < 0) msc.frame_ice += 0.00333f;
    if (T > 0) msc.frame_ice -= 0.000333f * T;
    if (ins.antiice_on && rel.antice) msc.frame_ice -= 0.01f;
    if (msc.frame_ice < 0) msc.frame_ice = 0;

    // msc.carb_ice changes only for engine type 1.
    if (pln.entype != 1) return;
    for (int e = 0; e < pln.numen && e < 4; ++e) {
        // Heat over 0.5 clears 0.2 a second. Otherwise, in the air between -5 and 25 °C, ice
        // builds 0.005 a second (200 s to full) at speeds between half of omegamingreen and
        // omegamingreen, and above omegamingreen it sheds 0.01 a second.
        if (flt.heat > 0.5f) msc.carb_ice[e] -= 0.2f;
        else if (!flt.onground && T > -5 && T < 25) {
            float green = pln.omegamingreen;
            if (flt.tac[e] > green / 2 && flt.tac[e] < green) msc.carb_ice[e] += 0.005f;
            if (flt.tac[e] > green) msc.carb_ice[e] -= 0.01f;
        }
        msc.carb_ice[e] = fltlim(msc.carb_ice[e], 0, 1);
    }
}

int all_work(const int* flags)
{
    // True when each installed engine, up to four, has its flag set, so an engine item is drawn
    // only while none has failed yet.
    for (int e = 0; e < pln.numen && e < 4; ++e)
        if (!flags[e]) return 0;
    return 1;
}

// What the electrical system feeds: the cockpit lights, the radios and the
// two glass displays, with their own failure items. `taken` notes those the
// electrical failure took down, so that only they come back with it.
struct electric_load {
    int* flag;
    int item;
    int taken;
};
// The item numbers match those in failures() and in rel.fail_type.
electric_load electric_loads[4] = {{&rel.clights, 29, 0}, {&rel.radios, 9, 0}, {&rel.efis_2, 8, 0}, {&rel.efis_1, 7, 0}};

void electrics_down()
{
    for (electric_load& l : electric_loads) {
        // Records which loads were on before cutting all of them.
        l.taken = *l.flag;
        *l.flag = 0;
    }
}

// The legs' failures: on skids, and on wheels that retract.
int legs_can_fail()
{
    return pln.gear_type == 2 || (pln.gear_type > 2 && pln.gear_retract);
}

// One failure item: draws it while its flag is up and its condition holds.
int draw_failure(int w, int* flag, int condition)
{
    // failme is reached only when the flag is up and the condition holds, so no draw is spent
    // otherwise.
    if (!*flag || !condition || !failme(w)) return 0;
    *flag = 0;
    return 1;
}

void failures()
{
    // One random engine among the first min(numen, 4) is the candidate for every engine item this
    // second.
    int e = pln.numen > 0 ? intrand(0, intlim(pln.numen, 1, 4) - 1) : 0;
    int engines = pln.numen > 0;
    float now = msc.elap_time;
    int caution = 0;
    // Vacuum can fail only on panel type 1, and the two EFIS items only on type 2.
    if (draw_failure(0, &rel.vacuum, pln.paneltype == 1)) {
        // On the flight's clock, the one the gyros' spin-down is read on:
        // the program's runs on across starts and wraps at midnight.
        rel.vac_death_time = (float)msc.init_time;
        rel.the_fail_err = fallout(fltrand(-40, 40), -10, 10);
        rel.phi_fail_err = fallout(fltrand(-20, 20), -10, 10);
        caution = 1;
    }
    int* instruments[6] = {&rel.ss_asi, &rel.ss_ahz, &rel.ss_alt, &rel.ss_tsi, &rel.ss_dgy, &rel.ss_vvi};
    for (int k = 0; k < 6; ++k) draw_failure(1 + k, instruments[k], 1);
    draw_failure(7, &rel.efis_1, pln.paneltype == 2);
    draw_failure(8, &rel.efis_2, pln.paneltype == 2);
    draw_failure(9, &rel.radios, 1);
    // Failures of engines, controls, gear and systems set caution; instruments, radios, lights and
    // otto do not.
    caution |= draw_failure(10, &rel.engine[e], engines && all_work(rel.engine));
    caution |= draw_failure(11, &rel.fc_ail, 1);
    caution |= draw_failure(12, &rel.fc_elv, 1);
    caution |= draw_failure(13, &rel.fc_rud, 1);
    caution |= draw_failure(14, &rel.fc_flp, pln.flapEQ);
    caution |= draw_failure(15, &rel.fc_slt, pln.slatEQ);
    caution |= draw_failure(16, &rel.fc_thr, engines);
    for (int g = 0; g < 3; ++g) caution |= draw_failure(17 + g, &rel.lagear[g], legs_can_fail());
    // An electrical failure takes its loads down at once.
    if (draw_failure(20, &rel.esystem, 1)) electrics_down();
    if (draw_failure(21, &rel.hydsys, pln.ff_hydraulic)) {
        hyd_fail_time = now;
        caution = 1;
    }
    caution |= draw_failure(22, &rel.thrgov[e], engines && all_work(rel.thrgov));
    caution |= draw_failure(23, &rel.stbaug, 1);
    caution |= draw_failure(24, &rel.symflp, pln.flapEQ);
    caution |= draw_failure(25, &rel.sttrim, 1);
    caution |= draw_failure(26, &rel.revlok[e], engines && pln.revthrustEQ && all_work(rel.revlok));
    caution |= draw_failure(27, &rel.antice, pln.antiiceEQ);
    if (draw_failure(28, &rel.oilpmp[e], engines && all_work(rel.oilpmp))) {
        oil_fail_time = now;
        caution = 1;
    }
    draw_failure(29, &rel.clights, 1);
    draw_failure(30, &rel.otto, 1);
    draw_failure(31, &rel.trotor, pln.is_heli);
    // With an ECAM, a caution plays once and sets ins.ecam_mode to 7.
    if (caution && pln.ecam) {
        play_buffer(SND_CAUTION, 0);
        ins.ecam_mode = 7;
    }
}

void hydraulics_and_oil()
{
    float now = msc.elap_time;
    rel.hyd_rat = 1;
    if (pln.ff_hydraulic) {
        // Helicopters take the rotor speed ratio.
        if (pln.is_heli) rel.hyd_rat = engine_speed_ratio(0);
        else if (pln.numen > 0) {
            int n = intlim(pln.numen, 1, 4), running = 0;
            float sum = 0;
            for (int e = 0; e < n; ++e) {
                // Engine types 4 and 5 use N1 over 100 and others the tachometer ratio. The result
                // is 0.9 plus a tenth of the mean, so two engines at half speed give 0.95.
                sum += pln.entype == 4 || pln.entype == 5 ? flt.n1_[e] / 100 : engine_speed_ratio(e);
                running |= flt.eng_running[e];
            }
            rel.hyd_rat = 0.9f + 0.1f * sum / n;
            // With all engines out in the air, rel.RAT_on is set and the ratio follows indicated
            // speed over Vne.
            if (!running && !flt.onground) {
                rel.RAT_on = 1;
                rel.hyd_rat = pln.Vne > 0 ? flt.vind / pln.Vne : 0;
            }
        }
        if (flt.Y > 20000) rel.hyd_rat = 1;
        // After a hydraulic failure the ratio falls from 0.9 to 0 over the 180 s after
        // hyd_fail_time, whatever the engines do.
        if (!rel.hydsys) rel.hyd_rat = fltlim(0.9f * (1 - (now - hyd_fail_time) / 180), 0, 0.9f);
        rel.hyd_rat = fltlim(rel.hyd_rat, 0, 1);
    }
    rel.oil_rat = 1;
    // Any failed pump makes the ratio fall from 1 to 0 over the 300 s after oil_fail_time.
    for (int e = 0; e < 4; ++e)
        if (!rel.oilpmp[e]) rel.oil_rat = 1 - fltlim((now - oil_fail_time) / 300, 0, 1);
}

void lightning()
{
    if (atm.rain_tstm <= 1 || atm.temp_SL <= 32) return;
    // The strike point is up to 30 nm away at a random bearing. It strikes only where that cell's
    // precipitation times rain_tstm exceeds 2 and the aircraft is below the tops.
    float d = fltrand(0, 30);
    int b = intrand(0, 359);
    float sx = (float)flt.X + sin_deg(b) * d * con.nmtomtrs;
    float sz = (float)flt.Z - cos_deg(b) * d * con.nmtomtrs;
    int i, j;
    wxr_cell(sx, sz, &i, &j);
    if (wxr_at_cell(i, j) * atm.rain_tstm <= 2 || flt.Y >= atm.topsMSL) return;
    float start[3] = {sx, env.localh_cg + 3000, sz};
    // Four branches of 20 points each, and each branch after the first starts from point 13 of the
    // one before. Each point falls 0.5–1.5 steps of 5 % of the start's height above the ground and
    // wanders up to half a step sideways.
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            for (int a = 0; a < 3; ++a) start[a] = atm.lightXYZ[k - 1][13][a];
        float step = 0.05f * (start[1] - env.localh_cg);
        for (int a = 0; a < 3; ++a) atm.lightXYZ[k][0][a] = start[a];
        for (int p = 1; p < 20; ++p) {
            atm.lightXYZ[k][p][0] = atm.lightXYZ[k][p - 1][0] + fltrand(-0.5f, 0.5f) * step;
            atm.lightXYZ[k][p][1] = atm.lightXYZ[k][p - 1][1] - fltrand(0.5f, 1.5f) * step;
            atm.lightXYZ[k][p][2] = atm.lightXYZ[k][p - 1][2] + fltrand(-0.5f, 0.5f) * step;
        }
    }
    atm.strike_stop_time = msc.elap_time + fltrand(0.2f, 0.6f);
    atm.strike_distance = d;
    // Thunder volume is 5/d, so 0.5 at 10 nm; it is heard only above 0.3, within about 16.7 nm.
    float v = 5 / fltmax2(d, 0.01f);
    if (v > 0.3f) {
        set_frq_vol(fltlim(v, 0.3f, 1), fltlim(v, 0, 1), 0, 1, SND_THUNDER);
        play_buffer(SND_THUNDER, 0);
    }
}

void overspeed()
{
    if (pln.is_heli) return;
    // Indicated airspeed and the aircraft's limits are both in knots.
    float v = flt.vind;
    // Each alert shows once. over_vne stays set, while over_vfe re-arms when the flaps are
    // requested up.
    if (v > 1.1f * pln.Vne && !flt.over_vne && msc.warn_overspeed) {
        MACIBM_alert("You just busted the redline speed.", "I shall now remove a critical flying surface.",
                     "Enjoy the ride down.",
                     "(To avoid this occurrence again, you can fly more slowly or select the 'Warnings' item in the "
                     "'Settings' menu).",
                     ALERT_NOTICE);
        flt.over_vne = 1;
    }
    if (v > pln.Vfe && flt.flaprqst > 0.01f && !flt.over_vfe && msc.warn_flaps) {
        MACIBM_alert("You just extended the flaps above Vfe.", "", "",
                     "(To avoid this occurrence again, you can fly right or go to the 'Warnings' item in the "
                     "'Settings' menu.",
                     ALERT_NOTICE);
        flt.over_vfe = 1;
    }
    if (flt.flaprqst < 0.01f) flt.over_vfe = 0;
}

} // namespace

// A uniform number in [0, 1) of 45 bits from three draws, so that a mean time
// to failure of any length keeps its odds.
static double fine_uniform()
{
    double u = 0;
    // Each draw adds 15 bits: u = ((a/32768 + b)/32768 + c)/32768, so the last draw is the most
    // significant.
    for (int k = 0; k < 3; ++k) u = (u + (toolkit_rand() & 32767)) / 32768.0;
    return u;
}

int failme(int w)
{
    // Items outside 0..31 never fail.
    if (w < 0 || w >= 32) return 0;
    // Type 1: two draws in 0..400 must both fall under total_fail_entry, giving odds of (x/400)²
    // per call, 1 in 100 at 40.
    if (rel.fail_type[w] == 1)
        return fltrand(0, 400) < rel.total_fail_entry && fltrand(0, 400) < rel.total_fail_entry;
    if (rel.fail_type[w] == 2) {
        // Type 2: fail_time_max is a mean time in hours. At one call a second the odds are
        // 1/seconds, 1 in 3600 for an hour, and a second or less fails at once.
        double seconds = (double)rel.fail_time_max[w] * 3600;
        return seconds <= 1 || fine_uniform() < 1 / seconds;
    }
    // Every other type fails on its first call.
    return 1;
}

void hold_electric_loads()
{
    // While the electrics are down, any load switched back on is cut again and marked taken, so
    // mend_electrics restores it as well.
    if (rel.esystem) return;
    for (electric_load& l : electric_loads)
        if (*l.flag) {
            *l.flag = 0;
            l.taken = 1;
        }
}

void mend_electrics()
{
    if (rel.esystem) return;
    rel.esystem = 1;
    for (electric_load& l : electric_loads) {
        // A load whose own item has type 3 stays off; every taken mark is cleared.
        if (l.taken && rel.fail_type[l.item] != 3) *l.flag = 1;
        l.taken = 0;
    }
}

void mend_gear_legs()
{
    for (int g = 0; g < 3; ++g) {
        // Type 3 fails the leg at once where legs can fail. Other types mend a failed leg, which
        // then travels to the handle position in 3–5 s.
        if (rel.fail_type[17 + g] == 3) {
            // Failed now, not a second later when it may have arrived.
            if (legs_can_fail()) rel.lagear[g] = 0;
        } else if (!rel.lagear[g]) {
            rel.lagear[g] = 1;
            if (pln.gear_stat[g] != set.gear_handle) set.gear_time[g] = msc.elap_time + fltrand(3, 5);
        }
    }
}

void end_morse_id()
{
    // The next event tick starts the identifier afresh from the radio selected then.
    morse_on = 0;
}

void mod_evt()
{
    if (pln.entype != 0) maintain_engine_sound();
    maintain_windrain_sound();
    stall_warning();
    marker_tones();
    morse_player();
    record_path();
    // Runs before new_wind_target, whose gusts use atm.level.
    storm_level();
    // Radio 0 is read only on aircraft of supptype 1 or 7, the ones atc_and_receivers tunes it
    // for.
    if (pln.supptype == 1 || pln.supptype == 7) needles(0);
    needles(1);
    wing_sweep();
    thrust_vectoring();
    flaps_and_slats();
    // The sweep request follows the flaps: 1 with none out, 0.5 at a quarter, 0 at full.
    if (pln.autosweepEQ) flt.sweerqst = 1 - std::sqrt(fltmax2(flt.flap, 0));
    if (msc.cntr10 == 0) new_wind_target();
    float shear[3];
    wind_shear(shear);
    // Each tick the wind closes 10 % of the gap to target plus shear, about 65 % of a step change
    // in ten ticks.
    atm.wind_X = 0.9f * atm.wind_X + 0.1f * (wind_target[0] + shear[0]);
    atm.wind_Y = 0.9f * atm.wind_Y + 0.1f * (wind_target[1] + shear[1]);
    atm.wind_Z = 0.9f * atm.wind_Z + 0.1f * (wind_target[2] + shear[2]);
    gear_motion();
    move_rabbits(msc.cntr10 == 0);
    // On the ground, with a nose leg ahead and the pitch more than 2° below equilibrium, the
    // parking brake loosens by 5 % a tick.
    if (flt.onground && pln.ngearZ > 0 && flt.the < fltwrap(pln.the_eqlbm, -180, 180) - 2) set.parkbrake *= 0.95f;
    // On one tick in ten on average, it sets new reply times 0.1–0.3 s apart.
    if (fltrand(0, 1) < 0.1f) {
        ins.reply_time1 = msc.elap_time;
        ins.reply_time2 = msc.elap_time + fltrand(0.1f, 0.3f);
    }
    data_file_output();
}

void mod_sec()
{
    // Weather is read, drifted and then clamped in that order. fuel_and_engines sets eng_running
    // and failures sets hyd_fail_time before hydraulics_and_oil reads them.
    marker_beacons();
    callouts();
    reload_textures();
    atc_and_receivers();
    real_weather();
    frame_rate_watch();
    weather_drift();
    rain_sound();
    weather_limits();
    stick_forces();
    fuel_and_engines();
    ice();
    failures();
    hydraulics_and_oil();
    lightning();
    // Gravity falls by the inverse square of the earth's radius plus flt.Y; the sum is done in
    // double.
    double r = (double)con.rearth + flt.Y;
    atm.g = (float)(con.muearth / (r * r));
    overspeed();
    // The aircraft's report, should it have found the disk full.
    trace_file_catch_up();
}
