#include "design_checks.h"

#include "HL_FUNCT.h"
#include "HL_TYPES.h"
#include "part_geometry.h"
#include "plane_ranges.h"
#include "plane_record.h"

#include <cmath>
#include <cstdio>

namespace {
const float FT_M = 0.3048f, HP_W = 745.7f, LBF_N = 4.448222f;

plane_refusal* found_at;
int found;

// `where`: the screen and fields in Fabrex that mend it, as the screens
// name them ("Screen screen: Field, Field; Other screen: Field").
void refuse(const char* where, const char* l1, const char* l2, const char* l3, const char* l4, int reason = 0)
{
    if (found >= MAX_REFUSALS) return;
    plane_refusal& r = found_at[found++];
    const char* lines[4] = {l1, l2, l3, l4};
    for (int k = 0; k < 4; ++k) copy_bounded(r.line[k], lines[k], 400);
    r.reason = reason;
    copy_bounded(r.where, where, sizeof r.where);
}

void refuse_unflyable(const char* why, const char* where = "")
{
    if (found >= MAX_REFUSALS) return;
    found_at[found] = unflyable_refusal(why);
    copy_bounded(found_at[found++].where, where, sizeof found_at[0].where);
}

const char* const WEIGHTS = "Weight & Balance screen: ";
const char* const GEAR = "Landing Gear screen: ";
const char* const ENGINES = "Engines screen: ";

// A screen's name and fields, joined.
const char* on(const char* screen, const char* fields)
{
    static char where[200];
    snprintf(where, sizeof where, "%s%s", screen, fields);
    return where;
}

void physics(const char* where, const char* first)
{
    refuse(where, first, "This defies the immutable laws of physics!",
           "Please do not defy the immutable laws of physics!", pln.C_file);
}

// A mass of zero defies physics; one below the flight model's least is
// told in the designer's pounds with the figure needed.
void mass_check(float lb, const char* zero, const char* which, const char* field, const char* label)
{
    if (lb >= LEAST_MASS_LB) return;
    const char* where = on(WEIGHTS, label);
    if (lb <= 0) return physics(where, zero);
    char why[400], enter[400];
    snprintf(why, sizeof why, "You have entered %s of %g lb: the flight model needs at least %.3f lb (1 kg)!",
             which, (double)lb, (double)LEAST_MASS_LB);
    snprintf(enter, sizeof enter, "Enter the %s in Fabrex.", field);
    refuse(where, why, enter, "The airplane in question is:", pln.C_file);
}

// The load leaves no engine type on an aircraft of no engines.
int engine_type()
{
    return pln.numen == 0 ? 0 : pln.entype;
}

// The flight asks have_this_part of the record in metres: a lifting part
// of less than 0.05 m (0.16 ft) is not there.
int flown_part(int p)
{
    if (!have_this_part(p)) return 0;
    return p < 4 || p > 17 || pln.semilen[p] * FT_M > 0.05f;
}

// The screen that sizes part p, as Fabrex names it (its right-hand part
// stands for both sides).
const char* part_screen(int p)
{
    static const char* const plane[18] = {
        "Propellers", "Propellers", "Propellers", "Propellers", "Wing 1", "Wing 1", "Wing 2", "Wing 2", "Wing 3",
        "Wing 3", "Horizontal Stab/Canard", "Horizontal Stab/Canard", "Vertical Stab 1", "Vertical Stab 2",
        "Engine Pylons", "Engine Pylons", "Engine Pylons", "Engine Pylons"};
    if (pln.is_heli) {
        if (p == 0) return "Main Rotor";
        if (p == 1) return "Tail Rotor";
        if (p == 10 || p == 11) return "Horizontal Stab";
    }
    return p >= 0 && p < 18 ? plane[p] : "Fuselage";
}

const char* part_fields(int p, const char* fields)
{
    static char where[200];
    snprintf(where, sizeof where, "%s screen: %s", part_screen(p), fields);
    return where;
}

// Values that would put a division by zero, an infinity or an array index
// out of range into the derivation or the flight.
void refuse_what_cannot_fly()
{
    char why[400];
    int entype = engine_type();
    if (entype >= 1 && entype <= 3 && pln.gearrat <= 0)
        refuse_unflyable("Its engine has a gear ratio of zero, so the engine cannot turn the propeller.",
                         on(ENGINES, "Gear ratio"));
    if (pln.gear_type == 2 && pln.skidl <= 0)
        refuse_unflyable("Its skids have a length of zero.", on(GEAR, "Skid length"));
    for (int p = 0; p < 18; ++p) {
        if (!flown_part(p)) continue;
        const char* name = part_name(p);
        if (pln.Croot[p] <= 0 || pln.Ctip[p] <= 0) {
            snprintf(why, sizeof why, "The %s has a chord of zero.", name);
            refuse_unflyable(why, part_fields(p, p <= 3 ? "Blade chord" : "Root chord, Tip chord"));
        }
        if (p <= 3 && pln.semilen[p] <= 0) {
            snprintf(why, sizeof why, "The %s has a radius of zero.", name);
            refuse_unflyable(why, part_fields(p, "Radius"));
        }
        const float sweep = fltwrap(pln.sweep1[p], -180, 180), swept = fltwrap(pln.sweep2[p], -180, 180);
        if (std::fabs(sweep) >= 90 || (pln.varsweepEQ[p] && std::fabs(swept) >= 90)) {
            snprintf(why, sizeof why, "The %s is swept 90 degrees or more.", name);
            refuse_unflyable(why, part_fields(p, "Sweep"));
        }
    }
}

int any_flying_surface()
{
    for (int p = 4; p <= 13; ++p)
        if (flown_part(p)) return 1;
    return 0;
}

// The mass is spread over the fuselage's skin and the flying surfaces.
int any_surface_area()
{
    const float(*X)[16] = pln.body_X[18];
    const float(*Y)[16] = pln.body_Y[18];
    const float(*Z)[16] = pln.body_Z[18];
    for (int s = 0; s < 10; ++s)
        for (int r = 0; r < 8; ++r) {
            if (findarea(X[s][r], Y[s][r], Z[s][r], X[s][r + 1], Y[s][r + 1], Z[s][r + 1], X[s + 1][r + 1],
                         Y[s + 1][r + 1], Z[s + 1][r + 1]) > 0)
                return 1;
            if (findarea(X[s][r], Y[s][r], Z[s][r], X[s + 1][r], Y[s + 1][r], Z[s + 1][r], X[s + 1][r + 1],
                         Y[s + 1][r + 1], Z[s + 1][r + 1]) > 0)
                return 1;
        }
    for (int p = 4; p <= 17; ++p)
        if (flown_part(p) && pln.els[p] > 0 && (pln.Croot[p] + pln.Ctip[p]) * pln.semilen[p] > 0) return 1;
    return 0;
}

int left_lifting_surface()
{
    for (int p : {4, 6, 8, 10})
        if (flown_part(p) && (pln.Croot[p] + pln.Ctip[p]) * pln.semilen[p] > 0) return 1;
    return 0;
}

// How far (ft) the fuselage's lowest point reaches below the ground when the
// aircraft rests on its gear at its maximum weight, as the load sets it on
// the runway (0 when it stays above): skids settle by their static
// deflection, wheels stand where their contact points are.
float fuselage_below_gear()
{
    float h = 0, pitch = 0;
    if (pln.gear_type == 2) {
        const float l = pln.skidl, z = pln.skidZ - pln.cgZ, y = pln.cgY - pln.skidY;
        if (!(l > 0)) return 0;
        const float d = pln.m_max > 0 ? fltmin2(interp(1, 0.1f, 10000, 1, pln.m_max), 1) : 0;
        const float y_f = y - (z + l) / l * d, y_r = y + z / l * d;
        h = interp(z, y_f, z + l, y_r, 0);
        pitch = std::asin(fltlim((y_f - y_r) / l, -1, 1));
    } else if (pln.gear_type > 2) {
        const float n = pln.ngearZ - pln.cgZ, m = pln.mgearZ - pln.cgZ;
        const float y_n = pln.cgY - pln.ngearY, y_m = pln.cgY - pln.mgearY;
        // Legs at one station (refused for the centre of gravity): level.
        h = m == n ? y_m : interp(m, y_m, n, y_n, 0);
        pitch = m == n ? 0 : std::asin(fltlim((y_n - y_m) / (m - n), -1, 1));
    } else {
        return 0;
    }
    const float c = std::cos(pitch), s = std::sin(pitch);
    float lowest = 0;
    for (int st = 0; st <= 10; ++st)
        for (int r = 0; r < 16; ++r)
            lowest = fltmin2(lowest, h + (pln.body_Y[18][st][r] - pln.cgY) * c - (pln.body_Z[18][st][r] - pln.cgZ) * s);
    return -lowest;
}

// What the aircraft stands on at rest: gear below the fuselage, main wheels
// either side of the centre line. A larger "above" raises a wheel toward the
// body, so the fuselage is cleared by a smaller one.
void check_gear_stance()
{
    char why[400];
    const int skids = pln.gear_type == 2;
    const float below = fuselage_below_gear();
    if (below > 0.05f) {
        snprintf(why, sizeof why,
                 "Its fuselage reaches %.1f ft below its %s: lower them at least %.1f ft (a smaller %s).",
                 (double)below, skids ? "skids" : "wheels", (double)below,
                 skids ? "Skid above" : "Main above and Nose above");
        refuse(on(GEAR, skids ? "Skid above" : "Main above, Nose above"), why,
               "Make the gear's legs longer on the Landing Gear screen, or raise the fuselage's cross-sections on the "
               "Fuselage screen in Fabrex.",
               "The airplane in question is:", pln.C_file);
    }
    if (pln.gear_type > 2 && pln.mgearX < 0.05f) {
        refuse(on(GEAR, "Main beside"), "Its main wheels stand on its centre line: enter a larger Main beside.",
               "At rest it would fall onto one side: enter how far out to each side the main wheels stand on the "
               "Landing Gear screen in Fabrex.",
               "The airplane in question is:", pln.C_file);
    }
}

// In this order; the negative-drag check and the resting-attitude remark
// need the airfoils and the gear, and stay with the load.
void check_design()
{
    int airplane = !pln.is_heli;
    int entype = engine_type();
    int piston_or_turbine = entype >= 1 && entype <= 3, jet = entype == 4 || entype == 5;
    const char* tail_types = "There are 2 different tail-types in Korvan: STABILIZER and STABILATOR.";

    if (airplane && pln.Vno == 0) refuse("Viewpoint screen: Max rough air", "You entered a Vno of zero!", "You need to change this in Fabrex.", "", "");
    if (airplane && pln.Vne == 0) refuse("Viewpoint screen: Never exceed", "You entered a Vne of zero!", "You need to change this in Fabrex.", "", "");
    mass_check(pln.m_empty, "You have entered an empty weight of zero!", "an empty weight", "empty weight", "Empty");
    mass_check(pln.m_max, "You have entered a maximum weight of zero!", "a maximum weight", "maximum weight", "Maximum");
    if ((entype == 1 || entype == 2) && pln.mpmax < 0.1f)
        refuse(on(ENGINES, "Max MP"), "You have entered a maximum manifold pressure in Fabrex of 0!",
               "It is not possible for a reciprocating engine to operate at full power with zero manifold pressure!",
               "Enter a correct maximum manifold pressure in Fabrex... probably 29.9 for normally-aspirated engines.", "");
    for (int s = 1; s <= 10; ++s)
        if (pln.body_Z[18][s][0] == pln.body_Z[18][s - 1][0]) {
            refuse("Fuselage screen", "You have entered a fuselage with at least two sections at the same station!",
                   "In other words, the longitudinal location of two fuselage cross-sections is the same.",
                   "This is not tenable for the aerodynamics/hydrodynamics flight model.", "Please chnage this in Fabrex.");
            break;
        }
    if (pln.paneltype == 2 && (pln.supptype == 3 || pln.supptype == 6))
        refuse("Panel screen", "You have indicated in 'Fabrex' that this aircraft has a GLASS PANEL.",
               "However, you have selected either the Argus or weather-radar as the equipment option.",
               "The glass panel contains all the information of both the Argus and weather radar systems.",
               "Therefore you need to change your equipment type to some other option.");
    if (pln.m_empty > pln.m_max)
        refuse(on(WEIGHTS, "Empty, Maximum"), "You have selected an empty weight that is greater than the maximum weight for this airplane!",
               "Go into Fabrex and set the empty weight to less than the maximum weight!", "The airplane in question is:",
               pln.C_file);
    if (pln.hstabtype == 1 && pln.hstbtrimmax > 0.01f)
        refuse(part_fields(10, "Type, Trim travel"), tail_types, "You select the tail type for your airplane in the Fabrex Horizontal Stabilizer screen.",
               "If you select a tail-type of STABILATOR, you may NOT enter a STABILIZER trim. (Trim is automatically set as a fraction of the full travel).",
               "You have selected a trim, though. Go into Fabrex and set the STABILIZER trim to 0, or set the tail-type to STABILIZER.",
               3);
    if (pln.hstabtype == 1 && flown_part(10)) {
        for (int e = 0; e < pln.els[10]; ++e)
            if (pln.elev[10][e]) {
                refuse(part_fields(10, "Type"), tail_types, "With STABILIZERS, an elevator moves for pitch control.",
                       "With STABILATORS, the whole tail moves for pitch control.",
                       "You have selected elevators as being on a STABILATOR, which is not acceptable. Correct the design in Fabrex.",
                       3);
                break;
            }
    }
    if (pln.fusewash && (entype == 0 || jet))
        refuse("Fuselage screen: In propwash", "You have selected the fuselage as being in propwash, yet there are no propellers on this aircraft!",
               "This has me very confused.",
               "Select reciprocating or turboprop engines, or select the fuselage as NOT being in propwash.",
               "Do this in 'Fabrex'.");
    if (pln.vectEQ && piston_or_turbine && (pln.elevcyclic == 0 || pln.ailncyclic == 0) &&
        (pln.puffL == 0 || pln.puffM == 0))
        refuse("EXPERT: VTOL Controls screen", "This aircraft has vectored thrust, but does NOT have pitch and roll cyclic deflections or puffers!",
               "There will be no control authority in hover!", "Add pitch and roll cyclic deflections or add puffers.",
               "...or check the aircraft as being NON-VECTORED THRUST in Sectra, 'engines' menu.");
    if (pln.vectEQ && jet && (pln.puffL == 0 || pln.puffM == 0))
        refuse("EXPERT: VTOL Controls screen", "The puffer moments in pitch and roll are zero.",
               "This will not allow you to manuever the aircraft in pitch or roll.",
               "Put in some puffers for pitch and roll control....",
               "...you can use differential vectoring for rudder control.");
    if (airplane && !any_flying_surface())
        refuse(part_fields(5, "Semi-length, Root chord, Tip chord"), "This aircraft has no flying surfaces!", "You must have at least a stabilizer or something on the airplane!",
               "Put on a wing or stabilizer or something in Fabrex.", "");
    // Vertical surfaces alone (or one side only) give no stall speed.
    if (airplane && !left_lifting_surface())
        refuse(part_fields(5, "Semi-length, Root chord, Tip chord"), "This aircraft has no wing or horizontal stabilizer on each side!",
               "Vertical stabilizers alone cannot hold it up, so it has no stall speed.",
               "Put on a wing or horizontal stabilizer (left and right) in Fabrex.", "");
    if (!any_surface_area())
        refuse("Fuselage screen", "This aircraft has no fuselage and no flying surfaces at all!",
               "Its mass cannot be spread over anything, so it cannot turn.",
               "Give it a fuselage or flying surfaces in Fabrex.", "");
    if (pln.vectEQ) {
        for (int i = 0; i < 4; ++i)
            if (std::fabs(pln.vertcant[i]) > 0.01f) {
                refuse(on(ENGINES, "Cant up"), "This aircraft has both vectored thrust and a canted engine! The trigonometry for this is not currently supported.",
                       "You must set the thrust-vectoring option OFF OR set the engine cants to ZERO in Fabrex.",
                       "Call customer support if niether of these options is feasible.", "");
                break;
            }
    }
    int varsweep = pln.varsweepEQ[4] || pln.varsweepEQ[6] || pln.varsweepEQ[8] || pln.varsweepEQ[10];
    if (pln.vectEQ && varsweep)
        refuse("EXPERT: VTOL Controls screen", "Aircraft has vectored thrust and variable-sweep wing or stabilizer!",
               "This is not allowed because the thrust vector and wing-sweep controls will overlap on the engine control console.",
               "Use vect thrust OR variable-sweep wings, not both.", "Correct the problem in Fabrex.");
    if (pln.autosweepEQ && !varsweep)
        refuse("EXPERT: Special Controls screen", "Your aircraft has been selected to have the wings and/or horizontal stabilizer sweep automatically ",
               "...yet neither the wings nor the horizontal stabilizer are selected for variable sweep!",
               "This is untenable.", "Correct the problem in Fabrex.");
    // Gear positions as the flight has them, from the centre of gravity.
    if (pln.gear_type == 2) {
        float skid = pln.skidZ - pln.cgZ;
        if (skid > 0 || skid + pln.skidl < 0)
            refuse("Landing Gear screen: Skid behind, Skid length; Weight & Balance screen: CG behind",
                   "The center of gravity is not between the front and back of the skid!",
                   "This will result in a machine that falls on it's nose or tail on the ground!", "", "");
    }
    if (pln.gear_type > 2) {
        float n = pln.ngearZ - pln.cgZ, m = pln.mgearZ - pln.cgZ;
        // A nose wheel right at the centre of gravity would carry it all and
        // leave the mains without a spring.
        if ((n <= 0 && m <= 0) || (n >= 0 && m >= 0))
            refuse("Landing Gear screen: Nose behind, Main behind; Weight & Balance screen: CG behind",
                   "The center of gravity is not between the nose gear and the main gear!",
                   "This will result in a plane that falls on it's nose or tail on the ground!",
                   "Keep the CG between the landing gear by using 'Fabrex' to enter the gear and CG in the right place", "");
    }
    check_gear_stance();
    const char* rpm_help =
        "That is not possible. Go back into Fabrex, select the 'Engine' screen, and enter the engine rpm data.";
    if (piston_or_turbine && pln.omegamin > pln.omegamax)
        refuse(on(ENGINES, "Idle RPM, Max RPM"), "You entered an idle rpm greater then the maximum engine rpm in Fabrex!", rpm_help,
               "The airplane in question is:", pln.C_file);
    if (piston_or_turbine && pln.omegamax <= 0)
        refuse(on(ENGINES, "Max RPM"), "You entered a maximum engine rpm of zero in Fabrex!", rpm_help, "The airplane in question is:",
               pln.C_file);
    if (piston_or_turbine && pln.pmax * HP_W < 1)
        refuse(on(ENGINES, "Power"), "You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!",
               "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that as the engine type.",
               "The airplane in question is:", pln.C_file);
    if (jet && pln.tmax * LBF_N < 1)
        refuse(on(ENGINES, "Thrust"), "You requested a jet engine in Fabrex, but have entered an engine thrust of zero!",
               "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as the engine type.",
               "The airplane in question is:", pln.C_file);
    if (pln.is_heli && jet)
        refuse(on(ENGINES, "Engine type"), "You are using a jet engine on this helicopter!", "Helicopters may use reciprocating or turboprop engines only.",
               "Generate a turboprop engine in Sectra, and select that engine for your helicopter in Fabrex.", "");
    if (pln.is_heli && entype == 0)
        refuse(on(ENGINES, "Engines"), "You have selected no engines for your helicopter!",
               "Make sure you have either 1 or 2 engines selected for your helicopter in Fabrex", "", "");
}

// Whether propeller or rotor p lifts at some setting of its pitch, lo to hi
// (deg): the flight gives each blade element the setting plus its twist, and
// at rest, before the disc draws any air through, that is its angle of
// attack. An element lifts between no pitch and the stall. A propeller
// meets the air of its forward speed, which takes pitch from every element:
// its outer half must lift. A rotor whose disc faces up hovers in its own
// wash alone: most of its blade must. *stalls: half the blade or more
// stalls at the least pitch.
int lifts_at_some_setting(int p, float lo, float hi, int* stalls)
{
    const int hovers = hovering_rotor(p);
    const int els = intlim(pln.els[p], 1, 8), from = hovers ? 0 : els / 2;
    const int needed = hovers ? els / 2 + 1 : 1;
    int stalled = 0;
    // Incidences are kept 0..360: 359 is a degree below no pitch.
    auto pitch_at = [p](float setting, int e) { return fltwrap(setting + pln.anginc[p][e], -180, 180); };
    for (int e = from; e < els; ++e) stalled += pitch_at(lo, e) >= BLADE_STALL;
    *stalls = 2 * stalled >= els - from;
    // Every degree of the range, and its top.
    for (float setting = lo;; setting = fltmin2(setting + 1, hi)) {
        int lifting = 0;
        for (int e = from; e < els; ++e) {
            const float pitch = pitch_at(setting, e);
            lifting += pitch > 0 && pitch < BLADE_STALL;
        }
        if (lifting >= needed) return 1;
        if (!(setting < hi)) return 0;
    }
}

// A propeller or main rotor that makes no thrust at any setting; the tail
// rotor is judged with the heading.
void check_thrust()
{
    const int entype = engine_type();
    if (entype < 1 || entype > 3) return;
    char why[400];
    const int rotors = pln.is_heli ? 1 : intlim(pln.numen, 0, 4);
    for (int p = 0; p < rotors; ++p) {
        if (!flown_part(p) || pln.semilen[p] <= 0) continue;
        const int set_by_pilot = pln.is_heli || pln.varpitchEQ || pln.collectEQ;
        const float lo = set_by_pilot ? pln.minpitch[p] : 0, hi = set_by_pilot ? pln.maxpitch[p] : 0;
        int stalls;
        if (lifts_at_some_setting(p, lo, hi, &stalls)) continue;
        const char* what = pln.is_heli ? "lift at any collective" : "thrust at any pitch";
        if (stalls) {
            snprintf(why, sizeof why,
                     "The %s makes no %s: its blades stall, pitched up to %.0f degrees as a propeller's are "
                     "for its design speed.",
                     part_name(p), what, (double)fltwrap(lo + pln.anginc[p][0], -180, 180));
            refuse(part_fields(p, "Design speed"), why, "Design its blades for the speed it flies at in Fabrex.", "",
                   "I will let you go flying, but it will not leave the ground.");
        } else {
            snprintf(why, sizeof why, "The %s makes no %s: its blades have no pitch.", part_name(p), what);
            refuse(part_fields(p, pln.is_heli ? "Max pitch" : "Design adv."), why,
                   "Give its blades pitch in Fabrex.", "", "I will let you go flying, but it will not leave the ground.");
        }
    }
}

int any_control(const int (*on)[8], int from, int to)
{
    for (int p = from; p <= to; ++p)
        if (flown_part(p))
            for (int e = 0; e < intlim(pln.els[p], 0, 8); ++e)
                if (on[p][e]) return 1;
    return 0;
}

// What holds and steers an airplane's nose: a tail or canard away from the
// centre of gravity, an elevator, ailerons and a fin with a rudder.
void check_airplane_controls()
{
    const char* const later = "I will let you go flying, but it will not stay in the air.";
    int tail = 0;
    for (int p : {10, 11})
        if (flown_part(p) && std::fabs(pln.Zarm[p] - pln.cgZ) >= pln.Croot[p]) tail = 1;
    if (!tail)
        refuse(part_fields(11, "Semi-length, Root chord, Tip chord, Root behind"),
               "It has no horizontal stabilizer or canard away from its CG: nothing holds its nose steady in pitch.",
               "Put a horizontal stabilizer well behind the CG (or a canard ahead of it) in Fabrex.", "", later);
    if (!(pln.hstabtype == 1 && tail) && !(any_control(pln.elev, 10, 11) && pln.elev_crat > 0 && pln.elev_up > 0))
        refuse("Horizontal Stab/Canard screen: Elevator; Control Geometry screen: Elevator, Elevator up, Elevator dn",
               "It has no elevator: nothing pitches it.", "Put an elevator on the horizontal stabilizer in Fabrex.", "",
               later);
    // A rudder banks one without ailerons through its wing's dihedral, as
    // many a light design is flown.
    const int rudder = any_control(pln.rudd, 12, 13) && pln.rudd_crat > 0 && pln.rudd_def > 0;
    if (!rudder && !(any_control(pln.ailn, 4, 9) && pln.ailn_crat > 0 && pln.ailn_up > 0))
        refuse("Wing 1 screen: Aileron; Control Geometry screen: Aileron, Aileron up, Aileron down",
               "It has no ailerons: nothing banks it.", "Put ailerons on the wing in Fabrex.", "", later);
    if (!rudder)
        refuse("Vertical Stab 1 screen: Semi-length, Root chord, Tip chord, Root behind, Rudder; Control Geometry "
               "screen: Rudder",
               "It has no fin with a rudder: nothing holds or turns its heading.",
               "Put a vertical stabilizer with a rudder behind the CG in Fabrex.", "", later);
}

// A helicopter's cyclic tilts its disc to pitch and bank it; its tail rotor,
// turning with the main rotor and pitched both ways, holds its heading.
void check_helicopter_controls()
{
    const char* const later = "I will let you go flying, but it cannot be flown off the ground.";
    if (!(pln.elevcyclic > 0 && pln.ailncyclic > 0))
        refuse("Rotor System screen: Pitch cyclic, Roll cyclic", "It has no cyclic: nothing pitches or banks it.",
               "Enter the cyclic's blade pitch change in Fabrex.", "", later);
    // A helicopter always has its tail rotor (one of no size is refused):
    // its outer blade must meet the air either way within its pitch range.
    const float twist = pln.anginc[1][intlim(pln.els[1], 1, 8) - 1];
    if (!(pln.maxpitch[1] + twist > 0 && pln.minpitch[1] + twist < 0))
        refuse(part_fields(1, "Min pitch, Max pitch"),
               "Its tail rotor's pitch cannot push both ways: nothing holds its heading.",
               "Give the tail rotor pitch either side of zero in Fabrex.", "", later);
    // At the centre of gravity it would push the helicopter sideways, not
    // round.
    if (!(std::fabs(pln.Zarm[1] - pln.cgZ) > pln.semilen[1]))
        refuse("Rotor System screen: Tail behind", "Its tail rotor stands at its CG: nothing holds its heading.",
               "Put the tail rotor at the end of the tail boom in Fabrex.", "", later);
    if (!(pln.trotor_rat > 0))
        refuse("Rotor System screen: Tail ratio", "Its tail rotor does not turn: nothing holds its heading.",
               "Enter the tail rotor's rpm per main rotor rpm in Fabrex.", "", later);
}
} // namespace

