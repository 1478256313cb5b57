// Aircraft completion and design checks.
#include "finish_plane.h"

#include "INITPLN.h"
#include "airfoil_tables.h"
#include "records/flight_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/airfoil_record.h"
#include "toolkit/part_geometry.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"

#include <cmath>
#include <iomanip>

namespace {
// A value with the field width and the number of decimals it is to be printed with in the log.
struct num {
    float v;
    int w, p;
};

// std::fixed and the precision stay set on the stream after this call; only the width resets after
// the one value.
std::ostream& operator<<(std::ostream& o, const num& n)
{
    return o << std::fixed << std::setw(n.w) << std::setprecision(n.p) << n.v;
}

float degrees(float radians)
{
    return radians * con.radtodeg;
}

// Engine types 4 and 5 are the ones force_buildup sends to jets(); nacelle areas are not logged
// for them.
int is_jet()
{
    return pln.entype == 4 || pln.entype == 5;
}

// Loads the gear carries at maximum weight: the nose (or tail) wheel and
// each main wheel.
struct gear_loads {
    // main is the load on each of the two main wheels, not on the pair.
    float nose, main;
};

// Moment balance about the centre of gravity between the nose and main stations. For example,
// ngearZ = -3 and mgearZ = 1 give base 4, nose 1/4 W and each main 3/8 W, so nose plus both mains
// carry W. With both legs at one station it returns no loads instead of dividing by zero.
gear_loads wheel_loads(float W)
{
    float base = pln.mgearZ - pln.ngearZ;
    if (base == 0) return {0, 0};
    return {pln.mgearZ / base * W, -pln.ngearZ / base * W / 2};
}

// A zero divisor gives 0 rather than an infinity, so an empty or degenerate input leaves a zero in
// the record.
float safe_ratio(float a, float b)
{
    return b != 0 ? a / b : 0.0f;
}

// The fuselage's centroid and the radii of gyration per unit mass, the
// mass spread like the surface of the fuselage and the flying surfaces.
void find_gyration()
{
    float area = 0, Ay = 0, Az = 0, Jxx = 0, Jyy = 0, Jzz = 0;
    // Second moments about the lateral (x), vertical (y) and longitudinal (z) axes; log_gyration
    // prints Jzz as roll and Jxx as pitch.
    auto add = [&](float A, float x, float y, float z) {
        Jxx += A * (y * y + z * z);
        Jyy += A * (x * x + z * z);
        Jzz += A * (x * x + y * y);
    };
    // Body 18 is the fuselage. Stations 0..10 and rows 0..8 of its grid are walked, one half of
    // each outline.
    const float(*X)[16] = pln.body_X[18];
    const float(*Y)[16] = pln.body_Y[18];
    const float(*Z)[16] = pln.body_Z[18];
    for (int s = 0; s < 10; ++s) {
        for (int r = 0; r < 8; ++r) {
            // Each quad between stations s, s+1 and rows r, r+1 is split into two triangles along
            // the diagonal from (s, r) to (s+1, r+1).
            const int tri[2][3][2] = {{{s, r}, {s, r + 1}, {s + 1, r + 1}}, {{s, r}, {s + 1, r}, {s + 1, r + 1}}};
            for (const auto& t : tri) {
                float px[3], py[3], pz[3];
                for (int k = 0; k < 3; ++k) {
                    px[k] = X[t[k][0]][t[k][1]];
                    py[k] = Y[t[k][0]][t[k][1]];
                    pz[k] = Z[t[k][0]][t[k][1]];
                }
                // The left half mirrors the right.
                float A = 2 * findarea(px[0], py[0], pz[0], px[1], py[1], pz[1], px[2], py[2], pz[2]);
                // The triangle's centroid is the mean of its corners. Mirroring negates only x, so
                // y, z and x squared are the same for both halves and the doubled area covers
                // them.
                float x = (px[0] + px[1] + px[2]) / 3, y = (py[0] + py[1] + py[2]) / 3,
                      z = (pz[0] + pz[1] + pz[2]) / 3;
                area += A;
                Ay += A * y;
                Az += A * z;
                add(A, x, y, z);
            }
        }
    }
    // The centroid comes from the fuselage alone; it is taken before the wing areas below join the
    // running total.
    pln.fuseYcent = safe_ratio(Ay, area);
    pln.fuseZcent = safe_ratio(Az, area);

    // The flying surfaces add each element's area at its arm as a point, onto the same totals, so
    // the inertias are per unit of the whole area.
    for (int p = 4; p <= 17; ++p) {
        if (!have_this_part(p)) continue;
        for (int e = 0; e < pln.els[p]; ++e) {
            float r = get_wing_rarm(p, e);
            area += pln.s[p][e];
            add(pln.s[p][e], get_wing_Xarm(p, r), get_wing_Yarm(p, r), get_wing_Zarm(p, r));
        }
    }
    // No area at all is refused among the design checks.
    pln.Jxx_unitmass = safe_ratio(Jxx, area);
    pln.Jyy_unitmass = safe_ratio(Jyy, area);
    pln.Jzz_unitmass = safe_ratio(Jzz, area);
}

// Each radius is the square root of an inertia per unit mass. The caller passes the labels so the
// two logs can align differently.
void log_gyration(const char* roll, const char* pitch, const char* yaw)
{
    trk << roll << num{std::sqrt(pln.Jzz_unitmass), 3, 1} << " meters.\n";
    trk << pitch << num{std::sqrt(pln.Jxx_unitmass), 3, 1} << " meters.\n";
    trk << yaw << num{std::sqrt(pln.Jyy_unitmass), 3, 1} << " meters.\n";
    trk << "\n";
}

// The engines are heavy points of their own, weighed as the design rules
// weigh them; the airframe keeps its share of the inertia whatever they
// weigh.
void add_engine_masses()
{
    // Type 0 has no engine to weigh.
    if (pln.entype == 0) return;
    // Weighed in pounds from the power in horsepower and the thrust in pounds, then turned into
    // kilograms.
    float m_e = engine_weight_lb(pln.entype, pln.pmax * con.watttohp, pln.tmax * con.ntntolbs) * con.lbstokgs;
    float share = engine_mass_share(pln.numen, m_e, pln.m_empty);
    // When share of the empty mass is less than the weighed mass, that share is used as each
    // engine's mass. With no empty mass the weighed mass is only logged.
    if (pln.m_empty > 0 && share * pln.m_empty < m_e) {
        trk << "The engines would weigh " << num{m_e, 1, 0} << " kg each, leaving the rest of the aircraft less than "
            << num{100 * AIRFRAME_SHARE, 1, 0} << "% of its empty mass;\n";
        trk << "each is taken at " << num{share * pln.m_empty, 1, 0} << " kg instead.\n";
        m_e = share * pln.m_empty;
    }
    // The airframe keeps 1 - numen × share of the inertia, and each engine adds share times its
    // squared distance from the axis. For example, 2 engines at 0.1 leave 0.8 and add 0.1 r² each.
    float scale = 1 - pln.numen * share;
    pln.Jxx_unitmass *= scale;
    pln.Jyy_unitmass *= scale;
    pln.Jzz_unitmass *= scale;
    for (int i = 0; i < pln.numen; ++i) {
        float X = pln.Xarm[i], Y = pln.Yarm[i], Z = pln.Zarm[i];
        pln.Jxx_unitmass += share * (Z * Z + Y * Y);
        pln.Jyy_unitmass += share * (Z * Z + X * X);
        pln.Jzz_unitmass += share * (X * X + Y * Y);
        trk << "Engine number " << i + 1 << ", however, weighs " << num{m_e, 1, 0} << " kg, and is at:\n";
        trk << "   long arm=" << num{Z, 6, 1} << " meters.\n";
        trk << "   lat  arm=" << num{X, 6, 1} << " meters.\n";
        trk << "   vert arm=" << num{Y, 6, 1} << " meters.\n";
        trk << "\n";
    }
    trk << "Final radii of gyration are then as follows:\n";
    log_gyration("   The radius of gyration in roll is  ", "   The radius of gyration in pitch is ",
                 "   The radius of gyration in yaw is   ");
}

// Starts at 0, so a body with no stations reports no area.
float largest_section(int body)
{
    float largest = 0;
    for (int s = 0; s < f_body_s_dim(body); ++s) largest = fltmax2(largest, body_section_area(body, s));
    return largest;
}

// Reference areas of the bodies.
void find_body_areas()
{
    // Frontal reference areas are the largest cross-section of the fuselage, nacelles, tanks or
    // floats, and fairings.
    pln.fuse_s_frn = largest_section(18);
    pln.nace_s = largest_section(19);
    pln.misc_s = largest_section(23);
    pln.fair_s = largest_section(25);
    const float(*X)[16] = pln.body_X[18];
    const float(*Y)[16] = pln.body_Y[18];
    const float(*Z)[16] = pln.body_Z[18];
    // Trapezoids between stations. Height is row 0 minus row 8 and width is twice the half-width
    // at row 4, both averaged over the two stations. A 2 m long segment 2 m high adds 4 m² to the
    // side area.
    for (int s = 0; s < 10; ++s) {
        float length = Z[s + 1][0] - Z[s][0];
        float h = ((Y[s][0] - Y[s][8]) + (Y[s + 1][0] - Y[s + 1][8])) / 2;
        float w = (2 * X[s][4] + 2 * X[s + 1][4]) / 2;
        pln.fuse_s_sid += h * length;
        pln.fuse_s_top += w * length;
    }

    trk << "Based on fuselage geometry:\n";
    trk << "   The frontal area of the fuselage is " << num{pln.fuse_s_frn, 4, 1} << " square meters.\n";
    trk << "   The side    area of the fuselage is " << num{pln.fuse_s_sid, 4, 1} << " square meters.\n";
    trk << "   The top     area of the fuselage is " << num{pln.fuse_s_top, 4, 1} << " square meters.\n";
    trk << "   The longitudinal centroid of the fuselage is at " << num{pln.fuseZcent, 4, 1} << " meters.\n";
    trk << "   The vertical     centroid of the fuselage is at " << num{pln.fuseYcent, 4, 1} << " meters.\n";
    trk << "These dimensions, like all dimensions in this output file, are with respect to the C.G.!\n";
    trk << "\n";
    if (pln.nace_eq && !is_jet())
        trk << "The frontal area of the engine nacelles is   " << num{pln.nace_s, 4, 1} << " square meters each.\n";
    if (pln.misc_eq)
        trk << "The frontal area of the fuel tanks/floats is " << num{pln.misc_s, 4, 1} << " square meters each.\n";
    if (pln.fair_eq)
        trk << "The frontal area of the wheel fairings is    " << num{pln.fair_s, 4, 1} << " square meters each.\n";
    trk << "\n";
}

void find_slat_effect()
{
    // Each of the 28 parts starts at 1, which is no spread; only slatted surfaces 4..11 change it
    // below.
    for (int p = 0; p < 28; ++p) pln.slat_effect[p] = 1;
    for (int p = 4; p <= 11; ++p) {
        if (!have_this_part(p)) continue;
        int slatted = 0;
        for (int e = 0; e < pln.els[p]; ++e) slatted |= pln.slat[p][e] != 0;
        // A zero alpha_max is skipped so the ratio below never divides by zero.
        if (!slatted || pln.alpha_max[p] == 0) continue;
        // For example, alpha_max 15 and slat_inc 5 give 20/15 = 1.33, logged as 133%.
        pln.slat_effect[p] = (pln.alpha_max[p] + pln.slat_inc) / pln.alpha_max[p];
        trk << "For " << part_name(p) << ":\n";
        trk << "Full slat deployment will cause coefficient data to spread out alpha-wise to "
            << num{100 * pln.slat_effect[p], 2, 0} << "% of original.\n";
        trk << "Full slat deployment will also change the lift coefficient by the same amount (keeping the lift SLOPE the same).\n";
        trk << "\n";
    }
}

// Springs sized so that the aircraft at maximum weight settles by a
// deflection that grows with its weight.
void size_gear_springs()
{
    float W = pln.m_max * con.g;
    // The settling distance grows with the mass in pounds, from 0.1 ft at 1 lb to 1 ft at 10000
    // lb, and is capped at 1 ft for heavier aircraft. At 5000 lb it is about 0.55 ft, then
    // converted to metres.
    float d = fltmin2(interp(1, 0.1f, 10000, 1, pln.m_max * con.kgstolbs), 1) * con.fttomtrs;
    gear_loads L = wheel_loads(W);
    // Stiffness is static load over deflection, so each leg settles by d at maximum weight.
    pln.ngearcon = safe_ratio(L.nose, d);
    pln.mgearcon = safe_ratio(L.main, d);
    // A nose wheel is as stiff as the mains; a tail wheel keeps its own spring.
    if (pln.mgearZ > pln.ngearZ) pln.ngearcon = pln.mgearcon;
    // Damping is a tenth of the stiffness; the skids below get a twentieth.
    pln.ngeardmp = 0.1f * pln.ngearcon;
    pln.mgeardmp = 0.1f * pln.mgearcon;
    pln.skidcon = safe_ratio(2 * 0.25f * W, d);
    pln.skiddmp = 0.05f * pln.skidcon;
}

float asin_degrees(float ratio)
{
    // Clamping keeps a ratio pushed past ±1 by rounding inside asin's domain.
    return degrees(std::asin(fltlim(ratio, -1, 1)));
}

// Height of the centre of gravity and pitch at rest.
void find_resting_attitude()
{
    float W = pln.m_max * con.g;
    if (pln.gear_type == 2) {
        // The skid runs from skidZ to skidZ + l. Moment balance splits W into front and rear loads
        // that sum to W, and each end sinks by its load over both skids' springs.
        float l = pln.skidl;
        float L_f = (pln.skidZ + l) / l * W;
        float L_r = -pln.skidZ / l * W;
        float y_f = -pln.skidY - safe_ratio(L_f, 2 * pln.skidcon);
        float y_r = -pln.skidY - safe_ratio(L_r, 2 * pln.skidcon);
        // Height at the centre of gravity (Z = 0) is interpolated between the two ends. The pitch
        // is wrapped into 0..360, so a nose-down 2 degrees is stored as 358.
        pln.h_eqlbm = interp(pln.skidZ, y_f, pln.skidZ + l, y_r, 0);
        pln.the_eqlbm = fltwrap(asin_degrees((y_f - y_r) / l), 0, 360);
    } else if (pln.gear_type > 2) {
        float y_n = -pln.ngearY, y_m = -pln.mgearY;
        float base = pln.mgearZ - pln.ngearZ;
        // Gear legs at one station are refused among the design checks.
        if (base != 0) {
            // The attitude uses the leg heights before the static compression below. The springs
            // must already be sized, which finishplane ensures by calling size_gear_springs first.
            pln.h_eqlbm = interp(pln.mgearZ, y_m, pln.ngearZ, y_n, 0);
            pln.the_eqlbm = fltwrap(asin_degrees((y_n - y_m) / base), 0, 360);
        }
        gear_loads L = wheel_loads(W);
        // Each leg's vertical position is then shifted by its static compression, load over
        // stiffness; a zero stiffness shifts nothing.
        pln.ngearY -= safe_ratio(L.nose, pln.ngearcon);
        pln.mgearY -= safe_ratio(L.main, pln.mgearcon);
    }
}

float left_lifting_area()
{
    float S = 0;
    for (int p : {4, 6, 8, 10})
        if (have_this_part(p)) S += (pln.Croot[p] + pln.Ctip[p]) * pln.semilen[p];
    return S;
}

void estimate_stall_speed()
{
    if (pln.is_heli) {
        msc.est_Vs = 50 * con.ktstomsc;
        return;
    }
    // This is the speed at which the lifting area carries the maximum weight at a lift coefficient
    // of 1 at sea-level density. For example, 1000 kg on 16 m² gives about 31.6 m/s.
    float S = left_lifting_area();
    // With no lifting area there is no stall speed; such an aircraft is refused.
    msc.est_Vs = S > 0 ? std::sqrt(2 * pln.m_max * con.g / (con.rhoSL * S)) : 0.0f;
}

float element_x(int p, int j)
{
    return get_wing_Xarm(p, get_wing_rarm(p, j));
}

// Which strips lie behind which surface's span, on its side.
void map_downwash()
{
    for (int e = 4; e <= 11; ++e) {
        if (!have_this_part(e)) continue;
        for (int w = 4; w <= 11; ++w) {
            // The washing surface must be on the same side (same parity) and ahead (smaller Zarm).
            // A surface never washes itself, since its Zarm is not below its own.
            if (!have_this_part(w) || (e % 2) != (w % 2) || pln.Zarm[w] >= pln.Zarm[e]) continue;
            // The lateral band is from root to tip in absolute terms, so it holds whichever way
            // the span is laid out.
            float root = std::fabs(get_wing_Xarm(w, 0)), tip = std::fabs(get_wing_Xarm(w, pln.semilen[w]));
            float lo = fltmin2(root, tip), hi = fltmax2(root, tip);
            for (int j = 0; j < pln.els[e]; ++j) {
                float x = std::fabs(element_x(e, j));
                pln.in_downwash[e][w][j] = x >= lo && x <= hi;
            }
        }
    }

    // Washers are read as first_washer + 2k. That is 4, 6, 8, 10 for left parts and 5, 7, 9, 11
    // for right parts, one mark each.
    static const char* const marks[4] = {"W1", "W2", "W3", "HS"};
    auto cell = [](int e, int j, int first_washer) {
        trk << " ";
        // Eight blanks fill a cell as wide as four two-letter marks.
        if (!have_this_part(e) || j >= pln.els[e]) {
            trk << "        ";
        } else {
            for (int k = 0; k < 4; ++k) trk << (pln.in_downwash[e][first_washer + 2 * k][j] ? marks[k] : "--");
        }
        trk << " ";
    };
    trk << "DOWNWASH SITUATION:  W1=wing 1\n";
    trk << "                     W2=wing 2\n";
    trk << "                     W3=wing 3\n";
    trk << "                     HS=horiz stab\n";
    trk << "\n";
    // Each row shows the left part tip to root, then FUSE, then the right part root to tip, as
    // seen from behind. A row is skipped when its left part is absent.
    for (int left = 4; left <= 10; left += 2) {
        if (!have_this_part(left)) continue;
        trk << part_name(left) << ": ";
        for (int j = 7; j >= 0; --j) cell(left, j, 4);
        trk << "FUSE";
        for (int j = 0; j <= 7; ++j) cell(left + 1, j, 5);
        trk << "\n";
    }
    trk << "\n";
}

// How much each surface that washes another bends the flow behind it.
void find_specific_downwash()
{
    for (int e = 4; e <= 11; ++e) {
        for (int w = 4; w <= 11; ++w) {
            int washed = 0;
            // Only pairs with at least one washed strip get a wash figure and a log entry.
            for (int j = 0; j < 8; ++j) washed |= pln.in_downwash[e][w][j] != 0;
            if (!washed) continue;
            // The wash behind a panel is that of the whole wing it is part of.
            joined_wing wing = join_wing(w, 0);
            // The separations are divided by wing.b; the log states them in semi-spans.
            float xDs = std::fabs(pln.Zarm[e] - pln.Zarm[wing.root]) / wing.b;
            float hDs = std::fabs(pln.Yarm[e] - pln.Yarm[wing.root]) / wing.b;
            // Taper is tip chord over root chord of the joined wing.
            float TR = wing.c_t / wing.c_r;
            pln.spec_wash[w] = findspecwash(hDs, xDs, pln.AR[w], TR);
            trk << "Based on the " << part_name(w) << " AR of " << num{pln.AR[w], 4, 2} << ",\n";
            trk << "                         TR of " << num{TR, 4, 2} << ",\n";
            trk << "                         x-separation of " << num{xDs, 2, 1} << " semi-spans,\n";
            trk << "                     and z-separation of " << num{hDs, 2, 1} << " semi-spans,\n";
            trk << "the downwash of the " << part_name(w) << " on the " << part_name(e) << " will be "
                << num{pln.spec_wash[w], 3, 1} << " deg per coefficient of lift\n";
            trk << "TIMES THE COSINE of the " << part_name(w) << " sweep.\n";
            trk << "\n";
        }
    }
}

// Which strips lie in which propeller's disc, seen from behind.
void map_propwash()
{
    for (int i = 0; i < 4; ++i) {
        if (!have_this_part(i)) continue;
        // Parts 0..3 are the propellers, and their semilen serves as the disc radius.
        float R = pln.semilen[i];
        for (int p = 4; p <= 13; ++p) {
            if (!have_this_part(p) || pln.Zarm[i] >= pln.Zarm[p]) continue;
            for (int j = 0; j < pln.els[p]; ++j) {
                float r = get_wing_rarm(p, j);
                float x = get_wing_Xarm(p, r), y = get_wing_Yarm(p, r);
                // The test is a square of side 2R about the hub in lateral and vertical position,
                // not the round disc.
                pln.in_propwash[p][i][j] = x >= pln.Xarm[i] - R && x <= pln.Xarm[i] + R && y >= pln.Yarm[i] - R &&
                                           y <= pln.Yarm[i] + R;
            }
        }
    }

    auto cell = [](int p, int j) {
        trk << " ";
        if (!have_this_part(p) || j >= pln.els[p]) {
            trk << "    ";
        } else {
            // Engine i is marked by the digit i + 1, and a dash marks no wash.
            for (int i = 0; i < 4; ++i) trk << (pln.in_propwash[p][i][j] ? (char)('1' + i) : '-');
        }
        trk << " ";
    };
    trk << "\n";
    trk << "PROPWASH SITUATION: 1 through 4 means propwash from that engine on element.\n";
    trk << "\n";
    for (int left = 4; left <= 12; left += 2) {
        if (!have_this_part(left)) continue;
        trk << part_name(left) << ":";
        for (int j = 7; j >= 0; --j) cell(left, j);
        trk << "FUSE";
        for (int j = 0; j <= 7; ++j) cell(left + 1, j);
        trk << "\n";
    }
    trk << "\n";
}

// Stream angles between which the propwash reaches a surface.
void find_stream_angles()
{
    for (int i = 0; i < 4; ++i) {
        float R = pln.semilen[i];
        for (int p = 4; p <= 13; ++p) {
            int washed = 0;
            for (int j = 0; j < 8; ++j) washed |= pln.in_propwash[p][i][j] != 0;
            if (!washed) continue;
            // The separation is from the hub to the surface's centre. max points at the centre,
            // and hi and lo at R above and below it. For example, dy 0, dz 5 and R 1 give 0, 11.3
            // and -11.3 degrees, the limits wash_share uses in force_buildup.
            float dz = pln.Zarm[p] - pln.Zarm[i], dy = pln.Yarm[p] - pln.Yarm[i];
            pln.max_washdir[p][i] = degrees(std::atan2(dy, dz));
            pln.hi_washdir[p][i] = degrees(std::atan2(dy + R, dz));
            pln.lo_washdir[p][i] = degrees(std::atan2(dy - R, dz));
            trk << "For propwash from " << part_name(i) << " onto " << part_name(p) << ":\n";
            trk << "There will be no   propwash if the propwash stream angle is above "
                << num{pln.hi_washdir[p][i], 4, 0} << " deg.\n";
            trk << "There will be full propwash if the propwash stream angle is       "
                << num{pln.max_washdir[p][i], 4, 0} << " deg.\n";
            trk << "There will be no   propwash if the propwash stream angle is below "
                << num{pln.lo_washdir[p][i], 4, 0} << " deg.\n";
            trk << "The computer will interpolate automatically between these numbers based on prop stream angle.\n";
            trk << "\n";
        }
    }
}

int any_negative_drag()
{
    // Covers parts 0..13, both tables of each kind and all 271 entries. Values down to -0.01 are
    // let pass.
    for (int p = 0; p <= 13; ++p)
        for (int rt = 0; rt < 2; ++rt)
            for (int re = 0; re < 2; ++re)
                for (int k = 0; k < 271; ++k)
                    if (afl.cdpos[p][rt][re][k] < -0.01f || afl.cdneg[p][rt][re][k] < -0.01f) return 1;
    return 0;
}

// The checks that need the airfoils and the gear at rest; the others are
// judged on the file's record before the derivation (design_checks.h).
void check_design()
{
    if (any_negative_drag())
        refuse_aircraft("An airfoil used by this aircraft has negative drag at some angle of attack!",
                        "You cannot change the laws of physics! Modify any impossible airfoils in 'Sectra' to have positive drag!",
                        "", "");
    // Wrapping into -180..180 makes a stored 358 read as -2. Beyond 30 degrees the aircraft is
    // only warned about, not refused.
    if (std::fabs(fltwrap(pln.the_eqlbm, -180, 180)) > 30)
        MACIBM_alert("This thing sits on the ground with an excessive attitute.",
                     "Check up on the landing gear locations and heights in Fabrex.", "",
                     "I will let you go flying, but you may encounter problems on the ground.", ALERT_NOTICE);
}
} // namespace

