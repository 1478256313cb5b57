// Every reason the simulator's load refuses a design before it flies it, in
// the simulator's own words, judged on the record as its file holds it (file
// units): Fabrex tells them all at save and open, the load refuses with the
// first. The trial flight's verdict is the simulator's alone.
#pragma once

#include <cstddef>

// One refusal: the four lines of the load's notice, which of them says what
// is wrong (the one Fabrex lists), and where in Fabrex it is mended: the
// screens and fields as they are named there, "Landing Gear screen: Main
// above, Nose above; Fuselage screen" ("" when the reason names them).
struct plane_refusal {
    char line[4][400];
    int reason;
    char where[200];
};
const int MAX_REFUSALS = 96;

// Every refusal of the design in pln, in the order the load meets them: a
// value outside its range alone (nothing else can be judged on it), else the
// load's checks, then the rules across fields. Returns how many.
int plane_refusals(plane_refusal* found);

// What the load tells of a design it takes, in the same form: an engine
// with no fuel. Returns how many.
int plane_notices(plane_refusal* found);

// Fabrex's entry for a refusal or notice: its reason, then where it is
// mended in brackets.
void refusal_entry(const plane_refusal& r, char* out, size_t n);

// The first refusal, or 0 when the load takes the design up to its trial
// flight; and its reason alone.
const plane_refusal* first_plane_refusal();
const char* plane_range_fault();

// The load's notice for a design the flight model cannot fly; `why` names
// what is wrong.
plane_refusal unflyable_refusal(const char* why);

// 1 kg, the least mass the flight model takes, in the file's pounds.
const float LEAST_MASS_LB = 2.2046226f;

// Beyond this angle of attack (deg) a blade stalls whatever its airfoil.
const float BLADE_STALL = 20;
// 1 when propeller p is a helicopter's main rotor whose disc faces up: it
// hovers in its own wash, with no forward speed to take pitch from its blades.
int hovering_rotor(int p);
