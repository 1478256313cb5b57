// The numbers of the flight state, looked at by name.
#pragma once

// The name of the first number of the flight state (flt) that is NaN or
// infinite, as "tac[0]" or "X", or 0 when every one is finite. The engines'
// and forces' numbers come before the motion they drive, so that the name
// is where a runaway began rather than where it spread.
const char* non_finite_flight_value();
// 1 when every number that a flight step carries into the next is finite:
// the cheap test of each step, which a value that is no number anywhere in
// the flight state fails within one step.
int flight_state_finite();