float body_section_area(int body, int s)
{
    float area = 0;
    // Strips between consecutive rows down half the outline. Each strip is twice the mean
    // half-width times the height drop, which covers both halves. A half-width of 1 over heights 1
    // to -1 gives 4.
    for (int r = 1; r <= f_body_r_dim(body) / 2; ++r)
        area += 2 * ((pln.body_X[body][s][r - 1] + pln.body_X[body][s][r]) / 2) *
                (pln.body_Y[body][s][r - 1] - pln.body_Y[body][s][r]);
    return area;
}

float interp9(float x1, float x2, float x3, float y1, float y2, float y3, float z11, float z21, float z31,
              float z12, float z22, float z32, float z13, float z23, float z33, float x, float y)
{
    // The cell: x1..x2 or x2..x3, y1..y2 or y2..y3 (y descending).
    int right = x >= x2, lower = y <= y2;
    float xa = right ? x2 : x1, xb = right ? x3 : x2;
    float ya = lower ? y2 : y1, yb = lower ? y3 : y2;
    // Index i runs along x and j along y. The table is interpolated along x on the two bounding y
    // lines, then along y between them.
    const float z[3][3] = {{z11, z12, z13}, {z21, z22, z23}, {z31, z32, z33}};
    int i = right, j = lower;
    float top = interp(xa, z[i][j], xb, z[i + 1][j], x);
    float bottom = interp(xa, z[i][j + 1], xb, z[i + 1][j + 1], x);
    return interp(ya, top, yb, bottom, y);
}

