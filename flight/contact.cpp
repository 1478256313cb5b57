#include "contact.h"

#include "FLTCALC.h"
#include "records/flight_state.h"
#include "force_accumulators.h"
#include "part_frames.h"
#include "water_contact.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_JOY.h"
#include "toolkit/HL_SOUND.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"
#include "toolkit/terrain_helpers.h"
#include "world/terrain_grid.h"
#include "records/world_state.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int o_down[CONTACT_POINTS];

namespace {
// How far (m) a drawn roof, platform, deck or runway may stand above a
// contact point and still be the surface it rests on. Landing presses a
// point in by centimetres a step and the bundled airports lie level with
// their terrain; a surface higher above the point than this is a wall the
// aircraft ran into, as when the frame finds a roof over an aircraft that
// rolled against the building's side. A deck or roof just entered is judged
// closer still (ENTRY_HEAVE).
const float WALL_DEPTH = 2;
// A deck or roof that was not under the aircraft at the last contact phase
// has just been entered: a point below its plane came from below it, from
// its side, at any depth. A point that sank through the plane within the
// last frame (the longest the flight takes, PRD_MAX) came from above: within
// that and a few centimetres of the deck's own heave it lands.
const float ENTRY_LOOKBACK = PRD_MAX, ENTRY_HEAVE = 0.1f;
// The scene reports what lies under the aircraft once it has drawn a frame:
// what it reports in the first two frames of a start, of the longest period,
// is where the start put the aircraft, not a surface it entered.
const float START_SEEN = 2 * PRD_MAX;
// The drawn surfaces with sides, as the scene reports them under the aircraft.
enum drawn_kind { NO_DECK, CARRIER, FRIGATE, ROOF };
// What the contact phase remembers beside o_down.
struct contact_memory {
    // A point met a wall in this contact phase.
    int struck_wall;
    // The drawn surface under the aircraft at the last contact phase that
    // struck nothing (its height for a roof or platform), and whether this
    // phase's surface is a new one.
    int drawn, entering;
    float drawn_h;
    // How far each braked wheel has rolled since it came to a hold, metres
    // along the heading, while it is held.
    float hold_travel[CONTACT_POINTS];
    int holding[CONTACT_POINTS];
    // The springs, dampers and friction of the points that touched, and
    // whether they met the ground (or a deck) rather than the water.
    contact_stiffness stiff;
    int on_ground;
    // Of those, the friction's alone.
    contact_stiffness friction;
    // The parts of the points' push (heading axes) that a step past the cap
    // takes only a share of: the struts' (their springs and dampers, and
    // friction sliding on their load) and the friction's that sticks.
    force_sums strut_push, friction_push;
};
contact_memory mem;

// Friction that answers speed or travel, as a spring and damper.
void add_friction_stiffness(float k, float c, float inv)
{
    add_contact_stiffness(k, c, inv);
    mem.friction.spring += k * inv;
    mem.friction.damping += c * inv;
}

// A wheel's braking friction while it is held: a stiff spring about the
// spot where it stopped, reaching the whole friction the brake can give at
// a few centimetres, damped close to critical for the load it carries. Past
// that the wheel slides and the spot moves with it.
float brake_hold(int w, float v_axial, float nrml, float fco, float inv)
{
    const float full_at = 0.05f;
    float cap = nrml * fco;
    if (!mem.holding[w]) {
        mem.holding[w] = 1;
        mem.hold_travel[w] = 0;
    }
    mem.hold_travel[w] += v_axial * msc.prd;
    float k = cap / full_at;
    float c = 1.4f * std::sqrt(k * nrml / con.g);
    add_friction_stiffness(k, c, inv);
    float f = k * mem.hold_travel[w] + c * v_axial;
    if (std::fabs(f) > cap) {
        f = f > 0 ? cap : -cap;
        mem.hold_travel[w] = fltlim((f - c * v_axial) / k, -full_at, full_at);
    }
    return f;
}

const float RAD_TO_DEG = 57.29577951f;

// Surface factors on the base coefficients: rolling, braking, side.
struct surface_row {
    float roll, brake, side;
};

// A code the scene did not set counts as open terrain, as when nothing was
// drawn under the aircraft.
int known_surface(int surf_type)
{
    return surf_type >= 27 && surf_type <= 32 ? surf_type : 32;
}

const surface_row& surface_of(int surf_type)
{
    static const surface_row rows[6] = {
        {1, 1, 1},         // 27 paved; also decks and roofs
        {1, 1, 1},         // 28
        {2, 0.5f, 0.5f},   // 29
        {4, 0.5f, 2},      // 30
        {4, 0.5f, 2},      // 31
        {4, 0.5f, 2},      // 32 open terrain
    };
    return rows[known_surface(surf_type) - 27];
}

void contact_trace(int w, float axial, float side, float nrml)
{
    char title[24];
    snprintf(title, sizeof title, "CONTACT #%d:", w);
    std::streamsize old = trk.precision(3);
    contact_banner(title);
    trk << "   deflection=" << pln.condef[w] << " m.\n";
    trk << "   axilforce =" << axial << " N.\n";
    trk << "   sideforce =" << side << " N.\n";
    trk << "   nrmlforce =" << nrml << " N.\n";
    trk.precision(old);
}

// The yaw input that steers the nose wheel or brakes differentially.
float yaw_input()
{
    return set.eq_ped ? set.YK_hdng : set.YK_roll;
}

void set_yaw_rate(float R)
{
    flt.R = R;
    flt.Rrad = R * con.degtorad;
}

// The aircraft's motion over the ground under it, the same for every point
// of one contact phase: found once, not once per touching point.
struct ground_motion {
    double rel_x, rel_z;   // velocity relative to the deck, or to the ground
    float v_g, beta_g, sin_beta_g;
    int backwards;
};

ground_motion motion_now()
{
    // The deck's motion under the point, from its roll and pitch rates.
    float deck_x = 0, deck_z = 0;
    if (env.over_carr) {
        deck_x = env.carr_phi_dot * con.degtorad * 21;
        deck_z = env.carr_the_dot * con.degtorad * 21;
    } else if (env.over_frig) {
        deck_x = env.frig_phi_dot * con.degtorad * 7;
        deck_z = env.frig_the_dot * con.degtorad * 7;
    }
    ground_motion g;
    g.rel_x = flt.vX - deck_x, g.rel_z = flt.vZ - deck_z;
    g.v_g = (float)std::sqrt(g.rel_x * g.rel_x + g.rel_z * g.rel_z);
    float track = fltwrap((float)std::atan2(g.rel_x + 0.0, -g.rel_z + 0.0) * RAD_TO_DEG, 0, 360);
    g.beta_g = fltwrap(flt.psi - track, -180, 180);
    g.sin_beta_g = std::sin(g.beta_g * con.degtorad);
    g.backwards = std::fabs(g.beta_g) > 90;
    return g;
}

int contact_point(int w, float Xarm, float Yarm, float Zarm, float g_con, float g_dmp, float fco1, float fco2,
                  const ground_motion* motion);

// Wheels, skids, wing tips and body bottoms against the ground.
void ground_contact(int* down)
{
    float fric_roll, fric_brake, fric_side;
    surface_friction(env.surf_type, &fric_roll, &fric_brake, &fric_side);
    ground_motion motion = motion_now();
    const ground_motion* g = &motion;
    auto handle_contact_point = [g](int w, float Xarm, float Yarm, float Zarm, float g_con, float g_dmp, float fco1,
                                    float fco2) { return contact_point(w, Xarm, Yarm, Zarm, g_con, g_dmp, fco1, fco2, g); };

    if (pln.gear_type == 2) {
        down[3] = handle_contact_point(3, -pln.skidX, pln.skidY, pln.skidZ, pln.skidcon, pln.skiddmp, fric_side,
                                       fric_side);
        down[4] = handle_contact_point(4, -pln.skidX, pln.skidY, pln.skidZ + pln.skidl, pln.skidcon, pln.skiddmp,
                                       fric_side, fric_side);
        down[5] = handle_contact_point(5, pln.skidX, pln.skidY, pln.skidZ, pln.skidcon, pln.skiddmp, fric_side,
                                       fric_side);
        down[6] = handle_contact_point(6, pln.skidX, pln.skidY, pln.skidZ + pln.skidl, pln.skidcon, pln.skiddmp,
                                       fric_side, fric_side);
    }
    if (pln.gear_type > 2) {
        if (pln.gear_stat[0])
            down[0] = handle_contact_point(0, 0, pln.ngearY, pln.ngearZ, pln.ngearcon, pln.ngeardmp, fric_roll,
                                           fric_brake);
        if (pln.gear_stat[1])
            down[1] = handle_contact_point(1, -pln.mgearX, pln.mgearY, pln.mgearZ, pln.mgearcon, pln.mgeardmp,
                                           fric_roll, fric_brake);
        if (pln.gear_stat[2])
            down[2] = handle_contact_point(2, pln.mgearX, pln.mgearY, pln.mgearZ, pln.mgearcon, pln.mgeardmp,
                                           fric_roll, fric_brake);
    }
    for (int p = 4; p <= 13; ++p) {
        if (!have_this_part(p)) continue;
        const part_frame& f = frame_of(p);
        if (handle_contact_point(8, f.tipX, f.tipY, f.tipZ, pln.skidcon, pln.skiddmp, fric_side, fric_side))
            down[8] = 1;
    }
    for (int p = 18; p <= 24; ++p) {
        if (!have_this_part(p)) continue;
        float xo = 0, yo = 0, zo = 0;
        get_body_os(p, &xo, &yo, &zo);
        int r = f_body_r_dim(p) / 2;
        for (int s = 0; s < f_body_s_dim(p); ++s) {
            if (handle_contact_point(7, pln.body_X[p][s][r] + xo, pln.body_Y[p][s][r] + yo,
                                     pln.body_Z[p][s][r] + zo, pln.skidcon, pln.skiddmp, fric_side, fric_side))
                down[7] = 1;
        }
    }
}

// Sounds and jolts of the points that have just touched.
void touchdown_effects(const int* down, int over_water)
{
    int wheel_sound = known_surface(env.surf_type) >= 29 ? 8 : 7;
    if (flt.vY < -2.54) wheel_sound = 10;   // a hard landing sounds the same on any surface

    for (int w = 0; w <= 2; ++w) {
        if (!down[w] || o_down[w]) continue;
        play_buffer(wheel_sound, 0);
        // A wheel of no size jolts as hard as the stick allows.
        float jolt = pln.wheelrad > 0 ? pln.condef[w] / pln.wheelrad * 300 : 100.0f;
        JOY_force(26, (int)fltlim(jolt, 0, 100), 0, 300);
    }
    for (int w = 7; w <= 8; ++w) {
        if (!down[w] || o_down[w]) continue;
        play_buffer(over_water ? 9 : 10, 0);
        JOY_force(26, 100, 0, 250);
    }
    for (int w = 0; w < CONTACT_POINTS; ++w) o_down[w] = down[w];
}
} // namespace

