#include "water_contact.h"

#include "contact.h"
#include "records/flight_state.h"
#include "force_accumulators.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_record.h"
#include "records/world_state.h"

#include <cmath>

namespace {
const double TWO_PI = 6.283185307179586;

void water_trace_header()
{
    std::streamsize old = trk.precision(3);
    trk << "\n";
    contact_banner("");
    contact_banner("FLOATS/FUEL TANKS FOR WATER CONTACT");
    contact_banner("");
    trk << "v   =" << flt.v << ".\n";
    trk << "h   =" << flt.Y << ".\n";
    trk << "vu  =" << flt.vY << ".\n";
    trk << "the =" << flt.the << ".\n";
    trk << "Qrad=" << flt.Qrad << ".\n";
    trk << "Prad=" << flt.Prad << ".\n";
    trk << "Rrad=" << flt.Rrad << ".\n";
    trk.precision(old);
}

void water_trace_part(int en)
{
    const char* title = en == 18 ? "FUSE WATER-CONTACT" : en == 23 ? "LEFT FLOAT WATER CONTACT"
                                                      : en == 24 ? "RIGHT FLOAT WATER CONTACT" : nullptr;
    if (!title) return;
    contact_banner("");
    contact_banner(title);
    contact_banner("");
}
} // namespace

float water_height(float x, float z)
{
    float h = env.localh_cg;
    if (!(atm.wave_length > 0)) return h;
    int dir = atm.wave_dir % 360;
    if (dir < 0) dir += 360;
    double sd = lookup_sin[dir], cd = lookup_cos[dir];
    double d = (double)atm.wave_speed * msc.elap_time;
    double north = -(double)z, east = x;
    double phase = ((north - d * cd) * cd - (east + d * sd) * sd) / atm.wave_length;
    return (float)(h + 0.5 * atm.wave_amp * std::sin(TWO_PI * phase));
}

namespace {
// The patch of hull a bottom-line point stands for, turned by the pitch; end
// stations are their own missing neighbour, so their patches are half as
// long.
struct patch {
    float dX, dY, dZ, dXf, dYf, dZf;
    float wet_area, cap_area, sid_area;
    // Rise along the body, and the slope it planes on.
    float rise, slope;
};

patch patch_at(int en, int s, int r)
{
    patch p;
    int s_dim = f_body_s_dim(en), r_dim = f_body_r_dim(en);
    int sp = intmin2(s + 1, s_dim - 1), sm = intmax2(s - 1, 0);
    int rp = intmin2(r + 1, r_dim - 1), rm = intmax2(r - 1, 0);
    p.dX = 0.5f * (pln.body_X[en][s][rm] - pln.body_X[en][s][rp]);
    p.dY = 0.5f * (pln.body_Y[en][sp][r] - pln.body_Y[en][sm][r]);
    p.dZ = 0.5f * (pln.body_Z[en][sp][r] - pln.body_Z[en][sm][r]);
    p.dXf = p.dX;
    p.dYf = p.dY * flt.costhe - p.dZ * flt.sinthe;
    p.dZf = p.dZ * flt.costhe + p.dY * flt.sinthe;
    p.wet_area = std::fabs(p.dZ * p.dX);
    p.cap_area = std::fabs(p.dXf * p.dYf);
    p.sid_area = std::fabs(p.dZf * p.dYf);
    // A patch with no length along the body has no slope to plane on.
    p.rise = p.dZf != 0 ? p.dYf / p.dZf : 0.0f;
    p.slope = p.rise > 1 ? 0.0f : p.rise;
    return p;
}

// How far below the water the point at arms (x, y, z) is, m.
float depth_at(float x, float y, float z, float water_h)
{
    return (float)(water_h - flt.Y) - y * flt.costhe * flt.cosphi + z * flt.sinthe + x * flt.sinphi;
}

// The point's speeds through the water, m/s: vertical, axial, and side (with
// the water rudder, on the keel line aft of the centre of gravity).
struct point_speed {
    float vv, va, vs;
};

point_speed speed_at(int en, int r, float x, float z)
{
    point_speed v = {(float)flt.vY - z * flt.Qrad - x * flt.Prad, flt.vaxial - x * flt.Rrad, -z * flt.Rrad};
    if (r == f_body_r_dim(en) / 2 && z > 0) v.vs += std::sin(10 * set.FC_hdng * con.degtorad) * flt.v;
    return v;
}

// The step count's view of a wet patch: buoyancy a spring, the water's
// quadratic damping and drag by their slopes at this speed, the planing lift
// a spring in pitch; each over the mass it moves.
contact_stiffness patch_stiffness(const patch& p, const point_speed& v, float x, float y, float z)
{
    float rho = con.rho_h20;
    contact_stiffness g = {0, 0};
    auto add = [&g](float k, float c, float inv) {
        g.spring += k * inv;
        g.damping += c * inv;
    };
    add(rho * con.g * p.wet_area, 2 * rho * std::fabs(v.vv) * p.wet_area,
        moved_per_newton(z, pln.Jxx_unitmass, x, pln.Jzz_unitmass));
    if (pln.Jxx_unitmass > 0 && flt.m_total > 0)
        add(rho * v.va * v.va * p.cap_area * (1 + p.slope * p.slope) * std::fabs(z), 0,
            1 / (pln.Jxx_unitmass * flt.m_total));
    add(0, 2 * 0.00165f * rho * std::fabs(v.va) * p.wet_area,
        moved_per_newton(y, pln.Jxx_unitmass, x, pln.Jyy_unitmass));
    add(0, 2.4f * rho * std::fabs(v.vs) * p.sid_area, moved_per_newton(y, pln.Jzz_unitmass, z, pln.Jyy_unitmass));
    return g;
}

// Calls `each(en, s, r, x, y, z, water_h)` for the three bottom-line points
// of every station of every body that exists; each body titled in a force
// dump when `traced`.
template <class F>
void each_bottom_point(int traced, F each)
{
    for (int p = 18; p <= 24; ++p) {
        if (!have_this_part(p)) continue;
        if (traced) water_trace_part(p);
        float xo = 0, yo = 0, zo = 0;
        get_body_os(p, &xo, &yo, &zo);
        int h = f_body_r_dim(p) / 2;
        for (int s = 0; s < f_body_s_dim(p); ++s) {
            for (int r = h - 1; r <= h + 1; ++r) {
                float x = pln.body_X[p][s][r] + xo;
                float y = pln.body_Y[p][s][r] + yo;
                float z = pln.body_Z[p][s][r] + zo;
                // The wave is sampled where the point really is.
                float gx, gz;
                contact_world_xz(x, z, &gx, &gz);
                each(p, s, r, x, y, z, water_height(gx, gz));
            }
        }
    }
}
} // namespace

