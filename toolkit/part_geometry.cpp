// Aircraft part geometry queries.
#include "part_geometry.h"

#include "HL_TYPES.h"
#include "program_variant.h"
#include "plane_record.h"

#include <cmath>

namespace {
int is_jet()
{
    return pln.entype == 4 || pln.entype == 5;
}
} // namespace

float latsign(int en)
{
    // Propellers and pylons (0..3, 14..17) take their side from the sign of Xarm with a 0.05 dead
    // band: at Xarm -0.03 the part counts as +1, at -0.06 as -1.
    if ((en >= 0 && en <= 3) || (en >= 14 && en <= 17)) return pln.Xarm[en] < -0.05f ? -1.0f : 1.0f;
    // Left wings and the left h-stab are the even parts 4 to 10; every other part, vertical
    // stabilizers and bodies included, is +1.
    if (en == 4 || en == 6 || en == 8 || en == 10) return -1.0f;
    return 1.0f;
}

float get_wing_Xarm(int en, float len)
{
    // Only X carries latsign, so a left panel's span runs toward negative X. The three components
    // square-sum to len squared, so the point is exactly len from the root: sweep 0, dihedral 0,
    // len 10 on a left wing gives Xarm - 10 with Y and Z unchanged.
    return pln.Xarm[en] + latsign(en) * len * std::cos(pln.sweep1[en] * con.degtorad) * std::cos(pln.dihed[en] * con.degtorad);
}

float get_wing_Yarm(int en, float len)
{
    return pln.Yarm[en] + len * std::cos(pln.sweep1[en] * con.degtorad) * std::sin(pln.dihed[en] * con.degtorad);
}

float get_wing_Zarm(int en, float len)
{
    return pln.Zarm[en] + len * std::sin(pln.sweep1[en] * con.degtorad);
}

int f_body_s_dim(int en)
{
    // A propeller gets two stations per blade (3 blades give 6); a lifting part gets the els + 1
    // boundaries of its els elements.
    if (en >= 0 && en <= 3) return (int)(2 * pln.numblades[en]);
    if (en >= 4 && en <= 17) return pln.els[en] + 1;
    if (en == 18) return 11;
    if (en >= 19 && en <= 27) return 7;
    return 0;
}

int f_body_r_dim(int en)
{
    if (en >= 0 && en <= 3) return 2;
    if (en >= 4 && en <= 17) return 12;
    if (en >= 18 && en <= 24) return 16;
    if (en >= 25 && en <= 27) return 8;
    return 0;
}

int have_this_part(int en)
{
    // A part lost in flight is absent whatever the record says.
    if (program_part_lost(en)) return 0;
    if (en >= 0 && en <= 3) {
        // On a helicopter parts 0 and 1 are the main and tail rotor, present whatever the engine
        // type or count.
        if (pln.is_heli && en <= 1) return 1;
        // Propeller en needs a non-jet engine en + 1: numen 2 gives propellers 0 and 1.
        return !is_jet() && pln.numen >= en + 1;
    }
    if (en >= 4 && en <= 13) return pln.semilen[en] > 0.05f;
    // Pylon en hangs on engine en - 13, so pylon 14 needs numen of at least 1.
    if (en >= 14 && en <= 17) return pln.semilen[en] > 0.05f && pln.numen >= en - 13;
    if (en == 18) return 1;
    // Nacelle en goes with engine en - 18, so nacelle 19 needs numen of at least 1.
    if (en >= 19 && en <= 22) return pln.nace_eq && pln.numen >= en - 18;
    if (en == 23) return pln.misc_eq != 0;
    if (en == 24) return pln.misc_eq && pln.misc_X > 0.01f;
    if (en >= 25 && en <= 27) {
        // Gear types above 2 give a fairing per gear whose gear_stat entry is set and only with
        // fair_eq; type 2 gives parts 26 and 27 whatever fair_eq holds.
        if (pln.fair_eq && pln.gear_type > 2 && pln.gear_stat[en - 25]) return 1;
        if (pln.gear_type == 2 && en >= 26) return 1;
    }
    return 0;
}

void get_body_os(int en, float* xos, float* yos, float* zos)
{
    float x, y, z;
    if (en >= 0 && en <= 17) {
        x = pln.Xarm[en];
        y = pln.Yarm[en];
        z = pln.Zarm[en];
    } else if (en == 18) {
        x = y = z = 0;
    } else if (en >= 19 && en <= 22) {
        // A nacelle sits at the origin of propeller en - 19.
        x = pln.Xarm[en - 19];
        y = pln.Yarm[en - 19];
        z = pln.Zarm[en - 19];
    } else if (en == 23 || en == 24) {
        // The two misc bodies mirror each other across X: 23 at -misc_X, 24 at +misc_X.
        x = en == 23 ? -pln.misc_X : pln.misc_X;
        y = pln.misc_Y;
        z = pln.misc_Z;
    } else if (en >= 25 && en <= 27 && pln.gear_type > 2) {
        if (en == 25) {
            x = 0;
            // Gear height adds the compression term and the wheel radius to the mount's Y.
            y = pln.ngearY + pln.condef[0] + pln.wheelrad;
            z = pln.ngearZ;
        } else {
            x = en == 26 ? -pln.mgearX : pln.mgearX;
            y = pln.mgearY + pln.condef[en - 25] + pln.wheelrad;
            z = pln.mgearZ;
        }
    } else if ((en == 26 || en == 27) && pln.gear_type == 2) {
        x = en == 26 ? -pln.skidX : pln.skidX;
        y = pln.skidY + pln.condef[en == 26 ? 3 : 5] + pln.wheelrad;
        z = pln.skidZ;
    } else {
        // Part 25 with skids and any unknown index end here, leaving the outputs as they were.
        return;
    }
    *xos = x;
    *yos = y;
    *zos = z;
}

const char* part_name(int EN)
{
    static const char* const names[28] = {
        "propeller 1", "propeller 2", "propeller 3", "propeller 4", "left wing 1", "rigt wing 1", "left wing 2",
        "rigt wing 2", "left wing 3", "rigt wing 3", "left h-stab", "rigt h-stab", "vert stab 1", "vert stab 2",
        "eng pylon 1", "eng pylon 2", "eng pylon 3", "eng pylon 4", "fuselage   ", "nacelle 1  ", "nacelle 2  ",
        "nacelle 3  ", "nacelle 4  ", "misc body 1", "misc body 2", "w-fairing 1", "w-fairing 2", "w-fairing 3"};
    // Checked before the table so a bad index never reads past its 28 entries.
    if (EN < 0 || EN > 27) return "";
    if (pln.is_heli && EN == 0) return "main rotor";
    if (pln.is_heli && EN == 1) return "tail rotor";
    return names[EN];
}

float findarea(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3)
{
    float ax = x2 - x1, ay = y2 - y1, az = z2 - z1;
    float bx = x3 - x1, by = y3 - y1, bz = z3 - z1;
    // The cross product of the two edges; half its length is the area. For (0,0,0), (1,0,0),
    // (0,1,0) it is (0,0,1), giving 0.5.
    float cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    return 0.5f * std::sqrt(cx * cx + cy * cy + cz * cz);
}