void contact_banner(const char* title)
{
    const char yen = (char)0xA5;
    int n = 3 + (int)std::strlen(title);
    trk << yen << yen << yen << title;
    for (; n < 100; ++n) trk << yen;
    trk << "\n";
}

void surface_friction(int surf_type, float* rolling, float* braking, float* side)
{
    const surface_row& f = surface_of(surf_type);
    *rolling = 0.04f * f.roll;
    *braking = 0.8f * atm.rway_fric_rat * f.brake;
    *side = 0.4f * atm.rway_fric_rat * f.side;
}

float surface_bump(int surf_type, float x, float z)
{
    int surf = known_surface(surf_type);
    if (surf < 29) return 0;
    // The double and quadruple angles from one sine and cosine of each
    // coordinate: x and z are tens of kilometres, where every library call
    // pays a long reduction of its argument.
    double sx = std::sin(x), cx = std::cos(x), sz = std::sin(z), cz = std::cos(z);
    double s2x = 2 * sx * cx, c2x = 1 - 2 * sx * sx;
    double s2z = 2 * sz * cz, c2z = 1 - 2 * sz * sz;
    float s4x = (float)(2 * s2x * c2x), c4z = (float)(1 - 2 * s2z * s2z);
    switch (surf) {
    case 29: return 0.01f * (c4z + s4x + (float)sx + (float)cz);
    case 30: return 0.02f * (c4z + s4x + (float)s2x + (float)c2z);
    case 31: return 0.02f * (s4x + c4z);
    default: return 0.04f * (c4z + s4x + (float)sx + (float)cz);
    }
}

