#include "step_count.h"

#include "contact.h"
#include "engines.h"
#include "part_frames.h"
#include "water_contact.h"
#include "records/flight_state.h"
#include "records/world_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"

#include <algorithm>
#include <cmath>

namespace {
// Lift per radian of angle of attack of a thin surface.
const float LIFT_SLOPE = 2 * 3.14159265f;
// An explicit step of a rate damped at rate k is stable while k dt < 2, and
// follows the damping faithfully only well below: the steps are kept under
// this product.
const float STEP_RATE = 1.0f;
// A spring of frequency w with damping rate c, its velocity stepped before
// its position, is stable while (w dt)^2 + 2 c dt < 4: the contacts' steps
// keep it under half that.
const float SPRING_MARGIN = 2.0f;
// On the water the hull's heave and pitch on its buoyancy and planing decide
// whether it gets over the hump; steps that are merely stable let that turn
// on the frame period (the trainer's hull held at 22 m/s by 8-ms steps
// planed off by 25-ms ones). Kept at this, w dt under 0.1, the outcome and
// the time of lift-off are those of small steps at every period, but for a
// hull whose power lies on the hump's very edge (the trainer's at 180 hp
// goes either way at steps of any size).
const float WATER_MARGIN = 0.01f;
// A wheel or skid that meets the ground within a step has sunk in by its sink
// times the step before the ground first pushes: in a frame in which one may
// touch, the steps keep that depth under this (m), or the push would start
// at a depth the frame period decides (the trainer arriving nose-down at
// 22 m/s bounced pitched 34 degrees up at 60 frames a second, at 20 only 21).
const float TOUCH_DEPTH = 0.1f;
// No step is much longer than the half of a frame at twenty frames a second
// (a little room left for the period's own rounding): the same aircraft
// follows the same flight whatever the frame period.
const float LONGEST_STEP = 0.026f;
// A frame of the most steps costs about 0.7 ms of flight (flight_bench,
// capped steps). A frame that needs more (a 10-lb airframe of long thin
// wings at speed asks some 530 at 0.11 s) flies these, and takes the air's
// damping past their reach implicitly (damping_shares).
const int MIN_STEPS = 2, MAX_STEPS = 192;
// On the ground each step also costs the contact points: a frame asks no
// more steps than these for the contacts' sake, past which their springs
// take a share (damping_shares).
const int GROUND_STEPS = 96;
const float REMEASURE = 0.1f;
// The air's damping of each motion (1/s), as last measured, in the fields
// of the shares they give.
step_shares axes = {0, 0, 0, 0, 0, 0};
// The air's quickest damping, and the flight time and mass it was measured at.
float rate = 0, measured_mass = -1;
// How fast the lifting parts met the air when the damping was measured:
// the airspeed and the body rates over the farthest element's arm (m/s).
float measured_flow = 0, farthest_arm = 0;
double measured_at = 0;

// How far (m) above the ground or water a point may be and still reach it
// within the frame.
float reach(float prd)
{
    return std::fabs((float)flt.vY) * prd + 0.5f;
}

// A gear point (wheel or skid end) at arms (X, Y, Z) that is clear of the
// ground but can reach it within the frame.
int reaches_ground(float X, float Y, float Z, float prd)
{
    float rise = Z * flt.sinthe + X * flt.sinphi - Y * flt.costhe * flt.cosphi;
    float depth = (float)(env.localh_cg - flt.Y) + rise;
    return depth > -reach(prd);
}

// The springs and dampers of the gear points that did not touch on the last
// step but may touch in this frame; the quickest of their sinks (m/s) in
// `sink`.
contact_stiffness gear_about_to_touch(float prd, float* sink)
{
    struct point {
        int w;
        float X, Y, Z, k, c;
    };
    point pts[4];
    int n = 0;
    if (pln.gear_type > 2) {
        if (pln.gear_stat[0]) pts[n++] = {0, 0, pln.ngearY, pln.ngearZ, pln.ngearcon, pln.ngeardmp};
        if (pln.gear_stat[1]) pts[n++] = {1, -pln.mgearX, pln.mgearY, pln.mgearZ, pln.mgearcon, pln.mgeardmp};
        if (pln.gear_stat[2]) pts[n++] = {2, pln.mgearX, pln.mgearY, pln.mgearZ, pln.mgearcon, pln.mgeardmp};
    } else if (pln.gear_type == 2) {
        pts[n++] = {3, -pln.skidX, pln.skidY, pln.skidZ, pln.skidcon, pln.skiddmp};
        pts[n++] = {4, -pln.skidX, pln.skidY, pln.skidZ + pln.skidl, pln.skidcon, pln.skiddmp};
        pts[n++] = {5, pln.skidX, pln.skidY, pln.skidZ, pln.skidcon, pln.skiddmp};
        pts[n++] = {6, pln.skidX, pln.skidY, pln.skidZ + pln.skidl, pln.skidcon, pln.skiddmp};
    }
    contact_stiffness g = {0, 0};
    for (int i = 0; i < n; ++i) {
        const point& p = pts[i];
        if (pln.condef[p.w] > 0 || !reaches_ground(p.X, p.Y, p.Z, prd)) continue;
        float inv = moved_per_newton(p.Z, pln.Jxx_unitmass, p.X, pln.Jzz_unitmass);
        *sink = fltmax2(*sink, (float)-flt.vY + p.Z * flt.Qrad + p.X * flt.Prad);
        g.spring += p.k * inv;
        g.damping += p.c * inv;
    }
    return g;
}

// The rate (1/s) of steps that keeps (w dt)^2 + 2 c dt of springs and
// dampers of these summed squared frequencies and damping rates at margin.
float rate_within(float spring, float damping, float margin)
{
    return (damping + std::sqrt(damping * damping + margin * fltmax2(spring, 0))) / margin;
}

// The quickest rate (1/s) of the ground's or water's springs, dampers and
// friction on the aircraft in this frame, and of a wheel's touch.
float contact_rate(float prd)
{
    if (!(flt.Y - env.localh_cg < 50)) return 0;
    contact_stiffness now = last_contact_stiffness();
    float spring, damping, margin = SPRING_MARGIN, sink = 0;
    if (water_under_aircraft()) {
        margin = WATER_MARGIN;
        // Every hull and float point that is in the water or can reach it
        // within the frame, as the wheels about to touch are: a start afloat,
        // with no contact of its own yet, is counted as any later frame.
        contact_stiffness ahead = water_about_to_touch(reach(prd), prd);
        spring = fltmax2(now.spring, ahead.spring);
        damping = fltmax2(now.damping, ahead.damping);
    } else {
        contact_stiffness coming = gear_about_to_touch(prd, &sink);
        spring = now.spring + coming.spring;
        damping = now.damping + coming.damping;
    }
    return fltmax2(rate_within(spring, damping, margin), sink / TOUCH_DEPTH);
}

// The airspeed from the velocity itself: a start has set the one and not
// yet the other.
float airspeed_of_velocity()
{
    return (float)std::sqrt(sqr((float)flt.vX - atm.wind_X) + sqr((float)flt.vY - atm.wind_Y) +
                            sqr((float)flt.vZ - atm.wind_Z));
}

// The fastest the lifting parts can meet the air: the airspeed and the body
// rates over the farthest element's arm, m/s.
float flow_over_the_parts()
{
    float turning = (std::fabs(flt.P) + std::fabs(flt.Q) + std::fabs(flt.R)) * con.degtorad;
    return airspeed_of_velocity() + turning * farthest_arm;
}

// How far (w dt)^2 + 2 c dt of springs and dampers reaches in a step of dt.
float reach_in(contact_stiffness s, float dt)
{
    return fltmax2(s.spring, 0) * dt * dt + 2 * fltmax2(s.damping, 0) * dt;
}

// The shares of a step of dt of the struts' and the friction's push, as the
// last contact phase met them, that keep them within SPRING_MARGIN: as if
// they were that much softer against the same weight. A strut of its own
// within half the margin is not softened for the sake of stiff friction (a
// soft strut deep in carrying the weight would let it down), nor by more than
// an even share for any friction.
void ground_shares(float dt, float* strut, float* friction)
{
    *strut = *friction = 1;
    if (!contacts_on_ground()) return;
    float all = reach_in(last_contact_stiffness(), dt), rubs = reach_in(last_friction_stiffness(), dt);
    if (!(all > SPRING_MARGIN)) return;
    float struts = fltmax2(all - rubs, 0), even = SPRING_MARGIN / all;
    if (struts > 0) *strut = fltmin2(1, fltmax2(even, SPRING_MARGIN / 2 / struts));
    if (rubs > 0) *friction = fltlim((SPRING_MARGIN - *strut * struts) / rubs, 0, 1);
}
} // namespace