int hovering_rotor(int p)
{
    return pln.is_heli && p == 0 && std::fabs(fltwrap(pln.vertcant[0], -180, 180)) > 45;
}

plane_refusal unflyable_refusal(const char* why)
{
    plane_refusal r;
    copy_bounded(r.line[0], "This aircraft has an unflyable design!", 400);
    copy_bounded(r.line[1], why, 400);
    copy_bounded(r.line[2], "The flight model cannot fly it: correct the design in Fabrex.", 400);
    snprintf(r.line[3], sizeof r.line[3], "The airplane in question is: %.360s", pln.C_file);
    r.reason = 1;
    r.where[0] = 0;
    return r;
}

int plane_refusals(plane_refusal* out)
{
    found_at = out;
    found = 0;
    if (const char* why = plane_field_fault()) {
        refuse_unflyable(why);
        return found;
    }
    // What a designer has still to enter comes before the rules across it.
    refuse_what_cannot_fly();
    check_design();
    if (const char* why = plane_cross_fault()) refuse_unflyable(why);
    return found;
}

int plane_notices(plane_refusal* out)
{
    found_at = out;
    found = 0;
    if (pln.numen > 0 && pln.entype != 0 && !(pln.m_fuel > 0))
        refuse(on(WEIGHTS, "Fuel"), "This aircraft has 0 lb of fuel, so its engines never run: enter the fuel it carries.",
               "Enter the Fuel on the Weight & Balance screen in Fabrex.", "",
               "I will let you go flying, but only as a glider.");
    check_thrust();
    // A rotor filed facing forward pulls as a propeller does, and no hover
    // asks for cyclic or a tail rotor.
    if (hovering_rotor(0)) check_helicopter_controls();
    else if (!pln.is_heli) check_airplane_controls();
    return found;
}

void refusal_entry(const plane_refusal& r, char* out, size_t n)
{
    if (r.where[0]) snprintf(out, n, "%s (%s)", r.line[r.reason], r.where);
    else snprintf(out, n, "%s", r.line[r.reason]);
}

const plane_refusal* first_plane_refusal()
{
    static plane_refusal refusals[MAX_REFUSALS];
    return plane_refusals(refusals) ? &refusals[0] : nullptr;
}

const char* plane_range_fault()
{
    const plane_refusal* r = first_plane_refusal();
    return r ? r->line[r->reason] : nullptr;
}
