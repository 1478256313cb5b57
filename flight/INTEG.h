// The integrator: one step (half a frame, or less) of the flight state.
#pragma once

// Magnetic variation, radians, positive east: [latitude -60 + 30 i][longitude -180 + 10 j].
extern const float mag_var[5][37];

// Advances flt by msc.prd seconds (the flight step passes half its period)
// from the accelerations set_a has just left in flt.
void integ_vx();

// Pitch into -90..90 (beyond the vertical the same attitude is told the other
// way up), bank into -180..180 and heading into 0..360, whatever the turns.
void attitude_in_ranges();
