// The trial flight: an aircraft is flown briefly before it is taken, so that
// a design the flight model cannot fly is refused rather than flown.
#pragma once

// Flies the aircraft just derived (pln, msc.est_Vs) for four simulated
// seconds (from rest up to ten while it stands, long enough for a slow
// roll-over; one that flies off the ground is at rest no longer) at the
// longest frame period from every start the simulator gives it: on the
// runway at idle and at full throttle (an aircraft without gear: on the
// final approach instead), in the air at 1.5 times its stall speed at part
// and full throttle and at its never-exceed speed at idle, the stick and
// pedals moved to their ends and back, and, for an aircraft meant to float,
// on the water at idle and at full throttle; each at the mass the flight
// begins with and again with the tanks all but empty; over flat ground at
// sea level on a standard day; the throttle follows with the flight's lag.
// Returns 0 when it flies, else why it cannot in a designer's words, with the
// start and where in Fabrex to look: a number of the flight that is no
// longer a number, a crash where it stood or floated at rest, or leaving the
// world.
// Each flight draws the same random numbers and starts the hover wander
// alike, so that a file's verdict is always the same.
// Every record the flight keeps is left as it was (the random numbers and
// the wander too), and no sound, force, speech, output or file comes of it.
const char* trial_flight_fault();
// 1 when the aircraft just derived is meant to float, and so meets the
// water starts: on floats (bodies hanging as low as the fuselage), or on a
// hull with no gear under it.
int meant_to_float();

// The air and the start of a situation file, before it is taken.
struct trial_situation {
    float temp_SL, baro;                     // degrees F, inches of mercury
    float wave_amp, wave_length, wave_speed; // the sea
    int wave_dir;
    float Y, v;                              // height over sea level (m) and speed (m/s) of the start
};
// Flies the aircraft now loaded from the situation's start for four seconds
// at full throttle, over flat land at sea level and over the sea, in the
// situation's air; 0 when it stays finite, else why not. Leaves no trace,
// as above.
const char* trial_situation_fault(const trial_situation& s);
