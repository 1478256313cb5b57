#include "step_count.h"

#include "part_frames.h"
#include "records/flight_state.h"
#include "records/world_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"

#include <cmath>

namespace {
// Lift per radian of angle of attack of a thin surface.
const float LIFT_SLOPE = 2 * 3.14159265f;
// An explicit step of a rate damped at rate k is stable while k dt < 2, and
// follows the damping faithfully only well below: the steps are kept under
// this product.
const float STEP_RATE = 1.0f;
// A frame of the most steps costs about 0.2 ms of flight (flight_bench).
const int MIN_STEPS = 2, MAX_STEPS = 64;
const float REMEASURE = 0.1f;
} // namespace

float quickest_damping()
{
    // Each element's lift answers the flow the rates add across it
    // (force build-up: normal += (Q Z + P X) cos_di + (P Y - R Z) sin_di).
    float roll = 0, pitch = 0, yaw = 0, climb = 0;
    for (int p = 4; p <= 17; ++p) {
        if (!have_this_part(p)) continue;
        const part_frame& f = frame_of(p);
        int left = p == 4 || p == 6 || p == 8 || p == 10;
        float sin_di = left ? -f.sin_dihed : f.sin_dihed, cos_di = f.cos_dihed;
        for (int el = 0; el < f.els; ++el) {
            float k = 0.5f * atm.rho * flt.v_el[p][el] * LIFT_SLOPE * pln.s[p][el];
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
    if (!(m > 0)) return 0;
    float rate = climb / m;
    if (pln.Jzz_unitmass > 0) rate = fltmax2(rate, roll / (pln.Jzz_unitmass * J));
    if (pln.Jxx_unitmass > 0) rate = fltmax2(rate, pitch / (pln.Jxx_unitmass * J));
    if (pln.Jyy_unitmass > 0) rate = fltmax2(rate, yaw / (pln.Jyy_unitmass * J));
    return rate;
}

int flight_step_count(float prd)
{
    // The damping follows airspeed, height and mass, slowly against a frame:
    // it is measured afresh every REMEASURE seconds of flight, and at once on
    // a new start or another mass (another aircraft, not the fuel burnt).
    static float rate = 0, measured_mass = -1;
    static double measured_at = 0;
    if (!(msc.init_time >= measured_at && msc.init_time < measured_at + REMEASURE) ||
        !(std::fabs(flt.m_total - measured_mass) < 0.01f * measured_mass)) {
        rate = quickest_damping();
        measured_at = msc.init_time;
        measured_mass = flt.m_total;
    }
    float need = prd * rate / STEP_RATE;
    if (!(need < MAX_STEPS)) return need >= MAX_STEPS ? MAX_STEPS : MIN_STEPS;
    return intlim((int)std::ceil(need), MIN_STEPS, MAX_STEPS);
}