float quickest_damping()
{
    // Each element's lift answers the flow the rates add across it
    // (force build-up: normal += (Q Z + P X) cos_di + (P Y - R Z) sin_di).
    float roll = 0, pitch = 0, yaw = 0, climb = 0;
    float airspeed = airspeed_of_velocity();
    farthest_arm = 0;
    for (int p = 4; p <= 17; ++p) {
        if (!have_this_part(p)) continue;
        const part_frame& f = frame_of(p);
        int left = p == 4 || p == 6 || p == 8 || p == 10;
        float sin_di = left ? -f.sin_dihed : f.sin_dihed, cos_di = f.cos_dihed;
        for (int el = 0; el < f.els; ++el) {
            // An element's speed is the airspeed until the build-up has found
            // its own, as on the first frame of a start.
            float v = fltmax2(flt.v_el[p][el], airspeed);
            float k = 0.5f * atm.rho * v * LIFT_SLOPE * pln.s[p][el];
            farthest_arm = fltmax2(farthest_arm, std::fabs(f.X[el]) + std::fabs(f.Z[el]));
            roll += k * sqr(f.X[el] * cos_di + f.Y[el] * sin_di);
            pitch += k * sqr(f.Z[el] * cos_di);
            yaw += k * sqr(f.Z[el] * sin_di);
            climb += k * sqr(cos_di);
        }
    }
    // Spinning propellers resist pitching; a rotor resists roll and pitch.
    for (int e = 0; e < intlim(pln.numen, 0, 4); ++e) pitch += std::fabs(pln.miprop[e] * flt.tac[e]);
    if (pln.is_heli) roll += 0.3f * std::fabs(pln.miprop[0] * flt.tac[0]);

    float ice = 1 + msc.frame_ice;
    float m = flt.m_total * ice, J = flt.m_total * ice * ice;
    measured_flow = flow_over_the_parts();
    axes = step_shares{0, 0, 0, 0, 0, 0};
    if (!(m > 0)) return 0;
    axes.climb = climb / m;
    if (pln.Jzz_unitmass > 0) axes.roll = roll / (pln.Jzz_unitmass * J);
    if (pln.Jxx_unitmass > 0) axes.pitch = pitch / (pln.Jxx_unitmass * J);
    if (pln.Jyy_unitmass > 0) axes.yaw = yaw / (pln.Jyy_unitmass * J);
    return fltmax2(fltmax2(axes.climb, axes.roll), fltmax2(axes.pitch, axes.yaw));
}