float findspecwash(float hDs, float xDs, float AR, float TR)
{
    // Clamping keeps every argument inside the grids the tables below were built for.
    hDs = fltlim(hDs, 0, 1);
    xDs = fltlim(xDs, 0.5f, 2);
    AR = fltlim(AR, 3, 15);
    TR = fltlim(TR, 0.1f, 1.1f);
    auto table = [&](float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3) {
        // The AR grid is 6, 9, 12 and the TR grid is 1.0, 0.5, 0.2. Each group of three arguments
        // is one TR row across the three aspect ratios.
        return interp9(6, 9, 12, 1.0f, 0.5f, 0.2f, a1, a2, a3, b1, b2, b3, c1, c2, c3, AR, TR);
    };
    // e0 is the wash at zero vertical separation and k its change per semi-span of height. m0 and
    // m4 are fall-off rates at heights 0 and 0.4.
    float e0 = table(6.2f, 4.0f, 3.0f, 8.0f, 5.1f, 3.9f, 9.1f, 6.1f, 4.3f);
    float k = table(-5.25f, -3.5f, -2.51f, -8.17f, -5.33f, -4.0f, -12.0f, -7.38f, -5.0f);
    float m4 = table(0.8f, 0.6f, 0.5f, 0.7f, 0.5f, 0.4f, 0.4f, 0.3f, 0.1f);
    float m0 = table(1.5f, 1.3f, 1.0f, 1.5f, 1.1f, 0.7f, 1.4f, 1.0f, 0.4f);
    float w6 = fltlim(e0 + k * hDs, 0, 10);
    // Ahead of 0.6 semi-spans the factor is negative and the clamp makes it 0, so the result is
    // just w6. Behind, the drop grows with the square of the distance past 0.6.
    float c = fltlim((xDs - 0.6f) * interp(0, m0, 0.4f, m4, hDs), 0, 10);
    return w6 - (xDs - 0.6f) * c;
}

void finishplane()
{
    // Order matters. The engine masses rescale the gyration found first, and the gear springs feed
    // the resting attitude. The wash maps come before the wash figures and angles built on them,
    // and check_design needs the resting pitch.
    find_gyration();
    trk << "Based on fuselage and wing surface-area distribution:\n";
    log_gyration("   The radius of gyration in roll  is ", "   The radius of gyration in pitch is ",
                 "   The radius of gyration in yaw   is ");
    add_engine_masses();
    find_body_areas();
    find_slat_effect();
    // When flap tables are wanted but cannot be read, everything after this line is left undone.
    if (pln.flapEQ && !read_flap_tables()) return;
    size_gear_springs();
    find_resting_attitude();
    estimate_stall_speed();
    map_downwash();
    find_specific_downwash();
    map_propwash();
    find_stream_angles();
    check_design();
}