void contact_world_xz(float Xarm, float Zarm, float* x, float* z)
{
    *x = (float)(Xarm * flt.cospsi + flt.X - Zarm * flt.sinpsi);
    *z = (float)(Zarm * flt.cospsi + flt.Z + Xarm * flt.sinpsi);
}

int handle_contact_point(int w, float Xarm, float Yarm, float Zarm, float g_con, float g_dmp, float fco1,
                         float fco2)
{
    return contact_point(w, Xarm, Yarm, Zarm, g_con, g_dmp, fco1, fco2, nullptr);
}

namespace {
// One contact point; motion is the phase's ground motion, or null to find it
// here, where a touch needs it.
int contact_point(int w, float Xarm, float Yarm, float Zarm, float g_con, float g_dmp, float fco1, float fco2,
                  const ground_motion* motion)
{
    float x, z;
    contact_world_xz(Xarm, Zarm, &x, &z);
    float terrain = find_local_h(x, z, &env.i_aircraft, &env.j_aircraft, 1);
    float rise = Zarm * flt.sinthe + Xarm * flt.sinphi - Yarm * flt.costhe * flt.cosphi;
    // A wall gives no lift: the point stays on the ground beneath, and the
    // strike is the crash test's. Only a roof, the rig or a deck has sides:
    // a runway, taxiway or apron lies on the ground, and an aircraft standing
    // below the step of one laid higher than the ground beside it rolls on
    // that ground, neither struck nor thrown up the step.
    int pavement = env.over_obs && env.over_pavement && !env.over_carr && !env.over_frig;
    int drawn = env.over_obs || env.over_carr || env.over_frig;
    float depth = (float)(terrain - flt.Y) + rise;
    // The point's sink (m/s), positive into the ground: looked at only where
    // it counts, most points being clear of any surface.
    auto sink = [&] { return (float)-flt.vY + Zarm * flt.Qrad + Xarm * flt.Prad; };
    if (pavement && terrain - (float)(flt.Y - pln.h_eqlbm) > WALL_DEPTH) {
        terrain = find_local_h(x, z, &env.i_aircraft, &env.j_aircraft, 0);
    } else if (drawn && !pavement &&
               (depth > WALL_DEPTH ||
                (mem.entering && depth - fltmax2(sink(), 0) * ENTRY_LOOKBACK > ENTRY_HEAVE))) {
        mem.struck_wall = 1;
        terrain = find_local_h(x, z, &env.i_aircraft, &env.j_aircraft, 0);
    }
    // A point higher above the terrain than any bump reaches (0.16 m) touches
    // nothing: the bump's trigonometry is not paid for it.
    if ((float)(terrain - flt.Y) + rise < -0.5f) {
        mem.holding[w] = 0;
        pln.condef[w] = 0;
        return 0;
    }
    double ground = terrain + surface_bump(env.surf_type, x, z);
    float def = (float)(ground - flt.Y) + rise;
    pln.condef[w] = def;
    float closing = sink();
    const float most = 5 * pln.m_max * con.g;
    float nrml = fltlim(def * g_con + closing * g_dmp, -99.9f, most);
    // A strut at its force cap answers neither depth nor speed.
    int capped = nrml >= most;
    if (def < 0 || nrml < 0) mem.holding[w] = 0;
    if (def < 0) {
        pln.condef[w] = 0;
        return 0;
    }
    // Leaving the ground faster than the spring pushes: the ground never pulls.
    if (nrml < 0) return 0;

    ground_motion here;
    if (!motion) here = motion_now(), motion = &here;
    double rel_x = motion->rel_x, rel_z = motion->rel_z;
    float v_g = motion->v_g, beta_g = motion->beta_g;
    int backwards = motion->backwards;

    // Friction fades in over the first metre per second.
    float dir = (backwards ? -1.0f : 1.0f) * fltlim(v_g, 0, 1);
    float yaw_in = yaw_input();
    float fco_axial = fco1;
    float b = 0;
    if (w == 1 || w == 2) {
        b = set.parkbrake;
        if (pln.nwsteer == 0) b = fltlim(w == 1 ? b - 0.5f * yaw_in : b + 0.5f * yaw_in, 0, 1);
        fco_axial = interp(0, fco1, 1, fco2, b);
    }
    float axial = nrml * fco_axial * dir;
    // The axial friction turns the aircraft in pitch about the point's height
    // and in yaw about its span; the side friction in roll and yaw.
    float inv_axial = moved_per_newton(Yarm, pln.Jxx_unitmass, Xarm, pln.Jyy_unitmass);
    // Below the fade speed a braked wheel holds still instead of creeping.
    if (b > 0 && v_g < 1) {
        float v_axial = (float)(rel_x * flt.sinpsi - rel_z * flt.cospsi);
        axial = brake_hold(w, v_axial, nrml, fco_axial, inv_axial);
    } else {
        mem.holding[w] = 0;
        // Friction fading in over the first metre per second answers speed.
        if (v_g < 1) add_friction_stiffness(0, nrml * fco_axial, inv_axial);
    }

    float side_rat = fltlim(motion->sin_beta_g * v_g + flt.Rrad * Zarm, -1, 1);
    int tail_wheel = pln.ngearZ > pln.mgearZ;
    float share = 1;
    if (w == 0 && !tail_wheel && pln.nwsteer == 0) share = 0;   // a castering nose wheel
    if ((w == 1 || w == 2) && tail_wheel) share = 0.5f;
    float side = nrml * fco2 * side_rat * share;
    if (side_rat > -1 && side_rat < 1)
        add_friction_stiffness(0, nrml * fco2 * share, moved_per_newton(Yarm, pln.Jzz_unitmass, Zarm, pln.Jyy_unitmass));
    if (!capped) add_contact_stiffness(g_con, g_dmp, moved_per_newton(Zarm, pln.Jxx_unitmass, Xarm, pln.Jzz_unitmass));

    if (w == 0) {
        // A tail wheel's steering is negative, as is its wheelbase: the signs cancel.
        float wheelbase = pln.mgearZ - pln.ngearZ;
        if (pln.nwsteer != 0 && wheelbase != 0) {
            float s = set.joy_rat_hdng > 0 ? yaw_in / set.joy_rat_hdng : yaw_in;
            float g1 = fltlim(interp(1, 5, 0.5f, 1, std::fabs(s)), 1, 5);
            float g2 = fltlim(interp(0, 5, 10, 1, flt.v), 1, 5);
            s *= g1 * g2;
            if (std::fabs(beta_g) >= 90) s = -s;
            set_yaw_rate(flt.v * s * pln.nwsteer / wheelbase);
        } else if (pln.nwsteer == 0 && flt.v < 1) {
            set_yaw_rate(0);
        }
    }
    if (w >= 3 && w <= 6) set_yaw_rate(-flt.Rdot * msc.prd);

    // The push a step past the cap takes a share of: the strut's below its
    // force cap, with the friction sliding on its load, and the friction that
    // sticks. A strut at its cap, and friction sliding on it, answer neither
    // depth nor speed: they cannot go unstable, and act in full at any step.
    int axial_slides = mem.holding[w] ? std::fabs(axial) >= nrml * fco_axial : v_g >= 1;
    int side_slides = !(side_rat > -1 && side_rat < 1);
    force_sums& strut = mem.strut_push;
    add_axial(axial_slides ? strut : mem.friction_push, capped && axial_slides ? 0 : -axial, Xarm, Yarm);
    add_side(side_slides ? strut : mem.friction_push, capped && side_slides ? 0 : side, Yarm, Zarm);
    if (!capped) add_normal(strut, nrml, Xarm, Zarm);
    addFagear(-axial, Xarm, Yarm);
    addFsgear(side, Yarm, Zarm);
    addFngear(nrml, Xarm, Zarm);

    if (set.cycout) contact_trace(w, axial, side, nrml);
    flt.onground = 1;
    return 1;
}
} // namespace