step_shares damping_shares(float dt)
{
    // Within a frame the flow can outgrow the one the damping was measured
    // at (a tumble spinning up, a start thrown forward by its propeller): the
    // shares then follow the flow now, or the explicit steps would overshoot
    // and grow. The frame's count of steps stays as it was.
    if (flow_over_the_parts() > 1.5f * measured_flow + 1) quickest_damping();
    auto share = [dt](float k) { return k * dt > STEP_RATE ? STEP_RATE / (k * dt) : 1.0f; };
    step_shares out = {share(axes.roll), share(axes.pitch), share(axes.yaw), share(axes.climb), 1, 1};
    ground_shares(dt, &out.strut, &out.friction);
    return out;
}

int flight_step_count(float prd)
{
    // The air's damping follows airspeed, height and mass, slowly against a
    // frame: it is measured afresh every REMEASURE seconds of flight, and at
    // once on a new start or another mass (another aircraft, not the fuel
    // burnt). The contacts change within a frame, and cost little to look
    // at: they are looked at every frame.
    if (!(msc.init_time >= measured_at && msc.init_time < measured_at + REMEASURE) ||
        !(std::fabs(flt.m_total - measured_mass) < 0.01f * measured_mass)) {
        rate = quickest_damping();
        measured_at = msc.init_time;
        measured_mass = flt.m_total;
    }
    float need = fltmax2(prd * rate / STEP_RATE, prd / LONGEST_STEP);
    // The ground's springs ask no more than GROUND_STEPS: past them they
    // take their share. On the ground the air's damping is held to the
    // same cap, each step costing the contacts too.
    float contacts = contact_rate(prd);
    int most = MAX_STEPS;
    if (contacts > 0 && contacts_on_ground()) {
        most = GROUND_STEPS;
        need = fltmax2(need, fltmin2(prd * contacts, (float)GROUND_STEPS));
    } else {
        need = fltmax2(need, prd * contacts);
    }
    if (!(need < most)) return need >= most ? most : MIN_STEPS;
    return intlim((int)std::ceil(need), MIN_STEPS, most);
}

int ground_steps_left(float dt, int done, int left)
{
    if (!contacts_on_ground()) return left;
    contact_stiffness now = last_contact_stiffness();
    float need = rate_within(now.spring, now.damping, SPRING_MARGIN) * dt * left;
    if (!(need > left)) return left;
    int most = std::max(GROUND_STEPS - done, left);
    return need >= most ? most : (int)std::ceil(need);
}

void forget_step_count()
{
    measured_mass = -1;
}