int handle_float_point(int en, int s, int r, float x, float y, float z, float water_h)
{
    float depth = depth_at(x, y, z, water_h);
    point_speed v = speed_at(en, r, x, z);
    if (depth < 0) return 0;

    patch p = patch_at(en, s, r);
    float displacement = depth * p.wet_area;
    float rho = con.rho_h20;
    float Q = rho * v.va * std::fabs(v.va);
    float Qside = rho * v.vs * std::fabs(v.vs);

    float nrmlforce_B = displacement * rho * con.g;
    float nrmlforce_D = -v.vv * std::fabs(v.vv) * p.wet_area * rho;
    float nrmlforce_M = -v.va * std::fabs(v.va) * p.slope * p.cap_area * rho;
    float axilforce_P = fltlim(p.rise, -0.05f, 0.05f) * nrmlforce_M;
    float axilforce_F = -0.00165f * Q * p.wet_area;
    float sideforce = -1.2f * Qside * p.sid_area;

    contact_stiffness g = patch_stiffness(p, v, x, y, z);
    add_contact_stiffness(g.spring, g.damping, 1);

    addFngear(nrmlforce_B, x, z);
    addFngear(nrmlforce_D, x, z);
    addFngear(nrmlforce_M, x, z);
    addFagear(axilforce_P, x, y);
    addFagear(axilforce_F, x, y);
    addFsgear(sideforce, y, z);

    if (set.cycout) {
        std::streamsize old = trk.precision(3);
        trk << "[" << en << "][" << s << "][" << r << "],  z =" << z << "  x =" << x << "  y =" << y << ".\n";
        trk << "dZf=" << p.dZf << " dXf=" << p.dXf << " dYf=" << p.dYf << ".\n";
        trk << "dZ =" << p.dZ << " dX =" << p.dX << " dY =" << p.dY << ".\n";
        trk << "depth=" << depth << ", vert_vel=" << v.vv << ".\n";
        trk << "axial_v=" << v.va << ", wet_area=" << p.wet_area << " cap_area=" << p.cap_area
            << " sid_area=" << p.sid_area << ".\n";
        trk << "displacement=" << displacement << ", Q=" << Q << ".\n";
        trk << "nrmlforce_B=" << nrmlforce_B << ".\n";
        trk << "nrmlforce_D=" << nrmlforce_D << ".\n";
        trk << "nrmlforce_M=" << nrmlforce_M << ".\n";
        trk << "axilforce_P=" << axilforce_P << ".\n";
        trk << "axilforce_F=" << axilforce_F << ".\n";
        trk << "sideforce  =" << sideforce << ".\n";
        trk.precision(old);
    }
    flt.onground = 1;
    return 1;
}

int water_contact()
{
    if (set.cycout) water_trace_header();
    int any = 0;
    each_bottom_point(set.cycout, [&any](int en, int s, int r, float x, float y, float z, float water_h) {
        if (handle_float_point(en, s, r, x, y, z, water_h)) any = 1;
    });
    return any;
}

int water_under_aircraft()
{
    int i = intlim(env.i_aircraft, 0, GRID_I - 1);
    int j = intlim(env.j_aircraft, 0, GRID_J - 1);
    return on_water[i][j] && !env.over_carr && !env.over_frig && !env.over_obs;
}

contact_stiffness water_about_to_touch(float reach, float prd)
{
    contact_stiffness g = {0, 0};
    // The water's damping grows with the speed the hull meets it at: the
    // heave speed the buoyancy not yet balanced can give within the frame
    // (no more than where the damping would balance it) is counted too, as
    // at a start afloat, set down where the water throws it up.
    float buoyancy = 0, area = 0, per_speed = 0, rho = con.rho_h20;
    each_bottom_point(0, [&](int en, int s, int r, float x, float y, float z, float water_h) {
        float depth = depth_at(x, y, z, water_h);
        if (!(depth >= -reach)) return;
        patch p = patch_at(en, s, r);
        contact_stiffness k = patch_stiffness(p, speed_at(en, r, x, z), x, y, z);
        g.spring += k.spring;
        g.damping += k.damping;
        buoyancy += fltmax2(depth, 0) * p.wet_area * rho * con.g;
        area += p.wet_area;
        per_speed += 2 * rho * p.wet_area * moved_per_newton(z, pln.Jxx_unitmass, x, pln.Jzz_unitmass);
    });
    float unbalanced = std::fabs(buoyancy - flt.m_total * con.g);
    if (flt.m_total > 0 && area > 0)
        g.damping += per_speed * fltmin2(unbalanced / flt.m_total * prd, std::sqrt(unbalanced / (rho * area)));
    return g;
}