contact_stiffness last_contact_stiffness()
{
    return mem.stiff;
}

contact_stiffness last_friction_stiffness()
{
    return mem.friction;
}

ground_push ground_push_cut(float strut_cut, float friction_cut)
{
    const force_sums& a = mem.strut_push;
    const force_sums& b = mem.friction_push;
    force_sums t = {strut_cut * a.fa + friction_cut * b.fa, strut_cut * a.fs + friction_cut * b.fs,
                    strut_cut * a.fn + friction_cut * b.fn, strut_cut * a.L + friction_cut * b.L,
                    strut_cut * a.M + friction_cut * b.M,   strut_cut * a.N + friction_cut * b.N};
    float k = 1 + msc.frame_ice;
    float m = flt.m_total * k, mk2 = flt.m_total * k * k;
    float Jroll = pln.Jzz_unitmass * mk2, Jpitch = pln.Jxx_unitmass * mk2, Jyaw = pln.Jyy_unitmass * mk2;
    ground_push p = {0, 0, 0, 0, 0, 0};
    if (m > 0) {
        p.aX = (t.fa * flt.sinpsi + t.fs * flt.cospsi) / m;
        p.aY = t.fn / m;
        p.aZ = -(t.fa * flt.cospsi - t.fs * flt.sinpsi) / m;
    }
    if (Jroll > 0) p.Pdot = t.L / Jroll * con.radtodeg;
    if (Jpitch > 0) p.Qdot = t.M / Jpitch * con.radtodeg;
    if (Jyaw > 0) p.Rdot = t.N / Jyaw * con.radtodeg;
    return p;
}

