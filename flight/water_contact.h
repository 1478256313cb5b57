// Water contact: the bottoms of the fuselage, nacelles and floats against a
// travelling wave.
#pragma once

#include "contact.h"

// The water branch of the contact phase: the three bottom-line points of
// every station of every body that exists. 1 when any point is immersed.
int water_contact();

// Height of the water at world (x east, z south) now: the surface under the
// aircraft plus the wave; flat water when the wave length is not positive.
float water_height(float x, float z);

// One body point: part en (18..24), station s, radial point r, arms in
// metres (aircraft axes), the water height over it. 1 when the point is in
// the water (at the surface counts): buoyancy, damping, planing, friction and
// side forces are added and flt.onground is set.
int handle_float_point(int en, int s, int r, float x, float y, float z, float water_h);

// 1 when the contact phase meets the water under the aircraft: a water cell
// with no deck or drawn surface over it.
int water_under_aircraft();

// The springs and dampers, as the step count weighs them, of every
// bottom-line point that is in the water or within `reach` m above it, in a
// frame of prd seconds.
contact_stiffness water_about_to_touch(float reach, float prd);
