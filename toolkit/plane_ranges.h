// The range every numeric field of the aircraft file can sensibly hold.
#pragma once

// Checks of the aircraft record as read from its file (file units, before
// any derivation), each returning 0 when it passes, else the reason the
// design is refused: each field and count on its own, a finite number in its
// range (a record that fails here cannot even be shown safely), and the
// rules that hang on more than one field (a design that can be shown and
// mended). All the load's refusals together: design_checks.h.
const char* plane_field_fault();
const char* plane_cross_fault();

// The share of the empty mass the flight leaves to the airframe at the
// least, whatever its engines weigh. The flight spreads that share over the
// airframe's surfaces for its inertia and sets the engines at their hubs, so
// the air damps the rates the faster the smaller the share: at a tenth, a
// 60-lb airframe is damped at some 1000/s and needs more steps at 9 frames
// a second than a frame may take; at a quarter, about 440/s. Real aircraft,
// weighed as the flight weighs engines, keep half or more; an unlimited
// racer's engines, weighed so, would leave it less than a tenth.
const float AIRFRAME_SHARE = 0.25f;
// The weight the flight gives an engine of the kind `entype`: pounds per
// horsepower of a piston engine (1, 2) or a turbine (3), pounds per pound of
// thrust of a jet (4, 5).
float engine_weight_ratio(int entype);
// One engine of the kind `entype` (0 for none), pounds: of `power_hp` for a
// piston engine or a turbine, of `thrust_lbf` for a jet.
float engine_weight_lb(int entype, float power_hp, float thrust_lbf);
// The share of the empty mass each of `numen` engines of `engine_lb` carries
// in the flight's inertia: its weight over the empty mass, held where the
// engines together would leave the airframe less than AIRFRAME_SHARE. Any
// unit of mass, the same for both.
float engine_mass_share(int numen, float engine_lb, float empty_lb);

// One numeric field of the record and the values the check above accepts:
// a finite number from lo to hi, and when zero_or_from is above 0, either 0
// or at least that much in size.
struct plane_field_range {
    const char* name;
    const float* first;
    int count;
    int row, plane;   // floats per row and per plane of a 2-D or 3-D array, else 0
    float lo, hi;
    float zero_or_from;
};
const plane_field_range* plane_field_ranges(int* n);

// The counts and kinds, whole numbers from lo to hi.
struct plane_count_range {
    const char* name;
    const int* first;
    int count;
    int lo, hi;
};
const plane_count_range* plane_count_ranges(int* n);