int contacts_on_ground()
{
    return mem.on_ground;
}

float moved_per_newton(float a, float Ja, float b, float Jb)
{
    if (!(flt.m_total > 0)) return 0;
    float turn = (Ja > 0 ? a * a / Ja : 0) + (Jb > 0 ? b * b / Jb : 0);
    return (1 + turn) / flt.m_total;
}

void add_contact_stiffness(float k, float c, float inv)
{
    mem.stiff.spring += k * inv;
    mem.stiff.damping += c * inv;
}

int wall_struck()
{
    return mem.struck_wall;
}

namespace {
struct {
    int o_down[CONTACT_POINTS];
    contact_memory mem;
} kept;
} // namespace

void forget_contacts()
{
    mem = contact_memory{};
    memset(pln.condef, 0, sizeof pln.condef);
}

void keep_contact_memory()
{
    memcpy(kept.o_down, o_down, sizeof o_down);
    kept.mem = mem;
}

void put_back_contact_memory()
{
    memcpy(o_down, kept.o_down, sizeof o_down);
    mem = kept.mem;
}

namespace {
int drawn_under()
{
    if (env.over_carr) return CARRIER;
    if (env.over_frig) return FRIGATE;
    return env.over_obs && !env.over_pavement ? ROOF : NO_DECK;
}

void touch_surface()
{
    // A point this phase does not try (the aircraft high up or over the
    // water, a wheel retracted) touches nothing: no deflection of a deck left
    // behind stays on the gear.
    memset(pln.condef, 0, sizeof pln.condef);
    mem.on_ground = 0;
    if (flt.Y - env.localh_cg >= 50) return;
    int over_water = water_under_aircraft();
    mem.on_ground = !over_water;

    int down[CONTACT_POINTS] = {0};
    if (over_water) down[7] = water_contact();
    else ground_contact(down);
    touchdown_effects(down, over_water);
}
} // namespace

void contact_phase()
{
    mem.struck_wall = 0;
    mem.stiff = contact_stiffness{0, 0};
    mem.friction = contact_stiffness{0, 0};
    mem.strut_push = mem.friction_push = force_sums{0, 0, 0, 0, 0, 0};
    int under = drawn_under();
    mem.entering = msc.init_time > START_SEEN && under != NO_DECK &&
                   (under != mem.drawn || (under == ROOF && env.obj_height != mem.drawn_h));
    touch_surface();
    // Until the aircraft is clear of the side it met, the surface is still
    // being entered from below.
    if (!mem.struck_wall) mem.drawn = under, mem.drawn_h = env.obj_height;
}
